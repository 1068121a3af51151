// The character's trait lists: every add files a copy in the list its list code or type
// names and charges its points, every remove refunds them and deletes the element, a
// disadvantage is kept when the points to buy it off are missing, and the searches find
// what the character owns.
#include <gtest/gtest.h>

#include <memory>

#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/advantage_variants.h"
#include "model/character.h"
#include "model/martial_arts_style.h"
#include "model/note.h"
#include "model/skill_kinds.h"
#include "model/skill_record.h"
#include "model/spell.h"
#include "model/super_power.h"
#include "records_fixture.h"

namespace {

// The advantages look their names up in the fixture databases, so the lists run there.
class TraitLists : public modeltest::RecordsDatabaseTest {
protected:
    // The base SetUp runs first so the fixture databases are open before anything looks a name up,
    // and each test then gets a new character with empty lists and the default points.
    void SetUp() override {
        RecordsDatabaseTest::SetUp();
        m_character = std::make_unique<CChar_Character>();
    }

    // Sets the points available to exactly `points`.
    void SetAvailable(double points) {
        // AddPointsAvailable adds to what is there, so the helper adds the difference: with 30
        // available and a target of 100 it adds 70, and with 100 available and a target of 0 it
        // adds -100.
        m_character->AddPointsAvailable(points - m_character->GetPointsAvailable());
    }
    // Exact equality on doubles holds here because every expected sum in these tests (85, 15.5,
    // 36.5 and so on) is exactly representable.
    void ExpectPoints(double available, double spent) {
        EXPECT_EQ(m_character->GetPointsAvailable(), available);
        EXPECT_EQ(m_character->GetPointsSpent(), spent);
    }

