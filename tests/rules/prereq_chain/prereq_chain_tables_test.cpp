// The chain tables of books #5, #30 and #24 as data: their counts, the shape of every
// spell's run of rules, and the book #30 and #24 rules held against the plain requirements
// of those books' prerequisite tables, which they repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "chain/spell_chain_book05.h"
#include "chain/spell_chain_book24.h"
#include "chain/spell_chain_book30.h"
#include "prereq_table_rows.h"
#include "prereq_tables.h"

namespace {

using spellchain::kBook24Rules;
using spellchain::kBook30Rules;
using spellchain::kBook5Rules;
using Kind = SpellChainRuleKind;

// A book as the rules name it: "#5", "#30", "#24".
std::string BookName(const CString* source) {
    if (source == &BOOK_5) return "#5";
    if (source == &BOOK_30) return "#30";
    if (source == &BOOK_24) return "#24";
    return "#?";
}

// A rule in the chain tables' own notation: "Magery 2", "also #30 331", "add #5 9",
// "undetermined", "end".
std::string Notation(const SpellChainRule& rule) {
    switch (rule.kind) {
        case Kind::Add: return "add " + BookName(rule.prereqSource) + " " + std::to_string(rule.prereqId);
        case Kind::Also: return "also " + BookName(rule.prereqSource) + " " + std::to_string(rule.prereqId);
        case Kind::Undetermined: return "undetermined";
        case Kind::EndOfChain: return "end";
        case Kind::Magery: return "Magery " + std::to_string(rule.mageryLevel);
    }
    return "?";
}

struct SpellRun {
    LONG spellId;
    std::vector<std::string> rules;
};

// The table cut into the runs of its spells, in order.
std::vector<SpellRun> Runs(SpellChainTable table) {
    std::vector<SpellRun> runs;
    for (const SpellChainRule& rule : table) {
        if (runs.empty() || runs.back().spellId != rule.spellId) runs.push_back({rule.spellId, {}});
        runs.back().rules.push_back(Notation(rule));
    }
    return runs;
}

// The tables are read at compile time too: other rule tables may be made from them.
static_assert(spellchain::RulesOf(kBook24Rules, 142).size() == 3);
static_assert(spellchain::RulesOf(kBook24Rules, 142)[2].prereqSource == &BOOK_24);
static_assert(spellchain::RulesOf(kBook24Rules, 337).empty());

struct TableCounts {
    const char* book;
    SpellChainTable table;
    int rules, spells;
    int add, also, undetermined, end, magery;
    int onBook5, onBook30, onBook24;  // add and also rules by the prerequisite's book
};

const TableCounts kCounts[] = {
    {"#5", kBook5Rules, 107, 90, 73, 7, 12, 1, 14, 80, 0, 0},
    {"#30", kBook30Rules, 356, 271, 201, 54, 61, 0, 40, 87, 168, 0},
    {"#24", kBook24Rules, 567, 352, 268, 122, 81, 0, 96, 111, 200, 79},
};

TEST(SpellChainTables, HoldTheRulesTheBooksCount) {
    for (const TableCounts& c : kCounts) {
        SCOPED_TRACE(c.book);
        std::map<Kind, int> kinds;
        std::map<const CString*, int> books;
        for (const SpellChainRule& rule : c.table) {
            ++kinds[rule.kind];
            if (rule.kind == Kind::Add || rule.kind == Kind::Also) ++books[rule.prereqSource];
        }
        EXPECT_EQ(static_cast<int>(c.table.size()), c.rules);
        EXPECT_EQ(static_cast<int>(Runs(c.table).size()), c.spells);
        EXPECT_EQ(kinds[Kind::Add], c.add);
        EXPECT_EQ(kinds[Kind::Also], c.also);
        EXPECT_EQ(kinds[Kind::Undetermined], c.undetermined);
        EXPECT_EQ(kinds[Kind::EndOfChain], c.end);
        EXPECT_EQ(kinds[Kind::Magery], c.magery);
        EXPECT_EQ(books[&BOOK_5], c.onBook5);
        EXPECT_EQ(books[&BOOK_30], c.onBook30);
        EXPECT_EQ(books[&BOOK_24], c.onBook24);
    }
}

// A run is a Magery rule (or none), then also rules ended by an add rule, or one
// undetermined or end rule, or nothing more.
bool WellFormed(SpellChainTable run) {
    std::size_t i = 0;
    if (run[i].kind == Kind::Magery) ++i;
    if (i == run.size()) return true;
    if (run[i].kind == Kind::Undetermined || run[i].kind == Kind::EndOfChain) return i + 1 == run.size();
    while (i < run.size() && run[i].kind == Kind::Also) ++i;
    return i + 1 == run.size() && run[i].kind == Kind::Add;
}

TEST(SpellChainTables, GiveEverySpellOneWellFormedRun) {
    for (const TableCounts& c : kCounts) {
        SCOPED_TRACE(c.book);
        std::vector<LONG> spells;
        for (const SpellRun& run : Runs(c.table)) spells.push_back(run.spellId);
        std::sort(spells.begin(), spells.end());
        EXPECT_EQ(std::adjacent_find(spells.begin(), spells.end()), spells.end()) << "a spell with two runs";

        for (LONG spell : spells) {
            const SpellChainTable run = spellchain::RulesOf(c.table, spell);
            // Book #30's 142 keeps its one also rule: a known slip (see the comparison below).
            if (c.table.data() == kBook30Rules && spell == 142) {
                EXPECT_EQ(Runs(run)[0].rules, (std::vector<std::string>{"also #30 331"}));
            } else {
                EXPECT_TRUE(WellFormed(run)) << spell;
            }
            for (const SpellChainRule& rule : run) {
                EXPECT_GT(rule.spellId, 0);
                const bool names = rule.kind == Kind::Add || rule.kind == Kind::Also;
                EXPECT_EQ(names, rule.prereqSource != nullptr) << spell;
                if (names) {
                    EXPECT_GT(rule.prereqId, 0) << spell;
                }
                if (rule.kind == Kind::Magery) {
                    EXPECT_TRUE(rule.mageryLevel >= 1 && rule.mageryLevel <= 3) << spell;
                    EXPECT_STRNE(rule.displayName, "") << spell;
                }
            }
        }
    }
}

// A spell of a prerequisite table, reduced to what chain rules can repeat: one token per
// row, in row order: "M<level>" a Magery row, "#<book> <id>" a required spell, "*" a row
// of any other kind.
struct PlainSpell {
    LONG spellId;
    std::vector<std::string> rows;
};

// The spells of a prerequisite table with its sub-tables in place, in row order (the rows of
// a spell stand together). A special check is one row of another kind.
std::vector<PlainSpell> PlainSpells(PrereqTable table) {
    std::vector<const PrereqRow*> rows;
    rulestest::Flatten(table, rows);
    std::vector<PlainSpell> spells;
    for (const PrereqRow* row : rows) {
        if (spells.empty() || spells.back().spellId != row->candidateId) spells.push_back({row->candidateId, {}});
        std::string token = "*";
        if (row->kind == PrereqKind::MageryLevel)
            token = "M" + std::to_string(row->level);
        else if (row->kind == PrereqKind::HasSkill)
            token = BookName(row->items[0].source) + " " + std::to_string(row->items[0].id);
        spells.back().rows.push_back(token);
    }
    return spells;
}

// The chain rules a spell's rows imply: its Magery rule first, then its required spells in
// row order, the last as the add rule. A spell with a row of any other kind (otherKind)
// has an undetermined rule or none.
std::vector<std::string> ImpliedRules(const PlainSpell& spell, bool& otherKind) {
    std::vector<std::string> magery, required;
    otherKind = false;
    for (const std::string& row : spell.rows) {
        if (row == "*")
            otherKind = true;
        else if (row[0] == 'M')
            magery.push_back("Magery " + row.substr(1));
        else
            required.push_back(row);
    }
    if (otherKind || magery.size() > 1) return {};
    std::vector<std::string> rules = magery;
    for (std::size_t i = 0; i < required.size(); ++i)
        rules.push_back((i + 1 < required.size() ? "also " : "add ") + required[i]);
    return rules;
}

TEST(SpellChainTables, Book30RepeatsThePlainRequirementsOfItsPrerequisiteTable) {
    const std::vector<PlainSpell> plain = PlainSpells(PrereqSpellRules_Book30);
    std::size_t rows = 0;
    for (const PlainSpell& spell : plain) rows += spell.rows.size();
    ASSERT_EQ(plain.size(), 333u);
    ASSERT_EQ(rows, 545u);

    std::vector<SpellRun> expected;
    for (const PlainSpell& spell : plain) {
        bool otherKind = false;
        std::vector<std::string> rules = ImpliedRules(spell, otherKind);
        // Two known slips of the chain table, kept as they are: 142 ("Complex Illusion") names
        // only the first of its two required spells, and 141 ("Simple Illusion"), which
        // requires no spell, adds #30 38 and stands right after 142.
        if (spell.spellId == 141) continue;
        if (spell.spellId == 142) {
            expected.push_back({142, {"also #30 331"}});
            expected.push_back({141, {"add #30 38"}});
            continue;
        }
        if (otherKind) rules = {"undetermined"};  // or no rule: matched below
        if (!rules.empty()) expected.push_back({spell.spellId, rules});
    }

    // Every run of the table in the expected order; an expected undetermined rule may be
    // missing from the table.
    const std::vector<SpellRun> actual = Runs(kBook30Rules);
    std::size_t next = 0;
    for (const SpellRun& run : expected) {
        if (next < actual.size() && actual[next].spellId == run.spellId) {
            EXPECT_EQ(actual[next].rules, run.rules) << run.spellId;
            ++next;
        } else {
            EXPECT_EQ(run.rules, std::vector<std::string>{"undetermined"}) << run.spellId << " has no rules";
        }
    }
    EXPECT_EQ(next, actual.size()) << "rules out of order or without rows, from spell "
                                   << (next < actual.size() ? actual[next].spellId : 0);
}

// Book #24's rows of the spells without rows of their own are made of its chain rules, so
// this holds the parts' own rows, the Magery levels of the spell list and Jump's and Lengthen
// Limb's rows against them. The rules stop at "Toughen" (270): the spells after it have none.
TEST(SpellChainTables, Book24RepeatsThePlainRequirementsOfItsPrerequisiteTableUpToToughen) {
    std::vector<SpellRun> expected;
    for (const PlainSpell& spell : PlainSpells(PrereqSpellRules_Book24)) {
        bool otherKind = false;
        std::vector<std::string> rules = ImpliedRules(spell, otherKind);
        if (otherKind) rules = {"undetermined"};
        // Where the two differ, the rows hold and the rules are kept as they are: 57 ("Lengthen
        // Limb") also requires #30 266 and #5 13, the spells its rows list under "Light
        // Tread"; 326 ("Jump") requires #30 266, where its rule names #30 326.
        if (spell.spellId == 57) rules = {"Magery 3", "add #30 11"};
        if (spell.spellId == 326) rules = {"add #30 326"};
        expected.push_back({spell.spellId, rules});
        if (spell.spellId == 270) break;
    }
    ASSERT_EQ(expected.size(), 352u);

    const std::vector<SpellRun> actual = Runs(kBook24Rules);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].spellId, expected[i].spellId) << "run " << i + 1;
        EXPECT_EQ(actual[i].rules, expected[i].rules) << expected[i].spellId;
    }
}

}  // namespace
