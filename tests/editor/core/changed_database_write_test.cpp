// The write sequence on user-defined databases that other programs changed or made:
// records removed or renumbered behind the editor's back, identifiers shared or held as
// texts, and a database made read-only, shown on races.
#include <sys/stat.h>
#include <unistd.h>


#include <string>
#include <utility>
#include <vector>

#include "editor/character_dialogs/race_dialog.h"
#include "record_dialog_test.h"
#include "support/fixture_db.h"
#include "support/ordinary_user.h"

using namespace kwztest;

namespace {

const char* const kRecordGone = "The record was removed or changed by another program. Nothing was written.";

// The races table of the database at path made again with [Identifier] of the given
// type (no key, unless the type says so) and [ID] of nameType, holding the rows
// (identifier as SQL writes it, name).
void RacesWithIdentifiers(const std::string& path, const char* type,
                          const std::vector<std::pair<const char*, const char*>>& rows,
                          const char* nameType = "TEXT(50)") {
    std::string sql = std::string("DROP TABLE [Races];\nCREATE TABLE [Races] ([Identifier] ") + type + ",[ID] " +
                      nameType + ",[Category Identifier] LONG,[Cost] TEXT(50),[Stereotype] MEMO,[Page] TEXT(50),"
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

// A new record's identifier lies between 1 and the highest a record number can be
// (2147483647), after the table's highest: the add of a table that holds that one, or one
// beyond it however it is stored, is refused and writes nothing.
TEST_F(RecordDialogTest, ANewRecordGetsAnIdentifierTheWindowCanShowOrNone) {
    struct Case {
        const char* name;
        const char* type;
        const char* highest;  // as SQL writes it, in a table that holds 1 too
        LONG next;            // 0: refused
    };
    const Case cases[] = {
        {"the last one left", "LONG", "2147483646", 2147483647},
        {"the highest record number", "LONG", "2147483647", 0},
        {"a whole number beyond it", "LONG", "4294967297", 0},
        {"the highest 64-bit number", "LONG", "9223372036854775807", 0},
        {"a real beyond every 64-bit number", "DOUBLE", "9.3e18", 0},
        {"a text of twenty digits", "TEXT(30)", "'99999999999999999999'", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RacesWithIdentifiers(s_suite.Path(), c.type, {{"1", "Elf"}, {c.highest, "Giant"}});
        window.ChooseTable("RACE");
        boxes.Clear();
        user.Then([](CRecordDialog& race) {
            FillRace(race, "Halfling");
            race.OnClicked(IDOK);
        });
        window.OnAdd();
        const CString halflings =
            QueryText(s_suite.Path(), "SELECT COUNT(*) AS [n] FROM [Races] WHERE [ID] = 'Halfling'", "n");
        if (c.next == 0) {
            EXPECT_EQ(user.last->Result().nResult, IDCANCEL);
            ASSERT_EQ(boxes.Texts(),
                      (std::vector<CString>{"The table [Races] has no identifier left for a new record."}));
            EXPECT_EQ(boxes[0].type, MB_ICONSTOP);
            EXPECT_EQ(halflings, "0");
            continue;
        }
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_EQ(Stored("Races", c.next, "ID"), "Halfling");
        EXPECT_EQ(window.CurrentRecord(), c.next);
        EXPECT_EQ(window.Value(1), "Halfling");
    }
}

// Another program wrote texts longer than their columns declare into columns the race
// dialog has no field for: they stay as stored and block no write. A column the write
// sets is checked, a field of the dialog or not.
TEST_F(RecordDialogTest, OnlyTheColumnsTheWriteSetsAreHeldToTheirWidths) {
    const CString sixty(std::string(60, 's'));
    ExecuteOn(s_suite.Path(), "UPDATE [Races] SET [Sub-Table] = '" + sixty.str() + "' WHERE [Identifier] = 2;");
    window.ChooseTable("RACE");
    window.OnNext();
    user.Then([](CRecordDialog& race) {
        race.SetText(IDC_RACE_STEREOTYPE, "Stubborn");
        race.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(Stored("Races", 2, "Stereotype"), "Stubborn");
    EXPECT_EQ(Stored("Races", 2, "Sub-Table"), sixty);

    boxes.Clear();
    // A new row takes the long default of a column the write leaves alone, and the cost,
    // which the write sets from its spinner, is held to its column.
    ExecuteOn(s_suite.Path(),
              "DROP TABLE [Races];\n"
              "CREATE TABLE [Races] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,[ID] TEXT(50),"
              "[Category Identifier] LONG,[Cost] TEXT(2),[Stereotype] MEMO,[Page] TEXT(50),[KIT Filename] TEXT(255),"
              "[Sub-Table] TEXT(5) DEFAULT 'longer than five',[Description] MEMO);");
    auto race = Open<CAddRaceDlg>(AddRequest(RecordKind::Race, 0));
    FillRace(*race, "Gnome");
    Arrow(*race, IDC_RACE_COST_TENS, SB_LINEUP, 10);
    race->OnClicked(IDOK);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Cost is too long! Please enter at most 2 characters."}));
    EXPECT_FALSE(race->Ended());
    Arrow(*race, IDC_RACE_COST_TENS, SB_LINEDOWN, 9);
    race->OnClicked(IDOK);
    EXPECT_TRUE(race->Ended());
    EXPECT_EQ(Stored("Races", 1, "Cost"), "10");
    EXPECT_EQ(Stored("Races", 1, "Sub-Table"), "longer than five");
}

namespace {

const char* const kDidMore =
    "The database changed more than this record or did not keep it (a trigger or a conflict clause of the database "
    "acted on the write). Nothing was written.";
const char* const kNotTaken =
    "The database did not take the change (a trigger of the database left the record as it was). Nothing was "
    "written.";

// Every race as "identifier:name:page", in the order of the rows.
CString AllRaces(const std::string& path) {
    return QueryText(path,
                     "SELECT group_concat(x, '|') AS [All] FROM (SELECT [Identifier] || ':' || [ID] || ':' || "
                     "IFNULL([Page], '') AS x FROM [Races] ORDER BY rowid)",
                     "All");
}

}  // namespace

// The database's own rules (a conflict clause, triggers) may make one write do more than
// the editor asked, or less: the write then keeps nothing, says so and the dialog stays
// open. Triggers that change only other rows, or other tables, are left to do so.
TEST_F(RecordDialogTest, AWriteThatTheDatabaseTurnedIntoMoreOrLessIsUndone) {
    struct Case {
        const char* name;
        const char* identifierType;
        const char* nameType;
        const char* sql;  // run after the races are made: Elf 1, Dwarf 2, Orc 3
        RecordMode mode;  // Add: a gnome is added; Edit: the dwarf is renamed to newName
        const char* newName;
        const char* box;  // null: written
    };
    const char* const keyed = "INTEGER PRIMARY KEY";
    const Case cases[] = {
        {"a conflict clause replaces the record of the same name", keyed, "TEXT(50) UNIQUE ON CONFLICT REPLACE", "",
         RecordMode::Edit, "Elf", kDidMore},
        {"a trigger removes the row an edit wrote", keyed, "TEXT(50)",
         "CREATE TRIGGER [Gone] AFTER UPDATE ON [Races] BEGIN DELETE FROM [Races] WHERE [Identifier] = "
         "NEW.[Identifier]; END;",
         RecordMode::Edit, "Hill Dwarf", kDidMore},
        {"a trigger removes the row an add wrote", keyed, "TEXT(50)",
         "CREATE TRIGGER [Gone] AFTER INSERT ON [Races] BEGIN DELETE FROM [Races] WHERE [Identifier] = "
         "NEW.[Identifier]; END;",
         RecordMode::Add, "", kDidMore},
        {"a trigger doubles the row an edit wrote", "LONG", "TEXT(50)",
         "CREATE TRIGGER [Twice] AFTER UPDATE ON [Races] BEGIN INSERT INTO [Races] ([Identifier],[ID]) VALUES "
         "(NEW.[Identifier], 'Copy'); END;",
         RecordMode::Edit, "Hill Dwarf", kDidMore},
        {"a trigger doubles the row an add wrote", "LONG", "TEXT(50)",
         "CREATE TRIGGER [Twice] AFTER INSERT ON [Races] BEGIN INSERT INTO [Races] ([Identifier],[ID]) VALUES "
         "(NEW.[Identifier], 'Copy'); END;",
         RecordMode::Add, "", kDidMore},
        {"a trigger of an add removes another record", keyed, "TEXT(50)",
         "CREATE TRIGGER [Other] AFTER INSERT ON [Races] BEGIN DELETE FROM [Races] WHERE [Identifier] = 1; END;",
         RecordMode::Add, "", kDidMore},
        {"a trigger ignores an edit", keyed, "TEXT(50)",
         "CREATE TRIGGER [Keep] BEFORE UPDATE ON [Races] BEGIN SELECT RAISE(IGNORE); END;", RecordMode::Edit,
         "Hill Dwarf", kNotTaken},
        {"a trigger ignores an add", keyed, "TEXT(50)",
         "CREATE TRIGGER [Keep] BEFORE INSERT ON [Races] BEGIN SELECT RAISE(IGNORE); END;", RecordMode::Add, "",
         kDidMore},
        {"a trigger marks the other records", keyed, "TEXT(50)",
         "CREATE TRIGGER [Mark] AFTER UPDATE ON [Races] BEGIN UPDATE [Races] SET [Page] = 'seen' WHERE [Identifier] "
         "<> NEW.[Identifier]; END;",
         RecordMode::Edit, "Hill Dwarf", nullptr},
        {"a trigger keeps a log", keyed, "TEXT(50)",
         "CREATE TABLE [Log] ([Name] TEXT);\nCREATE TRIGGER [Log] AFTER INSERT ON [Races] BEGIN INSERT INTO [Log] "
         "VALUES (NEW.[ID]); END;",
         RecordMode::Add, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEditorDatabase(s_suite.Path());
        RacesWithIdentifiers(s_suite.Path(), c.identifierType, {{"1", "Elf"}, {"2", "Dwarf"}, {"3", "Orc"}},
                             c.nameType);
        ExecuteOn(s_suite.Path(), c.sql);
        const CString before = AllRaces(s_suite.Path());
        window.ChooseTable("RACE");
        window.OnNext();
        boxes.Clear();
        user.Then([&](CRecordDialog& race) {
            if (c.mode == RecordMode::Add)
                FillRace(race, "Gnome");
            else
                race.SetText(IDC_RACE_NAME, c.newName);
            race.OnClicked(IDOK);
        });
        c.mode == RecordMode::Add ? window.OnAdd() : window.OnEdit();
        if (!c.box) {
            EXPECT_EQ(boxes.Count(), 0u);
            EXPECT_EQ(user.last->Result().nResult, IDOK);
            EXPECT_EQ(window.Value(1), c.mode == RecordMode::Add ? "Gnome" : c.newName);
            continue;
        }
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{c.box}));
        if (boxes.Count() > 0) {
            EXPECT_EQ(boxes[0].type, MB_ICONSTOP);
        }
        EXPECT_EQ(user.last->Result().nResult, IDCANCEL);
        EXPECT_EQ(AllRaces(s_suite.Path()), before);
        EXPECT_EQ(window.CurrentRecord(), 2);
        EXPECT_EQ(window.Value(1), "Dwarf");
    }
}

// Another program left the database damaged: its last page lost 100 bytes. The window
// reads it as before, but no write touches it: OK runs the engine's quick check, which
// finds the damage, and says so.
TEST_F(RecordDialogTest, ADamagedDatabaseIsReadButNotWritten) {
    TempDir dir;
    std::string spells;  // pages enough that the one cut holds spells, and the races read
    for (int i = 1; i <= 300; ++i)
        spells += "INSERT INTO [Spells] ([ID],[Notes]) VALUES ('Spell " + std::to_string(i) +
                  "','Notes that take some room');\n";
    const std::string database = MakeEditorDatabase(dir.Path(), spells);
    AfxDaoTerm();  // the connection that made it would read it from memory
    struct stat file {};
    ASSERT_EQ(stat(database.c_str(), &file), 0);
    ASSERT_EQ(truncate(database.c_str(), file.st_size - 100), 0);
    const std::string damaged = ReadTextFile(database);

    window.ChooseTable("RACE");
    ASSERT_EQ(window.Value(1), "Elf");
    user.Then([](CRecordDialog& race) {
        FillRace(race, "Gnome");
        race.OnClicked(IDOK);
        race.OnClicked(IDOK);  // found damaged again, not taken as checked
        EXPECT_FALSE(race.Ended());
    });
    window.OnAdd();
    ASSERT_EQ(boxes.Count(), 2u);
    for (const auto& box : {boxes[0], boxes[1]}) {
        EXPECT_EQ(box.type, MB_ICONSTOP);
        EXPECT_TRUE(box.text.Find("The database is damaged (the engine's check says: Page ") == 0) << box.text.str();
        EXPECT_TRUE(box.text.Find(": btreeInitPage() returns error code 11). Nothing was written.") > 0)
            << box.text.str();
    }
    EXPECT_TRUE(ReadTextFile(database) == damaged);
    EXPECT_EQ(window.Value(1), "Elf");
    window.OnNext();
    EXPECT_EQ(window.Value(1), "Dwarf");
    s_suite.Use();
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

namespace {

// Every column of every race, quoted as the engine quotes values, in the order of the rows.
CString EveryRace(const std::string& path) {
    return QueryText(path,
                     "SELECT group_concat(x, '|') AS [All] FROM (SELECT quote([Identifier]) || ',' || quote([ID]) || "
                     "',' || quote([Category Identifier]) || ',' || quote([Cost]) || ',' || quote([Stereotype]) || "
                     "',' || quote([Page]) || ',' || quote([KIT Filename]) || ',' || quote([Sub-Table]) || ',' || "
                     "quote([Description]) AS x FROM [Races] ORDER BY rowid)",
                     "All");
}

CString StoredOtherValue(const char* column) {
    return CString("The database stored another value in ") + column +
           " than the one written (a trigger or a rule of the database changed it). Nothing was written.";
}

}  // namespace

// A trigger may keep the row counts right and still turn a write into another: the row
// under the identifier must hold, in every column the write set, the value written (a
// text byte for byte, whatever the column's collation; a number as the column's own type
// stores it). Otherwise nothing is written, a stop box names the first column that
// differs as the table declares it, and the dialog stays open. A view whose trigger
// forwards the write holds what was set, though the engine counts no row changed.
TEST_F(RecordDialogTest, TheRowWrittenMustHoldWhatWasSet) {
    struct Case {
        const char* name;
        const char* sql;  // run on the races Elf 1, Dwarf 2, Orc 3
        RecordMode mode;  // Add: a gnome is added; Edit: the dwarf is edited
        int field;        // the field the user changes in an edit
        const char* text;
        const char* column;  // the column the box names; null: written
        const char* stored = nullptr;  // written: a query of what the table holds then, as [v]
        const char* expected = nullptr;
    };
    const Case cases[] = {
        {"a trigger puts the old values back",
         "CREATE TRIGGER [Undo] AFTER UPDATE ON [Races] BEGIN UPDATE [Races] SET [ID] = OLD.[ID], "
         "[Category Identifier] = OLD.[Category Identifier], [Cost] = OLD.[Cost], [Stereotype] = OLD.[Stereotype], "
         "[Page] = OLD.[Page], [KIT Filename] = OLD.[KIT Filename], [Description] = OLD.[Description] WHERE "
         "[Identifier] = NEW.[Identifier]; END;",
         RecordMode::Edit, IDC_RACE_STEREOTYPE, "Stubborn", "Stereotype"},
        {"a trigger blanks the name of a new record",
         "CREATE TRIGGER [Blank] AFTER INSERT ON [Races] BEGIN UPDATE [Races] SET [ID] = '' WHERE [Identifier] = "
         "NEW.[Identifier]; END;",
         RecordMode::Add, 0, "", "ID"},
        {"a trigger puts another row in the place of the one written",
         "CREATE TRIGGER [Replace] AFTER UPDATE ON [Races] BEGIN DELETE FROM [Races] WHERE [Identifier] = "
         "NEW.[Identifier]; INSERT INTO [Races] ([Identifier],[ID]) VALUES (NEW.[Identifier], 'dup'); END;",
         RecordMode::Edit, IDC_RACE_STEREOTYPE, "Stubborn", "ID"},
        {"a trigger swaps the identifiers of two records",
         "CREATE TRIGGER [Swap] AFTER UPDATE ON [Races] BEGIN UPDATE [Races] SET [Identifier] = 0 WHERE "
         "[Identifier] = NEW.[Identifier]; UPDATE [Races] SET [Identifier] = NEW.[Identifier] WHERE [Identifier] = "
         "1; UPDATE [Races] SET [Identifier] = 1 WHERE [Identifier] = 0; END;",
         RecordMode::Edit, IDC_RACE_STEREOTYPE, "Stubborn", "ID"},
        {"a trigger overwrites a typed column, the last that an edit sets",
         "CREATE TRIGGER [Rewrite] AFTER UPDATE ON [Races] BEGIN UPDATE [Races] SET [Description] = 'Rewritten' "
         "WHERE [Identifier] = NEW.[Identifier]; END;",
         RecordMode::Edit, IDC_TEXT_DESCRIPTION, "Short and stout.", "Description"},
        {"a trigger changes the letter case in a column compared without regard to case, and named so",
         "ALTER TABLE [Races] RENAME TO [Old Races];\nCREATE TABLE [Races] ([Identifier] INTEGER PRIMARY KEY,[Id] "
         "TEXT(50) COLLATE NOCASE,[Category Identifier] LONG,[Cost] TEXT(50),[Stereotype] MEMO,[Page] TEXT(50),"
         "[KIT Filename] TEXT(255),[Sub-Table] TEXT(50),[Description] MEMO);\nINSERT INTO [Races] SELECT * FROM "
         "[Old Races];\nCREATE TRIGGER [Upper] AFTER UPDATE ON [Races] BEGIN UPDATE [Races] SET [Id] = upper([Id]) "
         "WHERE [Identifier] = NEW.[Identifier]; END;",
         RecordMode::Edit, IDC_RACE_NAME, "Hill Dwarf", "Id"},
        {"a view forwards the edit to its table",
         "ALTER TABLE [Races] RENAME TO [Race Rows];\nCREATE VIEW [Races] AS SELECT * FROM [Race Rows];\n"
         "CREATE TRIGGER [Forward] INSTEAD OF UPDATE ON [Races] BEGIN UPDATE [Race Rows] SET [ID] = NEW.[ID], "
         "[Category Identifier] = NEW.[Category Identifier], [Cost] = NEW.[Cost], [Stereotype] = NEW.[Stereotype], "
         "[Page] = NEW.[Page], [KIT Filename] = NEW.[KIT Filename], [Description] = NEW.[Description] WHERE "
         "[Identifier] = OLD.[Identifier]; END;",
         RecordMode::Edit, IDC_RACE_STEREOTYPE, "Stubborn", nullptr,
         "SELECT [Stereotype] AS [v] FROM [Race Rows] WHERE [Identifier] = 2", "Stubborn"},
        {"an integer column stores the text 012 as 12",
         "ALTER TABLE [Races] RENAME TO [Old Races];\nCREATE TABLE [Races] ([Identifier] INTEGER PRIMARY KEY,[ID] "
         "TEXT(50),[Category Identifier] LONG,[Cost] TEXT(50),[Stereotype] MEMO,[Page] INTEGER,[KIT Filename] "
         "TEXT(255),[Sub-Table] TEXT(50),[Description] MEMO);\nINSERT INTO [Races] SELECT * FROM [Old Races];",
         RecordMode::Edit, IDC_PAGE, "012", nullptr,
         "SELECT typeof([Page]) || ':' || [Page] AS [v] FROM [Races] WHERE [Identifier] = 2", "integer:12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEditorDatabase(s_suite.Path());
        ExecuteOn(s_suite.Path(), c.sql);
        const CString before = c.column ? EveryRace(s_suite.Path()) : CString();
        window.ChooseTable("RACE");
        window.OnNext();
        ASSERT_EQ(window.Value(1), "Dwarf");
        boxes.Clear();
        user.Then([&](CRecordDialog& race) {
            if (c.mode == RecordMode::Add)
                FillRace(race, "Gnome");
            else
                race.SetText(c.field, c.text);
            race.OnClicked(IDOK);
            EXPECT_EQ(race.Ended(), !c.column);
        });
        c.mode == RecordMode::Add ? window.OnAdd() : window.OnEdit();
        if (!c.column) {
            EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes[0].text.str() : "");
            EXPECT_EQ(user.last->Result().nResult, IDOK);
            EXPECT_EQ(QueryText(s_suite.Path(), c.stored, "v"), c.expected);
            continue;
        }
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{StoredOtherValue(c.column)}));
        if (boxes.Count() > 0) {
            EXPECT_EQ(boxes[0].type, MB_ICONSTOP);
        }
        EXPECT_EQ(user.last->Result().nResult, IDCANCEL);
        EXPECT_EQ(EveryRace(s_suite.Path()), before);
    }
}
