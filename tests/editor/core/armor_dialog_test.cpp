// The armor dialog from the main window: covers stored as hit locations, the shield with
// its total damage, the PD and DR numbers, the required fields, and stored covers and DR
// texts that an edit keeps.
#include <functional>

#include "editor/equipment_dialogs/armor_dialog.h"
#include "record_dialog_test.h"

using namespace kwztest;

namespace {

// Picks the cover in the drop-down and adds it to the covers list.
void AddCover(CRecordDialog& armor, const CString& name) {
    Pick(armor, IDC_ARMOR_COVER, name);
    armor.OnClicked(IDC_ADD_COVER);
}

// Fills every required field but the covers, so a test adds only the covers it needs.
void FillArmor(CRecordDialog& armor, const CString& name) {
    armor.SetText(IDC_DESCRIPTION, name);
    Pick(armor, IDC_CATEGORY, "Medieval");
    Pick(armor, IDC_LEGALITY, "5");
    Pick(armor, IDC_TECH_LEVEL, "3");
}

// Selects the cover and removes it.
void RemoveCover(CRecordDialog& armor, const CString& name) {
    Pick(armor, IDC_ARMOR_COVERS, name);
    armor.OnClicked(IDC_REMOVE_COVER);
}

}  // namespace

TEST_F(RecordDialogTest, ArmorCoversAreStoredAsTheirHitLocationsInTheListsOrder) {
    window.ChooseTable("ARMOR");
    user.Then([](CRecordDialog& armor) {
        EXPECT_EQ(armor.Controls().caption, "Add Armor Item");
        FillArmor(armor, "Leather Jacket");
        AddCover(armor, "Head");
        AddCover(armor, "Arms");
        // The list is sorted by name: "Head", added first, comes after "Arms".
        EXPECT_EQ(EntriesOf(armor, IDC_ARMOR_COVERS), (std::vector<CString>{"Arms", "Head"}));
        Arrow(armor, IDC_ARMOR_PD_ONES, SB_LINEUP, 2);
        Arrow(armor, IDC_ARMOR_DR_TENS, SB_LINEUP);
        Arrow(armor, IDC_ITEM_COST_TENS, SB_LINEUP, 5);
        // Five tenths clicks give 0.50, shown with two decimals, so the cost reads 50.50; 25
        // hundredths clicks give a weight of 0.25.
        Arrow(armor, IDC_ITEM_COST_TENTHS, SB_LINEUP, 5);
        Arrow(armor, IDC_ITEM_WEIGHT_HUNDREDTHS, SB_LINEUP, 25);
        EXPECT_EQ(TextOf(armor, IDC_ITEM_COST), "50.50");
        EXPECT_EQ(TextOf(armor, IDC_ITEM_WEIGHT), "0.25");
        armor.OnClicked(IDOK);
        EXPECT_TRUE(armor.Ended());
    });
    window.OnAdd();
    // Locations are written in the list's sorted order, not the order of adding: Arms is 6/8, then
    // Head is 3/4.
    EXPECT_EQ(Stored("Armor", 3, "Covers"), "6/8/3/4");
    EXPECT_EQ(Stored("Armor", 3, "PD"), "2");
    EXPECT_EQ(Stored("Armor", 3, "DR"), "10");
    EXPECT_EQ(Stored("Armor", 3, "Cost"), "50.50");
    EXPECT_EQ(Stored("Armor", 3, "Weight"), "0.25");
    EXPECT_EQ(Stored("Armor", 3, "Legality"), "5");
    EXPECT_EQ(Stored("Armor", 3, "Tech Level"), "3");
    EXPECT_EQ(Stored("Armor", 3, "Equip-Type Identifier"), "5");
    // The main window lists the record's covers by name, not by location.
    EXPECT_EQ(window.Controls().covers, (std::vector<CString>{"Arms", "Head"}));

    user.Then([](CRecordDialog& armor) {
        EXPECT_EQ(armor.Controls().caption, "Edit Armor");
        EXPECT_EQ(EntriesOf(armor, IDC_ARMOR_COVERS), (std::vector<CString>{"Arms", "Head"}));
        EXPECT_EQ(TextOf(armor, IDC_ARMOR_PD), "2");
        EXPECT_EQ(TextOf(armor, IDC_ARMOR_DR), "10");
        EXPECT_EQ(TextOf(armor, IDC_ITEM_COST), "50.50");
        EXPECT_EQ(Selected(armor, IDC_LEGALITY), "5");
        EXPECT_EQ(Selected(armor, IDC_TECH_LEVEL), "3");
        // Without a shield, the total-damage number is hidden.
        EXPECT_FALSE(Shown(armor, IDC_ARMOR_TOTAL_DAMAGE));
        AddCover(armor, "Legs");
        armor.OnClicked(IDOK);
    });
    window.OnEdit();
    // Legs sorts after Arms and Head, so its locations 12/13/14 are appended at the end.
    EXPECT_EQ(Stored("Armor", 3, "Covers"), "6/8/3/4/12/13/14");
}

