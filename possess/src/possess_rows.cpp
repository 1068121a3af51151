// The interpreter of the possession tables and the row appliers that hand a row's
// arguments to its kind.
#include "possess_rows.h"

#include <optional>

#include "KWZUtilities.h"
#include "kwz_wrapping.h"
#include "model/advantage.h"
#include "model/character.h"
#include "model/skill.h"
#include "possess_kinds.h"
#include "possess_list_index.h"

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
            return WrappingDifference(StringtoLong(DoubletoString(call.character->GetBasicSpeed(), 0, 1, 0)), 1);
        default: return 0;
    }
}

namespace {

// Every kind first asks whether the row concerns the candidate, by its ID before all: a
// row for another ID passes before its arguments are built.
bool ConcernsTrait(const PossessCall& call, const PossessRow& row) {
    return call.trait && call.trait->GetID() == row.candidateId;
}
// The variant kinds also ask for the candidate's variant number (CheckVariantConflict for
// the variant's book as well, a text compared only once the list may hold the owned item).
bool ConcernsVariant(const PossessCall& call, const PossessRow& row) {
    return ConcernsTrait(call, row) && call.trait->GetSubOption() == row.candidateVariant;
}
bool ConcernsSkill(const PossessCall& call, const PossessRow& row) {
    return call.skill && call.skill->GetID() == row.candidateId;
}

// The list a row's kind searches. With the call's index of its lists, only the entries
// with the row's owned ID, which hold every entry the kind can match, in the list's
// order; nullopt when none has the ID (the row passes without its kind). Without the
// index, the whole list.
std::optional<CObArray*> Searched(const PossessCall& call, PossessList list, LONG ownedId) {
    if (!call.listIndex) return PossessListOf(call, list);
    CObArray* entries = call.listIndex->EntriesWithId(call, list, ownedId);
    if (!entries) return std::nullopt;
    return entries;
}

// A variant row's list also needs an entry with the owned variant number.
std::optional<CObArray*> SearchedForVariant(const PossessCall& call, const PossessRow& row) {
    if (call.listIndex && !call.listIndex->MayHoldVariant(call, row.list, row.ownedId, row.ownedVariant))
        return std::nullopt;
    return Searched(call, row.list, row.ownedId);
}

// Whether the character's skill list may hold the row's plain skill: with the index,
// whether one of the entries with its ID is the skill. The kinds that look for a skill
// walk the character's whole list themselves, and run only when this holds.
bool MayHoldSkill(const PossessCall& call, const PossessRow& row) {
    if (!call.listIndex) return true;
    const std::optional<CObArray*> entries = Searched(call, PossessList::None, row.ownedId);
    return entries && HoldsPlainSkill(*entries, *row.ownedSource, row.ownedId);
}

[[gnu::noinline]] bool CallVariantConflict(const PossessCall& call, const PossessRow& row) {
    const std::optional<CObArray*> list = SearchedForVariant(call, row);
    if (!list || call.trait->GetSubOptionSource() != *row.candidateVariantSource) return true;
    return CheckVariantConflict(*list, call.trait, row.candidateId, *row.ownedSource, row.candidateVariant,
                                *row.candidateVariantSource, *row.candidateListCode, row.ownedVariant,
                                *row.ownedVariantSource, *row.ownedListCode, row.displayName);
}

[[gnu::noinline]] bool CallVariantNumberConflict(const PossessCall& call, const PossessRow& row) {
    const std::optional<CObArray*> list = SearchedForVariant(call, row);
    return !list || CheckVariantNumberConflict(*list, call.trait, row.candidateId, row.candidateVariant,
                                               *row.ownedSource, row.ownedId, row.ownedVariant, row.displayName,
                                               *row.candidateListCode, *row.ownedListCode);
}

}  // namespace

