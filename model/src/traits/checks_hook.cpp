// The special-calculation hook of the martial-arts styles, kept in the platform's
// host-wide slot.
#include "model/checks_hook.h"

#include "platform/mainwnd.h"
#include "platform/rule_hooks.h"

namespace {

// A function pointer converted to another function pointer type and back is the same
// pointer; the slot stores it as the platform's plain type.
KWZHookFunction ToSlot(KWZSpecialCalcSkillHook hook) { return reinterpret_cast<KWZHookFunction>(hook); }
KWZSpecialCalcSkillHook FromSlot(KWZHookFunction function) {
    return reinterpret_cast<KWZSpecialCalcSkillHook>(function);
}

}  // namespace

KWZSpecialCalcSkillHook SetSpecialCalcSkillHook(KWZSpecialCalcSkillHook hook) {
    return FromSlot(AfxSetHookFunction(KWZ_HOOK_SPECIALCALC_SKILL, ToSlot(hook)));
}

KWZSpecialCalcSkillHook GetSpecialCalcSkillHook() { return FromSlot(AfxGetHookFunction(KWZ_HOOK_SPECIALCALC_SKILL)); }

int SpecialCalcSkillSwitch() { return AfxGetMainWndOptions().m_bSpecialCalc == 1 ? 1 : 0; }

bool RunSpecialCalcSkillHook(CChar_Character* character, CChar_Skill_Base* skill) {
    KWZSpecialCalcSkillHook hook = GetSpecialCalcSkillHook();
    if (!hook || !character || !skill) return false;
    hook(character, skill, SpecialCalcSkillSwitch());
    return true;
}

SpecialCalcSkillHookRegistration::SpecialCalcSkillHookRegistration(KWZSpecialCalcSkillHook hook)
    : m_hook(hook), m_previous(SetSpecialCalcSkillHook(hook)) {}

SpecialCalcSkillHookRegistration::~SpecialCalcSkillHookRegistration() {
    if (GetSpecialCalcSkillHook() == m_hook) SetSpecialCalcSkillHook(m_previous);
}