// Stored locations are turned back into cover names. A name appears once however many of its
// locations are stored, or however often a location repeats, as in "5/3/5".
TEST_F(RecordDialogTest, StoredCoversLoadAsTheirNamesEachOnce) {
    const struct {
        const char* covers;
        std::vector<CString> names;
    } cases[] = {
        {"12/13/14", {"Legs"}},
        {"3/4/5", {"Face", "Head"}},
        {"5/3/5", {"Face", "Head"}},
    };
    for (const auto& stored : cases) {
        RecordDialogRequest request = AddRequest(RecordKind::Armor, 2);
        request.nMode = RecordMode::Edit;
        request.lCurrentNumber = 1;
        // The stored covers are handed straight to the dialog in the request, with no database
        // row.
        request.values = {{RecordField::Covers, stored.covers}};
        auto armor = Open<CAddArmorDlg>(request);
        EXPECT_EQ(EntriesOf(*armor, IDC_ARMOR_COVERS), stored.names) << stored.covers;
    }
}

TEST_F(RecordDialogTest, AShieldIsTheOnlyCoverAndKeepsItsTotalDamageInTheDR) {
    window.ChooseTable("ARMOR");
    user.Then([](CRecordDialog& armor) {
        FillArmor(armor, "Small Shield");
        EXPECT_FALSE(Shown(armor, IDC_ARMOR_TOTAL_DAMAGE_LABEL));
        AddCover(armor, "Shield");
        EXPECT_TRUE(Shown(armor, IDC_ARMOR_TOTAL_DAMAGE_LABEL));
        EXPECT_TRUE(Shown(armor, IDC_ARMOR_TOTAL_DAMAGE));
        Arrow(armor, IDC_ARMOR_DR_ONES, SB_LINEUP, 3);
        Arrow(armor, IDC_ARMOR_TOTAL_DAMAGE_TENS, SB_LINEUP, 2);
        armor.OnClicked(IDOK);
    });
    window.OnAdd();
    EXPECT_EQ(Stored("Armor", 3, "Covers"), "19");
    // The shield's DR is stored as "DR/total damage": 3 from three ones clicks and 20 from two
    // tens clicks.
    EXPECT_EQ(Stored("Armor", 3, "DR"), "3/20");

    user.Then([](CRecordDialog& armor) {
        EXPECT_EQ(EntriesOf(armor, IDC_ARMOR_COVERS), std::vector<CString>{"Shield"});
        EXPECT_EQ(TextOf(armor, IDC_ARMOR_DR), "3");
        EXPECT_EQ(TextOf(armor, IDC_ARMOR_TOTAL_DAMAGE), "20");
        EXPECT_TRUE(Shown(armor, IDC_ARMOR_TOTAL_DAMAGE));
        // Given up for a cover of the arms, the shield takes its total damage with it.
        RemoveCover(armor, "Shield");
        EXPECT_FALSE(Shown(armor, IDC_ARMOR_TOTAL_DAMAGE_LABEL));
        EXPECT_FALSE(Shown(armor, IDC_ARMOR_TOTAL_DAMAGE));
        AddCover(armor, "Arms");
        armor.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_EQ(Stored("Armor", 3, "Covers"), "6/8");
    // Without the shield, the DR is stored bare, with no "/" part.
    EXPECT_EQ(Stored("Armor", 3, "DR"), "3");
}

TEST_F(RecordDialogTest, AShieldJoinsNoOtherCoverInEitherOrder) {
    auto armor = Open<CAddArmorDlg>(AddRequest(RecordKind::Armor, 2));
    AddCover(*armor, "Shield");
    AddCover(*armor, "Head");
    // A shield already in the list refuses any other cover.
    EXPECT_EQ(boxes.Last().text, "Invalid Cover type entered!");
    AddCover(*armor, "Shield");
    EXPECT_EQ(boxes.Last().text, "Duplicate Cover type entered!");
    EXPECT_EQ(EntriesOf(*armor, IDC_ARMOR_COVERS), std::vector<CString>{"Shield"});

    RemoveCover(*armor, "Shield");
    AddCover(*armor, "Head");
    AddCover(*armor, "Shield");
    // A shield is refused when another cover is already in the list.
    EXPECT_EQ(boxes.Last().text, "Invalid Cover type entered!");
    AddCover(*armor, "Head");
    EXPECT_EQ(boxes.Last().text, "Duplicate Cover type entered!");
    EXPECT_EQ(EntriesOf(*armor, IDC_ARMOR_COVERS), std::vector<CString>{"Head"});
    EXPECT_FALSE(Shown(*armor, IDC_ARMOR_TOTAL_DAMAGE));
    // Two "invalid" and two "duplicate" messages, and nothing else.
    EXPECT_EQ(boxes.Count(), 4u);
}

// Each number stops at 0. At 0, one ones click down stays 0. After five up clicks, one tens click
// down gives 0, not -5. Then a tens click up, two ones up and one ones down give 10 + 2 - 1 = 11.
TEST_F(RecordDialogTest, PDAndDRNeverGoBelowZero) {
    auto armor = Open<CAddArmorDlg>(AddRequest(RecordKind::Armor, 2));
    const struct {
        int tens, ones, value;
    } numbers[] = {
        {IDC_ARMOR_PD_TENS, IDC_ARMOR_PD_ONES, IDC_ARMOR_PD},
        {IDC_ARMOR_DR_TENS, IDC_ARMOR_DR_ONES, IDC_ARMOR_DR},
        {IDC_ARMOR_TOTAL_DAMAGE_TENS, IDC_ARMOR_TOTAL_DAMAGE_ONES, IDC_ARMOR_TOTAL_DAMAGE},
    };
    for (const auto& number : numbers) {
        Arrow(*armor, number.ones, SB_LINEDOWN);
        EXPECT_EQ(TextOf(*armor, number.value), "0");
        Arrow(*armor, number.ones, SB_LINEUP, 5);
        Arrow(*armor, number.tens, SB_LINEDOWN);
        EXPECT_EQ(TextOf(*armor, number.value), "0");
        Arrow(*armor, number.tens, SB_LINEUP);
        Arrow(*armor, number.ones, SB_LINEUP, 2);
        Arrow(*armor, number.ones, SB_LINEDOWN);
        EXPECT_EQ(TextOf(*armor, number.value), "11");
    }
}

TEST_F(RecordDialogTest, TheArmorDialogAsksForItsRequiredFieldsInOrder) {
    auto armor = Open<CAddArmorDlg>(AddRequest(RecordKind::Armor, 2));
    // Each row pairs an action with the message and focus expected from the OK that follows it,
    // adding one required field per row; a legality of "0" counts as entered.
    ExpectAskedInOrder(*armor, {
        {[](CRecordDialog&) {}, "Please enter a Description!", IDC_DESCRIPTION},
        {[](CRecordDialog& d) { d.SetText(IDC_DESCRIPTION, "Gauntlets"); }, "Please enter a Category!", IDC_CATEGORY},
        {[](CRecordDialog& d) { Pick(d, IDC_CATEGORY, "All"); }, "Please enter at least on Cover type!",
         IDC_ARMOR_COVER},
        {[](CRecordDialog& d) { AddCover(d, "Hands"); }, "Please enter the Legality!", IDC_LEGALITY},
        {[](CRecordDialog& d) { Pick(d, IDC_LEGALITY, "0"); }, "Please enter the Tech-Level!", IDC_TECH_LEVEL},
    });
    Pick(*armor, IDC_TECH_LEVEL, "16");
    armor->OnClicked(IDOK);
    EXPECT_TRUE(armor->Ended());
    // Hands is stored as its single location, 7.
    EXPECT_EQ(Stored("Armor", 3, "Covers"), "7");
    EXPECT_EQ(Stored("Armor", 3, "Tech Level"), "16");
}

// A location no cover name stands for (1, 2, 17, 18), and an empty covers text, are no
// cover the list can show: they survive an edit as they are, and nothing ever writes the
// conversion's "Bad Entry" in their place.
TEST_F(RecordDialogTest, StoredCoversWithoutANameSurviveAnEdit) {
    // The "Feet" column expects the Feet locations first, as the list sorts them, then each listed
    // name's locations, then any unnamed locations in their stored order. So "1/3/4/18" becomes
    // "15/16/3/4/1/18". A null value skips the add, because a shield takes no other cover.
    const struct {
        const char* stored;
        std::vector<CString> listed;
        const char* afterAddingFeet;
    } cases[] = {
        {"", {}, "15/16"},
        {"17", {}, "15/16/17"},
        {"1/3/4/18", {"Head"}, "15/16/3/4/1/18"},
        {"2/19", {"Shield"}, nullptr},
    };
    for (const auto& covers : cases) {
        SCOPED_TRACE(covers.stored);
        ExecuteOn(s_suite.Path(), "UPDATE [Armor] SET [Covers] = '" + std::string(covers.stored) +
                                  "', [DR] = '4' WHERE [Identifier] = 2;");
        window.ChooseTable("ARMOR");
        window.OnNext();
        user.Then([&](CRecordDialog& armor) {
            EXPECT_EQ(EntriesOf(armor, IDC_ARMOR_COVERS), covers.listed);
            armor.OnClicked(IDOK);
            EXPECT_TRUE(armor.Ended());
        });
        window.OnEdit();
        // An unchanged edit writes the stored text back exactly, even when the list showed
        // nothing, as for "" and "17".
        EXPECT_EQ(Stored("Armor", 2, "Covers"), covers.stored);
        if (!covers.afterAddingFeet) continue;
        user.Then([](CRecordDialog& armor) {
            AddCover(armor, "Feet");
            armor.OnClicked(IDOK);
        });
        window.OnEdit();
        EXPECT_EQ(Stored("Armor", 2, "Covers"), covers.afterAddingFeet);
    }
    // No case raised a message, though some stored covers had no name.
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(RecordDialogTest, CoversEmptiedByTheUserAreAskedForAgain) {
    window.ChooseTable("ARMOR");
    window.OnNext();  // the boots, covering the feet
    user.Then([](CRecordDialog& armor) {
        RemoveCover(armor, "Feet");
        armor.OnClicked(IDOK);
        // With the list emptied, OK is refused, so the record keeps its stored covers.
        EXPECT_FALSE(armor.Ended());
    });
    window.OnEdit();
    EXPECT_EQ(boxes.Last().text, "Please enter at least on Cover type!");
    EXPECT_EQ(Stored("Armor", 2, "Covers"), "15/16");
}

// The DR is read up to the first "/" whatever the covers: "3/20" is DR 3, never 320.
TEST_F(RecordDialogTest, AStoredDRIsReadUpToItsFirstSlash) {
    // The total damage shows only under a shield cover. On writing, a non-shield cover drops the
    // "/20", and a shield always writes "DR/total", turning a stored "5" into "5/0".
    const struct {
        const char* covers;
        const char* dr;
        const char* shownDR;
        const char* shownTotal;
        const char* written;
    } cases[] = {
        {"15/16", "3/20", "3", "0", "3"},
        {"19", "3/20", "3", "20", "3/20"},
        {"19", "5", "5", "0", "5/0"},
        {"15/16", "7", "7", "0", "7"},
    };
    for (const auto& armorDR : cases) {
        SCOPED_TRACE(std::string(armorDR.covers) + " " + armorDR.dr);
        ExecuteOn(s_suite.Path(), "UPDATE [Armor] SET [Covers] = '" + std::string(armorDR.covers) + "', [DR] = '" +
                                  armorDR.dr + "' WHERE [Identifier] = 2;");
        window.ChooseTable("ARMOR");
        window.OnNext();
        user.Then([&](CRecordDialog& armor) {
            EXPECT_EQ(TextOf(armor, IDC_ARMOR_DR), armorDR.shownDR);
            EXPECT_EQ(TextOf(armor, IDC_ARMOR_TOTAL_DAMAGE), armorDR.shownTotal);
            armor.OnClicked(IDOK);
        });
        window.OnEdit();
        EXPECT_EQ(Stored("Armor", 2, "DR"), armorDR.written);
    }
}
