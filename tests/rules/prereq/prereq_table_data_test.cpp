// The prerequisite tables as data: every table the dispatchers reach (with the parts and
// further rows its rows reach) has complete rows, alternatives that belong together, and
// the rows of each candidate in one run; each book's table has the rows and kinds its
// book gives, book #30's in the parts its book gives.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "books/book30.h"
#include "kwz_codes.h"
#include "prereq_dispatch.h"
#include "prereq_kinds.h"
#include "prereq_table_rows.h"
#include "prereq_tables.h"

namespace {

using rulestest::Flatten;

// True for the four inputs that name a list. A row whose kind reads a list, or a second list, must
// name one of these, or Lacks reports it.
bool IsList(PrereqInput input) {
    return input == PrereqInput::Owned || input == PrereqInput::Advantages || input == PrereqInput::Disadvantages ||
           input == PrereqInput::Skills;
}
// The three totals a value-reading kind may take. Any other input, a list included, leaves the row
// lacking "a value".
bool IsValue(PrereqInput input) {
    return input == PrereqInput::IQTotal || input == PrereqInput::DXTotal || input == PrereqInput::IQPlusDXTotal;
}
// An item counts as given only with a source and an ID above 0. The first of kFaultyRows has item
// ID 0, so it lacks an item.
bool IsItem(const PrereqItem& item) { return item.source && item.id > 0; }

// What a row lacks of the fields its kind reads.
std::vector<std::string> Lacks(const PrereqRow& row) {
    // fields is a bit mask from the kind's info. A need below is tested only when its bit is set,
    // so a row never lacks a field its kind does not read.
    const unsigned fields = PrereqKindInfoOf(row.kind).fields;
    // Each need pairs a bit with whether the row fills it and the words of its fault. Two needs
    // share PREREQ_CANDIDATE, so such a kind needs both an ID and a name. An empty name passes
    // only when it is the very pointer kPrereqCandidatesName. Numbers count as filled at 1 or
    // more, so 0 or a negative lacks: row 2 of kFaultyRows has an empty name, an IQ total for a
    // list and count 0.
    const struct {
        unsigned field;
        bool filled;
        const char* what;
    } needs[] = {
        {PREREQ_CANDIDATE, row.candidateId > 0, "a candidate ID"},
        {PREREQ_CANDIDATE, row.displayName && (*row.displayName || row.displayName == kPrereqCandidatesName),
         "a display name"},
        {PREREQ_LIST, IsList(row.input), "a list"},
        {PREREQ_VALUE, IsValue(row.input), "a value"},
        {PREREQ_SECOND_LIST, IsList(row.secondInput), "a second list"},
        {PREREQ_ITEM, IsItem(row.items[0]), "an item"},
        {PREREQ_SECOND_ITEM, IsItem(row.items[1]), "a second item"},
        {PREREQ_THIRD_ITEM, IsItem(row.items[2]), "a third item"},
        {PREREQ_ITEM_CODE, row.items[0].listCode != nullptr, "the item's list code"},
        {PREREQ_SECOND_ITEM_CODE, row.items[1].listCode != nullptr, "the second item's list code"},
        {PREREQ_CANDIDATE_TYPE, row.candidateType != nullptr, "the candidate's type"},
        {PREREQ_LEVEL, row.level >= 1, "a level"},
        {PREREQ_MINIMUM, row.minimum >= 1, "a minimum"},
        {PREREQ_MINIMUM_POINTS, row.minimumPoints >= 1, "minimum points"},
        {PREREQ_COUNT, row.count >= 1, "a count"},
        {PREREQ_SECOND_COUNT, row.secondCount >= 1, "a second count"},
        {PREREQ_COLLEGE, row.college != nullptr, "a college"},
        {PREREQ_SECOND_COLLEGE, row.secondCollege != nullptr, "a second college"},
        {PREREQ_SPREAD, row.perCollegeCount >= 1 && row.collegeCount >= 1, "the spread's counts"},
        {PREREQ_SPELL_SET, row.spellSet != nullptr, "a spell set"},
        {PREREQ_FUNCTION, row.function != nullptr, "a function"},
        {PREREQ_SUB_TABLE, row.subTable != nullptr, "a table"},
    };
    // Lacks come out in the order of the needs above. So row 2's faults read display name, list,
    // count, the order the expected list holds.
    std::vector<std::string> lacks;
    for (const auto& need : needs)
        if ((fields & need.field) && !need.filled) lacks.push_back(need.what);
    return lacks;
}

// The faults of a table's rows, by row number of the flattened table.
std::vector<std::string> Faults(PrereqTable table) {
    // Row numbers in the faults count over this flattened list, not over the table's own rows.
    std::vector<const PrereqRow*> rows;
    Flatten(table, rows);
    std::vector<std::string> faults;
    // Each fault opens with the 1-based row number, the kind's name and the candidate ID, as in
    // "row 2 (PrereqCollegeCount 2): ".
    auto fault = [&](std::size_t i, const std::string& text) {
        faults.push_back("row " + std::to_string(i + 1) + " (" + PrereqKindInfoOf(rows[i]->kind).name + " " +
                         std::to_string(rows[i]->candidateId) + "): " + text);
    };
    // Candidates whose run has ended. A candidate is added only when a row of another candidate
    // follows it, so its own consecutive rows never trip the check.
    std::set<LONG> ended;  // candidates whose run of rows is over
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PrereqRow& row = *rows[i];
        for (const std::string& lack : Lacks(row)) fault(i, "lacks " + lack);
        // An OrNext row needs a next row, and both must be kinds whose info has a plain test
        // (met). Then the two must share the candidate, the name by its text and the question.
        // kFaultyRows' row 3 (candidate 3, "three") is followed by candidate 1's "one again", so
        // it gets the second fault.
        if (row.join == PrereqJoin::OrNext) {
            const PrereqRow* next = i + 1 < rows.size() ? rows[i + 1] : nullptr;
            if (!PrereqKindInfoOf(row.kind).met || !next || !PrereqKindInfoOf(next->kind).met)
                fault(i, "an alternative that is no plain test, or without a next one");
            else if (next->candidateId != row.candidateId || std::string(next->displayName) != row.displayName ||
                     next->ask != row.ask)
                fault(i, "an alternative of another candidate, name or question");
        }
        // This check runs before the current row can end any run, so a row is judged only against
        // runs ended earlier. In kFaultyRows, candidate 1's run ends as row 2 begins, so row 4
        // (candidate 1 again) is reported.
        if (ended.count(row.candidateId)) fault(i, "a candidate whose rows stand apart");
        // The previous candidate's run ends when the candidate changes, e.g. between rows 1 and 2
        // of kFaultyRows, adding candidate 1.
        if (i > 0 && rows[i - 1]->candidateId != row.candidateId) ended.insert(rows[i - 1]->candidateId);
    }
    return faults;
}

