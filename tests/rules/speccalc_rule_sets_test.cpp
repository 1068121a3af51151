// The special-calculation rule sets as data: every set the dispatchers run has complete
// rows whose codes are codes of their kind, and the rows of one item in one run; each
// set has the rows, and the rows of each primitive, that its book gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kwz_codes.h"
#include "speccalc_dispatch.h"
#include "speccalc_rule_sets.h"

namespace {

// A code counts as a book when it equals one of the entries of kSourceBooks after the first; the
// first entry is never matched here.
bool IsBook(const CString& code) {
    return std::any_of(std::begin(kSourceBooks) + 1, std::end(kSourceBooks),
                       [&](const CString* book) { return *book == code; });
}
// Only these four codes pass: advantages and disadvantages, each in its plain and racial list.
bool IsListCode(const CString& code) {
    return code == LIST_AD || code == LIST_RACAD || code == LIST_DISAD || code == LIST_RACDISAD;
}
// A null pointer and an empty string both fail, so a row whose name is "" is reported as lacking a
// name.
bool IsText(const char* text) { return text && *text; }

// What is wrong with one row, read by its fields' names: the row kinds name alike fields
// alike (itemId, typeCode, source, subOptionSource, list, divisor...). itemCodes are the
// list codes the set's items can have (none for a skill or spell set, whose rows name the
// list codes of owned items).
template <class Kind>
std::vector<std::string> Faults(const Kind& row, const std::vector<CString>& itemCodes) {
    // Each check below is compiled only for row kinds that have a field of that name, through a
    // requires-expression. A kind without the field is never checked for it, and the faults come
    // back in the order of the checks.
    std::vector<std::string> faults;
    auto need = [&](bool holds, const char* what) {
        if (!holds) faults.push_back(what);
    };
    if constexpr (requires { row.rule; }) need(row.rule != nullptr, "an own rule");
    if constexpr (requires { row.itemId; }) need(row.itemId > 0, "an item ID");
    if constexpr (requires { row.typeCode; }) {
        // A skill or spell set passes no item codes, so any of the four list codes will do.
        // Otherwise the code must be one the set's items can have; for example, LIST_DISAD in an
        // advantage set is a fault.
        if (itemCodes.empty())
            need(IsListCode(row.typeCode), "a list code");
        else
            need(std::find(itemCodes.begin(), itemCodes.end(), row.typeCode) != itemCodes.end(),
                 "a list code of the set's items");
    }
    if constexpr (requires { row.listCode; }) need(IsListCode(row.listCode), "a list code");
    // Only this field also accepts SOURCE_ALL; every other source field below must name a book.
    if constexpr (requires { row.source; }) need(IsBook(row.source) || row.source == SOURCE_ALL, "a source");
    if constexpr (requires { row.skillSource; }) need(IsBook(row.skillSource), "the skill's book");
    if constexpr (requires { row.targetSource; }) need(IsBook(row.targetSource), "the target's book");
    if constexpr (requires { row.otherSource; }) need(IsBook(row.otherSource), "the other item's book");
    if constexpr (requires { row.subOptionSource; }) need(IsBook(row.subOptionSource), "the variant's book");
    if constexpr (requires { row.targetTypeCode; }) need(IsListCode(row.targetTypeCode), "the target's list code");
    if constexpr (requires { row.otherTypeCode; }) need(IsListCode(row.otherTypeCode), "the other's list code");
    // SpecCalcList::None is refused; a row that searches a list must name a real one.
    if constexpr (requires { row.list; }) need(row.list != SpecCalcList::None, "a list");
    // A zero divisor, cost per step, cost per point or points per step is refused.
    if constexpr (requires { row.divisor; }) need(row.divisor != 0, "a divisor");
    if constexpr (requires { row.costPerStep; }) need(row.costPerStep != 0, "a cost per step");
    if constexpr (requires { row.costPerPoint; }) need(row.costPerPoint != 0, "a cost per point");
    if constexpr (requires { row.pointsPerStep; }) need(row.pointsPerStep != 0, "points per step");
    if constexpr (requires { row.name; }) need(IsText(row.name), "a name");
    if constexpr (requires { row.text; }) need(IsText(row.text), "a text");
    if constexpr (requires { row.prefix; }) need(IsText(row.prefix), "a prefix");
    if constexpr (requires { row.subTable; }) need(IsText(row.subTable), "a sub-table");
    if constexpr (requires { row.abbreviation; }) need(IsText(row.abbreviation), "an abbreviation");
    // An amount without a selector passes. An amount with a selector needs that selector's read
    // member to be set.
    if constexpr (requires { row.amount.Selector(); })
        need(!row.amount.Selector() || row.amount.Selector()->read, "a selector that reads");
    return faults;
}

// The item a row names, or nothing for a rule of the set's own.
template <class Kind>
std::pair<LONG, CString> ItemOf(const Kind& row) {
    // Rows without an itemId (a set's own rules) give ID 0 and an empty code, which SetFaults
    // skips when it checks grouping.
    if constexpr (requires { row.itemId; })
        return {row.itemId, row.typeCode};
    else
        return {0, CString()};
}

// The faults of a rule set: row by row, and rows of an item that an other item's rows
// interrupt (an item's rows run as one group).
template <class Row>
std::vector<std::string> SetFaults(std::span<const Row> rules, const std::vector<CString>& itemCodes) {
    std::vector<std::string> faults;
    // finished holds the items whose run of rows has ended, and current is the item of the latest
    // item row. Codes are turned into std::string so the pairs can be ordered in the set.
    std::set<std::pair<LONG, std::string>> finished;
    std::pair<LONG, std::string> current{0, ""};
    // Trace for the items A, A, B, A: rows 1 and 2 keep A current. Row 3 moves A into finished and
    // makes B current. Row 4 finds A in finished and reports that A's rows stand apart, then moves
    // B into finished and makes A current.
    for (size_t i = 0; i < rules.size(); ++i) {
        std::visit(
            [&](const auto& row) {
                for (const std::string& fault : Faults(row, itemCodes))
                    faults.push_back("row " + std::to_string(i + 1) + " lacks " + fault);
                const auto [id, code] = ItemOf(row);
                // An own rule neither ends nor splits a run, so one placed between two rows of the
                // same item is no fault.
                if (id == 0) return;
                const std::pair<LONG, std::string> item{id, code.str()};
                // Further rows of the current item extend its run without touching finished.
                if (item == current) return;
                if (finished.count(item))
                    faults.push_back("row " + std::to_string(i + 1) + ": the rows of item " + std::to_string(id) + " " +
                                     code.str() + " stand apart");
                // current.first is 0 only before the first item row, so the starting placeholder
                // never enters finished.
                if (current.first) finished.insert(current);
                current = item;
            },
            rules[i]);
    }
    return faults;
}

TEST(SpecCalcRuleSets, EverySetTheDispatchersRunIsComplete) {
    // Advantage sets may hold plain and racial advantage codes, and disadvantage sets both
    // disadvantage codes.
    const std::vector<CString> advantages{LIST_AD, LIST_RACAD}, disadvantages{LIST_DISAD, LIST_RACDISAD};
    for (const SpecCalcItemBookRuleSet& book : SpecCalcAdBooks())
        EXPECT_EQ(SetFaults(*book.ruleSet, advantages), std::vector<std::string>{}) << "advantages of " << *book.book;
    for (const SpecCalcItemBookRuleSet& book : SpecCalcDisadBooks())
        EXPECT_EQ(SetFaults(*book.ruleSet, disadvantages), std::vector<std::string>{})
            << "disadvantages of " << *book.book;
    // Skill, every-skill and spell sets pass no item codes, so their typeCode fields only need to
    // be list codes.
    for (const SpecCalcSkillBookRuleSet& book : SpecCalcSkillBooks())
        EXPECT_EQ(SetFaults(*book.ruleSet, {}), std::vector<std::string>{}) << "skills of " << *book.book;
    EXPECT_EQ(SetFaults(SpecCalcSkillRules_EverySkill, {}), std::vector<std::string>{}) << "every skill";
    for (const SpecCalcSkillRuleSet* rules : SpecCalcSpellRuleSets())
        EXPECT_EQ(SetFaults(*rules, {}), std::vector<std::string>{}) << "spells";
}

// ---- Each set's rows by kind ----

template <class Kind, class Row>
int RowsOf(std::span<const Row> rules) {
    // Counts the rows that hold the alternative Kind; a kind absent from the set gives 0.
    return static_cast<int>(
        std::count_if(rules.begin(), rules.end(), [](const Row& row) { return std::holds_alternative<Kind>(row); }));
}

// The places (from 1) of the rows of the set's own rule.
template <class Call, class Row>
std::vector<int> PlacesOf(std::span<const Row> rules, void (*rule)(const Call&)) {
    // Own rules are matched by function pointer, and places count from 1 to agree with the row
    // numbers in the fault messages.
    std::vector<int> places;
    for (size_t i = 0; i < rules.size(); ++i)
        if (const auto* own = std::get_if<SpecCalcOwnRule<Call>>(&rules[i]); own && own->rule == rule)
            places.push_back(static_cast<int>(i) + 1);
    return places;
}

// Gives the place of the first row of Kind in an item set, or 0 when the set has none.
template <class Kind>
int PlaceOf(SpecCalcItemRuleSet rules) {
    for (size_t i = 0; i < rules.size(); ++i)
        if (std::holds_alternative<Kind>(rules[i])) return static_cast<int>(i) + 1;
    return 0;
}

// The kinds counted below, with the slot row and the own rule, add up to all 115 rows, so a row of
// any other kind would make the totals disagree.
TEST(SpecCalcRuleSets, TheBasicRulebooksAdvantagesHave115EntriesTwoOfThemItsOwnRules) {
    const SpecCalcItemRuleSet rules = SpecCalcAdRules_Book5;
    // Checking the size first makes an added or lost row show up even if it is of a counted kind.
    EXPECT_EQ(rules.size(), 115u);
    EXPECT_EQ(RowsOf<ApplySkillBonusRow>(rules), 26);
    EXPECT_EQ(RowsOf<ApplySkillSpecialtyBonusRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplySkillBonusFromDescRow>(rules), 4);
    EXPECT_EQ(RowsOf<ApplyCategorySkillBonusRow>(rules), 1);
    EXPECT_EQ(RowsOf<RaiseAdvantageLevelRow>(rules), 2);
    EXPECT_EQ(RowsOf<ApplySpellListBonusRow>(rules), 3);
    EXPECT_EQ(RowsOf<ApplyGroupSkillBonusByCostRow>(rules), 35);
    EXPECT_EQ(RowsOf<ApplyGroupSkillBonusByLevelRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyCollegeSpellBonusRow>(rules), 3);
    EXPECT_EQ(RowsOf<ApplyCollegeGroupSpellBonusRow>(rules), 12);
    EXPECT_EQ(RowsOf<ApplyDodgeBonusRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyParryBonusRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyBlockBonusRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyDRBonusRow>(rules), 2);
    EXPECT_EQ(RowsOf<AdjustLinkedAdvantageCostRow>(rules), 1);
    EXPECT_EQ(RowsOf<AdjustLinkedAdvantageCost2Row>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyReactionBonusRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyReactionBonusBySubOptionRow>(rules), 3);
    EXPECT_EQ(RowsOf<ApplyFrightCheckBonusRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyMentalStunCheckBonusRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyCripplingInjuryCheckBonusRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyHearingCheckBonusFromDescRow>(rules), 2);
    EXPECT_EQ(RowsOf<ApplySmellTasteCheckBonusFromDescRow>(rules), 2);
    EXPECT_EQ(RowsOf<ApplyPerceptionCheckBonusFromDescRow>(rules), 2);
    EXPECT_EQ(RowsOf<ApplyFrightCheckBonusFromDescRow>(rules), 2);
    EXPECT_EQ(RowsOf<ApplyWillCheckBonusFromDescRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyMentalStunCheckBonusFromDescRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyPhysicalStunCheckBonusFromDescRow>(rules), 1);
    // The single slot row must sit at place 35 of the set.
    EXPECT_EQ(PlaceOf<ApplyBonusToSkillSlotFromDescRow>(rules), 35);
    EXPECT_EQ(RowsOf<ApplyBonusToSkillSlotFromDescRow>(rules), 1);
    // AddSecretTrueName must appear exactly once, at place 64, and it must be the set's only own
    // rule.
    EXPECT_EQ(PlacesOf(rules, AddSecretTrueName), std::vector<int>{64});
    EXPECT_EQ(RowsOf<SpecCalcItemOwnRule>(rules), 1);
}

// Here too the counted kinds plus the own rule add up to all 78 rows.
TEST(SpecCalcRuleSets, TheBasicRulebooksDisadvantagesHave78EntriesTheMoveLimitLast) {
    const SpecCalcItemRuleSet rules = SpecCalcDisadRules_Book5;
    EXPECT_EQ(rules.size(), 78u);
    EXPECT_EQ(RowsOf<ApplyReactionBonusBySubOptionRow>(rules), 5);
    EXPECT_EQ(RowsOf<ApplyCategorySkillBonusRow>(rules), 2);
    EXPECT_EQ(RowsOf<ApplySkillBonusRow>(rules), 33);
    EXPECT_EQ(RowsOf<ApplySkillBonusUnlessHasItemRow>(rules), 4);
    EXPECT_EQ(RowsOf<ApplyHearingCheckBonusRow>(rules), 2);
    EXPECT_EQ(RowsOf<ApplyBasicSpeedBonusRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplySmellTasteCheckBonusRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyReactionBonusRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplySpellListBonusRow>(rules), 24);
    EXPECT_EQ(RowsOf<ApplyWillCheckBonusFromDescRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyFrightCheckBonusFromDescRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyMentalStunCheckBonusFromDescRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyPhysicalStunCheckBonusFromDescRow>(rules), 1);
    // ApplyMoveLimitDisad is checked at place 78, which is the last place of a set of 78.
    EXPECT_EQ(PlacesOf(rules, ApplyMoveLimitDisad), std::vector<int>{78});
    EXPECT_EQ(RowsOf<SpecCalcItemOwnRule>(rules), 1);
    // The one amount read when the row runs: the display-name bonus of disadvantage 63.
    const auto* reaction = std::get_if<ApplyReactionBonusRow>(&rules[46]);
    // The assert stops the test before a null dereference if row 47 holds another kind.
    ASSERT_NE(reaction, nullptr);
    // The selector is compared by address, so only kItemDisplayNameBonus itself passes, not some
    // other selector that reads the same way.
    EXPECT_EQ(reaction->amount.Selector(), &kItemDisplayNameBonus);
}

}  // namespace
