// The special-calculation rule sets as data: every set the dispatchers run has complete
// rows whose codes are codes of their kind, and the rows of one item in one run; each
// set has the rows, and the rows of each primitive, that its book gives; and across the
// books every primitive has its number of rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kwz_codes.h"
#include "speccalc_dispatch.h"
#include "speccalc_rule_sets.h"

namespace {

// Starts one past the beginning of kSourceBooks, so the first entry never counts as a book here.
// Each entry is a pointer and is compared by value with the code.
bool IsBook(const CString& code) {
    return std::any_of(std::begin(kSourceBooks) + 1, std::end(kSourceBooks),
                       [&](const CString* book) { return *book == code; });
}
// Only these four list codes pass. Any other list code, such as LIST_SUPER_AD, fails, even though
// the entry points accept items of such lists.
bool IsListCode(const CString& code) {
    return code == LIST_AD || code == LIST_RACAD || code == LIST_DISAD || code == LIST_RACDISAD;
}
// A null pointer and an empty string both fail.
bool IsText(const char* text) { return text && *text; }

// What is wrong with one row, read by its fields' names: the row kinds name alike fields
// alike (itemId, typeCode, source, subOptionSource, list, divisor...). itemCodes are the
// list codes the set's items can have (none for a skill or spell set, whose rows name the
// list codes of owned items).
template <class Kind>
std::vector<std::string> Faults(const Kind& row, const std::vector<CString>& itemCodes) {
    // Each missing property is added as a phrase that SetFaults puts after "row N lacks". A row
    // with no faults gives an empty vector.
    std::vector<std::string> faults;
    // Records the description only when the condition is false, so a row can collect several
    // faults in one pass.
    auto need = [&](bool holds, const char* what) {
        if (!holds) faults.push_back(what);
    };
    // Each check compiles only for row kinds that have the named member, so one template covers
    // every row kind. A kind with none of these members yields no faults at all.
    if constexpr (requires { row.rule; }) need(row.rule != nullptr, "an own rule");
    if constexpr (requires { row.itemId; }) need(row.itemId > 0, "an item ID");
    if constexpr (requires { row.typeCode; }) {
        // Skill and spell sets pass no item codes, so any of the four list codes is accepted. Item
        // sets must use one of their own codes: the advantage sets pass {LIST_AD, LIST_RACAD}, so
        // a LIST_DISAD row there is a fault.
        if (itemCodes.empty())
            need(IsListCode(row.typeCode), "a list code");
        else
            need(std::find(itemCodes.begin(), itemCodes.end(), row.typeCode) != itemCodes.end(),
                 "a list code of the set's items");
    }
    if constexpr (requires { row.listCode; }) need(IsListCode(row.listCode), "a list code");
    // Unlike the other book fields, source may also be SOURCE_ALL.
    if constexpr (requires { row.source; }) need(IsBook(row.source) || row.source == SOURCE_ALL, "a source");
    if constexpr (requires { row.skillSource; }) need(IsBook(row.skillSource), "the skill's book");
    if constexpr (requires { row.targetSource; }) need(IsBook(row.targetSource), "the target's book");
    if constexpr (requires { row.otherSource; }) need(IsBook(row.otherSource), "the other item's book");
    if constexpr (requires { row.subOptionSource; }) need(IsBook(row.subOptionSource), "the variant's book");
    if constexpr (requires { row.targetTypeCode; }) need(IsListCode(row.targetTypeCode), "the target's list code");
    if constexpr (requires { row.otherTypeCode; }) need(IsListCode(row.otherTypeCode), "the other's list code");
    // SpecCalcList::None counts as no list, so every row with a list field must pick a real one.
    if constexpr (requires { row.list; }) need(row.list != SpecCalcList::None, "a list");
    // The number fields checked here are rejected only at zero; negative values pass.
    if constexpr (requires { row.divisor; }) need(row.divisor != 0, "a divisor");
    if constexpr (requires { row.costPerStep; }) need(row.costPerStep != 0, "a cost per step");
    if constexpr (requires { row.costPerPoint; }) need(row.costPerPoint != 0, "a cost per point");
    if constexpr (requires { row.pointsPerStep; }) need(row.pointsPerStep != 0, "points per step");
    if constexpr (requires { row.name; }) need(IsText(row.name), "a name");
    if constexpr (requires { row.text; }) need(IsText(row.text), "a text");
    if constexpr (requires { row.prefix; }) need(IsText(row.prefix), "a prefix");
    if constexpr (requires { row.subTable; }) need(IsText(row.subTable), "a sub-table");
    if constexpr (requires { row.abbreviation; }) need(IsText(row.abbreviation), "an abbreviation");
    // A null selector passes, since the row then carries a fixed amount. A non-null selector must
    // have a read function.
    if constexpr (requires { row.amount.Selector(); })
        need(!row.amount.Selector() || row.amount.Selector()->read, "a selector that reads");
    // The rows of the skill and spell sets: the owned item's ID and codes, the processed
    // skill's or spell's ID (or a wildcard), and the values read when the row runs.
    if constexpr (requires { row.id; }) need(row.id > 0, "an owned item's ID");
    // Besides a positive ID, two wildcards are allowed here: EVERY_ID and FORCE_SKILLS. Spell IDs
    // below allow only EVERY_ID.
    if constexpr (requires { row.skillId; })
        need(row.skillId > 0 || row.skillId == EVERY_ID || row.skillId == FORCE_SKILLS, "a skill ID");
    if constexpr (requires { row.spellId; }) need(row.spellId > 0 || row.spellId == EVERY_ID, "a spell ID");
    if constexpr (requires { row.optionSource; }) need(IsBook(row.optionSource), "the option's book");
    // Any kind that has list1 is checked on list2 as well, and both must be real lists.
    if constexpr (requires { row.list1; })
        need(row.list1 != SpecCalcList::None && row.list2 != SpecCalcList::None, "two lists");
    if constexpr (requires { row.source1; }) need(IsBook(row.source1) && IsBook(row.source2), "two books");
    if constexpr (requires { row.listCode1; })
        need(IsListCode(row.listCode1) && IsListCode(row.listCode2), "two list codes");
    // The element must be in the range 1 to 4 inclusive.
    if constexpr (requires { row.element; }) need(row.element >= 1 && row.element <= 4, "an element");
    // Unlike amount, the attribute total must have a selector, and that selector must read.
    if constexpr (requires { row.attributeTotal.Selector(); })
        need(row.attributeTotal.Selector() && row.attributeTotal.Selector()->read, "an attribute total that reads");
    if constexpr (requires { row.sign; }) need(IsText(row.sign), "a sign");
    return faults;
}

// The item a row names, or nothing for a rule of the set's own.
template <class Kind>
std::pair<LONG, CString> ItemOf(const Kind& row) {
    // Only kinds with an itemId name an item. Every other kind, own rules included, gives ID 0,
    // which SetFaults leaves out of item grouping.
    if constexpr (requires { row.itemId; })
        return {row.itemId, row.typeCode};
    else
        return {0, CString()};
}

// The faults of a rule set: row by row, and rows of an item that an other item's rows
// interrupt (an item's rows run as one group).
template <class Row>
std::vector<std::string> SetFaults(std::span<const Row> rules, const std::vector<CString>& itemCodes) {
    // finished holds the items whose run of rows has ended. current is the item of the latest row
    // that named one. The list code is kept as std::string, so the pairs order in the std::set.
    std::vector<std::string> faults;
    std::set<std::pair<LONG, std::string>> finished;
    std::pair<LONG, std::string> current{0, ""};
    for (size_t i = 0; i < rules.size(); ++i) {
        // The visitor is generic, so Faults and ItemOf are made for whichever alternative the row
        // holds.
        std::visit(
            [&](const auto& row) {
                // Places are counted from 1, the way the tests below number rows.
                for (const std::string& fault : Faults(row, itemCodes))
                    faults.push_back("row " + std::to_string(i + 1) + " lacks " + fault);
                const auto [id, code] = ItemOf(row);
                // A row without an item does not end the current run. So rows for item 13, then an
                // own rule, then item 13 again, form one group.
                if (id == 0) return;
                const std::pair<LONG, std::string> item{id, code.str()};
                // Consecutive rows of the same item extend its run.
                if (item == current) return;
                // Suppose the rows name items 13, 14 and 13, all with LIST_AD. When row 2 starts
                // item 14, item 13 moves into finished. Row 3 is then reported as "row 3: the rows
                // of item 13 … stand apart". The same ID under another list code counts as a
                // different item.
                if (finished.count(item))
                    faults.push_back("row " + std::to_string(i + 1) + ": the rows of item " + std::to_string(id) + " " +
                                     code.str() + " stand apart");
                // The {0, ""} start value is never added to finished, because current.first is 0
                // until the first item row.
                if (current.first) finished.insert(current);
                current = item;
            },
            rules[i]);
    }
    return faults;
}

// Each comparison is against an empty vector, so a failure prints every fault together with the
// set it came from.
TEST(SpecCalcRuleSets, EverySetTheDispatchersRunIsComplete) {
    // Advantage sets may name advantages and racial advantages. Disadvantage sets may name
    // disadvantages and racial disadvantages.
    const std::vector<CString> advantages{LIST_AD, LIST_RACAD}, disadvantages{LIST_DISAD, LIST_RACDISAD};
    for (const SpecCalcItemBookRuleSet& book : SpecCalcAdBooks())
        EXPECT_EQ(SetFaults(*book.ruleSet, advantages), std::vector<std::string>{}) << "advantages of " << *book.book;
    for (const SpecCalcItemBookRuleSet& book : SpecCalcDisadBooks())
        EXPECT_EQ(SetFaults(*book.ruleSet, disadvantages), std::vector<std::string>{})
            << "disadvantages of " << *book.book;
    // Skill-side sets pass no item codes, so each typeCode only has to be one of the four list
    // codes.
    for (const SpecCalcSkillBookRuleSet& book : SpecCalcSkillBooks())
        EXPECT_EQ(SetFaults(*book.ruleSet, {}), std::vector<std::string>{}) << "skills of " << *book.book;
    // The every-skill set is not in SpecCalcSkillBooks, so it is checked on its own.
    EXPECT_EQ(SetFaults(SpecCalcSkillRules_EverySkill, {}), std::vector<std::string>{}) << "every skill";
    for (const SpecCalcSkillRuleSet* rules : SpecCalcSpellRuleSets())
        EXPECT_EQ(SetFaults(*rules, {}), std::vector<std::string>{}) << "spells";
}

// A spell row reads the processed item as a spell: it may stand in a spell set only.
template <class Kind>
constexpr bool kSpellsOnly =
    std::is_same_v<Kind, ApplySpellBonusIfHasAdvantageRow> || std::is_same_v<Kind, ApplySpellElementBonusIfHasAdvantageRow> ||
    std::is_same_v<Kind, ApplySpellCollegeBonusIfHasAdvantageRow> ||
    std::is_same_v<Kind, ApplySpellBonusIfHasAdvantageLevelRow> ||
    std::is_same_v<Kind, ApplySpellGroupBonusIfHasAdvantageRow> ||
    std::is_same_v<Kind, ApplyAllSpellsBonusIfHasAdvantageRow> || std::is_same_v<Kind, ApplySpellBonusFromMentalLevelRow>;

// Adds 1 for each row whose kind is one of the spell-only kinds. decay_t strips the const
// reference from the visitor's argument, so is_same can match the kind.
int SpellRows(SpecCalcSkillRuleSet rules) {
    int count = 0;
    for (const SpecCalcSkillRow& row : rules)
        std::visit([&](const auto& kind) { count += kSpellsOnly<std::decay_t<decltype(kind)>>; }, row);
    return count;
}

// The spell sets themselves are not checked here, because they are where these rows belong.
TEST(SpecCalcRuleSets, SpellRowsStandInSpellSetsOnly) {
    for (const SpecCalcSkillBookRuleSet& book : SpecCalcSkillBooks())
        EXPECT_EQ(SpellRows(*book.ruleSet), 0) << "skills of " << *book.book;
    EXPECT_EQ(SpellRows(SpecCalcSkillRules_EverySkill), 0);
}

// ---- Each set's rows by kind ----

template <class Kind, class Row>
int RowsOf(std::span<const Row> rules) {
    // Counts the rows whose active alternative is exactly Kind. The count is cast to int so it
    // compares with the plain literals in the tests.
    return static_cast<int>(
        std::count_if(rules.begin(), rules.end(), [](const Row& row) { return std::holds_alternative<Kind>(row); }));
}

// The places (from 1) of the rows of the set's own rule.
template <class Call, class Row>
std::vector<int> PlacesOf(std::span<const Row> rules, void (*rule)(const Call&)) {
    // Call is deduced from the rule's parameter, so item rules are looked up among item own-rows
    // and skill rules among skill own-rows. Every place holding that function is returned, counted
    // from 1.
    std::vector<int> places;
    for (size_t i = 0; i < rules.size(); ++i)
        if (const auto* own = std::get_if<SpecCalcOwnRule<Call>>(&rules[i]); own && own->rule == rule)
            places.push_back(static_cast<int>(i) + 1);
    return places;
}

// Returns the place (from 1) of the first row of Kind, or 0 when there is none. Later rows of the
// same kind are ignored.
template <class Kind>
int PlaceOf(SpecCalcItemRuleSet rules) {
    for (size_t i = 0; i < rules.size(); ++i)
        if (std::holds_alternative<Kind>(rules[i])) return static_cast<int>(i) + 1;
    return 0;
}

// The listed kinds add up to 113 rows
// (26+1+4+1+2+3+35+1+3+12+1+1+1+2+1+1+1+3+1+1+1+2+2+2+2+1+1+1). With the slot row and the own rule
// that makes 115, so every row of the set is accounted for.
TEST(SpecCalcRuleSets, TheBasicRulebooksAdvantagesHave115EntriesTwoOfThemItsOwnRules) {
    const SpecCalcItemRuleSet rules = SpecCalcAdRules_Book5;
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
    // The single slot row must sit at place 35.
    EXPECT_EQ(PlaceOf<ApplyBonusToSkillSlotFromDescRow>(rules), 35);
    EXPECT_EQ(RowsOf<ApplyBonusToSkillSlotFromDescRow>(rules), 1);
    // AddSecretTrueName must sit at place 64 and nowhere else.
    EXPECT_EQ(PlacesOf(rules, AddSecretTrueName), std::vector<int>{64});
    EXPECT_EQ(RowsOf<SpecCalcItemOwnRule>(rules), 1);
}

// The counts are 5+2+33+4+2+1+1+1+24+1+1+1+1 = 77. The own rule at place 78 makes the 78 rows, so
// that rule is the last row.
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
    EXPECT_EQ(PlacesOf(rules, ApplyMoveLimitDisad), std::vector<int>{78});
    EXPECT_EQ(RowsOf<SpecCalcItemOwnRule>(rules), 1);
    // The one amount read when the row runs: the display-name bonus of disadvantage 63.
    const auto* reaction = std::get_if<ApplyReactionBonusRow>(&rules[46]);
    // rules[46] is place 47. get_if gives null if that row is another kind, and the ASSERT ends
    // the test before the pointer is used.
    ASSERT_NE(reaction, nullptr);
    // The pointers are compared, so the row must use that very selector object, not just an equal
    // one.
    EXPECT_EQ(reaction->amount.Selector(), &kItemDisplayNameBonus);
}

