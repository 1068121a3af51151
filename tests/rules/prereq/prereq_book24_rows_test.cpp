// Book #24's spell table as data: nine parts of the spells of their stretch of the
// alphabet, every spell's rows under its own name with its Magery row first, and the
// spells that keep their Magery row alone. (The chain tables' test holds the rows against
// the book's chain rules.)
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "books/book24.h"
#include "prereq_kinds.h"

namespace {

struct Part {
    const PrereqTable& rows;
    std::span<const book24::Spell> spells;
};
const Part kParts[] = {
    {PrereqSpellRules_Book24_Part1, book24::kPart1Spells}, {PrereqSpellRules_Book24_Part2, book24::kPart2Spells},
    {PrereqSpellRules_Book24_Part3, book24::kPart3Spells}, {PrereqSpellRules_Book24_Part4, book24::kPart4Spells},
    {PrereqSpellRules_Book24_Part5, book24::kPart5Spells}, {PrereqSpellRules_Book24_Part6, book24::kPart6Spells},
    {PrereqSpellRules_Book24_Part7, book24::kPart7Spells}, {PrereqSpellRules_Book24_Part8, book24::kPart8Spells},
    {PrereqSpellRules_Book24_Part9, book24::kPart9Spells},
};

// A spell of the table with its rows, in table order.
struct SpellRows {
    const book24::Spell* spell;
    std::vector<const PrereqRow*> rows;
};

// The table's spells in order, each with its rows; rows that stand apart from their
// spell, or of a spell the parts do not name, are faults.
std::vector<SpellRows> SpellsOf(std::vector<std::string>& faults) {
    std::vector<SpellRows> spells;
    for (std::size_t p = 0; p < std::size(kParts); ++p) {
        std::size_t r = 0;
        const PrereqTable rows = kParts[p].rows;
        for (const book24::Spell& spell : kParts[p].spells) {
            spells.push_back({&spell, {}});
            for (; r < rows.size() && rows[r].candidateId == spell.id; ++r) spells.back().rows.push_back(&rows[r]);
        }
        if (r != rows.size())
            faults.push_back("part " + std::to_string(p + 1) + ": row " + std::to_string(r + 1) + " of spell " +
                             std::to_string(rows[r].candidateId) + " stands out of its spell's order");
    }
    return spells;
}

TEST(PrereqBook24Rows, TheTableRunsNinePartsOfTheirSpells) {
    ASSERT_EQ(PrereqSpellRules_Book24.size(), std::size(kParts));
    // The spells of each part; the spells whose required spells are unknown
    // (see below) lack their spell rows, 4 in part 8 and 28 in part 9. Part 3's rows do
    // not count its special check.
    const std::size_t spells[] = {40, 65, 47, 50, 71, 38, 27, 19, 24};
    const std::size_t rows[] = {78, 134, 86 + 1, 91, 120, 75, 55, 33 - 4, 41 - 28};
    for (std::size_t p = 0; p < std::size(kParts); ++p) {
        EXPECT_EQ(PrereqSpellRules_Book24[p].kind, PrereqKind::SubTable);
        EXPECT_EQ(PrereqSpellRules_Book24[p].subTable, &kParts[p].rows) << "part " << p + 1;
        EXPECT_EQ(kParts[p].spells.size(), spells[p]) << "part " << p + 1;
        EXPECT_EQ(kParts[p].rows.size(), rows[p]) << "part " << p + 1;
    }
    std::map<int, int> mageryRows;  // by level
    for (const Part& part : kParts)
        for (const PrereqRow& row : part.rows)
            if (row.kind == PrereqKind::MageryLevel) ++mageryRows[row.level];
    EXPECT_EQ(mageryRows, (std::map<int, int>{{1, 44}, {2, 53}, {3, 35}}));
}

TEST(PrereqBook24Rows, EachSpellsRowsStandInItsPlaceUnderItsNameWithItsMageryRowFirst) {
    std::vector<std::string> faults;
    std::set<LONG> ids;
    for (const SpellRows& s : SpellsOf(faults)) {
        const std::string id = std::to_string(s.spell->id);
        if (!ids.insert(s.spell->id).second) faults.push_back(id + ": named twice");
        for (std::size_t i = 0; i < s.rows.size(); ++i) {
            const PrereqRow& row = *s.rows[i];
            if (row.displayName != std::string(s.spell->name)) faults.push_back(id + ": asks " + row.displayName);
            if (row.kind == PrereqKind::MageryLevel && (i != 0 || row.level != s.spell->magery))
                faults.push_back(id + ": a Magery row out of place");
        }
        if (s.spell->magery && (s.rows.empty() || s.rows[0]->kind != PrereqKind::MageryLevel))
            faults.push_back(id + ": no Magery row first");
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(ids.size(), 381u);
}

// Flying Carpet's check stands in part 3 between the rows of Flesh to Ice and Foul Water.
TEST(PrereqBook24Rows, FlyingCarpetsCheckStandsBetweenFleshToIceAndFoulWater) {
    const PrereqTable part3 = PrereqSpellRules_Book24_Part3;
    std::size_t at = 0;
    while (at < part3.size() && part3[at].kind != PrereqKind::SpecialCheck) ++at;
    ASSERT_TRUE(at > 0 && at + 1 < part3.size());
    EXPECT_EQ(part3[at].candidateId, 332);
    EXPECT_EQ(part3[at - 1].candidateId, 135);
    EXPECT_EQ(part3[at + 1].candidateId, 119);
}

// The spells after "Toughen" whose required spells are unknown: they keep their
// Magery row alone, or have no row, and their spell requirements are not checked.
TEST(PrereqBook24Rows, TheSpellsWhoseRequiredSpellsAreUnknownKeepTheirMageryRowAlone) {
    std::vector<std::string> faults;
    std::vector<LONG> unchecked;
    for (const SpellRows& s : SpellsOf(faults)) {
        bool spellRows = false;
        for (const PrereqRow* row : s.rows) spellRows = spellRows || row->kind != PrereqKind::MageryLevel;
        if (!spellRows && s.spell->id != 371 && s.spell->id != 243 && s.spell->id != 284)
            unchecked.push_back(s.spell->id);
    }
    // 371 "Block", 243 "Far-Feeling" and 284 "Suspend Spell" need Magery alone.
    EXPECT_EQ(unchecked, (std::vector<LONG>{269, 340, 382, 63, 307, 362, 120, 363, 260, 100, 84, 109, 129, 301, 162,
                                             122, 315, 247, 245, 246, 3, 337}));
}

}  // namespace
