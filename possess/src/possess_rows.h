// Possession tables as data. A table is a constant array of rows that RunPossessTable
// reads in order; every row is one use of a row kind (its check is in possess_kinds.h)
// with constant arguments, written with the row makers below, which take the kind's own
// arguments in the kind's own order (the list argument becomes the PossessList that names
// it). The first row that refuses ends the table with false, its kind having shown the
// refusal message; a table whose rows all pass gives true, and so does an empty table.
// A book's table is its rows, all of the shared row kinds (no book has own rules here):
//
//   constexpr PossessRow kRows[] = {
//       AdDisadConflictRow(PossessList::Passed, 20, BOOK_6, 2, "Enhanced Move", LIST_RACAD, LIST_RACAD),
//       PossessSubTableRow(PossessMagicalAptitudeVariants_Book5),
//   };
//   constinit const PossessTable PossessAdRules_Book1{kRows};  // in src/books/book01.cpp
#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "platform/cstring.h"
#include "platform/wintypes.h"

class CChar_Ad_Disad;
class CChar_Character;
class CChar_Skill_Base;
class CObArray;

// The list a row hands to its kind.
enum class PossessList : unsigned char {
    None,           // no list: the kind reads the character itself
    Passed,         // the table's ownedList
    Advantages,     // the character's advantages
    Disadvantages,  // the character's disadvantages
    Spells,         // the character's spells
};

class PossessListIndex;

// What a table runs on: the host's objects, already told apart as the model's classes.
// An advantage or disadvantage table gets the trait candidate (skill null) and the host's
// list of traits of the candidate's own kind; a skill or spell table gets the skill
// candidate (trait null, ownedList null). listIndex, when given, lets a row read only the
// entries of its list that it can match (possess_list_index.h).
struct PossessCall {
    CObArray* ownedList;
    CChar_Character* character;
    CChar_Ad_Disad* trait;
    CChar_Skill_Base* skill;
    PossessListIndex* listIndex = nullptr;
};

// The current value a level row computes from the character just before its kind runs.
enum class PossessValue : unsigned char {
    None,
    HTTotal,            // the HT total
    BasicSpeedLessOne,  // the whole part of the Basic Speed (the fraction dropped), minus 1
};

// The selectors of an attribute minimum's row.
enum PossessAttributeSelector : int { kSelectST = 1, kSelectDX = 2, kSelectIQ = 3, kSelectHT = 4 };

struct PossessRow;
using PossessTable = std::span<const PossessRow>;
// Applies one row to the call: false when the row refused the candidate.
using PossessRowKind = bool (*)(const PossessCall& call, const PossessRow& row);

// One row. Each kind reads only the fields its row maker fills; texts that name a
// code (sources, list codes) point at the constants of kwz_codes.h.
struct PossessRow {
    PossessRowKind kind = nullptr;
    PossessList list = PossessList::None;
    LONG candidateId = 0;
    const CString* candidateListCode = nullptr;
    LONG candidateVariant = 0;
    const CString* candidateVariantSource = nullptr;
    const CString* ownedSource = nullptr;
    LONG ownedId = 0;
    const CString* ownedListCode = nullptr;
    LONG ownedVariant = 0;
    const CString* ownedVariantSource = nullptr;
    double cost = 0.0;  // the candidate's cost (level rows) or the owned trait's cost
    int limit = 0;      // the level limit, or the attribute minimum
    int selector = 0;   // the attribute: 1 ST, 2 DX, 3 IQ, 4 HT
    PossessValue value = PossessValue::None;
    const char* displayName = "";
    const char* quantityName = "";
    const PossessTable* subTable = nullptr;
};

// Runs the rows of table in order; false at the first refusal.
bool RunPossessTable(PossessTable table, const PossessCall& call);

// The list and the current value a row names, read from the call when the row runs.
CObArray* PossessListOf(const PossessCall& call, PossessList list);
int PossessValueOf(const PossessCall& call, PossessValue value);