// ---- The racial book ----

// The racial attribute rows of a set, in order: the rule and its sign.
using AttributeRule = void (*)(const SpecCalcItemCall&, const CString&);
// Keeps the attribute rows in set order. Each sign is converted to std::string, so the expected
// pairs compare by text.
std::vector<std::pair<AttributeRule, std::string>> AttributeRowsOf(SpecCalcItemRuleSet rules) {
    std::vector<std::pair<AttributeRule, std::string>> found;
    for (const SpecCalcItemRow& row : rules)
        if (const auto* attribute = std::get_if<RacialAttributeRow>(&row)) found.emplace_back(attribute->rule, attribute->sign);
    return found;
}

// Returns every place (from 1) of rows of Kind, or an empty vector when there are none.
template <class Kind, class Row>
std::vector<int> PlacesOfKind(std::span<const Row> rules) {
    std::vector<int> places;
    for (size_t i = 0; i < rules.size(); ++i)
        if (std::holds_alternative<Kind>(rules[i])) places.push_back(static_cast<int>(i) + 1);
    return places;
}

// The nine ApplySkillBonusRow rows must fill the places the named kinds leave free among 1 to 15:
// places 2, 5, 6, 7 and 11 to 15. That makes the first fifteen rows. Places 16 to 24 hold own
// rules and attribute rows.
TEST(SpecCalcRuleSets, TheRacialAdvantagesRunFifteenRowsThenTheirOwnRules) {
    const SpecCalcItemRuleSet rules = SpecCalcAdRules_Book1;
    EXPECT_EQ(rules.size(), 24u);
    EXPECT_EQ(PlacesOfKind<ApplyRacialDRBonusRow>(rules), std::vector<int>{1});
    EXPECT_EQ(RowsOf<ApplySkillBonusRow>(rules), 9);
    EXPECT_EQ(PlacesOfKind<ApplyFatigueBonusRow>(rules), std::vector<int>{3});
    EXPECT_EQ(PlacesOfKind<ApplyHitPointBonusRow>(rules), std::vector<int>{4});
    EXPECT_EQ(PlacesOfKind<ApplyRacialBasicSpeedRow>(rules), std::vector<int>{8});
    EXPECT_EQ(PlacesOfKind<ApplyRacialSkillCategoryBonusRow>(rules), std::vector<int>{9});
    EXPECT_EQ(PlacesOfKind<ApplyRacialPDBonusRow>(rules), std::vector<int>{10});
    EXPECT_EQ(PlacesOf(rules, ApplyRacialStrengthScale), std::vector<int>{16});
    EXPECT_EQ(PlacesOf(rules, ApplyRacialDualStrength), std::vector<int>{17});
    EXPECT_EQ(PlacesOf(rules, ApplyRacialDualStrength2), std::vector<int>{18});
    // The racial advantages add each attribute, which is why every sign is "+".
    EXPECT_EQ(PlacesOfKind<RacialAttributeRow>(rules), (std::vector<int>{19, 20, 21, 22}));
    EXPECT_EQ(AttributeRowsOf(rules), (std::vector<std::pair<AttributeRule, std::string>>{
                                          {ApplyRacialStrength, "+"},
                                          {ApplyRacialIntelligence, "+"},
                                          {ApplyRacialDexterity, "+"},
                                          {ApplyRacialHealth, "+"}}));
    EXPECT_EQ(PlacesOf(rules, ApplyGrantedAdvantages), std::vector<int>{23});
    EXPECT_EQ(PlacesOf(rules, ApplyRacialAdLinkedSkillBonus), std::vector<int>{24});
}

