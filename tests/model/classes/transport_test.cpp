// The transport: cargo lists that merge equal items, notes, the load texts, the carried
// weight, the picture from the picture folder, copies and both stored versions.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <tuple>
#include <vector>

#include "archive_helpers.h"
#include "bitmap_bytes.h"
#include "model/armor.h"
#include "model/character.h"
#include "model/character_file.h"
#include "model/container.h"
#include "model/note.h"
#include "model/transport.h"
#include "model/weapons.h"
#include "platform/collections.h"
#include "platform/winapp.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace {

using modeltest::ContractSlot;

// A vest of ID 100 and source BOOK_5; two vests differ only in the quantity given here unless a
// test changes more.
CChar_Equipment_Armor Vest(LONG quantity) {
    CChar_Equipment_Armor vest;
    vest.SetID(100);
    vest.SetSource(BOOK_5);
    vest.SetQuantity(quantity);
    return vest;
}

// Two equal vests of 2 and 3 become one element of quantity 5, held as the transport's own copy. A
// different quality makes a second element.
TEST(TransportCargo, SameArmorMergesIntoOneElement) {
    CChar_Transportation cart;
    const CChar_Equipment_Armor a = Vest(2), b = Vest(3);
    EXPECT_TRUE(cart.AddArmor(&a));
    EXPECT_TRUE(cart.AddArmor(&b));
    ASSERT_EQ(cart.GetArmorCount(), 1);
    EXPECT_EQ(cart.GetArmorAt(0)->GetQuantity(), 5);
    EXPECT_EQ(a.GetQuantity(), 2);  // the caller's object is untouched
    EXPECT_NE(cart.GetArmorAt(0), &a);

    CChar_Equipment_Armor finer = Vest(1);
    finer.SetQuality(2);
    cart.AddArmor(&finer);
    EXPECT_EQ(cart.GetArmorCount(), 2);
}

// The worn flag is not part of the match, so the second add raises the quantity to 2 instead of
// filing another piece.
TEST(TransportCargo, BardingMergesLikeArmor) {
    CChar_Transportation cart;
    CChar_Equipment_Barding barding;
    barding.SetID(100);
    barding.SetQuantity(1);
    cart.AddBarding(&barding);
    barding.SetWorn(true);  // the worn flag does not make another piece
    cart.AddBarding(&barding);
    ASSERT_EQ(cart.GetBardingCount(), 1);
    EXPECT_EQ(cart.GetBardingAt(0)->GetQuantity(), 2);
    EXPECT_EQ(cart.GetBardingAt(0)->GetObjectType(), "BD");
}

// The rope added twice merges into quantity 2. Each container stays its own element of quantity 1,
// which gives three elements in all.
TEST(TransportCargo, PlainItemsMergeContainersNever) {
    CChar_Transportation cart;
    CChar_Equipment_Base rope;
    rope.SetID(1);
    rope.SetQuantity(1);
    cart.AddEquipment(&rope);
    cart.AddEquipment(&rope);
    CChar_Equipment_Container chest;
    chest.SetID(2);
    chest.SetQuantity(1);
    cart.AddEquipment(&chest);
    cart.AddEquipment(&chest);
    ASSERT_EQ(cart.GetEquipmentCount(), 3);
    EXPECT_EQ(cart.GetEquipmentAt(0)->GetQuantity(), 2);
    EXPECT_EQ(cart.GetEquipmentAt(1)->GetObjectType(), "CON");
    EXPECT_EQ(cart.GetEquipmentAt(2)->GetObjectType(), "CON");
    EXPECT_EQ(cart.GetEquipmentAt(1)->GetQuantity(), 1);
}

// The first two adds merge into quantity 2. A different quality and a different puissance bonus
// each make a new element, three in all, and the copies keep the melee-ranged type.
TEST(TransportCargo, WeaponsKeepTheirKindAndMergeOnlyWhenTheSame) {
    CChar_Transportation cart;
    CChar_Equipment_MeleeRangedWeapon spear;
    spear.SetID(100);
    spear.SetQuantity(1);
    cart.AddWeapon(&spear);
    cart.AddWeapon(&spear);
    spear.SetQuality(3);
    cart.AddWeapon(&spear);
    spear.SetQuality(0);
    spear.SetPuissanceBonus(1);
    cart.AddWeapon(&spear);
    ASSERT_EQ(cart.GetWeaponCount(), 3);
    EXPECT_EQ(cart.GetWeaponAt(0)->GetObjectType(), "MRW");
    EXPECT_EQ(cart.GetWeaponAt(0)->GetQuantity(), 2);
    EXPECT_EQ(cart.GetWeaponAt(1)->GetQuantity(), 1);
}

