// The race dialog from the main window: adding and editing, the cost spinner, the KIT
// file, the required fields, and what the write sequence promises, shown on races.
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "editor/race_dialog.h"
#include "record_dialog_test.h"
#include "support/ordinary_user.h"

using namespace kwztest;

namespace {

const int kRaceTexts[] = {IDC_RACE_NAME, IDC_RACE_STEREOTYPE, IDC_PAGE, IDC_RACE_KIT_FILE, IDC_TEXT_DESCRIPTION};

// Fills a race as a user does: a name, a category and a KIT file, nothing else.
void FillRace(CRecordDialog& race, const CString& name) {
    race.SetText(IDC_RACE_NAME, name);
    Pick(race, IDC_CATEGORY, "Special");
    race.SetText(IDC_RACE_KIT_FILE, "gnome.kit");
}

}  // namespace

TEST_F(RecordDialogTest, AddingARaceToAnEmptyTableWritesIdentifierOneAndShowsIt) {
    ExecuteOn(s_suite.Path(), "DELETE FROM [Races];");
    window.ChooseTable("RACE");
    user.Then([](CRecordDialog& race) {
        EXPECT_EQ(race.Controls().caption, "Add Race");
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "0");
        FillRace(race, "Gnome");
        Arrow(race, IDC_RACE_COST_TENS, SB_LINEUP, 2);
        Arrow(race, IDC_RACE_COST_ONES, SB_LINEUP, 5);
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "25");
        race.SetText(IDC_RACE_STEREOTYPE, "Tinkers");
        race.SetText(IDC_PAGE, "R40");
        race.SetText(IDC_TEXT_DESCRIPTION, "Small and clever.");
        race.OnClicked(IDOK);
        EXPECT_TRUE(race.Ended());
    });
    window.OnAdd();
    EXPECT_EQ(user.requests.at(0).lRecordCount, 0);
    EXPECT_EQ(Stored("Races", 1, "ID"), "Gnome");
    EXPECT_EQ(Stored("Races", 1, "Category Identifier"), "5");
    EXPECT_EQ(Stored("Races", 1, "Cost"), "25");
    EXPECT_EQ(Stored("Races", 1, "Stereotype"), "Tinkers");
    EXPECT_EQ(Stored("Races", 1, "KIT Filename"), "gnome.kit");
    EXPECT_EQ(Stored("Races", 1, "Description"), "Small and clever.");
    EXPECT_EQ(window.CurrentRecord(), 1);
    EXPECT_EQ(window.TotalRecords(), 1);
    EXPECT_EQ(window.Value(1), "Gnome");
    EXPECT_EQ(window.Value(7), "Available");
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(RecordDialogTest, EditingARaceShowsItAndRewritesItsRow) {
    window.ChooseTable("RACE");
    window.OnNext();  // the dwarf, record 2
    user.Then([](CRecordDialog& race) {
        EXPECT_EQ(race.Controls().caption, "Edit Race");
        EXPECT_EQ(TextOf(race, IDC_RACE_NAME), "Dwarf");
        EXPECT_EQ(Selected(race, IDC_CATEGORY), "Special");
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "25");
        EXPECT_EQ(TextOf(race, IDC_RACE_STEREOTYPE), "Stout");
        EXPECT_EQ(TextOf(race, IDC_PAGE), "R20");
        EXPECT_EQ(TextOf(race, IDC_RACE_KIT_FILE), "dwarf.kit");
        EXPECT_EQ(TextOf(race, IDC_TEXT_DESCRIPTION), "");
        Arrow(race, IDC_RACE_COST_ONES, SB_LINEUP, 3);
        race.SetText(IDC_RACE_STEREOTYPE, "Stout and stubborn");
        race.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_EQ(Stored("Races", 2, "Cost"), "28");
    EXPECT_EQ(Stored("Races", 2, "Stereotype"), "Stout and stubborn");
    EXPECT_EQ(Stored("Races", 1, "ID"), "Elf");
    EXPECT_EQ(RowCount("Races"), 3);
    EXPECT_EQ(window.CurrentRecord(), 2);
    EXPECT_EQ(window.Value(3), "28");
    EXPECT_EQ(window.Value(4), "Stout and stubborn");
}

TEST_F(RecordDialogTest, CancelWritesNothingAndLeavesTheWindowAsItWas) {
    window.ChooseTable("RACE");
    user.Then([](CRecordDialog& race) {
        race.SetText(IDC_RACE_NAME, "Changed");
        Arrow(race, IDC_RACE_COST_TENS, SB_LINEUP);
        race.OnClicked(IDCANCEL);
    });
    window.OnEdit();
    EXPECT_EQ(user.last->Result().nResult, IDCANCEL);
    EXPECT_EQ(Stored("Races", 1, "ID"), "Elf");
    EXPECT_EQ(Stored("Races", 1, "Cost"), "40");
    EXPECT_EQ(window.Value(1), "Elf");
    EXPECT_EQ(window.TotalRecords(), 3);
}

TEST_F(RecordDialogTest, TheRaceCostGoesBelowZeroAndKeepsAStoredFraction) {
    window.ChooseTable("RACE");
    user.Then([](CRecordDialog& race) {
        FillRace(race, "Goblin");
        Arrow(race, IDC_RACE_COST_TENS, SB_LINEDOWN, 2);
        Arrow(race, IDC_RACE_COST_ONES, SB_LINEDOWN);
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "-21");
        race.OnClicked(IDOK);
    });
    window.OnAdd();
    EXPECT_EQ(Stored("Races", 4, "Cost"), "-21");

    ExecuteOn(s_suite.Path(), "UPDATE [Races] SET [Cost] = '7.5' WHERE [Identifier] = 4;");
    window.ChooseTable("RACE");
    for (int i = 0; i < 3; ++i) window.OnNext();
    user.Then([](CRecordDialog& race) {
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "7");  // shown without decimals
        Arrow(race, IDC_RACE_COST_ONES, SB_LINEUP);
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "8");
        race.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_EQ(Stored("Races", 4, "Cost"), "8.50");
}