// The rows at places 1 to 19 come before four attribute rows and one own rule at place 24: 19 + 4
// + 1 = 24 rows.
TEST(SpecCalcRuleSets, TheRacialDisadvantagesRunNineteenRowsThenTheirOwnRules) {
    const SpecCalcItemRuleSet rules = SpecCalcDisadRules_Book1;
    EXPECT_EQ(rules.size(), 24u);
    EXPECT_EQ(PlacesOfKind<ApplyRacialSkillCategoryBonusRow>(rules), std::vector<int>{1});
    EXPECT_EQ(PlacesOfKind<ApplyCategorySkillBonusRow>(rules), std::vector<int>{2});
    EXPECT_EQ(RowsOf<ApplySkillBonusRow>(rules), 14);
    // Places 3 to 16 are the fourteen counted skill rows. Each must name item 42 with amount -3.
    // The place is converted to an index by subtracting 1.
    for (int place = 3; place <= 16; ++place) {
        const auto* row = std::get_if<ApplySkillBonusRow>(&rules[place - 1]);
        ASSERT_NE(row, nullptr) << place;
        EXPECT_EQ(row->itemId, 42);
        EXPECT_EQ(row->amount, -3);
    }
    EXPECT_EQ(PlacesOfKind<ApplyHitPointBonusRow>(rules), std::vector<int>{17});
    EXPECT_EQ(PlacesOfKind<ApplyMoveBonusFromDescRow>(rules), std::vector<int>{18});
    EXPECT_EQ(PlacesOfKind<ApplyWillCheckBonusRow>(rules), std::vector<int>{19});
    // The racial disadvantages use the same four attribute rules as the advantages, with the sign
    // "-".
    EXPECT_EQ(AttributeRowsOf(rules), (std::vector<std::pair<AttributeRule, std::string>>{
                                          {ApplyRacialStrength, "-"},
                                          {ApplyRacialIntelligence, "-"},
                                          {ApplyRacialDexterity, "-"},
                                          {ApplyRacialHealth, "-"}}));
    EXPECT_EQ(PlacesOf(rules, ApplyRacialDisadLinkedSkillBonus), std::vector<int>{24});
}

