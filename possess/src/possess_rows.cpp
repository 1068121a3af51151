// The interpreter of the possession tables and the row appliers that hand a row's
// arguments to its kind.
#include "possess_rows.h"

#include "KWZUtilities.h"
#include "model/character.h"
#include "possess_kinds.h"

bool RunPossessTable(PossessTable table, const PossessCall& call) {
    for (const PossessRow& row : table)
        if (!row.kind(call, row)) return false;
    return true;
}

CObArray* PossessListOf(const PossessCall& call, PossessList list) {
    if (list == PossessList::Passed) return call.ownedList;
    if (!call.character) return nullptr;
    switch (list) {
        case PossessList::Advantages: return call.character->GetAdvantages();
        case PossessList::Disadvantages: return call.character->GetDisadvantages();
        case PossessList::Spells: return call.character->GetSpells();
        default: return nullptr;
    }
}

int PossessValueOf(const PossessCall& call, PossessValue value) {
    if (!call.character) return 0;
    switch (value) {
        case PossessValue::HTTotal: return call.character->GetHT();
        case PossessValue::BasicSpeedLessOne:
            // Written with no decimals (the fraction dropped) and read back as a whole number.
            return StringtoLong(DoubletoString(call.character->GetBasicSpeed(), 0, 1, 0)) - 1;
        default: return 0;
    }
}

namespace possess_rows {

bool SkillConflict(const PossessCall& call, const PossessRow& row) {
    return CheckSkillConflict(call.character, call.trait, row.candidateId, *row.ownedSource, row.ownedId,
                              row.displayName, *row.candidateListCode);
}

bool SpellConflict(const PossessCall& call, const PossessRow& row) {
    return CheckSpellConflict(PossessListOf(call, row.list), call.trait, row.candidateId, *row.candidateListCode,
                              row.ownedId, *row.ownedSource, row.displayName);
}

bool AdDisadConflict(const PossessCall& call, const PossessRow& row) {
    return CheckAdDisadConflict(PossessListOf(call, row.list), call.trait, row.candidateId, *row.ownedSource,
                                row.ownedId, row.displayName, *row.candidateListCode, *row.ownedListCode);
}

bool VariantConflict(const PossessCall& call, const PossessRow& row) {
    return CheckVariantConflict(PossessListOf(call, row.list), call.trait, row.candidateId, *row.ownedSource,
                                row.candidateVariant, *row.candidateVariantSource, *row.candidateListCode,
                                row.ownedVariant, *row.ownedVariantSource, *row.ownedListCode, row.displayName);
}

bool VariantNumberConflict(const PossessCall& call, const PossessRow& row) {
    return CheckVariantNumberConflict(PossessListOf(call, row.list), call.trait, row.candidateId,
                                      row.candidateVariant, *row.ownedSource, row.ownedId, row.ownedVariant,
                                      row.displayName, *row.candidateListCode, *row.ownedListCode);
}

bool LevelSkillConflict(const PossessCall& call, const PossessRow& row) {
    return CheckLevelSkillConflict(call.character, call.trait, row.candidateId, *row.ownedSource, row.ownedId,
                                   row.displayName, row.cost, *row.candidateListCode);
}

bool LevelAgainstCurrentValue(const PossessCall& call, const PossessRow& row) {
    return CheckLevelAgainstCurrentValue(call.trait, row.candidateId, PossessValueOf(call, row.value),
                                         row.displayName, row.quantityName, *row.candidateListCode);
}

bool LevelAgainstLimit(const PossessCall& call, const PossessRow& row) {
    return CheckLevelAgainstLimit(call.trait, row.candidateId, row.limit, PossessValueOf(call, row.value), row.cost,
                                  row.displayName, row.quantityName, *row.candidateListCode);
}

bool AttributeMinimum(const PossessCall& call, const PossessRow& row) {
    return CheckAttributeMinimum(call.character, call.trait, row.candidateId, *row.candidateListCode, row.limit,
                                 row.selector, row.displayName);
}

bool SkillAdDisadConflict(const PossessCall& call, const PossessRow& row) {
    return CheckSkillAdDisadConflict(PossessListOf(call, row.list), call.skill, row.candidateId, *row.ownedSource,
                                     row.ownedId, row.displayName, *row.ownedListCode);
}

bool SkillAdDisadLevelConflict(const PossessCall& call, const PossessRow& row) {
    return CheckSkillAdDisadLevelConflict(PossessListOf(call, row.list), call.skill, row.candidateId,
                                          *row.ownedSource, row.ownedId, row.displayName, row.cost,
                                          *row.ownedListCode);
}

bool SpellAdDisadConflict(const PossessCall& call, const PossessRow& row) {
    return CheckSpellAdDisadConflict(PossessListOf(call, row.list), call.skill, row.candidateId, row.ownedId,
                                     *row.ownedSource, *row.ownedListCode, row.displayName);
}

bool SubTable(const PossessCall& call, const PossessRow& row) { return RunPossessTable(*row.subTable, call); }

}  // namespace possess_rows
