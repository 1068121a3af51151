// The checks processor: the road by which the character model's martial-arts-style
// recalculation re-runs the special calculation of one member skill. One instance per
// process, made on first use and never freed. The library registers the model's
// special-calculation hook when it loads, so the host's copy of the model reaches the
// processor; the registration leaves when the library unloads.
#pragma once
#include "platform/cobject.h"

class CCharacterChecksProcessor {
public:
    CCharacterChecksProcessor() = default;
    virtual ~CCharacterChecksProcessor() = default;

    // Runs speccalc_DoSpecialCalcSkillProc for the skill, switched on when the host main
    // window's special-calculation byte is 1 and off for any other value (or no window).
    int DoSpecialCalcSkill(CObject* character, CObject* skill);
};

// The instance, made on first use; when it cannot be made, shows "Error creating
// Character Checks Processor!" and gives null (the next call tries again).
CCharacterChecksProcessor* GetCharacterChecksProcessor();