// The four rows are the racial modifiers at place 1, an own rule at place 2, and the category
// bonus twice at places 3 and 4.
TEST(SpecCalcRuleSets, EverySkillGetsTheFourRacialSkillRulesFirstAndEverySpellTheMentalLevelLast) {
    const SpecCalcSkillRuleSet skills = SpecCalcSkillRules_EverySkill;
    EXPECT_EQ(skills.size(), 4u);
    EXPECT_EQ(PlacesOfKind<ApplyRacialSkillModifiersRow>(skills), std::vector<int>{1});
    EXPECT_EQ(PlacesOf(skills, ApplyRacialDisadLinkedSkillBonusToSkill), std::vector<int>{2});
    // skills[2] and skills[3] are places 3 and 4: the advantage row with ID 128 first, then the
    // disadvantage row with ID 52.
    const auto* advantages = std::get_if<ApplyRacialSkillCategoryBonusToSkillRow>(&skills[2]);
    const auto* disadvantages = std::get_if<ApplyRacialSkillCategoryBonusToSkillRow>(&skills[3]);
    ASSERT_TRUE(advantages && disadvantages);
    EXPECT_EQ(advantages->id, 128);
    EXPECT_EQ(advantages->list, SpecCalcList::Advantages);
    EXPECT_EQ(disadvantages->id, 52);
    EXPECT_EQ(disadvantages->list, SpecCalcList::Disadvantages);

    const std::span<const SpecCalcSkillRuleSet* const> spells = SpecCalcSpellRuleSets();
    // The every-spell set must be the last entry of the list, so its single row comes after every
    // book's spell rows.
    ASSERT_EQ(spells.back(), &SpecCalcSpellRules_EverySpell);
    EXPECT_EQ(SpecCalcSpellRules_EverySpell.size(), 1u);
    EXPECT_EQ(RowsOf<ApplySpellBonusFromMentalLevelRow>(SpecCalcSpellRules_EverySpell), 1);
}

