// The prerequisite library's entry points: the switch, the host's objects told apart by
// kind, and the dispatcher of the candidate's kind.
#include "prereq/prereq_exports.h"

#include "model/host_objects.h"
#include "prereq_dispatch.h"

int preq_DoPrereqAdProc(CObArray* ownedList, CObject* character, CObject* candidate, int enabled) {
    if (enabled == 0) return 1;
    CChar_Character* sheet = AsHostCharacter(character);
    CChar_Ad_Disad* trait = AsHostAdDisad(candidate);
    if (!ownedList || !sheet || !trait) return 0;

    const CString listCode = trait->GetTypeCode();
    if (listCode == LIST_AD || listCode == LIST_RACAD) return DispatchPrereqAdRules(ownedList, sheet, trait) ? 1 : 0;
    if (listCode == LIST_DISAD || listCode == LIST_RACDISAD)
        return DispatchPrereqDisadRules(ownedList, sheet, trait) ? 1 : 0;
    return 1;  // super-advantages and any other list have no prerequisites
}

int preq_DoPrereqSkillProc(CObArray* ownedList, CObject* character, CObject* candidate, int enabled) {
    if (enabled == 0) return 1;
    CChar_Character* sheet = AsHostCharacter(character);
    CChar_Skill_Base* skill = AsHostSkill(candidate);
    if (!ownedList || !sheet || !skill) return 0;

    const CString type = skill->GetObjectType();
    if (type == TYPE_SKILL) return DispatchPrereqSkillRules(ownedList, sheet, skill) ? 1 : 0;
    if (type == TYPE_SPELL) return DispatchPrereqSpellRules(ownedList, sheet, skill) ? 1 : 0;
    // Defaults ("DS"), languages ("DL"), maneuvers and the other kinds have no
    // prerequisites. Defaults and languages pass unchecked here although the
    // special-calculation library treats them as skills: the two libraries' rules differ
    // on this, and both are kept.
    return 1;
}