// Row appliers: each hands the row's arguments to its kind. A trait kind lets a call
// without a trait candidate pass, and a skill kind one without a skill candidate.
namespace possess_rows {
bool SkillConflict(const PossessCall& call, const PossessRow& row);
bool SpellConflict(const PossessCall& call, const PossessRow& row);
bool AdDisadConflict(const PossessCall& call, const PossessRow& row);
bool VariantConflict(const PossessCall& call, const PossessRow& row);
bool VariantNumberConflict(const PossessCall& call, const PossessRow& row);
bool LevelSkillConflict(const PossessCall& call, const PossessRow& row);
bool LevelAgainstCurrentValue(const PossessCall& call, const PossessRow& row);
bool LevelAgainstLimit(const PossessCall& call, const PossessRow& row);
bool AttributeMinimum(const PossessCall& call, const PossessRow& row);
bool SkillAdDisadConflict(const PossessCall& call, const PossessRow& row);
bool SkillAdDisadLevelConflict(const PossessCall& call, const PossessRow& row);
bool SpellAdDisadConflict(const PossessCall& call, const PossessRow& row);
bool SubTable(const PossessCall& call, const PossessRow& row);
}  // namespace possess_rows

// ---- Row makers, one per kind, in the kind's argument order ----

// CheckSkillConflict walks the character's skill list itself.
constexpr PossessRow SkillConflictRow(LONG candidateId, const CString& ownedSource, LONG ownedId,
                                      const char* displayName, const CString& candidateListCode) {
    PossessRow row;
    row.kind = possess_rows::SkillConflict;
    row.candidateId = candidateId;
    row.ownedSource = &ownedSource;
    row.ownedId = ownedId;
    row.displayName = displayName;
    row.candidateListCode = &candidateListCode;
    return row;
}

constexpr PossessRow SpellConflictRow(PossessList list, LONG candidateId, const CString& candidateListCode,
                                      LONG ownedId, const CString& ownedSource, const char* displayName) {
    PossessRow row;
    row.kind = possess_rows::SpellConflict;
    row.list = list;
    row.candidateId = candidateId;
    row.candidateListCode = &candidateListCode;
    row.ownedId = ownedId;
    row.ownedSource = &ownedSource;
    row.displayName = displayName;
    return row;
}

constexpr PossessRow AdDisadConflictRow(PossessList list, LONG candidateId, const CString& ownedSource, LONG ownedId,
                                        const char* displayName, const CString& candidateListCode,
                                        const CString& ownedListCode) {
    PossessRow row;
    row.kind = possess_rows::AdDisadConflict;
    row.list = list;
    row.candidateId = candidateId;
    row.ownedSource = &ownedSource;
    row.ownedId = ownedId;
    row.displayName = displayName;
    row.candidateListCode = &candidateListCode;
    row.ownedListCode = &ownedListCode;
    return row;
}

// The candidate and the owned trait share one ID, the trait ID.
constexpr PossessRow VariantConflictRow(PossessList list, LONG traitId, const CString& ownedSource,
                                        LONG candidateVariant, const CString& candidateVariantSource,
                                        const CString& candidateListCode, LONG ownedVariant,
                                        const CString& ownedVariantSource, const CString& ownedListCode,
                                        const char* displayName) {
    PossessRow row;
    row.kind = possess_rows::VariantConflict;
    row.list = list;
    row.candidateId = traitId;
    row.ownedId = traitId;
    row.ownedSource = &ownedSource;
    row.candidateVariant = candidateVariant;
    row.candidateVariantSource = &candidateVariantSource;
    row.candidateListCode = &candidateListCode;
    row.ownedVariant = ownedVariant;
    row.ownedVariantSource = &ownedVariantSource;
    row.ownedListCode = &ownedListCode;
    row.displayName = displayName;
    return row;
}

constexpr PossessRow VariantNumberConflictRow(PossessList list, LONG candidateId, LONG candidateVariant,
                                              const CString& ownedSource, LONG ownedId, LONG ownedVariant,
                                              const char* displayName, const CString& candidateListCode,
                                              const CString& ownedListCode) {
    PossessRow row;
    row.kind = possess_rows::VariantNumberConflict;
    row.list = list;
    row.candidateId = candidateId;
    row.candidateVariant = candidateVariant;
    row.ownedSource = &ownedSource;
    row.ownedId = ownedId;
    row.ownedVariant = ownedVariant;
    row.displayName = displayName;
    row.candidateListCode = &candidateListCode;
    row.ownedListCode = &ownedListCode;
    return row;
}

// CheckLevelSkillConflict walks the character's skill list itself; cost is the candidate's.
constexpr PossessRow LevelSkillConflictRow(LONG candidateId, const CString& ownedSource, LONG ownedId,
                                           const char* displayName, double cost, const CString& candidateListCode) {
    PossessRow row;
    row.kind = possess_rows::LevelSkillConflict;
    row.candidateId = candidateId;
    row.ownedSource = &ownedSource;
    row.ownedId = ownedId;
    row.displayName = displayName;
    row.cost = cost;
    row.candidateListCode = &candidateListCode;
    return row;
}

