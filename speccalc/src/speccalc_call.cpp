// The character's lists that rows name, and the values of a call that rows select.
#include "speccalc_call.h"

#include "KWZUtilities.h"
#include "model/advantage.h"
#include "model/character.h"

// A null character gives null before the switch; None, and any value not listed, falls through to
// the final null.
CObArray* SpecCalcListOf(CChar_Character* character, SpecCalcList list) {
    if (!character) return nullptr;
    switch (list) {
        case SpecCalcList::Skills: return character->GetSkills();
        case SpecCalcList::Spells: return character->GetSpells();
        case SpecCalcList::Advantages: return character->GetAdvantages();
        case SpecCalcList::Disadvantages: return character->GetDisadvantages();
        case SpecCalcList::None: break;
    }
    return nullptr;
}

// The display name is parsed each time the row runs, so a name changed by an earlier row is seen.
LONG ReadItemDisplayNameBonus(const SpecCalcItemCall& call) { return GetDescBonus(call.item->GetDisplayName()); }

// Reads the character without a null test, so a skill call needs a non-null character.
LONG ReadSTTotal(const SpecCalcSkillCall& call) { return call.character->GetST(); }

LONG ReadDXTotal(const SpecCalcSkillCall& call) { return call.character->GetDX(); }