// A table with the name printed when its faults are not empty.
struct NamedTable {
    std::string name;
    PrereqTable table;
};

// Every book table of the dispatchers, and the further rows of their special checks.
std::vector<NamedTable> EveryTable() {
    // Holds the dispatchers' book tables first, then further-row tables appended as they are
    // found.
    std::vector<NamedTable> tables;
    const struct {
        const char* kind;
        std::span<const PrereqBookTable> books;
    } dispatchers[] = {{"advantages", PrereqAdBooks()}, {"skills", PrereqSkillBooks()}, {"spells", PrereqSpellBooks()}};
    for (const auto& dispatcher : dispatchers)
        for (const PrereqBookTable& book : dispatcher.books)
            tables.push_back({std::string(dispatcher.kind) + " of " + std::string(*book.book), *book.ruleSet});
    // Indexes instead of iterating, since push_back below grows the vector while it is walked.
    // Appended tables are visited in turn, so the further rows of special checks inside further
    // rows are added too.
    for (std::size_t t = 0; t < tables.size(); ++t) {
        std::vector<const PrereqRow*> rows;
        Flatten(tables[t].table, rows);
        // Only special checks with a sub-table add a table. Other special checks, and special
        // requirements, add none.
        for (const PrereqRow* row : rows)
            if (row->kind == PrereqKind::SpecialCheck && row->subTable)
                tables.push_back({tables[t].name + ", further rows of " + row->displayName, *row->subTable});
    }
    return tables;
}

