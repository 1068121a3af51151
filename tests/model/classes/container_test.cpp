// The equipment container: copies of its contents by kind, carried counts, weights, the
// description, the stored form, and what it refuses to hold.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "equipment/equipment_copy.h"
#include "equipment_fixture.h"
#include "model/armor.h"
#include "model/container.h"
#include "model/weapons.h"
#include "platform/collections.h"

namespace {

// An item of a kind the copy table does not know, and one that claims to be a container.
class OddItem : public CChar_Equipment_Base {
public:
    explicit OddItem(const char* code) : m_code(code) {}
    CString GetObjectType() const override { return m_code; }

private:
    CString m_code;
};

// A container whose list a test can reach, to build what a damaged file would hold.
class OpenContainer : public CChar_Equipment_Container {
public:
    CObArray* Contents() { return m_pContents; }
};

CChar_Equipment_Base Item(double weight, LONG quantity) {
    CChar_Equipment_Base item;
    item.SetWeight(weight);
    item.SetQuantity(quantity);
    return item;
}

TEST(Container, ContentsAreCopiesOfTheirOwnClass) {
    CChar_Equipment_Container bag;
    CChar_Equipment_MeleeRangedWeapon spear;
    spear.SetQuality(2);
    CChar_Equipment_Barding barding;
    OddItem odd("ZZ");
    OddItem impostor("CON");
    ASSERT_TRUE(bag.AddContent(&spear));
    ASSERT_TRUE(bag.AddContent(&barding));
    ASSERT_TRUE(bag.AddContent(&odd));
    ASSERT_TRUE(bag.AddContent(&impostor));
    ASSERT_EQ(bag.GetContentsCount(), 4);
    EXPECT_NE(bag.GetContent(0), &spear);  // the caller keeps its own
    EXPECT_EQ(bag.GetContent(0)->GetObjectType(), "MRW");
    EXPECT_TRUE(bag.GetContent(0)->IsKindOf(RUNTIME_CLASS(CChar_Equipment_MeleeRangedWeapon)));
    EXPECT_EQ(static_cast<CChar_Equipment_MeleeRangedWeapon*>(bag.GetContent(0))->GetQuality(), 2);
    EXPECT_EQ(bag.GetContent(1)->GetObjectType(), "BD");
    EXPECT_EQ(bag.GetContent(2)->GetObjectType(), "SE");
    // A code that its class does not bear out is copied as what the class is.
    EXPECT_EQ(bag.GetContent(3)->GetObjectType(), "SE");
}

TEST(Container, ContentsAreCarriedWhenTheContainerIs) {
    for (LONG carried : {0, 2}) {
        CChar_Equipment_Container bag;
        bag.SetCarriedCount(carried);
        CChar_Equipment_Base rope = Item(1.5, 3);
        rope.SetCarriedCount(1);
        CChar_Equipment_Armor vest;
        vest.SetQuantity(2);
        bag.AddContent(&rope);
        bag.AddContent(&vest);
        EXPECT_EQ(bag.GetContent(0)->GetCarriedCount(), carried > 0 ? 3 : 0);
        EXPECT_EQ(bag.GetContent(1)->GetCarriedCount(), carried > 0 ? 2 : 0);
        EXPECT_EQ(rope.GetCarriedCount(), 1);
    }
}

// A holds B (weight 1, quantity 1); B holds an item of weight 2 and quantity 3.
TEST(Container, DirectAndNestedWeights) {
    CChar_Equipment_Container b;
    b.SetWeight(1.0);
    b.SetQuantity(1);
    const CChar_Equipment_Base stones = Item(2.0, 3);
    b.AddContent(&stones);
    CChar_Equipment_Container a;
    a.AddContent(&b);
    EXPECT_EQ(a.SumContentsWeight(), 1.0);
    EXPECT_EQ(a.SumNestedContentsWeight(), 7.0);
    EXPECT_EQ(a.GetWeight(), 0.0);  // its own weight, contents not included

    CChar_Equipment_Armor vest;
    vest.SetWeight(20.0);
    vest.SetWeightReduction(0.25);
    vest.SetQuantity(2);
    a.AddContent(&vest);
    EXPECT_EQ(a.SumContentsWeight(), 31.0);  // armor counts its reduced weight
    EXPECT_EQ(a.SumNestedContentsWeight(), 37.0);
}

class ContainerRows : public modeltest::EquipmentDatabases {};

TEST_F(ContainerRows, DescriptionShowsContentsWeightAndCapacity) {
    CChar_Equipment_Container bags;
    bags.SetID(100);
    bags.SetSource(BOOK_5);
    bags.SetCapacityWeight(20.0);
    EXPECT_EQ(bags.GetName(), "+Saddlebags (0/20)");
    const CChar_Equipment_Base lantern = Item(2.25, 3);
    bags.AddContent(&lantern);
    EXPECT_EQ(bags.GetName(), "+Saddlebags (6.75/20)");  // adding empties the name
    bags.RemoveContent(0);
    EXPECT_EQ(bags.GetContentsCount(), 0);
    EXPECT_EQ(bags.GetName(), "+Saddlebags (6.75/20)");  // removing keeps it
    EXPECT_EQ(bags.GetDescription(), "+Saddlebags (0/20)");
}

TEST(Container, CopyCopiesEveryContent) {
    CChar_Equipment_Container inner;
    const CChar_Equipment_Base coin = Item(0.1, 10);
    inner.AddContent(&coin);
    CChar_Equipment_Container outer;
    outer.SetCapacityWeight(40.0);
    outer.SetCarriedCount(1);
    outer.AddContent(&inner);
    CChar_Equipment_StandardWeapon knife;
    outer.AddContent(&knife);

    CChar_Equipment_Container copy(outer);
    EXPECT_EQ(copy.GetCapacityWeight(), 40.0);
    ASSERT_EQ(copy.GetContentsCount(), 2);
    EXPECT_NE(copy.GetContent(0), outer.GetContent(0));
    EXPECT_EQ(copy.GetContent(0)->GetObjectType(), "CON");
    EXPECT_EQ(static_cast<CChar_Equipment_Container*>(copy.GetContent(0))->GetContentsCount(), 1);
    EXPECT_EQ(copy.GetContent(1)->GetObjectType(), "SW");
    EXPECT_DOUBLE_EQ(copy.SumNestedContentsWeight(), 1.0);
}

TEST(Container, NeverHoldsItselfOrWhatHoldsIt) {
    CChar_Equipment_Container outer;
    CChar_Equipment_Container middle;
    outer.AddContent(&middle);
    auto* inner = static_cast<CChar_Equipment_Container*>(outer.GetContent(0));
    EXPECT_FALSE(outer.AddContent(&outer));
    EXPECT_FALSE(inner->AddContent(inner));
    EXPECT_FALSE(inner->AddContent(&outer));
    EXPECT_FALSE(outer.AddContent(nullptr));
    EXPECT_EQ(outer.GetContentsCount(), 1);
    EXPECT_EQ(inner->GetContentsCount(), 0);
    EXPECT_TRUE(outer.Holds(inner));
    // Another container of the same kind is fine.
    EXPECT_TRUE(inner->AddContent(&middle));
}

TEST(ContainerStore, NestedContentsComeBackAsTheirOwnClasses) {
    CChar_Equipment_Container pack;
    pack.SetID(2);
    pack.SetSource(BOOK_5);
    pack.SetCapacityWeight(40.0);
    pack.SetCarriedCount(1);
    CChar_Equipment_MeleeWeapon club;
    club.SetID(1);
    club.SetPuissanceBonus(1);
    club.SetQuantity(1);
    CChar_Equipment_Armor jacket;
    jacket.SetID(1);
    jacket.SetQuality(2);
    jacket.SetQuantity(1);
    CChar_Equipment_Container pouch;
    pouch.SetCarriedCount(1);
    const CChar_Equipment_Base coins = Item(0.02, 50);
    pouch.AddContent(&coins);
    pack.AddContent(&club);
    pack.AddContent(&jacket);
    pack.AddContent(&pouch);

    auto loaded = modeltest::RoundTrip(pack);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetContainerVersion(), 1);
    EXPECT_EQ(loaded->GetCapacityWeight(), 40.0);
    ASSERT_EQ(loaded->GetContentsCount(), 3);
    EXPECT_EQ(loaded->GetContent(0)->GetObjectType(), "MW");
    EXPECT_TRUE(static_cast<CChar_Equipment_MeleeWeapon*>(loaded->GetContent(0))
                    ->IsSameMeleeWeapon(static_cast<CChar_Equipment_MeleeWeapon*>(pack.GetContent(0))));
    EXPECT_EQ(loaded->GetContent(1)->GetObjectType(), "AR");
    EXPECT_TRUE(static_cast<CChar_Equipment_Armor*>(loaded->GetContent(1))
                    ->IsSameArmor(static_cast<CChar_Equipment_Armor*>(pack.GetContent(1))));
    ASSERT_EQ(loaded->GetContent(2)->GetObjectType(), "CON");
    auto* pouchBack = static_cast<CChar_Equipment_Container*>(loaded->GetContent(2));
    ASSERT_EQ(pouchBack->GetContentsCount(), 1);
    EXPECT_EQ(pouchBack->GetContent(0)->GetQuantity(), 50);
    EXPECT_EQ(pouchBack->GetContent(0)->GetCarriedCount(), 50);
    EXPECT_DOUBLE_EQ(loaded->SumNestedContentsWeight(), pack.SumNestedContentsWeight());
}

