// The special-calculation library's entry points: the switch, the host's objects told
// apart by kind, the dispatcher of the item's kind, and the update of the IQ-dependent
// skills after a change of IQ.
#include "speccalc/speccalc_exports.h"

#include "model/host_objects.h"
#include "primitives/primitive_steps.h"
#include "speccalc_dispatch.h"
#include "speccalc_rule_sets.h"

int speccalc_DoSpecialCalcAdProc(CObject* character, CObject* item, int enabled, bool noNewItems) {
    if (enabled == 0) return 1;
    CChar_Character* sheet = AsHostCharacter(character);
    CChar_Ad_Disad* trait = AsHostAdDisad(item);
    if (!sheet || !trait) return 0;

    const CString listCode = trait->GetTypeCode();
    if (listCode == LIST_AD || listCode == LIST_RACAD) return DispatchSpecCalcAdRules(sheet, trait, noNewItems) ? 1 : 0;
    if (listCode == LIST_DISAD || listCode == LIST_RACDISAD)
        return DispatchSpecCalcDisadRules(sheet, trait, noNewItems) ? 1 : 0;
    return 1;  // super-advantages and any other list have no special calculations
}

int speccalc_DoSpecialCalcSkillProc(CObject* character, CObject* skill, int enabled) {
    if (enabled == 0) return 1;
    CChar_Character* sheet = AsHostCharacter(character);
    CChar_Skill_Base* entry = AsHostSkill(skill);
    if (!sheet || !entry) return 0;

    const CString type = entry->GetObjectType();
    if (type == TYPE_SKILL || type == TYPE_SKILL_DEFAULTLANGUAGE || type == TYPE_SKILL_DEFAULT)
        return DispatchSpecCalcSkillRules(sheet, entry) ? 1 : 0;
    if (type == TYPE_SPELL) return DispatchSpecCalcSpellRules(sheet, entry) ? 1 : 0;
    return 1;  // display-only defaults, maneuvers and the other kinds have no special calculations
}

void speccalc_UpdateSpecialIQSkills(LONG oldIQ, LONG newIQ, CObject* character) {
    CChar_Character* sheet = AsHostCharacter(character);
    const LONG delta = IQBandBonus(newIQ) - IQBandBonus(oldIQ);
    if (!sheet || delta == 0) return;

    for (int i = 0; i < sheet->GetSkillCount(); ++i) {
        CObject* entry = sheet->GetSkillAt(i);
        const CString type = GetHostObjectType(entry);
        CChar_Skill_Base* skill = AsHostSkill(entry);
        if (!skill || type == TYPE_SKILL_HEADING || type == TYPE_SKILL_DEFAULT_DISPLAYONLY || !IsIQBandSkill(*skill))
            continue;
        RaiseBonus(*skill, delta);
        sheet->AddBonusMessage(delta, skill->GetDisplayName(), "Current Intelligence");
    }
}