// ---- The basic rulebook's skills ----

TEST(SpecCalcRuleSets, TheBasicRulebooksSkillsHave110EntriesFiveOfThemItsOwnRules) {
    // The non-own kinds add up to 105 (69+24+3+1+2+1+4+1). The five own rules at places 31, 53,
    // 107, 108 and 110 make 110.
    const SpecCalcSkillRuleSet rules = SpecCalcSkillRules_Book5;
    EXPECT_EQ(rules.size(), 110u);
    EXPECT_EQ(RowsOf<ApplySkillBonusIfHasAdvantageRow>(rules), 69);
    EXPECT_EQ(RowsOf<ApplySkillBonusIfHasAdvantageCostRow>(rules), 24);
    EXPECT_EQ(RowsOf<ApplySkillBonusFromAdvantageDescRow>(rules), 3);
    EXPECT_EQ(RowsOf<ApplySkillOptionBonusIfHasAdvantageRow>(rules), 1);
    EXPECT_EQ(RowsOf<ApplyAttributeShortfallPenaltyRow>(rules), 2);
    EXPECT_EQ(RowsOf<ApplySkillBonusIfHasEitherItemRow>(rules), 1);
    EXPECT_EQ(PlacesOfKind<ApplyIQBandSkillBonusRow>(rules), (std::vector<int>{13, 14, 49, 50}));
    EXPECT_EQ(PlacesOfKind<ApplySkillBonusFromMentalLevelRow>(rules), std::vector<int>{109});
    EXPECT_EQ(PlacesOf(rules, ApplyTechLevelSkillModifier), std::vector<int>{31});
    EXPECT_EQ(PlacesOf(rules, ApplySkillTenthBonus), std::vector<int>{53});
    EXPECT_EQ(PlacesOf(rules, ApplyMoveLimitDisadToSkill), std::vector<int>{107});
    EXPECT_EQ(PlacesOf(rules, ApplySkillSpeedBonus), std::vector<int>{108});
    EXPECT_EQ(PlacesOf(rules, ApplyAllLanguagesBonus), std::vector<int>{110});
    EXPECT_EQ(RowsOf<SpecCalcSkillOwnRule>(rules), 5);
}

// ---- The spells of Magical Aptitude ----

