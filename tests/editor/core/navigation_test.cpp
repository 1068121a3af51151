// Stepping through a table, the buttons' states, and Add and Edit through the record
// dialogs: what goes to the dialog and what the window shows after it.
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "editor/tables/editor_codes.h"
#include "main_window_test.h"

namespace {

// The races as another program declares them, empty: their [Identifier] of this type and
// no key, so numbers may repeat.
std::string RacesDeclaredAs(const char* identifierType) {
    return std::string("DROP TABLE [Races];\nCREATE TABLE [Races] ([Identifier] ") + identifierType +
           ",[ID] TEXT(50),[Category Identifier] LONG,[Cost] TEXT(50),[Stereotype] MEMO,[Page] TEXT(50),"
           "[KIT Filename] TEXT(255),[Sub-Table] TEXT(50),[Description] MEMO);\n";
}

// The columns of the races after their [Identifier] and [ID].
constexpr const char* kOtherRaceColumns =
    "[Category Identifier] LONG,[Cost] TEXT(50),[Stereotype] MEMO,[Page] TEXT(50),[KIT Filename] TEXT(255),"
    "[Sub-Table] TEXT(50),[Description] MEMO";

// The records the display shows: each number from 1 (the first a record may have) to last
// whose race it reads (the look-up's first row, named).
std::vector<LONG> DisplayedRaces(LONG last) {
    CAfxPrompt prompt;
    kwztest::ScriptedDialogs dialogs;
    MainWindowLogic display(prompt, dialogs);
    std::vector<LONG> shown;
    for (LONG number = 1; number <= last; ++number)
        if (display.DisplayRecord(number, "RACE", CountRefresh::Keep)) shown.push_back(number);
    return shown;
}

// The records the races show from their start with Next while it is enabled, and from
// there back with Previous, each list in order of the steps (back reversed); a step
// that stays or comes back shows in the list. At most limit steps each way.
std::pair<std::vector<LONG>, std::vector<LONG>> StepThroughRaces(MainWindowLogic& window, int limit) {
    window.ChooseTable("RACE");
    std::vector<LONG> forward, back;
    if (window.CurrentRecord() != 0) forward.push_back(window.CurrentRecord());
    for (int step = 0; step < limit && window.Controls().nextEnabled; ++step) {
        window.OnNext();
        forward.push_back(window.CurrentRecord());
    }
    if (window.CurrentRecord() != 0) back.push_back(window.CurrentRecord());
    for (int step = 0; step < limit && window.Controls().previousEnabled; ++step) {
        window.OnPrevious();
        back.insert(back.begin(), window.CurrentRecord());
    }
    return {forward, back};
}

// Replaces the races (a table, or a view with the table it reads) by what sql makes, in
// one transaction.
void RebuildRaces(const std::string& databasePath, const std::string& sql) {
    const CString kind = kwztest::QueryText(databasePath, "SELECT type FROM sqlite_master WHERE name = 'Races'", "type");
    const std::string drop = kind == "view" ? "DROP VIEW [Races];\nDROP TABLE [Race Rows];\n" : "DROP TABLE [Races];\n";
    kwztest::ExecuteOn(databasePath, "BEGIN;\n" + drop + sql + "\nCOMMIT;");
}

// The statements the database ran for command.
template <typename Command>
LONG StatementsOf(Command&& command) {
    const KWZDaoCacheStats before = AfxDaoGetCacheStats();
    command();
    const KWZDaoCacheStats after = AfxDaoGetCacheStats();
    return (after.lStatementsPrepared - before.lStatementsPrepared) +
           (after.lStatementsReused - before.lStatementsReused);
}

}  // namespace

TEST_F(MainWindowTest, NextAndPreviousStepThroughTheRecords) {
    window.OnInitDialog();
    window.OnNext();
    EXPECT_EQ(window.Controls().currentNumber, "2");
    EXPECT_EQ(window.Value(1), "Dwarf");
    EXPECT_EQ(window.Value(7), "None");  // an empty description
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, true, true}));
    window.OnPrevious();
    EXPECT_EQ(window.Controls().currentNumber, "1");
    EXPECT_EQ(ButtonStates(), (Buttons{false, true, true, true}));
}

