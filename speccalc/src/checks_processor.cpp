// The checks processor and the model hook that leads the style recalculation to it.
#include "checks_processor.h"

#include <new>

#include "model/character.h"
#include "model/checks_hook.h"
#include "model/skill.h"
#include "platform/msgbox.h"
#include "speccalc/speccalc_exports.h"

namespace {

CCharacterChecksProcessor* s_processor = nullptr;

// The model's style recalculation calls this for each member skill. The processor reads
// the same switch the model passes.
int RunStyleMemberRules(CChar_Character* character, CChar_Skill_Base* skill, int /*switchValue*/) {
    CCharacterChecksProcessor* processor = GetCharacterChecksProcessor();
    if (!processor) return 0;  // the message is shown; the step is skipped
    return processor->DoSpecialCalcSkill(character, skill);
}

// Registered while the library is loaded.
const SpecialCalcSkillHookRegistration s_hookRegistration(RunStyleMemberRules);

}  // namespace

int CCharacterChecksProcessor::DoSpecialCalcSkill(CObject* character, CObject* skill) {
    return speccalc_DoSpecialCalcSkillProc(character, skill, SpecialCalcSkillSwitch());
}

CCharacterChecksProcessor* GetCharacterChecksProcessor() {
    if (!s_processor) {
        s_processor = new (std::nothrow) CCharacterChecksProcessor;
        if (!s_processor) AfxMessageBox("Error creating Character Checks Processor!", MB_OK, 0);
    }
    return s_processor;
}
