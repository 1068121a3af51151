// The advantage variants: the college set of a Magery advantage, and the related skill
// of a relationship advantage in its copies and its display name.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "model/advantage_variants.h"
#include "model/skill.h"
#include "model/spell.h"
#include "model_db_fixture.h"

namespace {

// HasCollege tests whether the given mask shares any bit with the set. 0x90 shares 0x10 with 0x50,
// while 0 shares nothing and so is always false.
TEST(MageryColleges, HasCollegeIsTrueWhenAnyBitIsShared) {
    CChar_Ad_Disad_Magery_Colleges magery;
    magery.AddCollege(0x10);
    magery.AddCollege(0x40);
    EXPECT_EQ(magery.GetColleges(), 0x50);
    EXPECT_TRUE(magery.HasCollege(0x40));
    EXPECT_FALSE(magery.HasCollege(0x80));
    EXPECT_TRUE(magery.HasCollege(0x80 | 0x10));
    EXPECT_FALSE(magery.HasCollege(0));
}

// RemoveCollege clears the given bits, leaving the set as set & ~mask. For example, 0x50 with 0x30
// removed is 0x40.
TEST(MageryColleges, RemovingCollegesClearsExactlyTheGivenBits) {
    CChar_Ad_Disad_Magery_Colleges magery;
    magery.AddCollege(0x10 | 0x40);
    magery.RemoveCollege(0x20);
    EXPECT_EQ(magery.GetColleges(), 0x50) << "a bit that is not set stays unset";
    magery.RemoveCollege(0x10 | 0x20);
    EXPECT_EQ(magery.GetColleges(), 0x40) << "a set bit and an unset one: only the set one goes, none is added";
    magery.RemoveCollege(0x40);
    EXPECT_EQ(magery.GetColleges(), 0);
}

// The copy carries both the college mask and the advantage fields, and it is still reported as the
// Magery variant.
TEST(MageryColleges, ACopyKeepsTheSetAndTheAdvantage) {
    CChar_Ad_Disad_Magery_Colleges magery;
    magery.SetID(28);
    magery.SetTypeCode(LIST_AD);
    magery.AddCollege(0x800000);
    CChar_Ad_Disad_Magery_Colleges copy(magery);
    EXPECT_EQ(copy.GetColleges(), 0x800000);
    EXPECT_EQ(copy.GetID(), 28);
    EXPECT_EQ(copy.GetTypeCode(), LIST_AD);
    EXPECT_EQ(copy.GetObjectType(), "ADDISAD-MAG");
}

// Both variants override these functions in the base's slots. A call through a CChar_Ad_Disad
// reference therefore reaches the relationship's GetObjectType.
TEST(VariantContract, BothKeepTheAdvantagesSlots) {
    EXPECT_EQ(modeltest::ContractSlot(&CChar_Ad_Disad_Magery_Colleges::GetDisplayName), 6);
    EXPECT_EQ(modeltest::ContractSlot(&CChar_Ad_Disad_Object_Relationship::GetDisplayName), 6);
    EXPECT_EQ(modeltest::ContractSlot(&CChar_Ad_Disad_Object_Relationship::GetObjectType), 5);
    CChar_Ad_Disad_Object_Relationship relationship;
    CChar_Ad_Disad& asAdvantage = relationship;
    EXPECT_EQ(asAdvantage.GetObjectType(), "ADDISAD-REL");
}

// For kind "SKILL" the copy builds a new CChar_Skill_Base from the related object's skill-base
// part. The spell's own part is dropped, unlike a stored record, which keeps the spell's class.
TEST(ObjectRelationship, ACopyOfASkillRelationCopiesTheSkillAsAPlainSkill) {
    CChar_Ad_Disad_Object_Relationship duty;
    duty.SetRelationKind(TABLE_SKILL);
    auto* spell = new CChar_Skill_Spell;
    spell->SetID(100);
    spell->SetName("Lightning");
    spell->SetSource(BOOK_5);
    duty.SetRelatedObject(spell);

    CChar_Ad_Disad_Object_Relationship copy(duty);
    ASSERT_TRUE(copy.GetRelatedObject());
    EXPECT_NE(copy.GetRelatedObject(), spell);
    auto* related = static_cast<CChar_Skill_Base*>(copy.GetRelatedObject());
    EXPECT_EQ(related->GetObjectType(), "SK") << "only the skill base's part is taken over";
    EXPECT_EQ(related->GetName(), "Lightning");
    EXPECT_EQ(related->GetID(), 100);
    EXPECT_EQ(copy.GetRelationKind(), "SKILL");
}

// Under any kind other than "SKILL" the copy drops the related object. Its stored record then ends
// in the two zero bytes of the null-object WORD.
TEST(ObjectRelationship, ACopyOfAnyOtherRelationHasNoRelatedObjectAndStoresTheNullObject) {
    CChar_Ad_Disad_Object_Relationship other;
    other.SetRelationKind("ITEM");
    other.SetRelatedObject(new CChar_Skill_Base);
    CChar_Ad_Disad_Object_Relationship copy(other);
    EXPECT_EQ(copy.GetRelatedObject(), nullptr);
    EXPECT_EQ(copy.GetRelationKind(), "ITEM");
    const modeltest::Bytes stored = modeltest::Store(&copy);
    ASSERT_GE(stored.size(), 2u);
    EXPECT_EQ(stored[stored.size() - 2], 0);
    EXPECT_EQ(stored[stored.size() - 1], 0);

    // A skill relation whose related object is no skill is copied without it.
    CChar_Ad_Disad_Object_Relationship odd;
    odd.SetRelationKind(TABLE_SKILL);
    odd.SetRelatedObject(new CChar_Ad_Disad);
    CChar_Ad_Disad_Object_Relationship oddCopy(odd);
    EXPECT_EQ(oddCopy.GetRelatedObject(), nullptr);
}

// SetRelatedObject deletes the object it held before, unless the same pointer is passed again.
// Passing null clears it. A pointer handed in belongs to the advantage from then on.
TEST(ObjectRelationship, SettingTheRelatedObjectReplacesTheOneHeld) {
    CChar_Ad_Disad_Object_Relationship duty;
    auto* first = new CChar_Skill_Base;
    duty.SetRelatedObject(first);
    duty.SetRelatedObject(first);  // the same object again is kept, not deleted
    EXPECT_EQ(duty.GetRelatedObject(), first);
    duty.SetRelatedObject(new CChar_Skill_Base);  // the first is deleted (the sanitizer build checks)
    duty.SetRelatedObject(nullptr);
    EXPECT_EQ(duty.GetRelatedObject(), nullptr);
}

// ---- Display names, from the fixture's rows ----

class RelationshipDisplayName : public modeltest::ModelDatabaseTest {};

// The display name is the advantage's own name, then ": " and the related skill's name. The skill
// has no name set, so its name is looked up by ID 100 and BOOK_5. A copy shows the same text
// because it keeps a skill base with that ID and source.
TEST_F(RelationshipDisplayName, ShowsTheRelatedSkillsNameAfterItsOwn) {
    CChar_Ad_Disad_Object_Relationship duty;
    duty.SetID(100);
    duty.SetSource(BOOK_5);
    duty.SetTypeCode(LIST_DISAD);
    duty.SetDescription("Sense of Duty (1)");
    duty.SetRelationKind(TABLE_SKILL);
    auto* handling = new CChar_Skill_Base;  // its name comes from the skills table
    handling->SetID(100);
    handling->SetSource(BOOK_5);
    duty.SetRelatedObject(handling);
    EXPECT_EQ(duty.GetDisplayName(), "Sense of Duty (1): Animal Handling");

    CChar_Ad_Disad_Object_Relationship copy(duty);
    EXPECT_EQ(copy.GetDisplayName(), "Sense of Duty (1): Animal Handling");
}

// Under user-defined source, ID 100 in the disadvantages table is "Sense of Duty". A related
// object that is not a skill adds nothing to it.
TEST_F(RelationshipDisplayName, WithoutARelatedSkillShowsItsOwnNameAlone) {
    CChar_Ad_Disad_Object_Relationship duty;
    duty.SetID(100);
    duty.SetSource(SOURCE_USERDEFINED);
    duty.SetTypeCode(LIST_DISAD);
    EXPECT_EQ(duty.GetDisplayName(), "Sense of Duty");
    duty.SetRelatedObject(new CChar_Ad_Disad);  // no skill: nothing to add
    EXPECT_EQ(duty.GetDisplayName(), "Sense of Duty");
}

// Magery builds its name by the advantage's rule: "(+1)" at level 2 is shown as "(+3)".
TEST_F(RelationshipDisplayName, MageryShowsTheAdvantagesName) {
    CChar_Ad_Disad_Magery_Colleges magery;
    magery.SetID(100);
    magery.SetSource(BOOK_5);
    magery.SetTypeCode(LIST_AD);
    magery.SetLevel(2);
    magery.SetDescription("Strong Will (+1)");
    EXPECT_EQ(magery.GetDisplayName(), "Strong Will (+3)");
}

}  // namespace