TEST_F(MainWindowTest, NextAndPreviousStepOverAMissingIdentifier) {
    window.ChooseTable("AD");
    window.OnNext();
    window.OnNext();  // 3 is missing
    EXPECT_EQ(window.CurrentRecord(), 4);
    EXPECT_EQ(window.Value(1), "Charisma");
    EXPECT_EQ(window.Value(3), "Base Per");
    EXPECT_EQ(window.TotalRecords(), 3);
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false, true}));
    window.OnPrevious();
    EXPECT_EQ(window.CurrentRecord(), 2);
    EXPECT_EQ(window.Value(1), "Allies");
}

TEST_F(MainWindowTest, NextReachesEveryRecordBeyondGapsWiderThanTheCount) {
    // Identifiers 1, 2, 4 and 7: four records, the last numbered far past the count.
    kwztest::ExecuteOn(s_suite.Path(),
                       "INSERT INTO [Advantages] ([Identifier],[ID],[Category Identifier],[Cost],[Page],"
                       "[Style Identifier]) VALUES (7,'Danger Sense',1,'15','B20',1);");
    window.ChooseTable("AD");
    EXPECT_EQ(window.TotalRecords(), 4);
    window.OnNext();
    window.OnNext();
    EXPECT_EQ(window.CurrentRecord(), 4);
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, true, true}));
    window.OnNext();
    EXPECT_EQ(window.CurrentRecord(), 7);
    EXPECT_EQ(window.Value(1), "Danger Sense");
    EXPECT_EQ(window.Controls().currentNumber, "7");
    EXPECT_EQ(window.Controls().totalNumber, "4");
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false, true}));
    window.OnPrevious();
    EXPECT_EQ(window.CurrentRecord(), 4);
    window.OnPrevious();
    EXPECT_EQ(window.CurrentRecord(), 2);
}

TEST_F(MainWindowTest, ARecordAddedBehindAGapIsReachedAgainWithNext) {
    window.ChooseTable("AD");
    dialogs.Push({IDOK, false, 5}, [](const RecordDialogRequest&) {
        kwztest::ExecuteOn(s_suite.Path(),
                           "INSERT INTO [Advantages] ([Identifier],[ID],[Category Identifier],[Cost],[Page],"
                           "[Style Identifier]) VALUES (5,'Empathy',1,'15','B20',1);");
    });
    window.OnAdd();
    EXPECT_EQ(window.CurrentRecord(), 5);
    EXPECT_EQ(window.TotalRecords(), 4);
    window.OnPrevious();
    EXPECT_EQ(window.CurrentRecord(), 4);
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, true, true}));
    window.OnNext();
    EXPECT_EQ(window.CurrentRecord(), 5);
    EXPECT_EQ(window.Value(1), "Empathy");
}

TEST_F(MainWindowTest, ATableWhoseFirstRecordHasNoNameIsReachedWithNext) {
    window.ChooseTable("DISAD");
    EXPECT_EQ(window.CurrentRecord(), 0);
    window.OnNext();
    EXPECT_EQ(window.CurrentRecord(), 2);
    EXPECT_EQ(window.Value(1), "Bad Temper");
    EXPECT_EQ(window.Value(3), "Multiple Per w/ Description");
    EXPECT_EQ(ButtonStates(), (Buttons{false, true, false, true}));  // nothing named before it
}

