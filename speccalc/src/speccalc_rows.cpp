// The interpreter of the special-calculation rule sets.
#include "speccalc/speccalc_rows.h"

#include "model/character.h"

bool RunSpecCalcRules(SpecCalcRuleSet rules, const SpecCalcCall& call) {
    for (const SpecCalcRow& row : rules) row.apply(call, row);
    return true;
}

CObArray* SpecCalcListOf(const SpecCalcCall& call, SpecCalcList list) {
    if (!call.character) return nullptr;
    switch (list) {
        case SpecCalcList::Skills: return call.character->GetSkills();
        case SpecCalcList::Spells: return call.character->GetSpells();
        case SpecCalcList::Advantages: return call.character->GetAdvantages();
        case SpecCalcList::Disadvantages: return call.character->GetDisadvantages();
        default: return nullptr;
    }
}