// The weapons list refuses armor and plain equipment, every adder refuses null, and a standard
// weapon is accepted.
TEST(TransportCargo, OnlyWeaponsReachTheWeaponsList) {
    CChar_Transportation cart;
    CChar_Equipment_Armor vest;
    CChar_Equipment_Base rope;
    EXPECT_FALSE(cart.AddWeapon(&vest));
    EXPECT_FALSE(cart.AddWeapon(&rope));
    EXPECT_FALSE(cart.AddWeapon(nullptr));
    EXPECT_FALSE(cart.AddArmor(nullptr));
    EXPECT_FALSE(cart.AddEquipment(nullptr));
    EXPECT_FALSE(cart.AddNote(nullptr));
    EXPECT_EQ(cart.GetWeaponCount(), 0);
    CChar_Equipment_StandardWeapon torch;
    EXPECT_TRUE(cart.AddWeapon(&torch));
    EXPECT_EQ(cart.GetWeaponCount(), 1);
}

// The same note added twice gives two notes, since notes never merge; both removers take out and
// delete the element at the index.
TEST(TransportCargo, NotesAreAlwaysAppendedAndRemoveDeletes) {
    CChar_Transportation cart;
    CChar_Note note;
    note.SetText("Left wheel squeaks");
    cart.AddNote(&note);
    cart.AddNote(&note);
    ASSERT_EQ(cart.GetNoteCount(), 2);
    EXPECT_EQ(cart.GetNoteAt(1)->GetText(), "Left wheel squeaks");
    cart.RemoveNote(0);
    EXPECT_EQ(cart.GetNoteCount(), 1);
    const CChar_Equipment_Armor vest = Vest(1);
    cart.AddArmor(&vest);
    cart.RemoveArmor(0);
    EXPECT_EQ(cart.GetArmorCount(), 0);
}

// With no name set, the display name is the kind name; once a name is set, it is used instead. The
// plain transport's load numbers and multipliers are all 0.
TEST(Transport, DisplayNameAndLoadTexts) {
    CChar_Transportation cart;
    EXPECT_EQ(cart.GetObjectType(), "TB");
    cart.SetKindName("Farmer's Cart");
    EXPECT_EQ(cart.GetDisplayName(), "Farmer's Cart");
    cart.SetName("Old Bessie's cart");
    EXPECT_EQ(cart.GetDisplayName(), "Old Bessie's cart");
    EXPECT_EQ(cart.GetNoneLoadText(), "None (0) = 0 X ST");
    EXPECT_EQ(cart.GetLightLoadText(), "Light (0) = 0 X ST");
    EXPECT_EQ(cart.GetMediumLoadText(), "Medium (0) = 0 X ST");
    EXPECT_EQ(cart.GetHeavyLoadText(), "Heavy (0) = 0 X ST");
    EXPECT_EQ(cart.GetExtraHeavyLoadText(), "X-hvy (0) = 0 X ST");
}

// The load texts come through the number and multiplier slots.
class TenTimes : public CChar_Transportation {
public:
    // Only the heavy multiplier and number are overridden, so the light text below still shows 0.
    LONG GetHeavyLoadMultiplier() const override { return 10; }
    LONG GetHeavyLoadNumber() const override { return 3; }
};

// The texts are built from the virtual number and multiplier, so the override shows in the heavy
// text.
TEST(Transport, LoadTextsFollowTheOverriddenNumbers) {
    TenTimes cart;
    EXPECT_EQ(cart.GetHeavyLoadText(), "Heavy (3) = 10 X ST");
    EXPECT_EQ(cart.GetLightLoadText(), "Light (0) = 0 X ST");
}