    // Owned by the fixture and destroyed after each test, which also deletes every copy the
    // character filed.
    std::unique_ptr<CChar_Character> m_character;
};

// Builds an item with source BOOK_5, linked ID 0 and an empty linked source. It calls
// RecalculateCost before returning, so the item's cost is set before a test files it; the tests
// then expect the given cost to be charged, for example cost 15 leaves 85 of 100 available.
std::unique_ptr<CChar_Ad_Disad> Advantage(LONG id, double cost, const char* description = "",
                                          const CString& listCode = LIST_AD) {
    auto item = std::make_unique<CChar_Ad_Disad>(id, cost, description, BOOK_5, 0, "", listCode);
    item->RecalculateCost();
    return item;
}

// Works for any skill class that can be built by default and takes an ID, points and a source; the
// caller owns the result.
template <class T>
std::unique_ptr<T> SkillOf(LONG id, double points, const CString& source = BOOK_5) {
    auto skill = std::make_unique<T>();
    skill->SetID(id);
    skill->SetPoints(points);
    skill->SetSource(source);
    return skill;
}

// Reads the MFC runtime class name, so a check sees the class the filed object was really built
// as, not the static type of the pointer that holds it.
CString ClassOf(const CObject* object) { return object->GetRuntimeClass()->m_lpszClassName; }

// With 100 available, filing a cost-15 advantage gives 85 available and 15 spent; removing it
// restores 100 and 0.
TEST_F(TraitLists, AnAdvantageIsChargedItsTotalAndRefundedOnRemoval) {
    SetAvailable(100);
    auto item = Advantage(1, 15);
    // The type code is blanked so the test can show that filing stamps the copy with the list code
    // while the caller's object keeps its blank code.
    item->SetTypeCode("");
    EXPECT_TRUE(m_character->AddAdDisadCopy(LIST_AD, item.get()));
    ExpectPoints(85, 15);
    ASSERT_EQ(m_character->GetAdvantageCount(), 1);
    auto* filed = static_cast<CChar_Ad_Disad*>(m_character->GetAdvantageAt(0));
    EXPECT_NE(filed, item.get());  // a copy: the caller keeps its object as it was
    EXPECT_EQ(filed->GetTypeCode(), LIST_AD);
    EXPECT_EQ(item->GetTypeCode(), "");

    // Removal refunds the copy's cost and deletes it from the list.
    m_character->RemoveAdvantage(0);
    ExpectPoints(100, 0);
    EXPECT_EQ(m_character->GetAdvantageCount(), 0);
}

// Each list code in the table must land in the list its getter returns; racial and plain codes
// share one list.
TEST_F(TraitLists, TheListCodeChoosesTheList) {
    struct Case {
        const CString& listCode;
        // A pointer to a const member of the character, called on each fresh character below.
        CObArray* (CChar_Character::*list)() const;
    };
    const Case cases[] = {
        {LIST_AD, &CChar_Character::GetAdvantages},
        {LIST_RACAD, &CChar_Character::GetAdvantages},
        {LIST_DISAD, &CChar_Character::GetDisadvantages},
        {LIST_RACDISAD, &CChar_Character::GetDisadvantages},
        {LIST_SUPER_AD, &CChar_Character::GetSuperAdvantages},
        {LIST_SUPER_DISAD, &CChar_Character::GetSuperDisadvantages},
    };
    for (const Case& c : cases) {
        // A new character for each case, so the list under test holds only this case's item and
        // the size check of 1 means the right list was chosen.
        CChar_Character character;
        auto item = Advantage(1, 10);
        EXPECT_TRUE(character.AddAdDisadCopy(c.listCode, item.get())) << c.listCode;
        ASSERT_EQ((character.*c.list)()->GetSize(), 1) << c.listCode;
        // The copy carries the list code as its type code; this is what tells a racial entry from
        // a plain one inside a shared list.
        EXPECT_EQ(static_cast<CChar_Ad_Disad*>((character.*c.list)()->GetAt(0))->GetTypeCode(), c.listCode);
    }
}

// "PROFESSION" names no list, and a null item cannot be copied. Both calls answer false, charge
// nothing and leave every list empty.
TEST_F(TraitLists, AListCodeOfNoListFilesNothing) {
    const double available = m_character->GetPointsAvailable();
    auto item = Advantage(1, 10);
    EXPECT_FALSE(m_character->AddAdDisadCopy("PROFESSION", item.get()));
    EXPECT_FALSE(m_character->AddAdDisadCopy(LIST_AD, nullptr));
    EXPECT_EQ(m_character->GetPointsAvailable(), available);
    EXPECT_EQ(m_character->GetAdvantageCount(), 0);
    EXPECT_EQ(m_character->GetDisadvantageCount(), 0);
    EXPECT_EQ(m_character->GetSuperAdvantages()->GetSize(), 0);
}

// The three items are stack objects of different classes. Each filed copy must be built as the
// argument's own derived class; a copy made through the base class would name "CChar_Ad_Disad" in
// every slot.
TEST_F(TraitLists, AdvantageVariantsAreCopiedAsTheirOwnClass) {
    CChar_Ad_Disad_Magery_Colleges magery;
    CChar_Ad_Disad_Object_Relationship relationship;
    CChar_Ad_Disad plain;
    ASSERT_TRUE(m_character->AddAdDisadCopy(LIST_AD, &magery));
    ASSERT_TRUE(m_character->AddAdDisadCopy(LIST_AD, &relationship));
    ASSERT_TRUE(m_character->AddAdDisadCopy(LIST_RACAD, &plain));
    EXPECT_EQ(ClassOf(m_character->GetAdvantageAt(0)), "CChar_Ad_Disad_Magery_Colleges");
    EXPECT_EQ(ClassOf(m_character->GetAdvantageAt(1)), "CChar_Ad_Disad_Object_Relationship");
    EXPECT_EQ(ClassOf(m_character->GetAdvantageAt(2)), "CChar_Ad_Disad");
}

// The arguments are the list code, ID 2, cost 25, the description, the source, linked ID 7, linked
// source BOOK_1 and level 3. With 100 available, the cost leaves 75 available and 25 spent.
TEST_F(TraitLists, AGrantedAdvantageIsBuiltLevelledCostedAndFiled) {
    SetAvailable(100);
    EXPECT_TRUE(m_character->AddAdDisad(LIST_RACAD, 2, 25, "Troll's Regrowth (+2)", BOOK_5, 7, BOOK_1, 3));
    ExpectPoints(75, 25);
    ASSERT_EQ(m_character->GetAdvantageCount(), 1);
    auto* granted = static_cast<CChar_Ad_Disad*>(m_character->GetAdvantageAt(0));
    EXPECT_EQ(granted->GetID(), 2);
    EXPECT_EQ(granted->GetTypeCode(), LIST_RACAD);
    EXPECT_EQ(granted->GetLevel(), 3);
    EXPECT_EQ(granted->GetLinkedID(), 7);
    EXPECT_EQ(granted->GetLinkedSource(), BOOK_1);
    // A list code of no list files nothing, and the answer says so.
    EXPECT_FALSE(m_character->AddAdDisad("PROFESSION", 3, 5, "x", BOOK_5, 0, "", 0));
    // The refused call leaves the 75 available and 25 spent from before.
    ExpectPoints(75, 25);
}

// A disadvantage of cost -10 filed with 0 available gives 10 available and -10 spent. Buying it
// off needs those 10 points back: with 5 the removal is refused with one stop box and the item
// stays, and with exactly 10 it goes and the points return to 0 and 0.
TEST_F(TraitLists, BuyingOffADisadvantageNeedsItsPoints) {
    SetAvailable(0);
    auto item = Advantage(1, -10, "", LIST_DISAD);
    ASSERT_TRUE(m_character->AddAdDisadCopy(LIST_DISAD, item.get()));
    ExpectPoints(10, -10);

    SetAvailable(5);
    m_character->RemoveDisadvantage(0);
    // m_boxes is the fixture's record of the message boxes shown; one box means the refusal was
    // reported once.
    ASSERT_EQ(m_boxes.Count(), 1u);
    // The display name comes from the row ([Disadvantages] 1); no blank before "Disadvantage!".
    EXPECT_EQ(m_boxes[0].text, "Not enough points to buy off the Bad TemperDisadvantage!");
    EXPECT_EQ(m_boxes[0].type, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(m_character->GetDisadvantageCount(), 1);
    ExpectPoints(5, -10);

    SetAvailable(10);  // exactly enough: the test is strict
    m_character->RemoveDisadvantage(0);
    // The successful removal shows no further box, so the count is still the one from the refusal.
    EXPECT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_character->GetDisadvantageCount(), 0);
    ExpectPoints(0, 0);
}

// The six non-spell kinds go to the skill list and only the spell kind goes to the spell list. The
// points filed are 1 + 2 + 0.5 + 4 + 8 + 16 + 32 = 63.5, so 36.5 stays available.
TEST_F(TraitLists, SkillsAreFiledByTypeAsCopiesOfTheirClass) {
    struct Case {
        // The test keeps ownership of each original so it can compare it with the filed copy after
        // filing.
        std::unique_ptr<CChar_Skill_Base> item;
        const char* className;
        bool inSpells;
    };
    Case cases[] = {
        {SkillOf<CChar_Skill_Base>(1, 1), "CChar_Skill_Base", false},
        {SkillOf<CChar_Skill_Ritual>(2, 2), "CChar_Skill_Ritual", false},
        {SkillOf<CChar_Skill_Maneuver>(3, 0.5), "CChar_Skill_Maneuver", false},
        {SkillOf<CChar_Skill_DefaultLanguage>(4, 4), "CChar_Skill_DefaultLanguage", false},
        {SkillOf<CChar_Skill_Default>(5, 8), "CChar_Skill_Default", false},
        {SkillOf<CChar_Skill_Default_DisplayOnly>(6, 16), "CChar_Skill_Default_DisplayOnly", false},
        {SkillOf<CChar_Skill_Spell>(7, 32), "CChar_Skill_Spell", true},
    };
    SetAvailable(100);
    double charged = 0;
    for (Case& c : cases) {
        // An empty list name and style index -1 ask for the plain skill or spell list, not a
        // martial arts style.
        ASSERT_TRUE(m_character->AddSkillCopy(c.item.get(), "", -1)) << c.className;
        charged += c.item->GetPoints();
        CObArray* list = c.inSpells ? m_character->GetSpells() : m_character->GetSkills();
        // Filing appends, so the newest copy is the last element of whichever list took it.
        CObject* filed = list->GetAt(list->GetSize() - 1);
        EXPECT_NE(filed, c.item.get());
        EXPECT_EQ(ClassOf(filed), c.className);
        EXPECT_EQ(static_cast<CChar_Skill_Base*>(filed)->GetID(), c.item->GetID());
    }
    EXPECT_EQ(m_character->GetSkillCount(), 6);
    EXPECT_EQ(m_character->GetSpellCount(), 1);
    ExpectPoints(100 - charged, charged);

    // Removing refunds each one's points.
    m_character->RemoveSpell(0);
    // Skills keep insertion order, so index 5 is the display-only default worth 16. Together with
    // the spell's 32, the refund is 48: 63.5 - 48 = 15.5 stays spent.
    m_character->RemoveSkill(5);
    ExpectPoints(100 - 15.5, 15.5);
}

// A super power is charged its points plus its power cost.
TEST_F(TraitLists, ASuperPowerCostsItsPowerCostAndItsPoints) {
    SetAvailable(100);
    auto power = SkillOf<CChar_Skill_SuperPower>(1, 0);
    power->SetCost(4);
    power->SetCostPerLevel(10);
    power->SetPowerLevel(2);
    power->RecalculateCost();  // points 4, power cost 20
    ASSERT_EQ(power->GetPowerCost(), 20);
    ASSERT_TRUE(m_character->AddSkillCopy(power.get(), "", -1));
    // Filing charges 4 points plus a power cost of 20, that is 24, leaving 76 of 100.
    ExpectPoints(76, 24);
    // Removing gives back everything filing took.
    m_character->RemoveSkill(0);
    ExpectPoints(100, 0);
}

// The style is filed first at cost 0, and only then are the points reset to 100, so the later
// checks see only what the style's members charge.
TEST_F(TraitLists, AMartialArtsMemberGoesToTheStyleAndListItsListCodeNames) {
    CChar_Martial_Arts_Style style;
    style.SetName("Iron Crane");
    ASSERT_TRUE(m_character->AddMartialArtsStyle(&style));  // cost 0
    SetAvailable(100);
    auto skill = SkillOf<CChar_Skill_MartialArtsSkill>(1, 2);
    auto maneuver = SkillOf<CChar_Skill_MartialArtsManeuver>(2, 1);

    // No style, no list, no such style, or a list of the other kind: nothing happens.
    EXPECT_FALSE(m_character->AddSkillCopy(skill.get(), TABLE_MAS_OPTIONAL, -1));
    EXPECT_FALSE(m_character->AddSkillCopy(skill.get(), "", 0));
    EXPECT_FALSE(m_character->AddSkillCopy(skill.get(), TABLE_MAS_OPTIONAL, 1));
    EXPECT_FALSE(m_character->AddSkillCopy(skill.get(), TABLE_MAS_MANEVUER, 0));
    EXPECT_FALSE(m_character->AddSkillCopy(maneuver.get(), TABLE_MAS_PRIMARY, 0));
    // None of the refused calls charged anything.
    ExpectPoints(100, 0);

    // The optional skill costs 2 and the cinematic maneuver 1, so the character has spent 3 and
    // has 97 left.
    EXPECT_TRUE(m_character->AddSkillCopy(skill.get(), TABLE_MAS_OPTIONAL, 0));
    EXPECT_TRUE(m_character->AddSkillCopy(maneuver.get(), TABLE_MAS_CINEMATIC_MANEUVER, 0));
    auto* filedStyle = static_cast<CChar_Martial_Arts_Style*>(m_character->GetMartialArtsStyleAt(0));
    ASSERT_EQ(filedStyle->GetOptionalSkillCount(), 1);
    ASSERT_EQ(filedStyle->GetCinematicManeuverCount(), 1);
    // The filed copy takes on the name of the style it joined.
    EXPECT_EQ(filedStyle->GetOptionalSkillAt(0)->GetStyleName(), "Iron Crane");
    EXPECT_EQ(filedStyle->GetCost(), 0.0);  // the style's cost waits for its recalculation
    ExpectPoints(97, 3);
    // Style members live only in the style; the character's own skill list stays empty.
    EXPECT_EQ(m_character->GetSkillCount(), 0);
}

// A skill object of a kind the character has no list for.
struct UnlistedSkill : CChar_Skill_Base {
    // A type code that no list of the character takes, so AddSkillCopy has nowhere to file it.
    CString GetObjectType() const override { return "XX"; }
};

// Both the unknown kind and a null pointer are refused without filing or charging anything.
TEST_F(TraitLists, KindsWithoutAListAreRefused) {
    UnlistedSkill unlisted;
    const double available = m_character->GetPointsAvailable();
    EXPECT_FALSE(m_character->AddSkillCopy(&unlisted, "", -1));
    EXPECT_FALSE(m_character->AddSkillCopy(nullptr, "", -1));
    EXPECT_EQ(m_character->GetSkillCount(), 0);
    EXPECT_EQ(m_character->GetPointsAvailable(), available);
}

// The heading and note cost nothing, the record costs 6 after RecalculateCost, and the style costs
// 7, so 13 are spent and 87 stay available. Each removal then refunds only its own share.
TEST_F(TraitLists, HeadingsNotesRecordsAndStylesAreCopiedAndChargedTheirOwnWay) {
    SetAvailable(100);
    CChar_Skill_Heading heading;
    heading.SetHeadingText("Combat");
    EXPECT_TRUE(m_character->AddSkillHeading(&heading));
    CChar_Note note;
    note.SetText("Owes the guild 20 crowns.");
    note.SetFirstNumber(9);
    EXPECT_TRUE(m_character->AddNote(&note));
    CChar_Skill record;
    record.SetBaseCost(6);
    record.RecalculateCost();
    EXPECT_TRUE(m_character->AddCCharSkill(&record));
    CChar_Martial_Arts_Style style;
    style.SetCost(7);
    EXPECT_TRUE(m_character->AddMartialArtsStyle(&style));
    ExpectPoints(87, 13);

    auto* filedNote = static_cast<CChar_Note*>(m_character->GetNotes()->GetAt(0));
    EXPECT_EQ(filedNote->GetText(), "Owes the guild 20 crowns.");
    // The filed note keeps the text but not the first number: the original was given 9, the copy
    // holds 0.
    EXPECT_EQ(filedNote->GetFirstNumber(), 0);

    m_character->RemoveSkill(0);  // the heading: nothing to refund
    m_character->RemoveNote(0);
    ExpectPoints(87, 13);
    m_character->RemoveCCharSkill(0);
    ExpectPoints(93, 7);
    m_character->RemoveMartialArtsStyle(0);
    ExpectPoints(100, 0);
    // Every one of these adders refuses a null pointer.
    EXPECT_FALSE(m_character->AddSkillHeading(nullptr));
    EXPECT_FALSE(m_character->AddNote(nullptr));
    EXPECT_FALSE(m_character->AddCCharSkill(nullptr));
    EXPECT_FALSE(m_character->AddMartialArtsStyle(nullptr));
}

// Items pushed straight into the points list are charged nothing, yet removal refunds what each
// carries. The note refunds nothing, and the 3-point skill raises available to 103 while spent
// drops to -3.
TEST_F(TraitLists, PointsItemsRefundWhatTheyCarry) {
    SetAvailable(100);
    auto skill = SkillOf<CChar_Skill_Base>(1, 3);
    // The character owns the new objects once they are in its array and deletes them on removal.
    m_character->GetPointsItems()->Add(new CChar_Skill_Base(*skill));
    m_character->GetPointsItems()->Add(new CChar_Note);
    m_character->RemovePointsItem(1);  // a note carries nothing
    ExpectPoints(100, 0);
    m_character->RemovePointsItem(0);
    ExpectPoints(103, -3);
    EXPECT_EQ(m_character->GetPointsItems()->GetSize(), 0);
}

// Indices below zero, one past the end and far past the end are ignored by every remover: nothing
// is removed, refunded or reported.
TEST_F(TraitLists, RemovingOutsideAListChangesNothing) {
    auto item = Advantage(1, 5);
    ASSERT_TRUE(m_character->AddAdDisadCopy(LIST_AD, item.get()));
    const double available = m_character->GetPointsAvailable();
    for (int index : {-1, 1, 1000}) {
        m_character->RemoveAdvantage(index);
        m_character->RemoveDisadvantage(index);
        m_character->RemoveSkill(index);
        m_character->RemoveSpell(index);
        m_character->RemoveCCharSkill(index);
        m_character->RemovePointsItem(index);
        m_character->RemoveMartialArtsStyle(index);
        m_character->RemoveNote(index);
    }
    EXPECT_EQ(m_character->GetAdvantageCount(), 1);
    EXPECT_EQ(m_character->GetPointsAvailable(), available);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The search matches on the ID, not the description or cost: ID 1 with "Charisma (+2)" at cost 10
// is found, while ID 2 with the owned description is not.
TEST_F(TraitLists, OwnedAdvantagesAreFoundByIdentityNotByBonus) {
    auto charisma = Advantage(1, 5, "Charisma (+1)");
    ASSERT_TRUE(m_character->AddAdDisadCopy(LIST_AD, charisma.get()));
    auto temper = Advantage(1, -10, "Bad Temper", LIST_DISAD);
    ASSERT_TRUE(m_character->AddAdDisadCopy(LIST_DISAD, temper.get()));
    // Each temporary item lives until the end of the full expression, which is long enough for the
    // call.
    EXPECT_TRUE(m_character->HasAdvantage(Advantage(1, 10, "Charisma (+2)").get()));
    EXPECT_FALSE(m_character->HasAdvantage(Advantage(2, 5, "Charisma (+1)").get()));
    // A disadvantage is looked for only among the disadvantages, so the advantage search misses it
    // even though its ID matches.
    EXPECT_FALSE(m_character->HasAdvantage(temper.get()));
    EXPECT_TRUE(m_character->HasDisadvantage(temper.get()));
    EXPECT_FALSE(m_character->HasAdvantage(nullptr));
}

// The heading is filed first, so the skill sits at index 1 and the maneuver at index 2 of the
// skill list.
TEST_F(TraitLists, SkillSearchesLookInTheListOfTheItemsKind) {
    CChar_Skill_Heading heading;
    ASSERT_TRUE(m_character->AddSkillHeading(&heading));
    auto skill = SkillOf<CChar_Skill_Base>(7, 1);
    skill->SetOption(2);
    skill->SetOptionSubTable("Skills-Electronics");
    skill->SetOptionSource(SOURCE_USERDEFINED);
    auto maneuver = SkillOf<CChar_Skill_Maneuver>(7, 1);
    auto spell = SkillOf<CChar_Skill_Spell>(7, 1);
    ASSERT_TRUE(m_character->AddSkillCopy(skill.get(), "", -1));
    ASSERT_TRUE(m_character->AddSkillCopy(maneuver.get(), "", -1));

    EXPECT_TRUE(m_character->HasSkill(skill.get()));
    EXPECT_TRUE(m_character->HasSkill(maneuver.get()));
    // The skill list holds a skill 7 of BOOK_5 but a spell is looked for among the spells.
    EXPECT_FALSE(m_character->HasSkill(spell.get()));
    // A spell search looks only in the spell list, which is still empty here.
    EXPECT_EQ(m_character->FindSkill(7, BOOK_5, TYPE_SPELL), nullptr);
    ASSERT_TRUE(m_character->AddSkillCopy(spell.get(), "", -1));
    EXPECT_TRUE(m_character->HasSkill(spell.get()));

    CChar_Skill_Base* found = m_character->FindSkill(7, BOOK_5, TYPE_SKILL_MANEUVER);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetObjectType(), TYPE_SKILL_MANEUVER);
    EXPECT_EQ(m_character->FindSkill(7, BOOK_5, TYPE_SPELL), m_character->GetSpellAt(0));
    // A different source gives no match even with the same ID and kind.
    EXPECT_EQ(m_character->FindSkill(7, BOOK_1, TYPE_SKILL), nullptr);
    EXPECT_EQ(m_character->FindSkill(7, BOOK_5, TYPE_SKILL_DEFAULT), nullptr);  // a kind no search serves

    // The option number, sub-table and option source must all match as well; option 3 instead of 2
    // finds nothing.
    EXPECT_EQ(m_character->FindSkillWithOption(7, BOOK_5, TYPE_SKILL, 2, "Skills-Electronics", SOURCE_USERDEFINED),
              m_character->GetSkillAt(1));
    EXPECT_EQ(m_character->FindSkillWithOption(7, BOOK_5, TYPE_SKILL, 3, "Skills-Electronics", SOURCE_USERDEFINED),
              nullptr);
    EXPECT_FALSE(m_character->HasSkill(nullptr));
}

}  // namespace