TEST_F(RecordDialogTest, ALargeRaceCostIsShownAndWrittenBackExactly) {
    // 30000000 is 3000000000 hundredths, beyond 32 bits.
    ExecuteOn(s_suite.Path(), "UPDATE [Races] SET [Cost] = '30000000' WHERE [Identifier] = 1;");
    window.ChooseTable("RACE");
    user.Then([](CRecordDialog& race) {
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "30000000");
        race.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_TRUE(user.last->Ended());
    EXPECT_EQ(Stored("Races", 1, "Cost"), "30000000");
    EXPECT_EQ(window.Value(3), "30000000");
    EXPECT_EQ(boxes.Count(), 0u);
}

// A cost whose hundredths no 64-bit number holds is reported, and OK writes nothing
// while it is untouched, so the stored value stays as it is.
TEST_F(RecordDialogTest, ARaceCostTooLargeForTheFieldIsReportedAndNeverOverwritten) {
    const char* tooLarge = "100000000000000000000";
    ExecuteOn(s_suite.Path(), std::string("UPDATE [Races] SET [Cost] = '") + tooLarge + "' WHERE [Identifier] = 1;");
    window.ChooseTable("RACE");
    user.Then([&](CRecordDialog& race) {
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes[0].text.Find("too large"), -1);
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "92233720368547758");  // its nearest bound
        race.SetText(IDC_RACE_STEREOTYPE, "Changed");
        race.OnClicked(IDOK);
        EXPECT_EQ(boxes.Count(), 2u);
        EXPECT_EQ(boxes.Last().text, boxes[0].text);
        EXPECT_EQ(race.Controls().Focus(), IDC_RACE_COST);
        EXPECT_FALSE(race.Ended());
        race.OnClicked(IDCANCEL);
    });
    window.OnEdit();
    EXPECT_EQ(Stored("Races", 1, "Cost"), tooLarge);
    EXPECT_EQ(Stored("Races", 1, "Stereotype"), "Graceful and long-lived");
}

TEST_F(RecordDialogTest, TheRaceDialogAsksForItsRequiredFieldsInOrder) {
    auto race = Open<CAddRaceDlg>(AddRequest(RecordKind::Race, 3));
    struct Step {
        std::function<void(CRecordDialog&)> fill;
        const char* message;
        int focus;
    };
    const Step steps[] = {
        {[](CRecordDialog&) {}, "Please enter Race Description!", IDC_RACE_NAME},
        {[](CRecordDialog& d) { d.SetText(IDC_RACE_NAME, "Gnome"); }, "Please enter Race Category!", IDC_CATEGORY},
        {[](CRecordDialog& d) { Pick(d, IDC_CATEGORY, "All"); }, "Please enter KIT-File Name!", IDC_RACE_KIT_FILE},
    };
    for (const Step& step : steps) {
        step.fill(*race);
        race->OnClicked(IDOK);
        EXPECT_EQ(boxes.Last().text, step.message);
        EXPECT_EQ(boxes.Last().type, MB_OK);
        EXPECT_EQ(race->Controls().Focus(), step.focus) << step.message;
        EXPECT_FALSE(race->Ended());
    }
    EXPECT_EQ(RowCount("Races"), 3);
    race->SetText(IDC_RACE_KIT_FILE, "gnome.kit");
    race->OnClicked(IDOK);
    EXPECT_TRUE(race->Ended());
    EXPECT_EQ(RowCount("Races"), 4);
}