// An empty transport carries 0. Then the vest at 20 with a reduction of 0.5 weighs 10 each, the
// chest and its contents add 10 + 12, and the axe adds 4. Barding is left out, so the total is 46.
TEST(Transport, CarriedWeightCountsArmorEquipmentContainersAndWeapons) {
    CChar_Transportation cart;
    cart.RecalculateCarriedWeight();
    EXPECT_EQ(cart.GetCarriedWeight(), 0.0);

    CChar_Equipment_Armor vest = Vest(2);
    vest.SetWeight(20.0);
    vest.SetWeightReduction(0.5);
    vest.SetCarriedCount(2);
    cart.AddArmor(&vest);  // 2 x 10
    CChar_Equipment_Container chest;
    chest.SetWeight(5.0);
    chest.SetCarriedCount(2);
    chest.SetQuantity(2);
    CChar_Equipment_Base ingot;
    ingot.SetWeight(3.0);
    ingot.SetQuantity(4);
    chest.AddContent(&ingot);
    cart.AddEquipment(&chest);  // 2 x 5, and its contents 4 x 3
    CChar_Equipment_MeleeWeapon axe;
    axe.SetWeight(4.0);
    axe.SetCarriedCount(1);
    cart.AddWeapon(&axe);  // 1 x 4
    CChar_Equipment_Barding barding;
    barding.SetWeight(100.0);
    barding.SetCarriedCount(1);
    cart.AddBarding(&barding);  // not counted
    cart.RecalculateCarriedWeight();
    EXPECT_DOUBLE_EQ(cart.GetCarriedWeight(), 20.0 + 10.0 + 12.0 + 4.0);
}

// A transport whose lists a test can fill directly, as a file may hold them.
class OpenTransport : public CChar_Transportation {
public:
    // These expose the protected lists so a test can add items without the merging adders, as a
    // loaded file may hold them.
    CObArray* Armor() { return m_pArmor; }
    CObArray* Weapons() { return m_pWeapons; }
    CObArray* Equipment() { return m_pEquipment; }
};

// The two equal vests stand apart in the source, one of quantity 1 and one of quantity 2. The copy
// files them through merging, so it holds one vest of quantity 3, and it gets its own note object.
TEST(TransportCopy, CopyMergesEqualItemsThatStoodApart) {
    OpenTransport cart;
    cart.SetName("Wagon");
    cart.SetMove(4);
    cart.SetNumber5(9);
    cart.SetValue2(2.5);
    cart.Armor()->Add(new CChar_Equipment_Armor(Vest(1)));
    cart.Armor()->Add(new CChar_Equipment_Armor(Vest(2)));
    CChar_Note note;
    cart.AddNote(&note);

    CChar_Transportation copy(cart);
    EXPECT_EQ(copy.GetName(), "Wagon");
    EXPECT_EQ(copy.GetMove(), 4);
    EXPECT_EQ(copy.GetNumber5(), 9);
    EXPECT_EQ(copy.GetValue2(), 2.5);
    ASSERT_EQ(copy.GetArmorCount(), 1);
    EXPECT_EQ(copy.GetArmorAt(0)->GetQuantity(), 3);
    EXPECT_EQ(copy.GetNoteCount(), 1);
    EXPECT_NE(copy.GetNoteAt(0), cart.GetNoteAt(0));
}

// Sets every stored field and puts one item in each list, including a worn barding piece and a
// container with content, then returns the same transport.
CChar_Transportation& Fill(CChar_Transportation& cart) {
    cart.SetText1("t1");
    cart.SetKindName("Riding Horse");
    cart.SetValue1(1.25);
    cart.SetText2("t2");
    cart.SetText3("t3");
    cart.SetValue2(-3.5);
    cart.SetNumber1(1);
    cart.SetMove(16);
    cart.SetNumber2(2);
    cart.SetNumber3(3);
    cart.SetNumber4(4);
    cart.SetNumber5(5);
    cart.SetCarriedWeight(12.5);
    cart.SetName("Storm");
    const CChar_Equipment_Armor vest = Vest(1);
    cart.AddArmor(&vest);
    CChar_Equipment_Barding barding;
    barding.SetID(100);
    barding.SetWorn(true);
    cart.AddBarding(&barding);
    CChar_Equipment_Container bags;
    CChar_Equipment_Base lantern;
    lantern.SetID(101);
    bags.AddContent(&lantern);
    cart.AddEquipment(&bags);
    CChar_Equipment_RangedWeapon bow;
    bow.SetID(2);
    cart.AddWeapon(&bow);
    CChar_Note note;
    note.SetText("Shy of dogs");
    cart.AddNote(&note);
    return cart;
}