constexpr PossessRow LevelAgainstCurrentValueRow(LONG candidateId, PossessValue currentValue, const char* displayName,
                                                 const char* quantityName, const CString& candidateListCode) {
    PossessRow row;
    row.kind = possess_rows::LevelAgainstCurrentValue;
    row.candidateId = candidateId;
    row.value = currentValue;
    row.displayName = displayName;
    row.quantityName = quantityName;
    row.candidateListCode = &candidateListCode;
    return row;
}

constexpr PossessRow LevelAgainstLimitRow(LONG candidateId, int limit, PossessValue currentValue, double cost,
                                          const char* displayName, const char* quantityName,
                                          const CString& candidateListCode) {
    PossessRow row;
    row.kind = possess_rows::LevelAgainstLimit;
    row.candidateId = candidateId;
    row.limit = limit;
    row.value = currentValue;
    row.cost = cost;
    row.displayName = displayName;
    row.quantityName = quantityName;
    row.candidateListCode = &candidateListCode;
    return row;
}

constexpr PossessRow AttributeMinimumRow(LONG candidateId, const CString& candidateListCode, int minimum, int selector,
                                         const char* displayName) {
    PossessRow row;
    row.kind = possess_rows::AttributeMinimum;
    row.candidateId = candidateId;
    row.candidateListCode = &candidateListCode;
    row.limit = minimum;
    row.selector = selector;
    row.displayName = displayName;
    return row;
}

constexpr PossessRow SkillAdDisadConflictRow(PossessList list, LONG candidateId, const CString& ownedSource,
                                             LONG ownedId, const char* displayName, const CString& ownedListCode) {
    PossessRow row;
    row.kind = possess_rows::SkillAdDisadConflict;
    row.list = list;
    row.candidateId = candidateId;
    row.ownedSource = &ownedSource;
    row.ownedId = ownedId;
    row.displayName = displayName;
    row.ownedListCode = &ownedListCode;
    return row;
}

constexpr PossessRow SkillAdDisadLevelConflictRow(PossessList list, LONG candidateId, const CString& ownedSource,
                                                  LONG ownedId, const char* displayName, double ownedCost,
                                                  const CString& ownedListCode) {
    PossessRow row;
    row.kind = possess_rows::SkillAdDisadLevelConflict;
    row.list = list;
    row.candidateId = candidateId;
    row.ownedSource = &ownedSource;
    row.ownedId = ownedId;
    row.displayName = displayName;
    row.cost = ownedCost;
    row.ownedListCode = &ownedListCode;
    return row;
}

constexpr PossessRow SpellAdDisadConflictRow(PossessList list, LONG candidateId, LONG ownedId,
                                             const CString& ownedSource, const CString& ownedListCode,
                                             const char* displayName) {
    PossessRow row;
    row.kind = possess_rows::SpellAdDisadConflict;
    row.list = list;
    row.candidateId = candidateId;
    row.ownedId = ownedId;
    row.ownedSource = &ownedSource;
    row.ownedListCode = &ownedListCode;
    row.displayName = displayName;
    return row;
}

// A step that runs a whole further table with the same call, at this place of the rows
// (the basic rulebook's advantage table runs the Magical Aptitude variant tables so);
// its first refusal ends this table too.
constexpr PossessRow PossessSubTableRow(const PossessTable& table) {
    PossessRow row;
    row.kind = possess_rows::SubTable;
    row.subTable = &table;
    return row;
}

// ---- Rows generated at compile time ----
// Where a table's rows follow from a list (variants that exclude one another), a generator
// writes them: a callable that hands each row in order to the `add` it is given.
//
//   constexpr auto kGenerate = [](auto add) { for (LONG v : {1, 2}) add(SomeRow(v)); };
//   constexpr auto kRows = GeneratePossessRows<CountPossessRows(kGenerate)>(kGenerate);

template <class Generator>
consteval std::size_t CountPossessRows(Generator generate) {
    std::size_t count = 0;
    generate([&count](const PossessRow&) { ++count; });
    return count;
}

template <std::size_t N, class Generator>
consteval std::array<PossessRow, N> GeneratePossessRows(Generator generate) {
    std::array<PossessRow, N> rows{};
    std::size_t count = 0;
    generate([&](const PossessRow& row) {
        if (count == N) throw "more rows than counted";  // not a constant: the build stops
        rows[count++] = row;
    });
    if (count != N) throw "fewer rows than counted";
    return rows;
}
