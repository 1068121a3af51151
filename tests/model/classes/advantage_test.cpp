// Advantages: the cost after enhancements and limitations, copies, levels, identity, the
// contract of slots and member order the rule libraries rely on, and display names with
// levels looked up in a game database.
#include <gtest/gtest.h>

#include <vector>

#include "archive_helpers.h"
#include "model/advantage.h"
#include "model/enhancement.h"
#include "model_db_fixture.h"

namespace {

// Every cost kind other than kPoints counts as a percentage, so 1 is one choice of many. The "cost
// kind 0" case checks another.
constexpr LONG kPercent = 1;  // any cost kind but 2 counts in percent
constexpr LONG kPoints = CChar_Enhancement_Limitation::kCostKindPoints;

// Only the value and the cost kind of a modifier affect the cost. MakeModifier leaves every other
// field at its default.
struct Modifier {
    double value;
    LONG costKind;
};

CChar_Enhancement_Limitation MakeModifier(const Modifier& m) {
    CChar_Enhancement_Limitation modifier;
    modifier.SetValue(m.value);
    modifier.SetCostKind(m.costKind);
    return modifier;
}

struct CostCase {
    const char* what;
    double baseCost;
    std::vector<Modifier> enhancements;
    std::vector<Modifier> limitations;
    double expected;
};

TEST(AdvantageCost, PointModifiersFirstThenOnePercentShareRoundedUpToTheNextHalf) {
    // Point modifiers are added to the base first. The summed percentages are then applied to that
    // sum, with any total below -75 % counted as -75 %. The share is rounded away from zero to the
    // next half: for example, -10 % of 13 is -1.3, which becomes -1.5, giving 11.5.
    const CostCase cases[] = {
        {"no modifiers", 10, {}, {}, 10},
        {"+20 % and -40 % and +5 points: 15 + round(-3.0)", 10, {{20, kPercent}, {5, kPoints}}, {{-40, kPercent}}, 12},
        {"-10 % of 13 is -1.3, rounded to -1.5", 13, {}, {{-10, kPercent}}, 11.5},
        {"+13 % of 10 is 1.3, rounded to 1.5", 10, {{13, kPercent}}, {}, 11.5},
        {"+25 % of 10 is 2.5, already a half", 10, {{25, kPercent}}, {}, 12.5},
        {"+16 % of 10 is 1.6, rounded to 2", 10, {{16, kPercent}}, {}, 12},
        {"-90 % counts as -75 %: 20 - 15", 20, {}, {{-50, kPercent}, {-40, kPercent}}, 5},
        {"-75 % exactly", 10, {}, {{-75, kPercent}}, 2.5},
        {"limitations summing to -100 % count as -75 %", 10, {}, {{-100, kPercent}}, 2.5},
        {"percentages cancelling to 0 change nothing", 10.3, {{20, kPercent}}, {{-20, kPercent}}, 10.3},
        {"point enhancements and limitations alone", 10, {{5, kPoints}}, {{-3, kPoints}}, 12},
        {"the percentage is taken after the points", 10, {{10, kPoints}}, {{-50, kPercent}}, 10},
        {"cost kind 0 counts in percent", 10, {{50, 0}}, {}, 15},
        {"a disadvantage's negative cost shrinks in magnitude", -10, {}, {{-50, kPercent}}, -5},
    };
    // Each case builds a fresh advantage. The modifiers are locals that the advantage copies, so
    // they may be destroyed at the end of each inner loop.
    for (const CostCase& c : cases) {
        CChar_Ad_Disad advantage;
        advantage.SetCost(c.baseCost);
        for (const Modifier& m : c.enhancements) {
            CChar_Enhancement_Limitation modifier = MakeModifier(m);
            advantage.AddEnhancement(&modifier);
        }
        for (const Modifier& m : c.limitations) {
            CChar_Enhancement_Limitation modifier = MakeModifier(m);
            advantage.AddLimitation(&modifier);
        }
        // The cost after modifiers stays 0 until RecalculateCost runs. Code that changes modifiers
        // must therefore recalculate before reading the cost.
        EXPECT_EQ(advantage.GetCostAfterModifiers(), 0.0) << c.what << ": adding modifiers recomputes nothing";
        advantage.RecalculateCost();
        EXPECT_DOUBLE_EQ(advantage.GetCostAfterModifiers(), c.expected) << c.what;
        // With no cost modifier set, the total points equal the cost after modifiers.
        EXPECT_DOUBLE_EQ(advantage.GetTotalPoints(), c.expected) << c.what;
    }
}

// The total is the cost after modifiers plus the cost modifier: 10 + (-2.5) gives 7.5.
TEST(AdvantageCost, TotalPointsAddTheCostModifierThatRulesSet) {
    CChar_Ad_Disad advantage(5, 10.0, "Charisma (+1)", BOOK_5, 0, "", LIST_AD);
    advantage.RecalculateCost();
    advantage.SetCostModifier(-2.5);
    EXPECT_DOUBLE_EQ(advantage.GetTotalPoints(), 7.5);
}

// The original totals 10 + 3 = 13. The copy moves the 3 into its cost after modifiers (13) and
// starts with a cost modifier of 0, so the total is unchanged.
TEST(AdvantageCopy, KeepsTheTotalPointsWithTheCostModifierFoldedIn) {
    CChar_Ad_Disad original(12, 10.0, "Ally (15 or less)", BOOK_5, 7, BOOK_1, LIST_AD);
    original.SetLevel(2);
    original.SetCostPerLevel(5.0);
    original.SetExtraLong(99);
    original.SetSubOption(3);
    original.SetSubTable("Advantages-Allies");
    original.SetSubOptionSource(SOURCE_USERDEFINED);
    CChar_Enhancement_Limitation enhancement = MakeModifier({20, kPercent});
    enhancement.SetDescription("Loyal");
    original.AddEnhancement(&enhancement);
    CChar_Enhancement_Limitation limitation = MakeModifier({-2, kPoints});
    original.AddLimitation(&limitation);
    original.RecalculateCost();  // 8 + round(1.6) = 10
    original.SetCostModifier(3);

    CChar_Ad_Disad copy(original);
    EXPECT_EQ(copy.GetCostModifier(), 0.0);
    EXPECT_DOUBLE_EQ(copy.GetCostAfterModifiers(), 13.0);
    EXPECT_DOUBLE_EQ(copy.GetTotalPoints(), original.GetTotalPoints());
    EXPECT_EQ(copy.GetID(), 12);
    EXPECT_EQ(copy.GetCost(), 10.0);
    EXPECT_EQ(copy.GetDescription(), "Ally (15 or less)");
    EXPECT_EQ(copy.GetSource(), BOOK_5);
    EXPECT_EQ(copy.GetLinkedID(), 7);
    EXPECT_EQ(copy.GetLinkedSource(), BOOK_1);
    EXPECT_EQ(copy.GetTypeCode(), LIST_AD);
    EXPECT_EQ(copy.GetExtraLong(), 99);
    EXPECT_EQ(copy.GetLevel(), 2);
    EXPECT_EQ(copy.GetSubOption(), 3);
    EXPECT_EQ(copy.GetSubTable(), "Advantages-Allies");
    EXPECT_EQ(copy.GetSubOptionSource(), SOURCE_USERDEFINED);
    EXPECT_EQ(copy.GetCostPerLevel(), 5.0);

    // The copy owns copies of the modifiers, in their order.
    ASSERT_EQ(copy.GetEnhancementCount(), 1);
    ASSERT_EQ(copy.GetLimitationCount(), 1);
    // The modifiers are copied into new objects rather than shared with the original.
    EXPECT_NE(copy.GetEnhancementAt(0), original.GetEnhancementAt(0));
    EXPECT_EQ(static_cast<CChar_Enhancement_Limitation*>(copy.GetEnhancementAt(0))->GetDescription(), "Loyal");
    EXPECT_EQ(static_cast<CChar_Enhancement_Limitation*>(copy.GetLimitationAt(0))->GetValue(), -2.0);
}

// AddEnhancement stores its own copy, so the caller still owns, and must free, what it passes. A
// null pointer is skipped and not counted.
TEST(AdvantageModifiers, TheCallerKeepsWhatItPassesAndNullIsIgnored) {
    CChar_Ad_Disad advantage;
    CChar_Enhancement_Limitation modifier = MakeModifier({5, kPoints});
    advantage.AddEnhancement(&modifier);
    advantage.AddEnhancement(nullptr);
    advantage.AddLimitation(nullptr);
    ASSERT_EQ(advantage.GetEnhancementCount(), 1);
    EXPECT_EQ(advantage.GetLimitationCount(), 0);
    EXPECT_NE(advantage.GetEnhancementAt(0), &modifier);
}

// The number of levels is base cost divided by cost per level, truncated toward zero: 25 / 10
// gives 2, -25 / 10 gives -2, and 5 / 10 gives 0. A cost per level of 0 gives 0 rather than
// dividing by zero. A quotient far beyond int range (1e600 here) also gives 0.
TEST(AdvantageLevels, NumberOfLevelsTruncatesAndIsZeroWithoutACostPerLevel) {
    const struct {
        double baseCost, costPerLevel;
        int levels;
    } cases[] = {{25, 10, 2}, {30, 10, 3}, {-25, 10, -2}, {5, 10, 0}, {25, 0, 0}, {1e300, 1e-300, 0}};
    for (const auto& c : cases) {
        CChar_Ad_Disad advantage;
        advantage.SetCost(c.baseCost);
        advantage.SetCostPerLevel(c.costPerLevel);
        EXPECT_EQ(advantage.GetNumberOfLevels(), c.levels) << c.baseCost << " / " << c.costPerLevel;
    }
}

// Only ID, source and the description up to its "(" are compared. "Ally (15 or less)" and "Ally (9
// or less)" both give "Ally " and so match, while "Allies" does not. A null argument gives false.
TEST(AdvantageIdentity, ComparesIDSourceAndTheDescriptionBeforeItsParentheses) {
    CChar_Ad_Disad ally(3, 10, "Ally (15 or less)", BOOK_5, 0, "", LIST_AD);
    CChar_Ad_Disad otherAlly(3, 10, "Ally (9 or less)", BOOK_5, 0, "", LIST_RACAD);
    otherAlly.SetLevel(4);
    otherAlly.SetSubOption(2);
    EXPECT_TRUE(ally.IsSameAdDisad(&otherAlly)) << "list code, level and variant are not compared";

    CChar_Ad_Disad otherBook(3, 10, "Ally (15 or less)", BOOK_1, 0, "", LIST_AD);
    CChar_Ad_Disad otherID(4, 10, "Ally (15 or less)", BOOK_5, 0, "", LIST_AD);
    CChar_Ad_Disad otherName(3, 10, "Allies (15 or less)", BOOK_5, 0, "", LIST_AD);
    EXPECT_FALSE(ally.IsSameAdDisad(&otherBook));
    EXPECT_FALSE(ally.IsSameAdDisad(&otherID));
    EXPECT_FALSE(ally.IsSameAdDisad(&otherName));
    EXPECT_FALSE(ally.IsSameAdDisad(nullptr));
}

TEST(AdvantageContract, VirtualSlotsFollowCObjectsFive) {
    // ContractSlot reports a member's index in the virtual table. Moving, adding or removing a
    // virtual function before these two changes the indices and fails this test.
    EXPECT_EQ(modeltest::ContractSlot(&CChar_Ad_Disad::GetObjectType), 5);
    EXPECT_EQ(modeltest::ContractSlot(&CChar_Ad_Disad::GetDisplayName), 6);
    CChar_Ad_Disad advantage;
    EXPECT_EQ(advantage.GetObjectType(), "ADDISAD");
}

// Reads the members' addresses from a derived class, which may see them.
struct AdvantageLayout : CChar_Ad_Disad {
    std::vector<const void*> MemberAddresses() const {
        // The list must name the members in their contract order. A new member has to be inserted
        // at its place here, or the ordering check below fails.
        return {&m_strVersion,      &m_lID,           &m_dCostAfterModifiers, &m_dBaseCost,      &m_dCostPerLevel,
                &m_dCostModifier,   &m_strDescription, &m_strSource,           &m_lLevel,         &m_lExtra,
                &m_pEnhancements,   &m_pLimitations,   &m_strTypeCode,         &m_lLinkedID,      &m_strLinkedSource,
                &m_lSubOption,      &m_strSubTable,    &m_strSubOptionSource,  &m_strDisplayName, &m_lTrailing};
    }
};

TEST(AdvantageContract, MembersAreLaidOutInTheirContractOrder) {
    AdvantageLayout advantage;
    const std::vector<const void*> addresses = advantage.MemberAddresses();
    for (size_t i = 1; i < addresses.size(); ++i)
        EXPECT_LT(addresses[i - 1], addresses[i]) << "member " << i << " comes before member " << i - 1;
    // LONG is also checked for its size of 4 bytes, alongside the order, so a platform with a
    // wider LONG fails here.
    EXPECT_EQ(sizeof(LONG), 4u);
}

// ---- Display names, from the fixture's rows ----

class AdvantageDisplayName : public modeltest::ModelDatabaseTest {};

// The fixture supplies the database rows that display names are looked up in. With a level, the
// number inside the last parentheses is raised by the level and written after a "+": "(+1)" at
// level 3 becomes "(+4)". At level 0 the description is shown unchanged.
TEST_F(AdvantageDisplayName, AddsTheLevelToTheBonusInTheDescriptionsParentheses) {
    const struct {
        const char* description;
        LONG level;
        const char* shown;
    } cases[] = {
        {"Strong Will (+1)", 0, "Strong Will (+1)"},
        {"Strong Will (+1)", 3, "Strong Will (+4)"},
        {"Charisma (+1)", 2, "Charisma (+3)"},
        {"Gambler (-2)", 1, "Gambler (+-1)"},  // the plus sign whatever the sign
        {"Toughness", 2, " (+2)"},             // no parentheses: no name part, no bonus
        {"Odd) (3", 1, "Odd) (+1)"},           // ")" before "(": no bonus text
    };
    for (const auto& c : cases) {
        CChar_Ad_Disad advantage(100, 4, c.description, BOOK_5, 0, "", LIST_AD);
        advantage.SetLevel(c.level);
        EXPECT_EQ(advantage.GetDisplayName(), c.shown) << c.description << " at level " << c.level;
    }
}

// At level 0 the first name built is cached and returned even after the description changes. With
// any level the name is rebuilt from the current description on every call.
TEST_F(AdvantageDisplayName, ALevelRebuildsTheNameOnEveryCallAndLevelZeroKeepsTheCache) {
    CChar_Ad_Disad advantage(100, 4, "Strong Will (+1)", BOOK_5, 0, "", LIST_AD);
    EXPECT_EQ(advantage.GetDisplayName(), "Strong Will (+1)");
    advantage.SetDescription("Iron Will (+2)");
    EXPECT_EQ(advantage.GetDisplayName(), "Strong Will (+1)") << "level 0 keeps the first name";
    advantage.SetLevel(1);
    EXPECT_EQ(advantage.GetDisplayName(), "Iron Will (+3)");
    advantage.SetLevel(2);
    EXPECT_EQ(advantage.GetDisplayName(), "Iron Will (+4)");
}

// An empty description falls back to the database row found by ID and source. The list code
// chooses the table, so ID 100 is "Strong Will" among advantages and "Sense of Duty" among
// disadvantages. Setting a sub-option, sub-table and sub-option source selects the variant's row
// instead.
TEST_F(AdvantageDisplayName, WithoutADescriptionShowsTheDatabaseName) {
    CChar_Ad_Disad strongWill(100, 4, "", BOOK_5, 0, "", LIST_AD);
    EXPECT_EQ(strongWill.LookupDatabaseText(), "Strong Will");
    EXPECT_EQ(strongWill.GetDisplayName(), "Strong Will");

    CChar_Ad_Disad duty(100, -5, "", SOURCE_USERDEFINED, 0, "", LIST_DISAD);
    EXPECT_EQ(duty.GetDisplayName(), "Sense of Duty") << "the list code names the table";

    CChar_Ad_Disad aptitude(101, 15, "", BOOK_5, 0, "", LIST_AD);
    aptitude.SetSubOption(6);
    aptitude.SetSubTable("Advantages-Magical Aptitude");
    aptitude.SetSubOptionSource(SOURCE_USERDEFINED);
    EXPECT_EQ(aptitude.GetDisplayName(), "Air Aptitude") << "a variant shows its own row's name";

    // With no row for ID 555 the name is empty. A level then yields only the bonus part, as for a
    // description without parentheses.
    CChar_Ad_Disad missing(555, 1, "", BOOK_5, 0, "", LIST_AD);
    EXPECT_EQ(missing.GetDisplayName(), "");
    missing.SetLevel(2);
    EXPECT_EQ(missing.GetDisplayName(), " (+2)");
}

}  // namespace