// What a damaged or hostile file could hold: a container inside itself, or one item in
// two places. Both are refused by the archive's exception, and nothing leaks.
TEST(ContainerStore, SharedOrSelfContainedContentsAreRefused) {
    OpenContainer selfHolding;
    selfHolding.Contents()->Add(&selfHolding);
    const modeltest::Bytes self = modeltest::Store(&selfHolding);
    selfHolding.Contents()->RemoveAll();
    EXPECT_THROW(modeltest::Load<CChar_Equipment_Container>(self), CArchiveException);

    OpenContainer sharing;
    CChar_Equipment_Base* item = new CChar_Equipment_Base;
    sharing.Contents()->Add(item);
    sharing.Contents()->Add(item);
    const modeltest::Bytes shared = modeltest::Store(&sharing);
    sharing.Contents()->RemoveAt(1);  // the container deletes the item once
    EXPECT_THROW(modeltest::Load<CChar_Equipment_Container>(shared), CArchiveException);
}

TEST(ContainerStore, ContentsMustBeEquipment) {
    OpenContainer bag;
    bag.Contents()->Add(new CObArray);
    const modeltest::Bytes stored = modeltest::Store(&bag);
    EXPECT_THROW(modeltest::Load<CChar_Equipment_Container>(stored), CArchiveException);
}

}  // namespace
