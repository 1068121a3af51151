// The character's possession lists: every add files a copy of the kind the item's type
// names; armor, equipment and weapons merge into an equal piece (only the quantity
// changes), containers and transports never merge; removes delete.
#include <gtest/gtest.h>

#include <memory>

#include "kwz_codes.h"
#include "model/armor.h"
#include "model/character.h"
#include "model/container.h"
#include "model/transport.h"
#include "model/transport_animal.h"
#include "model/weapons.h"

namespace {

template <class T>
std::unique_ptr<T> Piece(LONG id, LONG quantity = 1) {
    auto item = std::make_unique<T>();
    item->SetID(id);
    item->SetSource(BOOK_5);
    item->SetQuantity(quantity);
    return item;
}

// Reads the MFC runtime class name, to check which class the filed copy was made as.
CString ClassOf(const CObject* object) { return object->GetRuntimeClass()->m_lpszClassName; }

template <class T>
T* At(CObArray* list, int index) {
    return static_cast<T*>(list->GetAt(index));
}

// The second armor is equal to the first, so its quantity is added: 1 + 2 = 3 in one entry. The
// filed copy keeps the first piece's carried count of 0. A piece of quality 3 becomes a second
// entry.
TEST(PossessionLists, TheSameArmorTwiceIsOnePieceWithTheSumOfTheQuantities) {
    CChar_Character character;
    auto first = Piece<CChar_Equipment_Armor>(100, 1);
    auto second = Piece<CChar_Equipment_Armor>(100, 2);
    second->SetCarriedCount(2);
    EXPECT_TRUE(character.AddArmor(first.get()));
    EXPECT_TRUE(character.AddArmor(second.get()));
    ASSERT_EQ(character.GetArmorCount(), 1);
    auto* filed = At<CChar_Equipment_Armor>(character.GetArmor(), 0);
    EXPECT_NE(filed, first.get());
    EXPECT_EQ(filed->GetQuantity(), 3);
    EXPECT_EQ(filed->GetCarriedCount(), 0) << "only the quantity merges";
    EXPECT_EQ(second->GetQuantity(), 2) << "the caller's object is untouched";

    auto better = Piece<CChar_Equipment_Armor>(100);
    better->SetQuality(3);
    character.AddArmor(better.get());
    EXPECT_EQ(character.GetArmorCount(), 2) << "another quality is another piece";
}

// Plain armor and barding with the same identifier stay in two entries. The two barding pieces
// merge, 1 + 4 = 5, into the entry at index 1.
TEST(PossessionLists, BardingIsFiledAsBardingAndNeverMergesWithArmor) {
    CChar_Character character;
    character.AddArmor(Piece<CChar_Equipment_Armor>(100).get());
    character.AddArmor(Piece<CChar_Equipment_Barding>(100).get());
    character.AddArmor(Piece<CChar_Equipment_Barding>(100, 4).get());
    ASSERT_EQ(character.GetArmorCount(), 2);
    EXPECT_EQ(ClassOf(character.GetArmorAt(1)), "CChar_Equipment_Barding");
    EXPECT_EQ(At<CChar_Equipment_Armor>(character.GetArmor(), 0)->GetQuantity(), 1);
    EXPECT_EQ(At<CChar_Equipment_Armor>(character.GetArmor(), 1)->GetQuantity(), 5);
}

// The quantities merge, 1 + 4 = 5, but the weight 2 and carried count 1 of the first piece stay.
// So a different weight does not prevent the merge.
TEST(PossessionLists, PlainEquipmentMergesAndKeepsTheOwnedItemsOtherMembers) {
    CChar_Character character;
    auto owned = Piece<CChar_Equipment_Base>(101, 1);
    owned->SetWeight(2);
    owned->SetCarriedCount(1);
    character.AddEquipment(owned.get());
    auto more = Piece<CChar_Equipment_Base>(101, 4);
    more->SetWeight(9);
    more->SetCarriedCount(4);
    character.AddEquipment(more.get());
    ASSERT_EQ(character.GetEquipment()->GetSize(), 1);
    auto* filed = At<CChar_Equipment_Base>(character.GetEquipment(), 0);
    EXPECT_EQ(filed->GetQuantity(), 5);
    EXPECT_EQ(filed->GetBaseWeight(), 2);
    EXPECT_EQ(filed->GetCarriedCount(), 1);
}

// The same bag added twice gives two containers, each with quantity 1 and its one content. Two
// plain items with identifier 100 merge to quantity 2 at index 2. Armor passed to AddEquipment is
// filed as a plain item at index 3.
TEST(PossessionLists, ContainersNeverMergeAndOtherKindsAreFiledAsPlainItems) {
    CChar_Character character;
    auto bag = Piece<CChar_Equipment_Container>(100);
    bag->AddContent(Piece<CChar_Equipment_Base>(101, 3).get());
    character.AddEquipment(bag.get());
    character.AddEquipment(bag.get());
    // A plain item equal to a container neither takes the container in nor goes into it.
    character.AddEquipment(Piece<CChar_Equipment_Base>(100).get());
    character.AddEquipment(Piece<CChar_Equipment_Base>(100).get());
    ASSERT_EQ(character.GetEquipment()->GetSize(), 3);
    for (int i = 0; i < 2; ++i) {
        auto* container = At<CChar_Equipment_Container>(character.GetEquipment(), i);
        EXPECT_EQ(ClassOf(container), "CChar_Equipment_Container");
        EXPECT_EQ(container->GetQuantity(), 1);
        EXPECT_EQ(container->GetContentsCount(), 1) << "the contents are copied with it";
    }
    EXPECT_EQ(At<CChar_Equipment_Base>(character.GetEquipment(), 2)->GetQuantity(), 2);

    character.AddEquipment(Piece<CChar_Equipment_Armor>(300).get());
    EXPECT_EQ(ClassOf(character.GetEquipment()->GetAt(3)), "CChar_Equipment_Base");
}

// Each weapon kind keeps its class. The second melee weapon with identifier 2 merges, 1 + 2 = 3,
// at index 1. Armor and plain items return true from AddWeapon but add nothing.
TEST(PossessionLists, WeaponsAreFiledAsTheirKindAndOtherItemsNotAtAll) {
    CChar_Character character;
    character.AddWeapon(Piece<CChar_Equipment_StandardWeapon>(1).get());
    character.AddWeapon(Piece<CChar_Equipment_MeleeWeapon>(2).get());
    character.AddWeapon(Piece<CChar_Equipment_RangedWeapon>(3).get());
    character.AddWeapon(Piece<CChar_Equipment_MeleeRangedWeapon>(4).get());
    character.AddWeapon(Piece<CChar_Equipment_MeleeWeapon>(2, 2).get());
    ASSERT_EQ(character.GetWeapons()->GetSize(), 4);
    const char* const classes[] = {"CChar_Equipment_StandardWeapon", "CChar_Equipment_MeleeWeapon",
                                   "CChar_Equipment_RangedWeapon", "CChar_Equipment_MeleeRangedWeapon"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ClassOf(character.GetWeapons()->GetAt(i)), classes[i]);
    EXPECT_EQ(At<CChar_Equipment_Base>(character.GetWeapons(), 1)->GetQuantity(), 3);

    EXPECT_TRUE(character.AddWeapon(Piece<CChar_Equipment_Armor>(5).get()));
    EXPECT_TRUE(character.AddWeapon(Piece<CChar_Equipment_Base>(6).get()));
    EXPECT_EQ(character.GetWeapons()->GetSize(), 4);
}

// The same horse added twice gives two entries. The filed copy is a new object that keeps ST 30.
TEST(PossessionLists, TransportsAreAlwaysAppendedAsTheirKind) {
    CChar_Character character;
    CChar_Transportation_Animal horse;
    horse.SetName("Dapple");
    horse.SetST(30);
    CChar_Transportation cart;
    EXPECT_TRUE(character.AddTransportation(&horse));
    EXPECT_TRUE(character.AddTransportation(&horse));
    EXPECT_TRUE(character.AddTransportation(&cart));
    ASSERT_EQ(character.GetTransports()->GetSize(), 3);
    EXPECT_EQ(ClassOf(character.GetTransports()->GetAt(0)), "CChar_Transportation_Animal");
    EXPECT_EQ(ClassOf(character.GetTransports()->GetAt(1)), "CChar_Transportation_Animal");
    EXPECT_EQ(ClassOf(character.GetTransports()->GetAt(2)), "CChar_Transportation");
    auto* filed = At<CChar_Transportation_Animal>(character.GetTransports(), 0);
    EXPECT_NE(filed, &horse);
    EXPECT_EQ(filed->GetST(), 30);
}

TEST(PossessionLists, RemovingDeletesTheElementAndAnIndexOutsideChangesNothing) {
    CChar_Character character;
    character.AddArmor(Piece<CChar_Equipment_Armor>(1).get());
    character.AddEquipment(Piece<CChar_Equipment_Base>(2).get());
    character.AddWeapon(Piece<CChar_Equipment_MeleeWeapon>(3).get());
    CChar_Transportation cart;
    character.AddTransportation(&cart);
    // Each list holds one element, so -1 and 1 both lie outside it and remove nothing. Index 0
    // then empties all four lists.
    for (int index : {-1, 1}) {
        character.RemoveArmor(index);
        character.RemoveEquipment(index);
        character.RemoveWeapon(index);
        character.RemoveTransportation(index);
    }
    EXPECT_EQ(character.GetArmorCount(), 1);
    character.RemoveArmor(0);
    character.RemoveEquipment(0);
    character.RemoveWeapon(0);
    character.RemoveTransportation(0);
    EXPECT_EQ(character.GetArmorCount(), 0);
    EXPECT_EQ(character.GetEquipment()->GetSize(), 0);
    EXPECT_EQ(character.GetWeapons()->GetSize(), 0);
    EXPECT_EQ(character.GetTransports()->GetSize(), 0);
}

// Every add returns false for null and files nothing.
TEST(PossessionLists, NothingIsFiledForANullItem) {
    CChar_Character character;
    EXPECT_FALSE(character.AddArmor(nullptr));
    EXPECT_FALSE(character.AddEquipment(nullptr));
    EXPECT_FALSE(character.AddWeapon(nullptr));
    EXPECT_FALSE(character.AddTransportation(nullptr));
    EXPECT_EQ(character.GetArmorCount(), 0);
}

}  // namespace