// A round trip keeps each field and list, the worn flag of the barding piece and the kinds of the
// items. The loaded transport reports version 2 and version text "1.0".
TEST(TransportStore, RoundTripKeepsEveryFieldAndList) {
    CChar_Transportation cart;
    Fill(cart);
    auto loaded = modeltest::RoundTrip(cart);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetObjectType(), "TB");
    EXPECT_EQ(loaded->GetText1(), "t1");
    EXPECT_EQ(loaded->GetKindName(), "Riding Horse");
    EXPECT_EQ(loaded->GetValue1(), 1.25);
    EXPECT_EQ(loaded->GetText3(), "t3");
    EXPECT_EQ(loaded->GetValue2(), -3.5);
    EXPECT_EQ(loaded->GetNumber1(), 1);
    EXPECT_EQ(loaded->GetMove(), 16);
    EXPECT_EQ(loaded->GetNumber3(), 3);
    EXPECT_EQ(loaded->GetNumber4(), 4);
    EXPECT_EQ(loaded->GetNumber5(), 5);
    EXPECT_EQ(loaded->GetCarriedWeight(), 12.5);
    EXPECT_EQ(loaded->GetName(), "Storm");
    ASSERT_EQ(loaded->GetArmorCount(), 1);
    ASSERT_EQ(loaded->GetBardingCount(), 1);
    EXPECT_TRUE(loaded->GetBardingAt(0)->IsWorn());
    ASSERT_EQ(loaded->GetEquipmentCount(), 1);
    EXPECT_EQ(loaded->GetEquipmentAt(0)->GetObjectType(), "CON");
    ASSERT_EQ(loaded->GetWeaponCount(), 1);
    EXPECT_EQ(loaded->GetWeaponAt(0)->GetObjectType(), "RW");
    ASSERT_EQ(loaded->GetNoteCount(), 1);
    EXPECT_EQ(loaded->GetNoteAt(0)->GetText(), "Shy of dogs");
    EXPECT_EQ(loaded->GetVersion(), 2);
    EXPECT_EQ(loaded->GetVersionText(), "1.0");
}

// A version 1 record holds four lists and the name, with no barding list and no numbers 4 and 5.
// The loaded transport has no barding, both numbers at 0 and version 2, and it stores and loads
// again.
TEST(TransportStore, VersionOneHasNoBardingAndNoNumbersFourAndFive) {
    const auto record = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Transportation), [](CArchive& ar) {
        // Four separate empty lists: each written as an object of its own.
        const CObArray lists[4];
        ar << 1 << CString("t1") << CString("Mule") << CString() << 0.0 << CString() << CString() << 0.0 << LONG(7)
           << LONG(5) << LONG(0) << LONG(0) << 0.0;
        for (const CObArray& list : lists) ar.WriteObject(&list);
        ar << CString("Jenny");
    });
    auto mule = modeltest::Load<CChar_Transportation>(record);
    ASSERT_TRUE(mule);
    EXPECT_EQ(mule->GetNumber1(), 7);
    EXPECT_EQ(mule->GetMove(), 5);
    EXPECT_EQ(mule->GetName(), "Jenny");
    EXPECT_EQ(mule->GetDisplayName(), "Jenny");
    EXPECT_EQ(mule->GetBardingCount(), 0);
    EXPECT_EQ(mule->GetNumber4(), 0);
    EXPECT_EQ(mule->GetNumber5(), 0);
    EXPECT_EQ(mule->GetVersion(), 2);
    auto again = modeltest::RoundTrip(*mule);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetName(), "Jenny");
}

// A load rejects with CArchiveException a record where one object stands in two lists, and one
// that holds armor in the weapons list.
TEST(TransportStore, ListsMayNotShareItemsOrHoldOtherKinds) {
    OpenTransport sharing;
    auto* vest = new CChar_Equipment_Armor(Vest(1));
    sharing.Armor()->Add(vest);
    sharing.Equipment()->Add(vest);  // the same piece in two lists
    const modeltest::Bytes shared = modeltest::Store(&sharing);
    // RemoveAll drops the second pointer without deleting it, so the vest is left in one list only
    // when the transport is destroyed.
    sharing.Equipment()->RemoveAll();
    EXPECT_THROW(modeltest::Load<CChar_Transportation>(shared), CArchiveException);

    OpenTransport mixed;
    mixed.Weapons()->Add(new CChar_Equipment_Armor(Vest(1)));  // armor in the weapons list
    const modeltest::Bytes wrong = modeltest::Store(&mixed);
    EXPECT_THROW(modeltest::Load<CChar_Transportation>(wrong), CArchiveException);
}

