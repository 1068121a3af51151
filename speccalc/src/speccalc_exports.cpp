// The special-calculation library's entry points: the switch, the host's objects told
// apart by kind, the dispatcher of the item's kind, and the update of the IQ-dependent
// skills after a change of IQ.
#include "speccalc/speccalc_exports.h"

#include "model/host_objects.h"
#include "speccalc_dispatch.h"

namespace {

// The skills of book #5 whose bonus follows the IQ band.
constexpr LONG kIQBandSkillIds[] = {20, 25, 77, 78};

int IQBand(LONG iq) { return iq < 10 ? 0 : (iq < 12 ? 1 : 2); }

bool IsIQBandSkill(const CChar_Skill_Base& skill) {
    if (skill.GetSource() != BOOK_5) return false;
    for (LONG id : kIQBandSkillIds)
        if (skill.GetID() == id) return true;
    return false;
}

}  // namespace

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
    const LONG delta = IQBand(newIQ) - IQBand(oldIQ);
    if (!sheet || delta == 0) return;

    for (int i = 0; i < sheet->GetSkillCount(); ++i) {
        CObject* entry = sheet->GetSkillAt(i);
        const CString type = GetHostObjectType(entry);
        CChar_Skill_Base* skill = AsHostSkill(entry);
        if (!skill || type == TYPE_SKILL_HEADING || type == TYPE_SKILL_DEFAULT_DISPLAYONLY || !IsIQBandSkill(*skill))
            continue;
        skill->SetBonus(skill->GetBonus() + delta);
        sheet->AddBonusMessage(delta, skill->GetDisplayName(), "Current Intelligence");
    }
}