TEST_F(RecordDialogTest, TheKITButtonPutsTheChosenFilesNameInTheField) {
    auto race = Open<CAddRaceDlg>(AddRequest(RecordKind::Race, 3));
    files.answer = "/home/player/kits/Hill Dwarf.kit";
    race->OnClicked(IDC_RACE_KIT_BROWSE);
    EXPECT_EQ(TextOf(*race, IDC_RACE_KIT_FILE), "Hill Dwarf.kit");
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_NE(files.asked[0].filter.Find("*.kit"), -1);
    files.answer.Empty();  // the user closes the chooser without a choice
    race->OnClicked(IDC_RACE_KIT_BROWSE);
    EXPECT_EQ(TextOf(*race, IDC_RACE_KIT_FILE), "Hill Dwarf.kit");
}

TEST_F(RecordDialogTest, EveryTextOfARaceRoundTripsWithItsApostrophes) {
    const CString hostile = "O'Brien; --";
    window.ChooseTable("RACE");
    user.Then([&](CRecordDialog& race) {
        for (int id : kRaceTexts)
            race.SetText(id, hostile);
        Pick(race, IDC_CATEGORY, "All");
        race.OnClicked(IDOK);
    });
    window.OnAdd();
    for (const char* column : {"ID", "Stereotype", "Page", "KIT Filename", "Description"})
        EXPECT_EQ(Stored("Races", 4, column), hostile) << column;
    EXPECT_EQ(RowCount("Races"), 4);

    user.Then([&](CRecordDialog& race) {
        for (int id : kRaceTexts)
            EXPECT_EQ(TextOf(race, id), hostile) << id;
        race.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_TRUE(user.last->Ended());
    EXPECT_EQ(Stored("Races", 4, "ID"), hostile);
}

TEST_F(RecordDialogTest, ANewRecordTakesTheIdentifierAfterTheHighestEvenBehindAGap) {
    ExecuteOn(s_suite.Path(), "DELETE FROM [Races] WHERE [Identifier] = 2;");
    window.ChooseTable("RACE");
    ASSERT_EQ(window.TotalRecords(), 2);
    user.Then([](CRecordDialog& race) {
        FillRace(race, "Gnome");
        race.OnClicked(IDOK);
    });
    window.OnAdd();  // the count + 1 would be 3, the orc's
    EXPECT_EQ(Stored("Races", 3, "ID"), "Orc");
    EXPECT_EQ(Stored("Races", 4, "ID"), "Gnome");
    EXPECT_EQ(user.last->Result().lIdentifier, 4);
    EXPECT_EQ(window.CurrentRecord(), 4);
    EXPECT_EQ(window.Value(1), "Gnome");
}

TEST_F(RecordDialogTest, ATextLongerThanItsColumnIsRefusedNamingTheField) {
    auto race = Open<CAddRaceDlg>(AddRequest(RecordKind::Race, 3));
    FillRace(*race, CString(std::string(51, 'x')));
    race->OnClicked(IDOK);
    EXPECT_EQ(boxes.Last().text, "Description is too long! Please enter at most 50 characters.");
    EXPECT_EQ(race->Controls().Focus(), IDC_RACE_NAME);
    EXPECT_FALSE(race->Ended());
    EXPECT_EQ(RowCount("Races"), 3);

    // The width counts characters: fifty accented letters fit.
    std::string accented;
    for (int i = 0; i < 50; ++i) accented += "\xC3\xA9";
    race->SetText(IDC_RACE_NAME, CString(accented));
    race->SetText(IDC_PAGE, CString(std::string(51, '9')));
    race->OnClicked(IDOK);
    EXPECT_EQ(boxes.Last().text, "Page is too long! Please enter at most 50 characters.");
    EXPECT_EQ(race->Controls().Focus(), IDC_PAGE);
    race->SetText(IDC_PAGE, "R1");
    race->OnClicked(IDOK);
    EXPECT_TRUE(race->Ended());
    EXPECT_EQ(Stored("Races", 4, "ID"), CString(accented));
}

TEST_F(RecordDialogTest, ADatabaseThatCannotBeOpenedKeepsTheDialogOpenAndWritesNothing) {
    window.ChooseTable("RACE");
    const std::string profile = s_suite.File("gone.ini");
    std::ofstream(profile) << "[FILE LOCATIONS]\nDATABASE=" << s_suite.File("") << "\n[DATABASE]\nUSERDEFINED=gone.db\n";
    user.Then([&](CRecordDialog& race) {
        FillRace(race, "Gnome");
        AfxGetApp()->SetProfilePath(profile.c_str());
        race.OnClicked(IDOK);
        s_suite.Use();
        EXPECT_FALSE(race.Ended());
    });
    window.OnAdd();
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "No Further Information Available!");
    EXPECT_EQ(boxes[0].type, MB_ICONSTOP);
    EXPECT_EQ(user.last->Result().nResult, IDCANCEL);
    EXPECT_EQ(window.TotalRecords(), 3);
    EXPECT_EQ(RowCount("Races"), 3);
}

namespace {

const char* const kRecordGone = "The record was removed or changed by another program. Nothing was written.";

// The races table of the database at path made again with [Identifier] of the given
// type and no key, holding the rows (identifier as SQL writes it, name).
void RacesWithIdentifiers(const std::string& path, const char* type,
                          const std::vector<std::pair<const char*, const char*>>& rows) {
    std::string sql = std::string("DROP TABLE [Races];\nCREATE TABLE [Races] ([Identifier] ") + type +
                      ",[ID] TEXT(50),[Category Identifier] LONG,[Cost] TEXT(50),[Stereotype] MEMO,[Page] TEXT(50),"
                      "[KIT Filename] TEXT(255),[Sub-Table] TEXT(50),[Description] MEMO);\n";
    for (const auto& [identifier, name] : rows)
        sql += std::string("INSERT INTO [Races] ([Identifier],[ID],[Category Identifier],[KIT Filename]) VALUES (") +
               identifier + ",'" + name + "',1,'race.kit');\n";
    ExecuteOn(path, sql);
}

}  // namespace

// Between Edit and OK another program removes the record or gives it another identifier:
// OK writes nothing, says so and leaves the dialog open; after Cancel the window counts
// the records again and shows the record that now follows.
TEST_F(RecordDialogTest, AnEditOfARecordAnotherProgramRemovedOrRenumberedWritesNothingAndSaysSo) {
    const char* const changes[] = {
        "DELETE FROM [Races] WHERE [Identifier] = 2;",
        "UPDATE [Races] SET [Identifier] = 7 WHERE [Identifier] = 2;",
    };
    for (const char* change : changes) {
        SCOPED_TRACE(change);
        ResetEditorDatabase(s_suite.Path());
        window.ChooseTable("RACE");
        window.OnNext();  // the dwarf
        user.Then([&](CRecordDialog& race) {
            ExecuteOn(s_suite.Path(), change);
            race.SetText(IDC_RACE_STEREOTYPE, "Stubborn");
            race.OnClicked(IDOK);
            EXPECT_FALSE(race.Ended());
            race.OnClicked(IDCANCEL);
        });
        boxes.Clear();
        window.OnEdit();
        ASSERT_EQ(boxes.Texts(), (std::vector<CString>{kRecordGone}));
        EXPECT_EQ(boxes[0].type, MB_ICONSTOP);
        EXPECT_EQ(QueryText(s_suite.Path(), "SELECT COUNT(*) AS [n] FROM [Races] WHERE [Stereotype] = 'Stubborn'", "n"),
                  "0");
        EXPECT_EQ(user.last->Result().nResult, IDCANCEL);
        EXPECT_EQ(window.TotalRecords(), RowCount("Races"));
        EXPECT_EQ(window.CurrentRecord(), 3);
        EXPECT_EQ(window.Value(1), "Orc");
        EXPECT_EQ(window.Controls().currentNumber, "3");
    }
}

// Two rows share an identifier (a table the editor did not make): an edit would rewrite
// both, so it writes nothing and says why.
TEST_F(RecordDialogTest, AnEditOfAnIdentifierTwoRowsShareWritesNothingAndSaysSo) {
    RacesWithIdentifiers(s_suite.Path(), "LONG", {{"1", "Elf"}, {"2", "Dwarf"}, {"2", "Gnome"}});
    window.ChooseTable("RACE");
    window.OnNext();
    ASSERT_EQ(window.Value(1), "Dwarf");
    user.Then([](CRecordDialog& race) {
        race.SetText(IDC_RACE_STEREOTYPE, "Stubborn");
        race.OnClicked(IDOK);
        EXPECT_FALSE(race.Ended());
    });
    window.OnEdit();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text,
              "The identifier 2 is not unique in this table: the edit would change more than one record. Nothing was "
              "written.");
    EXPECT_EQ(boxes[0].type, MB_ICONSTOP);
    EXPECT_EQ(QueryText(s_suite.Path(), "SELECT group_concat([ID], ', ') AS [Names] FROM [Races] WHERE [Identifier] = 2",
                        "Names"),
              "Dwarf, Gnome");
    EXPECT_EQ(QueryText(s_suite.Path(), "SELECT COUNT(*) AS [n] FROM [Races] WHERE [Stereotype] = 'Stubborn'", "n"),
              "0");
}