// The virtual members must keep these slot numbers: a virtual added or moved ahead of them shifts
// the slots and fails this test.
TEST(TransportContract, VirtualSlotsInContractOrder) {
    EXPECT_EQ(ContractSlot(&CChar_Transportation::GetObjectType), 5);
    EXPECT_EQ(ContractSlot(&CChar_Transportation::GetNoneLoadMultiplier), 6);
    EXPECT_EQ(ContractSlot(&CChar_Transportation::GetExtraHeavyLoadMultiplier), 10);
    EXPECT_EQ(ContractSlot(&CChar_Transportation::GetNoneLoadNumber), 11);
    EXPECT_EQ(ContractSlot(&CChar_Transportation::GetExtraHeavyLoadNumber), 15);
    EXPECT_EQ(ContractSlot(&CChar_Transportation::GetNoneLoadText), 16);
    EXPECT_EQ(ContractSlot(&CChar_Transportation::GetExtraHeavyLoadText), 20);
    EXPECT_EQ(ContractSlot(&CChar_Transportation::RecalculateDamage), 21);
    EXPECT_EQ(ContractSlot(&CChar_Transportation::RecalculateLocationArmor), 22);
}

// The picture folder of the profile, with one picture in it.
class TransportPicture : public testing::Test {
protected:
    // Points the profile at a file in the temporary folder, sets that folder as the picture
    // folder, and writes a 3 by 2 bitmap named horse.bmp there.
    void SetUp() override {
        m_previousProfile = AfxGetApp()->GetProfilePath();
        AfxGetApp()->SetProfilePath(m_dir.File("profile.ini").c_str());
        AfxGetApp()->WriteProfileString("FILE LOCATIONS", "PICTUREFILE", m_dir.Path().c_str());
        const bmptest::Bytes picture = bmptest::Bmp(bmptest::Rgb24(3, 2));
        std::ofstream(m_dir.File("horse.bmp"), std::ios::binary)
            .write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
    }
    // Restores the profile path so later tests read the original profile.
    void TearDown() override { AfxGetApp()->SetProfilePath(m_previousProfile); }

    kwztest::TempDir m_dir;
    CString m_previousProfile;
};

// An empty picture file name loads nothing and shows no box.
TEST_F(TransportPicture, NoPictureFileMeansNoPictureAndNoMessage) {
    kwztest::MessageRecorder boxes;
    CChar_Transportation cart;
    EXPECT_FALSE(cart.IsPictureLoaded());
    EXPECT_FALSE(cart.LoadPicture());
    EXPECT_EQ(boxes.Count(), 0u);
}

// Only the last part of a stored name is looked up in the picture folder. Both the relative and
// the drive path reach horse.bmp, while ".." leaves no file name, so loading fails, unloads the
// picture and shows one box.
TEST_F(TransportPicture, PictureIsReadFromThePictureFolderOnly) {
    kwztest::MessageRecorder boxes;
    CChar_Transportation horse;
    horse.SetPictureFile("horse.bmp");
    EXPECT_TRUE(horse.LoadPicture());
    EXPECT_EQ(horse.GetPicture().GetSize(), CSize(3, 2));

    // A name from a file that tries to leave the folder keeps only its last component.
    horse.SetPictureFile("../../elsewhere/horse.bmp");
    EXPECT_TRUE(horse.LoadPicture());
    horse.SetPictureFile("C:\\Pictures\\horse.bmp");
    EXPECT_TRUE(horse.LoadPicture());
    EXPECT_EQ(boxes.Count(), 0u);

    horse.SetPictureFile("..");
    EXPECT_FALSE(horse.LoadPicture());
    EXPECT_FALSE(horse.IsPictureLoaded());
    ASSERT_EQ(boxes.Count(), 1u);
    // 20 is the length of "Cannot open bitmap: ", so only the prefix of the message is compared.
    EXPECT_EQ(boxes[0].text.Left(20), "Cannot open bitmap: ");

    // The copy and a loaded transport load the picture afresh.
    horse.SetPictureFile("horse.bmp");
    // The copy constructor and a load both load the picture afresh rather than relying on the
    // source's picture.
    CChar_Transportation copy(horse);
    EXPECT_TRUE(copy.IsPictureLoaded());
    auto loaded = modeltest::RoundTrip(horse);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsPictureLoaded());
}

