// The possession library's entry points: the switch, the host's objects told apart by
// kind, and the dispatcher of the candidate's kind.
#include "possess/possess_exports.h"

#include "model/host_objects.h"
#include "possess_dispatch.h"

int possess_DoPossessAdChecking(CObArray* ownedList, CObject* character, CObject* candidate, int enabled) {
    if (enabled == 0) return 1;
    CChar_Character* sheet = AsHostCharacter(character);
    CChar_Ad_Disad* trait = AsHostAdDisad(candidate);
    if (!ownedList || !sheet || !trait) return 0;

    const CString listCode = trait->GetTypeCode();
    if (listCode == LIST_AD || listCode == LIST_RACAD) return DispatchPossessAdRules(ownedList, sheet, trait) ? 1 : 0;
    if (listCode == LIST_DISAD || listCode == LIST_RACDISAD)
        return DispatchPossessDisadRules(ownedList, sheet, trait) ? 1 : 0;
    return 1;  // super-advantages and any other list have no possession rules
}

int possess_DoPossessSkillChecking(CObject* character, CObject* candidate, int enabled) {
    if (enabled == 0) return 1;
    CChar_Character* sheet = AsHostCharacter(character);
    CChar_Skill_Base* skill = AsHostSkill(candidate);
    if (!sheet || !skill) return 0;

    const CString type = skill->GetObjectType();
    if (type == TYPE_SKILL) return DispatchPossessSkillRules(sheet, skill) ? 1 : 0;
    if (type == TYPE_SPELL) return DispatchPossessSpellRules(sheet, skill) ? 1 : 0;
    return 1;  // defaults, languages, maneuvers and the other kinds have no possession rules
}