TEST(PrereqTableData, EveryTableHasCompleteRowsAndEachCandidatesRowsTogether) {
    // Prints the table's name with any fault list, so a failing book or further-row table is
    // named.
    for (const NamedTable& table : EveryTable()) EXPECT_EQ(Faults(table.table), std::vector<std::string>{}) << table.name;
}

// Rows, candidates and rows of each kind of a book's table; a set count is told by its set.
struct Counts {
    // Rows counted after flattening, so parts count by the rows they hold.
    std::size_t rows = 0;
    // Distinct candidate IDs across all flattened rows, not the number of runs.
    std::size_t candidates = 0;
    // Rows per kind name. The map keeps names sorted, so printing and comparing ignore table
    // order.
    std::map<std::string, int> kinds;
    // Defaulted equality compares all three members, so a mismatch in any of them fails the
    // comparison.
    bool operator==(const Counts&) const = default;
};
// Lets gtest print both sides of a failed Counts comparison, e.g. "3 rows on 3 candidates:
// PrereqHasAdvantageForType 3".
std::ostream& operator<<(std::ostream& out, const Counts& counts) {
    out << counts.rows << " rows on " << counts.candidates << " candidates:";
    for (const auto& [kind, rows] : counts.kinds) out << " " << kind << " " << rows;
    return out;
}
Counts CountsOf(PrereqTable table) {
    std::vector<const PrereqRow*> rows;
    Flatten(table, rows);
    Counts counts;
    std::set<LONG> candidates;
    for (const PrereqRow* row : rows) {
        std::string kind = PrereqKindInfoOf(row->kind).name;
        // Appending the set's name keeps each spell set's rows apart, which is how the books below
        // list PrereqSpellSetCountA through J separately.
        if (row->kind == PrereqKind::SpellSetCount) kind += row->spellSet->name;
        ++counts.kinds[kind];
        candidates.insert(row->candidateId);
    }
    counts.rows = rows.size();
    // The set drops repeats, so a candidate with several rows counts once.
    counts.candidates = candidates.size();
    return counts;
}

