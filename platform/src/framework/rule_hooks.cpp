// The host-wide hook slots.
#include "platform/rule_hooks.h"

namespace {

// Every slot starts null.
KWZHookFunction g_hooks[KWZ_HOOK_SLOT_COUNT] = {};

bool IsSlot(int slot) { return slot >= 0 && slot < KWZ_HOOK_SLOT_COUNT; }

}  // namespace

// Returns the slot's previous function; for a slot out of range nothing is stored and null comes
// back.
KWZHookFunction AfxSetHookFunction(int slot, KWZHookFunction function) {
    if (!IsSlot(slot)) return nullptr;
    KWZHookFunction previous = g_hooks[slot];
    g_hooks[slot] = function;
    return previous;
}

KWZHookFunction AfxGetHookFunction(int slot) { return IsSlot(slot) ? g_hooks[slot] : nullptr; }