// A missing file gives false and one box whose text ends with the full path in the picture folder,
// with the exclamation icon picked out through MB_ICONMASK.
TEST_F(TransportPicture, MissingPictureShowsItsMessageAndLeavesNoPicture) {
    kwztest::MessageRecorder boxes;
    CChar_Transportation cart;
    cart.SetPictureFile("cart.bmp");
    EXPECT_FALSE(cart.LoadPicture());
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot open bitmap: " + CString(m_dir.File("cart.bmp").c_str()));
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

// Hundreds of transports of one file naming the same two pictures, one of them missing:
// the load reads each picture once, shares it among the transports, and tells of the
// missing one once.
TEST_F(TransportPicture, ALoadReadsEachPictureOnceForEveryTransportNamingIt) {
    // Even indices name the missing cart.bmp and odd indices name horse.bmp, 150 transports each.
    CChar_Character stored;
    for (int i = 0; i < 300; ++i) {
        auto* transport = new CChar_Transportation;
        transport->SetPictureFile(i % 2 ? "horse.bmp" : "cart.bmp");
        stored.GetTransports()->Add(transport);
    }
    const std::vector<BYTE> file = StoreCharacterToBytes(stored);

    kwztest::MessageRecorder boxes;
    // The file is loaded twice. Each load reports the missing picture once more, so after load n
    // the box count is n.
    for (int load = 1; load <= 2; ++load) {
        std::unique_ptr<CChar_Character> loaded(LoadCharacterFromBytes(file.data(), file.size()));
        ASSERT_TRUE(loaded);
        const CObArray& transports = *loaded->GetTransports();
        ASSERT_EQ(transports.GetSize(), 300);
        // Index 1 is the first transport naming horse.bmp; every other horse transport must hold a
        // picture with the same header.
        const auto* horse = static_cast<const CChar_Transportation*>(transports.GetAt(1));
        ASSERT_TRUE(horse->IsPictureLoaded());
        for (int i = 0; i < transports.GetSize(); ++i) {
            const auto* transport = static_cast<const CChar_Transportation*>(transports.GetAt(i));
            EXPECT_EQ(transport->IsPictureLoaded(), i % 2 == 1) << i;
            if (i % 2) {
                EXPECT_EQ(transport->GetPicture().GetHeader(), horse->GetPicture().GetHeader()) << i;
            }
        }
        ASSERT_EQ(boxes.Count(), static_cast<size_t>(load)) << "one message for the missing picture in each load";
        EXPECT_EQ(boxes[load - 1].text, "Cannot open bitmap: " + CString(m_dir.File("cart.bmp").c_str()));
    }
}

// Two loaded transports name the same picture. Writing a pixel through the first leaves the
// second's pixel as it was, while the first reads back its own value.
TEST_F(TransportPicture, TransportsSharingAPictureDrawTheirOwnPixels) {
    CChar_Character stored;
    for (int i = 0; i < 2; ++i) {
        auto* transport = new CChar_Transportation;
        transport->SetPictureFile("horse.bmp");
        stored.GetTransports()->Add(transport);
    }
    const std::vector<BYTE> file = StoreCharacterToBytes(stored);
    std::unique_ptr<CChar_Character> loaded(LoadCharacterFromBytes(file.data(), file.size()));
    ASSERT_TRUE(loaded);
    auto* first = static_cast<CChar_Transportation*>(loaded->GetTransports()->GetAt(0));
    auto* second = static_cast<CChar_Transportation*>(loaded->GetTransports()->GetAt(1));
    RGBQUAD before{};
    second->GetPicture().GetPixel(0, 0, &before);
    // RGBQUAD lists blue, green, red and reserved in that order, so {1, 2, 3, 0} sets red to 3,
    // which the last check reads back.
    first->GetPicture().SetPixel(0, 0, RGBQUAD{1, 2, 3, 0});
    RGBQUAD after{};
    second->GetPicture().GetPixel(0, 0, &after);
    EXPECT_EQ(std::tie(after.rgbRed, after.rgbGreen, after.rgbBlue),
              std::tie(before.rgbRed, before.rgbGreen, before.rgbBlue));
    first->GetPicture().GetPixel(0, 0, &after);
    EXPECT_EQ(after.rgbRed, 3);
}

}  // namespace