TEST(PrereqTableData, EachBooksTableHasTheRowsAndKindsOfItsBook) {
    struct Book {
        const char* name;
        const PrereqTable& table;
        Counts counts;
    };
    // Book #24's expected numbers work out as 713 - 32 + 1 = 682 rows and 381 - 18 = 363
    // candidates, with PrereqHasSkill at 471 - 32 = 439.
    const Book books[] = {
        {"PrereqAdRules_Book1", PrereqAdRules_Book1, {3, 3, {{"PrereqHasAdvantageForType", 3}}}},
        {"PrereqSkillRules_Book5", PrereqSkillRules_Book5, {17, 11, {{"PrereqHasSkill", 8},
                                                                     {"PrereqHasSkillAtLevel", 3},
                                                                     {"PrereqHasSkillEither", 1},
                                                                     {"PrereqHasSkillForSpecialty", 5}}}},
        {"PrereqSkillRules_Book12", PrereqSkillRules_Book12, {35, 21, {{"PrereqHasAdvantage", 3},
                                                                       {"PrereqHasSkill", 16},
                                                                       {"PrereqHasSkillAtLevel", 13},
                                                                       {"PrereqLacksAdDisad", 1},
                                                                       {"PrereqMinimumValue", 1},
                                                                       {"PrereqSkillInstances", 1}}}},
        // The special requirements: Find Weakness and the four elemental summonings.
        {"PrereqSpellRules_Book5", PrereqSpellRules_Book5, {117, 90, {{"PrereqCollegeCount", 4},
                                                                      {"PrereqCollegeSpread", 1},
                                                                      {"PrereqHasSkill", 81},
                                                                      {"PrereqHasSkillOrCollegeCount", 1},
                                                                      {"PrereqHasSpellOrAdvantage", 1},
                                                                      {"PrereqLacksAdDisad", 1},
                                                                      {"PrereqMageryLevel", 19},
                                                                      {"PrereqMinimumValue", 2},
                                                                      {"PrereqSpellSetCountA", 1},
                                                                      {"PrereqTwoCollegeCounts", 1},
                                                                      {"special requirement", 5}}}},
        // The special checks, six that ask themselves and four requirements (see below).
        {"PrereqSpellRules_Book30", PrereqSpellRules_Book30, {545, 333, {{"PrereqCollegeCount", 72},
                                                                         {"PrereqCollegeSpread", 11},
                                                                         {"PrereqEitherCollegeCount", 1},
                                                                         {"PrereqHasAdvantageOrCollegeCount", 1},
                                                                         {"PrereqHasSkill", 314},
                                                                         {"PrereqHasSkillEither", 17},
                                                                         {"PrereqHasSkillEitherSource", 6},
                                                                         {"PrereqHasSkillOrCollegeCount", 6},
                                                                         {"PrereqHasSpellOrAdvantage", 3},
                                                                         {"PrereqLacksAdDisad", 6},
                                                                         {"PrereqMageryLevel", 73},
                                                                         {"PrereqMinimumCount", 3},
                                                                         {"PrereqMinimumValue", 12},
                                                                         {"PrereqSkillLevelCount", 5},
                                                                         {"PrereqSpellSetCountA", 1},
                                                                         {"PrereqSpellSetCountB", 1},
                                                                         {"PrereqSpellSetCountC", 1},
                                                                         {"PrereqSpellSetCountD", 2},
                                                                         {"special check", 6},
                                                                         {"special requirement", 4}}}},
        // Book #24's 713 requirement rows on 381 spells, less the 32 spell rows of the 22
        // spells after "Toughen" whose required spells are unknown (they keep their Magery
        // rows alone, and 18 of them have no row), and with Flying Carpet's check as one row
        // more (its two further rows are its own). Trace Teleport's three spell rows are one
        // requirement, joined as alternatives; they count as three rows, as in the 713.
        {"PrereqSpellRules_Book24", PrereqSpellRules_Book24,
         {713 - 32 + 1, 381 - 18, {{"PrereqCollegeCount", 53},
                                   {"PrereqCollegeSpread", 10},
                                   {"PrereqCombinedCollegeCount", 1},
                                   {"PrereqHasSkill", 471 - 32},
                                   {"PrereqHasSkillEither", 10},
                                   {"PrereqHasSkillEitherSource", 9},
                                   {"PrereqHasSkillOrCollegeCount", 2},
                                   {"PrereqHasSpellOrAdvantage", 1},
                                   {"PrereqLacksAdDisad", 5},
                                   {"PrereqMageryLevel", 132},
                                   {"PrereqMinimumCount", 2},
                                   {"PrereqMinimumValue", 5},
                                   {"PrereqSkillAnyOfThree", 1},
                                   {"PrereqSkillOrBoth", 3},
                                   {"PrereqSpellSetCountD", 2},
                                   {"PrereqSpellSetCountE", 1},
                                   {"PrereqSpellSetCountF", 1},
                                   {"PrereqSpellSetCountG", 1},
                                   {"PrereqSpellSetCountH", 1},
                                   {"PrereqSpellSetCountI", 1},
                                   {"PrereqSpellSetCountJ", 1},
                                   {"special check", 1}}}},
    };
    // The book's name goes with the printed counts, so the failing book is told apart.
    for (const Book& book : books) EXPECT_EQ(CountsOf(book.table), book.counts) << book.name;
}