namespace possess_rows {

bool SkillConflict(const PossessCall& call, const PossessRow& row) {
    if (!ConcernsTrait(call, row) || !MayHoldSkill(call, row)) return true;
    return CheckSkillConflict(call.character, call.trait, row.candidateId, *row.ownedSource, row.ownedId,
                              row.displayName, *row.candidateListCode);
}

bool SpellConflict(const PossessCall& call, const PossessRow& row) {
    if (!ConcernsTrait(call, row)) return true;
    const std::optional<CObArray*> list = Searched(call, row.list, row.ownedId);
    return !list || CheckSpellConflict(*list, call.trait, row.candidateId, *row.candidateListCode, row.ownedId,
                                       *row.ownedSource, row.displayName);
}

bool AdDisadConflict(const PossessCall& call, const PossessRow& row) {
    if (!ConcernsTrait(call, row)) return true;
    const std::optional<CObArray*> list = Searched(call, row.list, row.ownedId);
    return !list || CheckAdDisadConflict(*list, call.trait, row.candidateId, *row.ownedSource, row.ownedId,
                                         row.displayName, *row.candidateListCode, *row.ownedListCode);
}

// Hundreds of variant rows end at their gate for most candidates, so the call of their
// kind, which builds the texts it takes, stands apart.
bool VariantConflict(const PossessCall& call, const PossessRow& row) {
    return !ConcernsVariant(call, row) || CallVariantConflict(call, row);
}

bool VariantNumberConflict(const PossessCall& call, const PossessRow& row) {
    return !ConcernsVariant(call, row) || CallVariantNumberConflict(call, row);
}

bool LevelSkillConflict(const PossessCall& call, const PossessRow& row) {
    if (!ConcernsTrait(call, row) || !MayHoldSkill(call, row)) return true;
    return CheckLevelSkillConflict(call.character, call.trait, row.candidateId, *row.ownedSource, row.ownedId,
                                   row.displayName, row.cost, *row.candidateListCode);
}

bool LevelAgainstCurrentValue(const PossessCall& call, const PossessRow& row) {
    if (!ConcernsTrait(call, row)) return true;
    return CheckLevelAgainstCurrentValue(call.trait, row.candidateId, PossessValueOf(call, row.value),
                                         row.displayName, row.quantityName, *row.candidateListCode);
}

bool LevelAgainstLimit(const PossessCall& call, const PossessRow& row) {
    if (!ConcernsTrait(call, row)) return true;
    return CheckLevelAgainstLimit(call.trait, row.candidateId, row.limit, PossessValueOf(call, row.value), row.cost,
                                  row.displayName, row.quantityName, *row.candidateListCode);
}

bool AttributeMinimum(const PossessCall& call, const PossessRow& row) {
    if (!ConcernsTrait(call, row)) return true;
    return CheckAttributeMinimum(call.character, call.trait, row.candidateId, *row.candidateListCode, row.limit,
                                 row.selector, row.displayName);
}

bool SkillAdDisadConflict(const PossessCall& call, const PossessRow& row) {
    if (!ConcernsSkill(call, row)) return true;
    const std::optional<CObArray*> list = Searched(call, row.list, row.ownedId);
    return !list || CheckSkillAdDisadConflict(*list, call.skill, row.candidateId, *row.ownedSource, row.ownedId,
                                              row.displayName, *row.ownedListCode);
}

bool SkillAdDisadLevelConflict(const PossessCall& call, const PossessRow& row) {
    if (!ConcernsSkill(call, row)) return true;
    const std::optional<CObArray*> list = Searched(call, row.list, row.ownedId);
    return !list || CheckSkillAdDisadLevelConflict(*list, call.skill, row.candidateId, *row.ownedSource,
                                                   row.ownedId, row.displayName, row.cost, *row.ownedListCode);
}

bool SpellAdDisadConflict(const PossessCall& call, const PossessRow& row) {
    if (!ConcernsSkill(call, row)) return true;
    const std::optional<CObArray*> list = Searched(call, row.list, row.ownedId);
    return !list || CheckSpellAdDisadConflict(*list, call.skill, row.candidateId, row.ownedId, *row.ownedSource,
                                              *row.ownedListCode, row.displayName);
}

bool SubTable(const PossessCall& call, const PossessRow& row) { return RunPossessTable(*row.subTable, call); }

}  // namespace possess_rows