// Rows that other programs wrote, into the races as the editor makes them or as another
// program declares them (an [Identifier] of another type holds texts and reals too):
// Next and Previous are enabled only toward a record they show, and step through every
// such record in order of its number, with no overflow at the last number.
TEST_F(MainWindowTest, NextAndPreviousGoOnlyToRecordsTheyCanShow) {
    struct Case {
        const char* name;
        const char* identifierType;  // none: the editor's own table with its races 1 to 3
        std::string rows;            // (identifier, name) pairs, added after races 1 to 3
        std::vector<LONG> records;   // from record 1, as Next reaches them
    };
    const Case cases[] = {
        {"a number past 32 bits", nullptr, "(4294967297,'Giant')", {1, 2, 3}},
        {"the last 32-bit number, with more beyond it", nullptr,
         "(2147483647,'Last'),(4294967297,'Giant'),(9223372036854775807,'Highest')", {1, 2, 3, 2147483647}},
        {"numbers below 1", nullptr, "(-1,'Negative'),(0,'Zero')", {1, 2, 3}},
        {"texts, reals and a number shared by two rows", "INTEGER",
         "('12abc','Junk'),(4.5,'Half'),(1e19,'Huge'),(4,''),(4,'Second of 4'),(5.0,'Five')", {1, 2, 3, 5}},
        {"numbers kept as texts", "TEXT", "('010','Padded'),('10','Ten')", {1, 2, 3, 10}},
        {"numbers, reals and texts kept as they come", "", "('4','Text'),(5.0,'Five')", {1, 2, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string sql;
        if (c.identifierType)
            sql = RacesDeclaredAs(c.identifierType) +
                  "INSERT INTO [Races] ([Identifier],[ID]) VALUES (1,'Elf'),(2,'Dwarf'),(3,'Orc');\n";
        kwztest::ExecuteOn(s_suite.Path(), sql + "INSERT INTO [Races] ([Identifier],[ID]) VALUES " + c.rows + ";");
        const auto [forward, back] = StepThroughRaces(window, 8);
        EXPECT_EQ(forward, c.records);
        EXPECT_EQ(back, c.records);
        EXPECT_EQ(ButtonStates(), (Buttons{false, true, true, true}));
        kwztest::ResetEditorDatabase(s_suite.Path());
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

// Next and Previous visit, in order and each once, exactly the records the display shows,
// whatever the table's shape: the rows that share a number are read in the table's own
// order (its rowid; its primary key where it has none; a view's columns in order), which
// no index changes.
TEST_F(MainWindowTest, NextAndPreviousVisitExactlyTheRecordsTheDisplayShowsOnEveryShapeOfTable) {
    struct Case {
        const char* name;
        std::string sql;             // makes the races anew
        std::vector<LONG> records;   // the records shown, in order
    };
    const std::string others = std::string(",") + kOtherRaceColumns;
    const std::string rows = "INSERT INTO [Races] ([Identifier],[ID]) VALUES ";
    const Case cases[] = {
        {"a table without rowid",
         "CREATE TABLE [Races] ([Identifier] INTEGER PRIMARY KEY,[ID] TEXT(50)" + others + ") WITHOUT ROWID;\n" + rows +
             "(1,'Elf'),(2,'Dwarf'),(4,'Orc');",
         {1, 2, 4}},
        {"a table without rowid keyed by number and name, its twins in the key's order",
         "CREATE TABLE [Races] ([Identifier] LONG,[ID] TEXT(50)" + others +
             ",PRIMARY KEY ([Identifier],[ID])) WITHOUT ROWID;\n" + rows +
             "(1,'Elf'),(2,'Dwarf'),(2,''),(3,'Orc'),(3,'Half-Orc');",
         {1, 3}},
        {"an index that reads a nameless twin before the named one written first",
         "CREATE TABLE [Races] ([Identifier] LONG,[ID] TEXT(50)" + others +
             ");\nCREATE INDEX [ix] ON [Races] ([Identifier],[ID]);\n" + rows +
             "(1,'Elf'),(2,'Dwarf'),(3,'Orc'),(2,'');",
         {1, 2, 3}},
        {"an index that reads a named twin before the nameless one written first",
         "CREATE TABLE [Races] ([Identifier] LONG,[ID] TEXT(50)" + others +
             ");\nCREATE INDEX [ix] ON [Races] ([Identifier],[ID] DESC);\n" + rows +
             "(1,'Elf'),(2,''),(2,'Dwarf'),(3,'Orc');",
         {1, 3}},
        {"a column named rowid",
         "CREATE TABLE [Races] ([rowid] TEXT,[Identifier] LONG,[ID] TEXT(50)" + others +
             ");\nINSERT INTO [Races] ([rowid],[Identifier],[ID]) VALUES ('c',1,'Elf'),('b',2,''),('a',2,'Dwarf'),"
             "('d',3,'Orc');",
         {1, 3}},
        {"a view with twins, read in order of its columns",
         "CREATE TABLE [Race Rows] ([Identifier] LONG,[ID] TEXT(50)" + others +
             ");\nCREATE INDEX [ix] ON [Race Rows] ([Identifier],[ID] DESC);\n"
             "CREATE VIEW [Races] AS SELECT * FROM [Race Rows];\n"
             "INSERT INTO [Race Rows] ([Identifier],[ID]) VALUES (1,'Elf'),(2,'Dwarf'),(2,''),(3,'Orc'),(3,'Half-Orc'),"
             "(4,'Gnome'),(4,NULL),(6,'Troll');",
         {1, 3, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RebuildRaces(s_suite.Path(), c.sql);
        const std::vector<LONG> shown = DisplayedRaces(8);
        EXPECT_EQ(shown, c.records);
        const auto [forward, back] = StepThroughRaces(window, 8);
        EXPECT_EQ(forward, shown);
        EXPECT_EQ(back, shown);
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

// The same on 64 tables drawn from a fixed sequence: numbers with gaps, twins named,
// nameless and NULL in any order, identifiers that name no record, under indexes, keys
// and views.
TEST_F(MainWindowTest, NextAndPreviousVisitExactlyTheRecordsTheDisplayShowsOnRandomTables) {
    struct Shape {
        const char* identifierType;
        const char* key;  // the primary key of a table without rowid; none: a table with one
        bool index;       // an index of number and name, ascending or descending by name
        bool view;        // the races are a view of the table
    };
    const Shape shapes[] = {
        {"LONG", nullptr, false, false},
        {"LONG", nullptr, true, false},
        {"", nullptr, true, false},
        {"LONG", "[Identifier],[ID]", false, false},
        {"LONG", "[ID],[Identifier]", false, false},
        {"LONG", nullptr, true, true},
    };
    std::mt19937 random(43);  // the standard fixes its sequence; the draws below use it alone
    auto draw = [&](unsigned count) { return static_cast<unsigned>(random() % count); };
    const char* const names[] = {"'Named'", "''", "NULL", "'Other'"};
    const char* const oddIdentifiers[] = {"'12abc'", "4.5", "2147483648", "-1", "0", "'3'", "5.0", "' 6'"};
    constexpr LONG kLast = 10;
    for (int drawn = 0; drawn < 64; ++drawn) {
        SCOPED_TRACE(drawn);
        const Shape& shape = shapes[draw(std::size(shapes))];
        std::vector<std::string> values;
        for (LONG number = 1; number <= kLast; ++number) {
            const unsigned twins = draw(4);  // none (a gap) to three rows
            for (unsigned row = 0; row < twins; ++row)
                values.push_back("(" + std::to_string(number) + "," + names[draw(4)] + ")");
        }
        for (unsigned odd = draw(4); odd > 0; --odd) {
            const char* identifier = oddIdentifiers[draw(8)];
            values.push_back(std::string("(") + identifier + "," + names[draw(4)] + ")");
        }
        for (size_t i = values.size(); i > 1; --i) std::swap(values[i - 1], values[draw(static_cast<unsigned>(i))]);
        std::string rows;
        for (const std::string& value : values) rows += (rows.empty() ? "" : ",") + value;

        const std::string table = shape.view ? "[Race Rows]" : "[Races]";
        std::string sql = "CREATE TABLE " + table + " ([Identifier] " + shape.identifierType + ",[ID] TEXT(50)," +
                          kOtherRaceColumns;
        sql += shape.key ? std::string(",PRIMARY KEY (") + shape.key + ")) WITHOUT ROWID;\n" : std::string(");\n");
        if (shape.index)
            sql += "CREATE INDEX [ix] ON " + table + " ([Identifier],[ID]" + (draw(2) ? " DESC" : "") + ");\n";
        if (shape.view) sql += "CREATE VIEW [Races] AS SELECT * FROM [Race Rows];\n";
        // A key refuses a NULL name and a twin alike.
        if (!rows.empty()) sql += "INSERT OR IGNORE INTO " + table + " ([Identifier],[ID]) VALUES " + rows + ";";
        RebuildRaces(s_suite.Path(), sql);

        const std::vector<LONG> shown = DisplayedRaces(kLast);
        const auto [forward, back] = StepThroughRaces(window, 2 * kLast);
        EXPECT_EQ(forward, shown) << sql;
        EXPECT_EQ(back, shown) << sql;
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

// Numbers each held first by a nameless row and then by a named one are no records: Next
// and Previous step over any number of them to the nearest record, enabled only toward
// one, and a table's start or a step runs as many statements over one such number as over
// twenty.
TEST_F(MainWindowTest, NextAndPreviousStepOverNumbersWhoseFirstRowHasNoNameInAsManyStatements) {
    std::vector<std::vector<LONG>> statements;  // of each command, for each count of such numbers
    for (int hidden : {1, 20}) {
        SCOPED_TRACE(hidden);
        s_suite.Use(true);
        // Records 1, dwarf and orc (named first, then nameless), hidden numbers before
        // each of the last two, their first row without a name (empty or none).
        const int dwarf = hidden + 2, orc = 2 * hidden + 3;
        std::string first = "(1,'Elf')", then;
        for (int n = 2; n < orc; ++n) {
            const std::string number = std::to_string(n);
            if (n == dwarf) {
                first += ",(" + number + ",'Dwarf')";
                continue;
            }
            first += ",(" + number + (n % 2 ? ",NULL)" : ",'')");
            then += ",(" + number + ",'Hidden " + number + "')";
        }
        const std::string last = std::to_string(orc);
        kwztest::ExecuteOn(s_suite.Path(), RacesDeclaredAs("LONG") + "INSERT INTO [Races] ([Identifier],[ID]) VALUES " +
                                               first + then + ",(" + last + ",'Orc'),(" + last + ",'');");

        std::vector<LONG> counted;
        counted.push_back(StatementsOf([&] { window.ChooseTable("RACE"); }));
        EXPECT_EQ(window.CurrentRecord(), 1);
        EXPECT_EQ(ButtonStates(), (Buttons{false, true, true, true}));
        counted.push_back(StatementsOf([&] { window.OnNext(); }));
        EXPECT_EQ(window.CurrentRecord(), dwarf);
        EXPECT_EQ(window.Value(1), "Dwarf");
        EXPECT_EQ(ButtonStates(), (Buttons{true, true, true, true}));
        counted.push_back(StatementsOf([&] { window.OnNext(); }));
        EXPECT_EQ(window.CurrentRecord(), orc);
        EXPECT_EQ(window.Value(1), "Orc");
        EXPECT_EQ(ButtonStates(), (Buttons{true, true, false, true}));
        counted.push_back(StatementsOf([&] { window.OnPrevious(); }));
        EXPECT_EQ(window.CurrentRecord(), dwarf);
        EXPECT_EQ(ButtonStates(), (Buttons{true, true, true, true}));
        counted.push_back(StatementsOf([&] { window.OnPrevious(); }));
        EXPECT_EQ(window.CurrentRecord(), 1);
        EXPECT_EQ(window.Value(1), "Elf");
        EXPECT_EQ(ButtonStates(), (Buttons{false, true, true, true}));
        statements.push_back(counted);
    }
    EXPECT_EQ(statements[0], statements[1]);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(MainWindowTest, ChoosingTheCurrentTableAgainShowsItsFirstRecord) {
    window.ChooseTable("RACE");
    window.OnNext();
    window.ChooseTable("RACE");
    EXPECT_EQ(window.CurrentRecord(), 1);
    EXPECT_TRUE(window.Menu().IsChecked(ID_EDITORS_RACE));
    window.ChooseTable("SPELLS");
    EXPECT_FALSE(window.Menu().IsChecked(ID_EDITORS_RACE));
    EXPECT_TRUE(window.Menu().IsChecked(ID_EDITORS_SPELLS));
}

TEST_F(MainWindowTest, AddHandsTheCountToTheDialogAndShowsTheNewRecord) {
    window.ChooseTable("RACDISAD");
    dialogs.Push({IDOK, false}, [](const RecordDialogRequest&) {
        kwztest::ExecuteOn(s_suite.Path(),
                           "INSERT INTO [Racial Disadvantages] ([Identifier],[ID],[Category Identifier],[Cost],[Page],"
                           "[Style Identifier]) VALUES (1,'Short Lifespan',1,'-10','R9',2);");
    });
    window.OnAdd();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const RecordDialogRequest& request = dialogs.requests[0];
    EXPECT_EQ(request.kind, RecordKind::AdDisad);
    EXPECT_EQ(request.nMode, RecordMode::Add);
    EXPECT_EQ(request.lRecordCount, 0);
    EXPECT_EQ(request.strType, "RACDISAD");
    EXPECT_TRUE(request.values.empty());
    EXPECT_EQ(window.CurrentRecord(), 1);
    EXPECT_EQ(window.TotalRecords(), 1);
    EXPECT_EQ(window.Value(1), "Short Lifespan");
    EXPECT_EQ(ButtonStates(), (Buttons{false, true, false, true}));
}

TEST_F(MainWindowTest, EditHandsOverTheRecordShownButItsDescriptionRow) {
    window.ChooseTable("WEAPONS");
    window.OnNext();  // the longbow, a ranged weapon
    window.OnEdit();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const RecordDialogRequest& request = dialogs.requests[0];
    EXPECT_EQ(request.kind, RecordKind::Weapon);
    EXPECT_EQ(request.nMode, RecordMode::Edit);
    EXPECT_EQ(request.lCurrentNumber, 2);
    EXPECT_EQ(request.lRecordCount, 4);
    EXPECT_EQ(request.lWeaponKind, 2);
    EXPECT_EQ(request.values.size(), 7u + 10u);
    EXPECT_EQ(request.Value(RecordField::ID), "Longbow");
    EXPECT_EQ(request.Value(RecordField::Recoil), "-1");
    EXPECT_EQ(request.Value(RecordField::Special), "Two hands");
    for (const HandedValue& value : request.values) EXPECT_NE(value.field, RecordField::TextDescription);

    window.ChooseTable("AD");
    window.OnNext();
    window.OnNext();
    window.OnEdit();
    const RecordDialogRequest& advantage = dialogs.requests[1];
    EXPECT_EQ(advantage.strType, "AD");
    EXPECT_EQ(advantage.Value(RecordField::Style), "Base Per");
    EXPECT_EQ(advantage.Value(RecordField::BaseBonus), "1");
    EXPECT_EQ(advantage.values.size(), 7u);

    window.ChooseTable("SKILL");
    window.OnEdit();
    const RecordDialogRequest& skill = dialogs.requests[2];
    EXPECT_EQ(skill.strType, "");  // the skill dialog keeps its own "SKILL"
    EXPECT_EQ(skill.Value(RecordField::SubTable), "Skills-Electronics");
    EXPECT_EQ(skill.strDescription, "Wiring things.");
}

TEST_F(MainWindowTest, ACancelledEditLeavesTheWindowAsItWas) {
    window.OnInitDialog();
    window.OnNext();
    const WindowControls before = window.Controls();
    window.OnEdit();  // the script is empty: Cancel
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(window.Controls().values, before.values);
    EXPECT_EQ(window.Controls().currentNumber, before.currentNumber);
    EXPECT_EQ(window.CurrentRecord(), 2);
}

TEST_F(MainWindowTest, AnEditedRecordIsReadAgain) {
    window.ChooseTable("SPELLS");
    dialogs.Push({IDOK, false}, [](const RecordDialogRequest&) {
        kwztest::ExecuteOn(s_suite.Path(), "UPDATE [Spells] SET [Notes] = 'Lights a hall.' WHERE [Identifier] = 1;");
    });
    window.OnEdit();
    EXPECT_EQ(window.Value(6), "Lights a hall.");
}

TEST_F(MainWindowTest, ADatabaseErrorInADialogIsReportedAndTheWindowGoesOn) {
    window.ChooseTable("RACE");
    dialogs.Push({IDOK, false}, [](const RecordDialogRequest&) { throw CDaoException(3022, "The changes were not made."); });
    window.OnAdd();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes[0].text.Find("The changes were not made."), -1);
    EXPECT_EQ(window.TotalRecords(), 3);
    window.OnNext();
    EXPECT_EQ(window.CurrentRecord(), 2);
}

// A user-defined database that cannot be opened is reported once per thing the user
// does: at the start by the first record's reading alone (the sub-list popups are left
// out), and again once at each table chosen; the window stays usable.
TEST(MainWindowUnopenableDatabase, IsReportedOnceAtEachAttemptAndTheWindowStaysUsable) {
    struct Case {
        const char* name;
        const char* file;
        std::string content;  // none: the file is missing
        const char* reason;   // the start of the engine's text
    };
    std::string noise(8192, '\0');
    unsigned state = 2463534242u;  // a fixed xorshift sequence: the same bytes every run
    for (char& byte : noise) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        byte = static_cast<char>(state & 0xFF);
    }
    const Case cases[] = {
        {"a missing file", "gone.db", "", "Could not find file '"},
        {"8 KB of random bytes", "userdefined.db", noise, "Not a valid password, or the file is not a database."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwztest::TempDir dir;
        const std::string profile = dir.File("profile.ini");
        std::ofstream(profile) << "[FILE LOCATIONS]\nDATABASE=" << dir.Path() << "\n[DATABASE]\nUSERDEFINED=" << c.file
                               << "\n";
        if (!c.content.empty()) std::ofstream(dir.File(c.file), std::ios::binary) << c.content;
        AfxGetApp()->SetProfilePath(profile.c_str());
        kwztest::MessageRecorder boxes;
        CAfxPrompt prompt;
        kwztest::ScriptedDialogs dialogs;
        MainWindowLogic window(prompt, dialogs);
        auto expectOneReport = [&](size_t from) {
            ASSERT_EQ(boxes.Count(), from + 2);
            EXPECT_EQ(boxes[from].text.Find(c.reason), 0) << boxes[from].text;
            EXPECT_EQ(boxes[from].type, static_cast<UINT>(MB_ICONSTOP));
            EXPECT_EQ(boxes[from + 1].text, CString("Failure to open Database: ") + c.file);
        };

        window.OnInitDialog();
        expectOneReport(0);
        EXPECT_EQ(window.Controls().tableName, "Races");
        EXPECT_EQ(window.Controls().totalNumber, "0");
        EXPECT_EQ(window.Menu().GetMenuItemCount(kEditorsMenuPosition), kEditorsOwnItemCount);
        EXPECT_EQ(ButtonStatesOf(window), (Buttons{false, false, false, true}));

        window.ChooseTable("ARMOR");
        expectOneReport(2);
        EXPECT_EQ(window.TableCode(), "ARMOR");
        EXPECT_EQ(window.CurrentRecord(), 0);
        window.OnAdd();  // the dialog is the runner's: nothing more is shown here
        EXPECT_EQ(boxes.Count(), 4u);
        EXPECT_EQ(dialogs.requests.size(), 1u);
    }
}