TEST(SpecCalcRuleSets, TheSixSpellSetsHave79RowsInTheDispatchersOrder) {
    // The expected order is the dispatchers' order, with the every-spell set last.
    const std::span<const SpecCalcSkillRuleSet* const> sets = SpecCalcSpellRuleSets();
    const std::vector<const SpecCalcSkillRuleSet*> expected = {
        &SpecCalcSpellRules_Book5,  &SpecCalcSpellRules_Book30, &SpecCalcSpellRules_Book12,
        &SpecCalcSpellRules_Book14, &SpecCalcSpellRules_Book37, &SpecCalcSpellRules_Book34,
        &SpecCalcSpellRules_EverySpell};
    EXPECT_EQ(std::vector<const SpecCalcSkillRuleSet*>(sets.begin(), sets.end()), expected);
    size_t rows = 0;
    // The loop stops before the every-spell set: 3 + 27 + 19 + 7 + 18 + 5 = 79.
    for (size_t i = 0; i + 1 < expected.size(); ++i) rows += expected[i]->size();
    EXPECT_EQ(rows, 79u);

    EXPECT_EQ(SpecCalcSpellRules_Book5.size(), 3u);
    EXPECT_EQ(RowsOf<ApplySkillBonusIfHasAdvantageCostRow>(SpecCalcSpellRules_Book5), 3);

    EXPECT_EQ(SpecCalcSpellRules_Book30.size(), 27u);
    // Book30's three college rows come first, and the 12 + 12 counted rows fill the remaining 24
    // places.
    EXPECT_EQ(PlacesOfKind<ApplySpellCollegeBonusIfHasAdvantageRow>(SpecCalcSpellRules_Book30),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(RowsOf<ApplySpellBonusIfHasAdvantageRow>(SpecCalcSpellRules_Book30), 12);
    EXPECT_EQ(RowsOf<ApplySpellElementBonusIfHasAdvantageRow>(SpecCalcSpellRules_Book30), 12);

    // In Book12's spells, 15 + 3 + 1 = 19, with the all-spells row last at place 19.
    EXPECT_EQ(SpecCalcSpellRules_Book12.size(), 19u);
    EXPECT_EQ(RowsOf<ApplySpellBonusIfHasAdvantageRow>(SpecCalcSpellRules_Book12), 15);
    EXPECT_EQ(PlacesOfKind<ApplySpellGroupBonusIfHasAdvantageRow>(SpecCalcSpellRules_Book12),
              (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(PlacesOfKind<ApplyAllSpellsBonusIfHasAdvantageRow>(SpecCalcSpellRules_Book12), std::vector<int>{19});

    EXPECT_EQ(SpecCalcSpellRules_Book14.size(), 7u);
    EXPECT_EQ(RowsOf<ApplySpellBonusIfHasAdvantageRow>(SpecCalcSpellRules_Book14), 7);
    EXPECT_EQ(SpecCalcSpellRules_Book37.size(), 18u);
    EXPECT_EQ(RowsOf<ApplySpellBonusIfHasAdvantageRow>(SpecCalcSpellRules_Book37), 18);
    // In Book34's spells, four spell rows come before the level row at place 5.
    EXPECT_EQ(SpecCalcSpellRules_Book34.size(), 5u);
    EXPECT_EQ(RowsOf<ApplySpellBonusIfHasAdvantageRow>(SpecCalcSpellRules_Book34), 4);
    EXPECT_EQ(PlacesOfKind<ApplySpellBonusIfHasAdvantageLevelRow>(SpecCalcSpellRules_Book34), std::vector<int>{5});
}

// ---- The smaller books ----

TEST(SpecCalcRuleSets, TheSmallerBooksHave66RowsInFifteenSets) {
    // Each label travels with its size, so a failing size names the set it belongs to.
    const std::pair<const char*, size_t> sizes[] = {
        {"advantages of #6", SpecCalcAdRules_Book6.size()},       {"disadvantages of #6", SpecCalcDisadRules_Book6.size()},
        {"advantages of #12", SpecCalcAdRules_Book12.size()},     {"disadvantages of #12", SpecCalcDisadRules_Book12.size()},
        {"skills of #12", SpecCalcSkillRules_Book12.size()},      {"advantages of #14", SpecCalcAdRules_Book14.size()},
        {"disadvantages of #14", SpecCalcDisadRules_Book14.size()}, {"skills of #14", SpecCalcSkillRules_Book14.size()},
        {"skills of #24", SpecCalcSkillRules_Book24.size()},      {"advantages of #30", SpecCalcAdRules_Book30.size()},
        {"advantages of #34", SpecCalcAdRules_Book34.size()},     {"disadvantages of #34", SpecCalcDisadRules_Book34.size()},
        {"advantages of #45", SpecCalcAdRules_Book45.size()},     {"skills of #45", SpecCalcSkillRules_Book45.size()},
        {"advantages of #47", SpecCalcAdRules_Book47.size()},
    };
    // Parallel to sizes and in the same order: 1+0+31+4+3+10+2+5+1+0+1+1+3+3+1 = 66.
    const size_t expected[] = {1, 0, 31, 4, 3, 10, 2, 5, 1, 0, 1, 1, 3, 3, 1};
    size_t total = 0;
    for (size_t i = 0; i < std::size(sizes); ++i) {
        EXPECT_EQ(sizes[i].second, expected[i]) << sizes[i].first;
        total += sizes[i].second;
    }
    EXPECT_EQ(total, 66u);

    EXPECT_EQ(RowsOf<ApplyRacialBasicSpeedRow>(SpecCalcAdRules_Book6), 1);

    // These places cover 1 to 31 once each (3+3+4+1+1+2+8+6+1+1+1 = 31). The DR and PD rows
    // alternate across places 13 to 26.
    const SpecCalcItemRuleSet book12 = SpecCalcAdRules_Book12;
    EXPECT_EQ(PlacesOfKind<ApplyGroupSkillBonusByCostRow>(book12), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(PlacesOfKind<ApplyNamedCollegeSpellBonusRow>(book12), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(PlacesOfKind<ApplyFrightCheckBonusRow>(book12), (std::vector<int>{7, 8, 9, 27}));
    EXPECT_EQ(PlacesOfKind<ApplyDodgeBonusRow>(book12), std::vector<int>{10});
    EXPECT_EQ(PlacesOfKind<ApplyParryBonusByPointsRow>(book12), std::vector<int>{11});
    EXPECT_EQ(PlacesOfKind<ApplyHealthCheckBonusRow>(book12), (std::vector<int>{12, 30}));
    EXPECT_EQ(PlacesOfKind<ApplyNaturalDRBonusRow>(book12), (std::vector<int>{13, 15, 17, 18, 20, 22, 24, 26}));
    EXPECT_EQ(PlacesOfKind<ApplyNaturalPDBonusRow>(book12), (std::vector<int>{14, 16, 19, 21, 23, 25}));
    EXPECT_EQ(PlacesOfKind<ApplySkillBonusRow>(book12), std::vector<int>{28});
    EXPECT_EQ(PlacesOfKind<ApplyAllSpellsBonusRow>(book12), std::vector<int>{29});
    EXPECT_EQ(PlacesOfKind<ApplyCripplingInjuryCheckBonusRow>(book12), std::vector<int>{31});
    // These 1 + 1 + 2 rows are all 4 rows of Book12's disadvantages.
    EXPECT_EQ(RowsOf<ApplyReactionBonusRow>(SpecCalcDisadRules_Book12), 1);
    EXPECT_EQ(RowsOf<ApplyFrightCheckBonusRow>(SpecCalcDisadRules_Book12), 1);
    EXPECT_EQ(RowsOf<ApplyHealthCheckBonusRow>(SpecCalcDisadRules_Book12), 2);
    EXPECT_EQ(RowsOf<ApplySkillBonusIfHasAdvantageRow>(SpecCalcSkillRules_Book12), 3);

    // Book14's advantages run the same five kinds twice, at places 1 to 5 and again at 6 to 10.
    const SpecCalcItemRuleSet book14 = SpecCalcAdRules_Book14;
    EXPECT_EQ(PlacesOfKind<ApplySkillBonusRow>(book14), (std::vector<int>{1, 6}));
    EXPECT_EQ(PlacesOfKind<ApplyDodgeBonusRow>(book14), (std::vector<int>{2, 7}));
    EXPECT_EQ(PlacesOfKind<ApplyParryBonusRow>(book14), (std::vector<int>{3, 8}));
    EXPECT_EQ(PlacesOfKind<ApplyBlockBonusRow>(book14), (std::vector<int>{4, 9}));
    EXPECT_EQ(PlacesOfKind<ApplyFrightCheckBonusRow>(book14), (std::vector<int>{5, 10}));
    EXPECT_EQ(PlacesOfKind<ApplyHearingCheckBonusFromDescRow>(SpecCalcDisadRules_Book14), std::vector<int>{1});
    EXPECT_EQ(PlacesOfKind<ApplySmellTasteCheckBonusFromDescRow>(SpecCalcDisadRules_Book14), std::vector<int>{2});
    EXPECT_EQ(RowsOf<ApplySkillBonusIfHasAdvantageRow>(SpecCalcSkillRules_Book14), 5);

    EXPECT_EQ(RowsOf<ApplyMageryLevelSkillBonusRow>(SpecCalcSkillRules_Book24), 1);
    EXPECT_EQ(RowsOf<ApplySpellFatigueBonusRow>(SpecCalcAdRules_Book34), 1);
    EXPECT_EQ(RowsOf<ApplyPerceptionCheckBonusFromDescRow>(SpecCalcDisadRules_Book34), 1);
    EXPECT_EQ(RowsOf<ApplyGroupSkillBonusByCostRow>(SpecCalcAdRules_Book45), 3);
    EXPECT_EQ(RowsOf<ApplySkillBonusIfHasAdvantageCostRow>(SpecCalcSkillRules_Book45), 3);
    EXPECT_EQ(RowsOf<ScaleMoveMultiplierRow>(SpecCalcAdRules_Book47), 1);
}

// ---- Every primitive across the library ----

// The rows of a kind in every set of the library.
template <class Kind>
int LibraryRowsOf() {
    // Sums Kind's rows over every set the library lists: the advantage and disadvantage books, the
    // skill books, the every-skill set and the spell sets.
    int rows = 0;
    // Only the variant that can hold Kind is searched, so item kinds skip the skill-side sets and
    // the other way round. A kind that both variants could hold would be counted on both sides.
    if constexpr (std::is_constructible_v<SpecCalcItemRow, Kind>) {
        for (const SpecCalcItemBookRuleSet& book : SpecCalcAdBooks()) rows += RowsOf<Kind>(*book.ruleSet);
        for (const SpecCalcItemBookRuleSet& book : SpecCalcDisadBooks()) rows += RowsOf<Kind>(*book.ruleSet);
    }
    if constexpr (std::is_constructible_v<SpecCalcSkillRow, Kind>) {
        for (const SpecCalcSkillBookRuleSet& book : SpecCalcSkillBooks()) rows += RowsOf<Kind>(*book.ruleSet);
        rows += RowsOf<Kind>(SpecCalcSkillRules_EverySkill);
        for (const SpecCalcSkillRuleSet* rules : SpecCalcSpellRuleSets()) rows += RowsOf<Kind>(*rules);
    }
    return rows;
}

// For example, ApplySkillBonusRow's 85 rows are 26 from Book5's advantages and 33 from its
// disadvantages, 9 from the racial advantages and 14 from the racial disadvantages, and 1 + 2 from
// Book12's and Book14's advantages.
TEST(SpecCalcRuleSets, EveryPrimitiveIsCalledByItsRowsAcrossTheBooks) {
    // Skill and spell bonuses on the item's side
    EXPECT_EQ(LibraryRowsOf<ApplySkillBonusRow>(), 85);
    // The 41 rows are 35 from Book5's advantages, 3 from Book12's and 3 from Book45's.
    EXPECT_EQ(LibraryRowsOf<ApplyGroupSkillBonusByCostRow>(), 41);
    // The 27 rows are 3 from Book5's advantages and 24 from its disadvantages.
    EXPECT_EQ(LibraryRowsOf<ApplySpellListBonusRow>(), 27);
    EXPECT_EQ(LibraryRowsOf<ApplyCollegeGroupSpellBonusRow>(), 12);
    EXPECT_EQ(LibraryRowsOf<ApplySkillBonusFromDescRow>(), 4);
    EXPECT_EQ(LibraryRowsOf<ApplyCategorySkillBonusRow>(), 4);
    EXPECT_EQ(LibraryRowsOf<ApplySkillBonusUnlessHasItemRow>(), 4);
    EXPECT_EQ(LibraryRowsOf<ApplyCollegeSpellBonusRow>(), 3);
    EXPECT_EQ(LibraryRowsOf<ApplyNamedCollegeSpellBonusRow>(), 3);
    EXPECT_EQ(LibraryRowsOf<RaiseAdvantageLevelRow>(), 2);
    EXPECT_EQ(LibraryRowsOf<ApplySkillSpecialtyBonusRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplyAllSpellsBonusRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplyGroupSkillBonusByLevelRow>(), 1);
    // Attributes, movement and defences
    EXPECT_EQ(LibraryRowsOf<ApplyBasicSpeedBonusRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplyMoveBonusFromDescRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ScaleMoveMultiplierRow>(), 1);
    // The 4 rows are 1 from Book5 and 1 + 2 from Book12 and Book14.
    EXPECT_EQ(LibraryRowsOf<ApplyDodgeBonusRow>(), 4);
    EXPECT_EQ(LibraryRowsOf<ApplyParryBonusRow>(), 3);
    EXPECT_EQ(LibraryRowsOf<ApplyParryBonusByPointsRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplyBlockBonusRow>(), 3);
    // The kind exists and compiles into a variant, but no set uses it.
    EXPECT_EQ(LibraryRowsOf<ApplyPDBonusRow>(), 0);
    EXPECT_EQ(LibraryRowsOf<ApplyDRBonusRow>(), 2);
    EXPECT_EQ(LibraryRowsOf<ApplyRacialPDBonusRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplyRacialDRBonusRow>(), 1);
    // The 2 rows are place 4 of the racial advantages and place 17 of the racial disadvantages.
    EXPECT_EQ(LibraryRowsOf<ApplyHitPointBonusRow>(), 2);
    EXPECT_EQ(LibraryRowsOf<ApplyFatigueBonusRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplySpellFatigueBonusRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplyNaturalPDBonusRow>(), 6);
    EXPECT_EQ(LibraryRowsOf<ApplyNaturalDRBonusRow>(), 8);
    EXPECT_EQ(LibraryRowsOf<AdjustLinkedAdvantageCostRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<AdjustLinkedAdvantageCost2Row>(), 1);
    // Skill and spell sides, and the racial items
    EXPECT_EQ(LibraryRowsOf<ApplySkillBonusIfHasAdvantageRow>(), 77);
    EXPECT_EQ(LibraryRowsOf<ApplySkillBonusFromAdvantageDescRow>(), 3);
    // The 30 rows are 24 from Book5's skills, 3 from Book5's spells and 3 from Book45's skills.
    EXPECT_EQ(LibraryRowsOf<ApplySkillBonusIfHasAdvantageCostRow>(), 30);
    // The 56 rows are 12 + 15 + 7 + 18 + 4 from the spell sets of Book30, Book12, Book14, Book37
    // and Book34.
    EXPECT_EQ(LibraryRowsOf<ApplySpellBonusIfHasAdvantageRow>(), 56);
    EXPECT_EQ(LibraryRowsOf<ApplySpellElementBonusIfHasAdvantageRow>(), 12);
    EXPECT_EQ(LibraryRowsOf<ApplySpellCollegeBonusIfHasAdvantageRow>(), 3);
    EXPECT_EQ(LibraryRowsOf<ApplySpellBonusIfHasAdvantageLevelRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplySpellGroupBonusIfHasAdvantageRow>(), 3);
    EXPECT_EQ(LibraryRowsOf<ApplyAllSpellsBonusIfHasAdvantageRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplySkillOptionBonusIfHasAdvantageRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplyAttributeShortfallPenaltyRow>(), 2);
    EXPECT_EQ(LibraryRowsOf<ApplySkillBonusIfHasEitherItemRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplyRacialSkillCategoryBonusRow>(), 2);
    EXPECT_EQ(LibraryRowsOf<ApplyIQBandSkillBonusRow>(), 4);
    EXPECT_EQ(LibraryRowsOf<ApplyMageryLevelSkillBonusRow>(), 1);
    // The 2 rows are place 8 of the racial advantages and the single row of Book6's advantages.
    EXPECT_EQ(LibraryRowsOf<ApplyRacialBasicSpeedRow>(), 2);
    EXPECT_EQ(LibraryRowsOf<ApplySkillBonusFromMentalLevelRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplySpellBonusFromMentalLevelRow>(), 1);
    EXPECT_EQ(LibraryRowsOf<ApplyRacialSkillModifiersRow>(), 1);
    // The 2 rows are places 3 and 4 of the every-skill set.
    EXPECT_EQ(LibraryRowsOf<ApplyRacialSkillCategoryBonusToSkillRow>(), 2);
}

}  // namespace
