// The possession tables as data: every row complete for its kind, the rows of one
// candidate together, the number of rows of every table, and the Magical Aptitude
// variant tables' groups in their order. A slip in transcribing a table shows here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "kwz_codes.h"
#include "possess_tables.h"

namespace {

// Pairs a possession table with the name used in failure messages and the number of rule rows it
// must hold. The table is held by reference, so IsVariantTable can tell a table apart by its
// address. Across kBookTables the counts add up to 180 (5+12+15+41+20+2+63+6+1+4+1+1+3+3+3+3), and
// across kVariantTables they add up to 463.
struct CountedTable {
    const char* name;
    const PossessTable& table;
    std::size_t rules;  // its rule rows, not counting the steps that run a further table
};

const CountedTable kBookTables[] = {
    {"PossessAdRules_Book1", PossessAdRules_Book1, 5},
    {"PossessDisadRules_Book1", PossessDisadRules_Book1, 12},
    {"PossessAdRules_Book5", PossessAdRules_Book5, 15},
    {"PossessDisadRules_Book5", PossessDisadRules_Book5, 41},
    {"PossessSkillRules_Book5", PossessSkillRules_Book5, 20},
    {"PossessAdRules_Book6", PossessAdRules_Book6, 2},
    {"PossessDisadRules_Book6", PossessDisadRules_Book6, 0},
    {"PossessAdRules_Book12", PossessAdRules_Book12, 63},
    {"PossessDisadRules_Book12", PossessDisadRules_Book12, 6},
    {"PossessSkillRules_Book12", PossessSkillRules_Book12, 1},
    {"PossessAdRules_Book14", PossessAdRules_Book14, 4},
    {"PossessDisadRules_Book14", PossessDisadRules_Book14, 0},
    {"PossessSkillRules_Book14", PossessSkillRules_Book14, 0},
    {"PossessSpellRules_Book24", PossessSpellRules_Book24, 1},
    {"PossessSkillRules_Book30", PossessSkillRules_Book30, 1},
    {"PossessSpellRules_Book30", PossessSpellRules_Book30, 0},
    {"PossessAdRules_Book34", PossessAdRules_Book34, 0},
    {"PossessDisadRules_Book34", PossessDisadRules_Book34, 3},
    {"PossessSkillRules_Book34", PossessSkillRules_Book34, 0},
    {"PossessAdRules_Book47", PossessAdRules_Book47, 3},
    {"PossessDisadRules_Book47", PossessDisadRules_Book47, 3},
};

// In the order the basic rulebook's advantage table runs them.
const CountedTable kVariantTables[] = {
    {"PossessMagicalAptitudeVariants_Book5", PossessMagicalAptitudeVariants_Book5, 21},
    {"PossessMagicalAptitudeVariants_Book30", PossessMagicalAptitudeVariants_Book30, 190},
    {"PossessMagicalAptitudeVariants_Book12", PossessMagicalAptitudeVariants_Book12, 84},
    {"PossessMagicalAptitudeVariants_Book14", PossessMagicalAptitudeVariants_Book14, 63},
    {"PossessMagicalAptitudeVariants_Book34", PossessMagicalAptitudeVariants_Book34, 105},
};

// What a row of each kind must carry besides its kind, its candidate ID and its display name.
struct KindNeeds {
    // The kind that NeedsOf compares against a row's kind by equality; any kind missing from
    // kKinds other than SubTable makes FaultsOf report "no rule kind".
    PossessRowKind kind;
    const char* name;
    bool traitCandidate;  // a list code for the candidate
    bool list;            // a list to search (the others read the character itself)
    bool ownedSource;     // the owned item's book and ID
    bool ownedListCode;   // the owned item is a trait
    bool variants;        // variant sources on both sides
    bool value;           // a current value and a quantity name
};
// FaultsOf compares each flag with whether the row carries the item, so a false flag means the row
// must not carry it. For example, an AttributeMinimum row that names a list faults "list". The one
// exception is ownedSource, which is checked only when it is true.
const KindNeeds kKinds[] = {
    {possess_rows::SkillConflict, "SkillConflict", true, false, true, false, false, false},
    {possess_rows::SpellConflict, "SpellConflict", true, true, true, false, false, false},
    {possess_rows::AdDisadConflict, "AdDisadConflict", true, true, true, true, false, false},
    {possess_rows::VariantConflict, "VariantConflict", true, true, true, true, true, false},
    {possess_rows::VariantNumberConflict, "VariantNumberConflict", true, true, true, true, false, false},
    {possess_rows::LevelSkillConflict, "LevelSkillConflict", true, false, true, false, false, false},
    {possess_rows::LevelAgainstCurrentValue, "LevelAgainstCurrentValue", true, false, false, false, false, true},
    {possess_rows::LevelAgainstLimit, "LevelAgainstLimit", true, false, false, false, false, true},
    {possess_rows::AttributeMinimum, "AttributeMinimum", true, false, false, false, false, false},
    {possess_rows::SkillAdDisadConflict, "SkillAdDisadConflict", false, true, true, true, false, false},
    {possess_rows::SkillAdDisadLevelConflict, "SkillAdDisadLevelConflict", false, true, true, true, false, false},
    {possess_rows::SpellAdDisadConflict, "SpellAdDisadConflict", false, true, true, true, false, false},
};

// Searches kKinds linearly. It returns nullptr for any kind outside the twelve listed, SubTable
// included, which is why FaultsOf handles SubTable rows first.
const KindNeeds* NeedsOf(const PossessRow& row) {
    for (const KindNeeds& needs : kKinds)
        if (needs.kind == row.kind) return &needs;
    return nullptr;
}

// Matches by address against the five entries of kVariantTables only, so a step that runs any
// other table, even one with equal rows, is not a variant table here.
bool IsVariantTable(const PossessTable* table) {
    for (const CountedTable& t : kVariantTables)
        if (&t.table == table) return true;
    return false;
}

// Each row adds the bool as 0 or 1, which leaves out the steps that run a further table.
// PossessAdRules_Book5 has five such steps (see the order test) and 15 counted rows.
std::size_t RulesOf(const PossessTable& table) {
    std::size_t rules = 0;
    for (const PossessRow& row : table) rules += row.kind != possess_rows::SubTable;
    return rules;
}

// What the rows of one candidate share: its ID, list code and variant.
using CandidateKey = std::tuple<LONG, std::string, LONG, std::string>;
// Turns a null list code or variant source into an empty text, so candidates are compared by the
// text of their codes and not by the pointers.
CandidateKey KeyOf(const PossessRow& row) {
    auto text = [](const CString* code) { return code ? code->str() : std::string(); };
    return {row.candidateId, text(row.candidateListCode), row.candidateVariant, text(row.candidateVariantSource)};
}

// Every fault of the rows of table, one text each.
std::vector<std::string> FaultsOf(const CountedTable& t) {
    std::vector<std::string> faults;
    // Keys of the candidates whose run of consecutive rows has already ended.
    std::set<CandidateKey> finished;
    // A sentinel that the first real row differs from. It goes into finished on the first change
    // of key, and it could match only a row whose ID is -1, which also faults "no candidate ID".
    CandidateKey current{-1, "", -1, ""};
    for (std::size_t i = 0; i < t.table.size(); ++i) {
        const PossessRow& row = t.table[i];
        auto fault = [&](const std::string& what) {
            // Rows are numbered from 1 in the message, and every fault of a row is reported rather
            // than only the first.
            faults.push_back(std::string(t.name) + " row " + std::to_string(i + 1) + ": " + what);
        };
        // A step carries no candidate and leaves current as it is, so a step between two rows of
        // one candidate does not split them.
        if (row.kind == possess_rows::SubTable) {
            if (!IsVariantTable(row.subTable)) fault("runs a table that is no variant table");
            continue;
        }
        const KindNeeds* needs = NeedsOf(row);
        if (!needs) {
            fault("no rule kind");
            continue;
        }
        if (row.candidateId <= 0) fault("no candidate ID");
        if (std::string(row.displayName).empty()) fault("no display name");
        // Presence must match the need exactly: a row needing a candidate list code must have one,
        // and a row not needing it must have none.
        if (needs->traitCandidate != (row.candidateListCode != nullptr)) fault("candidate list code");
        if (needs->list != (row.list != PossessList::None)) fault("list");
        if (needs->ownedSource && (!row.ownedSource || row.ownedId <= 0)) fault("owned item");
        if (needs->ownedListCode != (row.ownedListCode != nullptr)) fault("owned list code");
        // Both sides must carry a variant source. A row with only one of them counts as having
        // none, and for a kind that needs variants it faults.
        if (needs->variants != (row.candidateVariantSource && row.ownedVariantSource)) fault("variant sources");
        // The value and the quantity name stand or fall together. For instance, a
        // LevelAgainstLimit row with a value but an empty quantity name faults, and so does a
        // SkillConflict row with a quantity name.
        if (needs->value != (row.value != PossessValue::None) ||
            needs->value != !std::string(row.quantityName).empty())
            fault("current value and quantity");
        // The check assumes the attribute selectors from kSelectST to kSelectHT form one
        // contiguous range.
        if (row.kind == possess_rows::AttributeMinimum && (row.selector < kSelectST || row.selector > kSelectHT))
            fault("attribute selector");

        const CandidateKey key = KeyOf(row);
        // A returning key is caught because the key being left is filed in finished. For rows A,
        // A, B, A, A is filed when B starts, and the fourth row then finds A in finished and
        // faults.
        if (key != current) {
            if (finished.count(key)) fault("rows of its candidate stand apart");
            finished.insert(current);
            current = key;
        }
    }
    return faults;
}

TEST(PossessTableData, EveryRowIsCompleteAndEachCandidatesRowsStandTogether) {
    // An empty vector is expected, so a failure prints every fault text of that table at once.
    for (const CountedTable& t : kBookTables) EXPECT_EQ(FaultsOf(t), std::vector<std::string>()) << t.name;
    for (const CountedTable& t : kVariantTables) EXPECT_EQ(FaultsOf(t), std::vector<std::string>()) << t.name;
}

TEST(PossessTableData, EveryTableHoldsItsNumberOfRows) {
    std::size_t bookRules = 0;
    for (const CountedTable& t : kBookTables) {
        EXPECT_EQ(RulesOf(t.table), t.rules) << t.name;
        bookRules += RulesOf(t.table);
    }
    // Once every per-table count passes, this total is fixed by the expected counts. Changing one
    // expected count without changing the total therefore still fails.
    EXPECT_EQ(bookRules, 180u);

    std::size_t variantRules = 0;
    for (const CountedTable& t : kVariantTables) {
        EXPECT_EQ(RulesOf(t.table), t.rules) << t.name;
        variantRules += RulesOf(t.table);
    }
    EXPECT_EQ(variantRules, 463u);
}

TEST(PossessTableData, TheBasicAdvantageTableRunsTheVariantTablesAfterLongevity) {
    std::vector<const PossessTable*> run;
    // Index in the whole table, counting rule rows and steps alike, of the first step that runs a
    // further table.
    std::size_t firstStep = 0;
    for (std::size_t i = 0; i < PossessAdRules_Book5.size(); ++i)
        if (PossessAdRules_Book5[i].kind == possess_rows::SubTable) {
            if (run.empty()) firstStep = i;
            run.push_back(PossessAdRules_Book5[i].subTable);
        }
    // ASSERT and not EXPECT, because if no step is found firstStep stays 0 and the read at
    // firstStep - 1 below would wrap around.
    ASSERT_EQ(run.size(), std::size(kVariantTables));
    // The steps must run the variant tables in exactly the order of kVariantTables.
    for (std::size_t i = 0; i < run.size(); ++i) EXPECT_EQ(run[i], &kVariantTables[i].table) << kVariantTables[i].name;
    EXPECT_EQ(firstStep, 9u);  // after the ninth rule row, advantage 26
    EXPECT_EQ(PossessAdRules_Book5[firstStep - 1].candidateId, 26);
}

// ---- The Magical Aptitude groups ----

using Variant = std::pair<LONG, CString>;

// Lists the variants first to last inclusive, all from one source, and is empty when first is
// greater than last. For example, Variants(BOOK_12, 1, 3) gives (1, BOOK_12), (2, BOOK_12), (3,
// BOOK_12).
std::vector<Variant> Variants(const CString& source, LONG first, LONG last) {
    std::vector<Variant> variants;
    for (LONG n = first; n <= last; ++n) variants.emplace_back(n, source);
    return variants;
}

// Concatenates the parts in the order given, which becomes the expected row order.
std::vector<Variant> Join(std::initializer_list<std::vector<Variant>> parts) {
    std::vector<Variant> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The owned variants that the rows of candidate's group test, in row order; every row of
// the group is for Magical Aptitude of the basic rulebook, both sides filed under "AD".
std::vector<Variant> GroupOf(const PossessTable& table, const Variant& candidate) {
    // Dereferences every row's candidate variant source, relying on the variant tables' rows
    // carrying one, as FaultsOf requires. Each EXPECT fails per row without stopping the
    // collection.
    std::vector<Variant> owned;
    for (const PossessRow& row : table) {
        // Rows of other groups are skipped wherever they stand, so this checks only the content
        // and order of the group, not that its rows are consecutive.
        if (row.candidateVariant != candidate.first || *row.candidateVariantSource != candidate.second) continue;
        EXPECT_EQ(row.candidateId, 28);
        EXPECT_EQ(row.ownedId, 28);
        EXPECT_EQ(*row.ownedSource, BOOK_5);
        EXPECT_EQ(*row.candidateListCode, LIST_AD);
        EXPECT_EQ(*row.ownedListCode, LIST_AD);
        EXPECT_EQ(row.list, PossessList::Passed);
        EXPECT_STREQ(row.displayName, "Magical Aptitude");
        owned.emplace_back(row.ownedVariant, *row.ownedVariantSource);
    }
    return owned;
}

TEST(PossessTableData, VariantGroupsExcludeTheOtherVariantsInTheirOrder) {
    const Variant basic{1, BOOK_5};
    // The full variant ranges: 4 from BOOK_12, 9 from BOOK_30, 5 from BOOK_34 and 3 from BOOK_14.
    const auto all12 = Variants(BOOK_12, 1, 4), all30 = Variants(BOOK_30, 1, 9), all34 = Variants(BOOK_34, 1, 5),
               all14 = Variants(BOOK_14, 1, 3);
    struct Case {
        const PossessTable& table;
        Variant candidate;
        std::vector<Variant> excluded;
    };
    // Each group excludes every other variant. The Book5 case gives 4+9+5+3 = 21 rows, which
    // matches the 21 of a table holding only group 1. The group of (1, BOOK_30) also lists itself
    // first, giving 22 rows. Where basic stands differs from case to case, and the elementwise
    // comparison checks it.
    const Case cases[] = {
        {PossessMagicalAptitudeVariants_Book5, basic, Join({all12, all30, all34, all14})},
        {PossessMagicalAptitudeVariants_Book12, {4, BOOK_12},
         Join({Variants(BOOK_12, 1, 3), {basic}, all30, all34, all14})},
        {PossessMagicalAptitudeVariants_Book30, {1, BOOK_30},
         Join({{{1, BOOK_30}}, all12, {basic}, Variants(BOOK_30, 2, 9), all34, all14})},
        {PossessMagicalAptitudeVariants_Book34, {3, BOOK_34},
         Join({all12, all30, {basic}, Variants(BOOK_34, 1, 2), Variants(BOOK_34, 4, 5), all14})},
        {PossessMagicalAptitudeVariants_Book14, {3, BOOK_14},
         Join({all12, all30, all34, Variants(BOOK_14, 1, 2), {basic}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupOf(c.table, c.candidate), c.excluded) << c.candidate.first << " " << c.candidate.second;
}

// Runs of consecutive rows are collapsed, so a group whose rows stood apart would appear twice and
// fail, as would groups out of order such as 1, 2 in place of Book12's 4, 3.
TEST(PossessTableData, VariantGroupsStandInTheirTablesOrder) {
    struct Case {
        const PossessTable& table;
        std::vector<LONG> groups;
    };
    const Case cases[] = {
        {PossessMagicalAptitudeVariants_Book5, {1}},
        {PossessMagicalAptitudeVariants_Book30, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {PossessMagicalAptitudeVariants_Book12, {4, 3, 1, 2}},
        {PossessMagicalAptitudeVariants_Book14, {3, 2, 1}},
        {PossessMagicalAptitudeVariants_Book34, {5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        std::vector<LONG> groups;
        for (const PossessRow& row : c.table)
            if (groups.empty() || groups.back() != row.candidateVariant) groups.push_back(row.candidateVariant);
        EXPECT_EQ(groups, c.groups);
    }
}

}  // namespace