// Identifiers a table declares as text, or holds as text where a number belongs: a new
// record takes the identifier after the highest of them read as a number.
TEST_F(RecordDialogTest, ANewRecordTakesTheIdentifierAfterTheHighestReadAsANumber) {
    struct Case {
        const char* type;
        const std::vector<std::pair<const char*, const char*>>& rows;
        LONG next;
    };
    const Case cases[] = {
        {"TEXT(10)",
         {{"'1'", "Elf"}, {"'2'", "Dwarf"}, {"'3'", "Orc"}, {"'4'", "Gnome"}, {"'5'", "Troll"}, {"'6'", "Kobold"},
          {"'7'", "Goblin"}, {"'8'", "Ogre"}, {"'9'", "Pixie"}, {"'10'", "Giant"}},
         11},
        {"LONG", {{"1", "Elf"}, {"'x'", "Dwarf"}}, 2},
        {"LONG", {{"'x'", "Dwarf"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        RacesWithIdentifiers(s_suite.Path(), c.type, c.rows);
        auto race = Open<CAddRaceDlg>(AddRequest(RecordKind::Race, static_cast<LONG>(c.rows.size())));
        FillRace(*race, "Halfling");
        race->OnClicked(IDOK);
        ASSERT_TRUE(race->Ended());
        EXPECT_EQ(race->Result().lIdentifier, c.next);
        EXPECT_EQ(QueryText(s_suite.Path(),
                            "SELECT group_concat([ID], ', ') AS [Names] FROM [Races] WHERE [Identifier] = " +
                                std::to_string(c.next),
                            "Names"),
                  "Halfling");
    }
}

// A second copy of the editor adds records too: after every write the window counts the
// table's records again, so the total never falls behind the record shown.
TEST_F(RecordDialogTest, AfterEveryWriteTheTotalIsCountedAgain) {
    window.ChooseTable("RACE");
    ASSERT_EQ(window.TotalRecords(), 3);
    ExecuteOn(s_suite.Path(), "INSERT INTO [Races] ([Identifier],[ID],[Category Identifier]) VALUES (4,'Gnome',1);");
    user.Then([](CRecordDialog& race) {
        FillRace(race, "Halfling");
        race.OnClicked(IDOK);
    });
    window.OnAdd();
    EXPECT_EQ(window.Controls().currentNumber, "5");
    EXPECT_EQ(window.Controls().totalNumber, "5");
    EXPECT_EQ(window.Value(1), "Halfling");

    ExecuteOn(s_suite.Path(), "INSERT INTO [Races] ([Identifier],[ID],[Category Identifier]) VALUES (6,'Troll',1);");
    user.Then([](CRecordDialog& race) {
        race.SetText(IDC_RACE_STEREOTYPE, "Small");
        race.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_EQ(window.Controls().currentNumber, "5");
    EXPECT_EQ(window.Controls().totalNumber, "6");
    EXPECT_TRUE(window.Controls().nextEnabled);
}

// The user database is read-only at the first OK: refused with the engine's text. Made
// writable again, the next OK of the same dialog writes it.
TEST_F(RecordDialogTest, ADatabaseMadeWritableAgainIsWrittenByTheNextOK) {
    TempDir dir;
    AsOrdinaryUser ordinary(dir.Path());
    const std::string database = MakeEditorDatabase(dir.Path());
    ASSERT_EQ(chmod(database.c_str(), 0444), 0);
    AfxDaoTerm();  // the connection that made it may write it still
    auto race = Open<CAddRaceDlg>(AddRequest(RecordKind::Race, 3));
    FillRace(*race, "Gnome");
    race->OnClicked(IDOK);
    ASSERT_EQ(boxes.Texts(), (std::vector<CString>{"attempt to write a readonly database"}));
    EXPECT_FALSE(race->Ended());

    ASSERT_EQ(chmod(database.c_str(), 0644), 0);
    race->OnClicked(IDOK);
    EXPECT_TRUE(race->Ended());
    EXPECT_EQ(StoredText(database, "Races", 4, "ID"), "Gnome");
    EXPECT_EQ(boxes.Count(), 1u);
}
