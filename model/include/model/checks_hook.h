// The model's one call into a rule library: a martial-arts style re-runs the special
// calculation of each of its member skills. The special-calculation library registers
// the function that does it when it loads (SpecialCalcSkillHookRegistration); until one
// is registered, the step is skipped, as when the library's checks processor cannot be
// created. The hook lives in a host-wide slot of the platform library, so the host's
// copy of the model sees what the library registered in its own.
#pragma once
#include "platform/wintypes.h"

class CChar_Character;
class CChar_Skill_Base;

// Runs the special-calculation rules of skill for character with the given switch (1 on,
// 0 off) and returns the rules' result.
using KWZSpecialCalcSkillHook = int (*)(CChar_Character* character, CChar_Skill_Base* skill, int switchValue);

// Registers hook (null unregisters) and returns the one registered before.
KWZSpecialCalcSkillHook SetSpecialCalcSkillHook(KWZSpecialCalcSkillHook hook);
KWZSpecialCalcSkillHook GetSpecialCalcSkillHook();

// The switch the hook is given: 1 when the host main window's special-calculation option
// byte equals 1, else 0 (also when the host registered no options).
int SpecialCalcSkillSwitch();

// Calls the registered hook with the host's switch; false, without a message, when none
// is registered or an argument is null.
bool RunSpecialCalcSkillHook(CChar_Character* character, CChar_Skill_Base* skill);

// Registers a hook for the lifetime of the object: a library keeps one as a static
// object, so its hook leaves with it. A later registration is left in place.
class SpecialCalcSkillHookRegistration {
public:
    explicit SpecialCalcSkillHookRegistration(KWZSpecialCalcSkillHook hook);
    ~SpecialCalcSkillHookRegistration();
    SpecialCalcSkillHookRegistration(const SpecialCalcSkillHookRegistration&) = delete;
    SpecialCalcSkillHookRegistration& operator=(const SpecialCalcSkillHookRegistration&) = delete;

private:
    KWZSpecialCalcSkillHook m_hook;
    KWZSpecialCalcSkillHook m_previous;
};