// Book #30's table runs its six parts in order; each part holds the rows of its stretch of
// the alphabet, its special checks named by their spell and the name they ask under.
TEST(PrereqTableData, Book30RunsSixPartsEachWithItsRowsSpellsAndSpecialChecks) {
    using Special = std::vector<std::pair<LONG, std::string>>;
    // The expected rows, spells and special rows of one part of book #30.
    struct Part {
        const PrereqTable& table;
        std::size_t rows;
        std::size_t spells;
        Special specials;
    };
    // The parts' rows sum to 45 + 144 + 125 + 106 + 84 + 41 = 545 and their spells to 333, book
    // #30's totals above. Their ten special rows match the 6 checks and 4 requirements counted
    // there.
    const Part parts[] = {
        {PrereqSpellRules_Book30_Part1, 45, 32, {{2, "Beast Seeker"}}},
        {PrereqSpellRules_Book30_Part2, 144, 65, {{25, "Curse Missle"}, {191, "Divination, Libranomancy"}}},
        {PrereqSpellRules_Book30_Part3, 125, 82, {{284, "Ethereal Body"}, {48, "Exorcism"}, {272, "Lockmaster"}}},
        {PrereqSpellRules_Book30_Part4, 106, 69, {{133, "Neutralize Poison"}}},
        {PrereqSpellRules_Book30_Part5, 84, 59, {{201, "See Invisible"}, {286, "Sense Spirit"}, {280, "Teleport"}}},
        {PrereqSpellRules_Book30_Part6, 41, 26, {}},
    };
    // Asserted, so the indexing below stays within the table.
    ASSERT_EQ(PrereqSpellRules_Book30.size(), std::size(parts));
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const PrereqRow& step = PrereqSpellRules_Book30[i];
        // Asserted so that a part that is no sub-table stops before its sub-table pointer is
        // compared.
        ASSERT_EQ(step.kind, PrereqKind::SubTable);
        EXPECT_EQ(step.subTable, &parts[i].table) << "part " << i + 1;
        const Counts counts = CountsOf(parts[i].table);
        EXPECT_EQ(counts.rows, parts[i].rows) << "part " << i + 1;
        EXPECT_EQ(counts.candidates, parts[i].spells) << "part " << i + 1;
        // Collected from the part's own rows, not flattened, in table order. The comparison is
        // order-sensitive, so specials must appear in the listed order.
        Special specials;
        for (const PrereqRow& row : parts[i].table)
            if (row.kind == PrereqKind::SpecialCheck || row.kind == PrereqKind::SpecialRequirement)
                specials.emplace_back(row.candidateId, row.displayName);
        EXPECT_EQ(specials, parts[i].specials) << "part " << i + 1;
    }
}

// Always met. It gives the special requirement in kFaultyRows a function, so that row lacks
// nothing and is reported only for its alternative.
bool Sum(const PrereqCall&, const PrereqRow&) { return true; }
// Each row is built to produce exactly the faults the test below expects, and no others.
constexpr PrereqRow kFaultyRows[] = {
    PrereqHasSkill(PrereqInput::Owned, 1, BOOK_5, 0, "no ID"),
    PrereqCollegeCount(PrereqInput::IQTotal, 2, COLLEGE_ANIMAL, "", 0),
    OrNext(PrereqSpecialRequirement(3, "three", Sum)),
    PrereqMinimumCount(PrereqInput::Owned, 1, "one again", 1),
};

TEST(PrereqTableData, TheStructuralCheckFindsWhatARowLacksAndCandidatesApart) {
    // The expected faults follow row order, and within row 2 the order of the needs in Lacks.
    EXPECT_EQ(Faults(kFaultyRows), (std::vector<std::string>{
                                       "row 1 (PrereqHasSkill 1): lacks an item",
                                       "row 2 (PrereqCollegeCount 2): lacks a display name",
                                       "row 2 (PrereqCollegeCount 2): lacks a list",
                                       "row 2 (PrereqCollegeCount 2): lacks a count",
                                       "row 3 (special requirement 3): an alternative of another candidate, name or "
                                       "question",
                                       "row 4 (PrereqMinimumCount 1): a candidate whose rows stand apart",
                                   }));
}

}  // namespace
