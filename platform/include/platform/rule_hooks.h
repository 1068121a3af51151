// Host-wide hook slots: a function that one module registers (a rule library when it
// loads) and code of any other module calls, the host's copy of the model among them.
// Every module keeps its own copy of the model, so a slot that all of them must see
// lives here, in the one shared platform library. A slot holds a plain function
// pointer; the module that defines a slot's function type casts it in and out.
#pragma once
#include "platform/api.h"

using KWZHookFunction = void (*)();

// The slots.
enum KWZHookSlot {
    KWZ_HOOK_SPECIALCALC_SKILL = 0,  // re-runs the special calculation of one skill (the model's checks_hook.h)
    KWZ_HOOK_SLOT_COUNT
};

// Puts function (null: nothing) in the slot and returns what it held before. A slot
// number outside the slots changes nothing and returns null.
KWZ_PLATFORM_API KWZHookFunction AfxSetHookFunction(int slot, KWZHookFunction function);

// What the slot holds; null when nothing is registered or the slot does not exist.
KWZ_PLATFORM_API KWZHookFunction AfxGetHookFunction(int slot);
