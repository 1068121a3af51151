// CDaoRecordset: field exchange by column name, navigation with the engine's rules,
// record counts, and the failures the callers rely on.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/dao.h"
#include "support/fixture_db.h"

using kwztest::CreateEncryptedDatabase;
using kwztest::DatabaseConnectString;
using kwztest::TempDir;

namespace {

// The column types COUNTER, LONG, MEMO, YESNO, TEXT(n) and DOUBLE are ones the fixture helper
// accepts. Yes/no values are stored as -1 and 0. Row 2 holds doubled apostrophes and a multi-line
// description with a semicolon at a line end, which the statement splitter must keep inside the
// quoted text. Row 3 sets only two columns, so its others are NULL. [Empty] has no rows.
const char* const kGameSql = R"sql(
CREATE TABLE [Skills] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY, [ID] TEXT(255), [Skill Group] TEXT(50),
  [Category Identifier] LONG, [Defaults] MEMO, [Page] TEXT(50), [Tech-Level] YESNO, [Can Default] YESNO,
  [Weight] DOUBLE, [Description] MEMO);
INSERT INTO [Skills] ([Identifier], [ID], [Skill Group], [Category Identifier], [Defaults], [Page], [Tech-Level], [Can Default], [Weight], [Description])
  VALUES (1, 'Axe/Mace', 'Combat', 3, 'DX-5', 'B49', 0, -1, 2.5, 'Swing; it hurts');
INSERT INTO [Skills] ([Identifier], [ID], [Skill Group], [Category Identifier], [Defaults], [Page], [Tech-Level], [Can Default], [Weight], [Description])
  VALUES (2, 'Ogre''s Club ''n'' Stick', '12', 4, '0123', 'B50', -1, 0, 1.5, 'Line one
line two;
line three');
INSERT INTO [Skills] ([Identifier], [ID]) VALUES (3, 'Bare');
CREATE TABLE [Empty] ([Identifier] LONG, [ID] TEXT(255));
)sql";

// A recordset bound the way the game's recordsets bind their columns.
class RS_TestSkills : public CDaoRecordset {
public:
    // m_nFields is 9, matching the nine DFX calls in DoFieldExchange.
    explicit RS_TestSkills(CDaoDatabase* db) : CDaoRecordset(db) { m_nFields = 9; }
    // Open with no statement turns this bare table name into "SELECT * FROM [Skills]", as the
    // default-table test checks.
    CString GetDefaultSQL() override { return "[Skills]"; }
    // Columns are bound by name, not by position. [Page] is left unbound without trouble.
    void DoFieldExchange(CDaoFieldExchange* pFX) override {
        pFX->SetFieldType(CDaoFieldExchange::outputColumn);
        DFX_Long(pFX, "[Identifier]", m_Identifier);
        DFX_Text(pFX, "[ID]", m_ID);
        DFX_Text(pFX, "[Skill Group]", m_SkillGroup);
        DFX_Long(pFX, "[Category Identifier]", m_CategoryIdentifier);
        DFX_Text(pFX, "[Defaults]", m_Defaults);
        DFX_Bool(pFX, "[Tech-Level]", m_TechLevel);
        DFX_Bool(pFX, "[Can Default]", m_CanDefault);
        DFX_Double(pFX, "[Weight]", m_Weight);
        DFX_Text(pFX, "[Description]", m_Description);
    }
    // The initial values are what the members hold before Open; the tests preset them to show
    // which ones a read overwrites.
    LONG m_Identifier = 0;
    CString m_ID, m_SkillGroup;
    LONG m_CategoryIdentifier = 0;
    CString m_Defaults;
    BOOL m_TechLevel = FALSE, m_CanDefault = FALSE;
    double m_Weight = 0;
    CString m_Description;
};

// Binds a column the table does not have.
class RS_WithSort : public RS_TestSkills {
public:
    using RS_TestSkills::RS_TestSkills;
    // Binds everything the base binds, plus [Sort], which [Skills] lacks.
    void DoFieldExchange(CDaoFieldExchange* pFX) override {
        RS_TestSkills::DoFieldExchange(pFX);
        DFX_Long(pFX, "[Sort]", m_Sort);
    }
    LONG m_Sort = 0;
};

// Names its columns in other letter cases and without brackets.
class RS_Loose : public CDaoRecordset {
public:
    using CDaoRecordset::CDaoRecordset;
    // The names differ in letter case, lack brackets or carry blanks around them, and the member
    // types differ from the column types. The test on [Wide] shows each still binds to its column.
    void DoFieldExchange(CDaoFieldExchange* pFX) override {
        pFX->SetFieldType(CDaoFieldExchange::outputColumn);
        DFX_Text(pFX, "identifier", m_Identifier);
        DFX_Long(pFX, "[SKILL GROUP]", m_SkillGroup);
        DFX_Short(pFX, " [category identifier] ", m_Category);
    }
    CString m_Identifier;
    LONG m_SkillGroup = 0;
    SHORT m_Category = 0;
};

// Runs fn and returns the message of a thrown CDaoException, or "" if nothing was thrown.
// Exceptions of other types pass through.
template <typename Fn>
std::string DaoError(Fn fn) {
    try {
        fn();
    } catch (CDaoException& e) {
        return e.GetErrorMessage().str();
    }
    return "";
}

// Each test gets a fresh encrypted database built from kGameSql. The database is opened so the
// tests can also write through it, as several Execute calls do.
class DaoRecordsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string path = dir.File("game.db");
        CreateEncryptedDatabase(path, kGameSql);
        db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    }
    // dir is declared before db, so db is destroyed first and the file is closed before its folder
    // is removed.
    TempDir dir;
    CDaoDatabase db;
};

}  // namespace

// The doubled apostrophes come back single, the text '12' stays text when bound to a text member,
// and '0123' keeps its zero. The multi-line description keeps its line ends and its semicolon.
TEST_F(DaoRecordsetTest, RowByIdentifierRoundTripsExactly) {
    RS_TestSkills rs(&db);
    rs.Open(dbOpenDynaset, "SELECT * FROM [Skills] WHERE [Identifier] = 2", dbReadOnly);
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_Identifier, 2);
    EXPECT_EQ(rs.m_ID, "Ogre's Club 'n' Stick");
    EXPECT_EQ(rs.m_SkillGroup, "12");
    EXPECT_EQ(rs.m_CategoryIdentifier, 4);
    EXPECT_EQ(rs.m_Defaults, "0123");
    EXPECT_EQ(rs.m_TechLevel, TRUE);  // stored as -1
    EXPECT_EQ(rs.m_CanDefault, FALSE);
    EXPECT_DOUBLE_EQ(rs.m_Weight, 1.5);
    EXPECT_EQ(rs.m_Description, "Line one\nline two;\nline three");
}

// The members are preset to non-default values, so reading zero, empty and FALSE proves that the
// NULL columns overwrite them.
TEST_F(DaoRecordsetTest, NullColumnsReadAsZeroEmptyAndFalse) {
    RS_TestSkills rs(&db);
    rs.m_ID = "old";
    rs.m_Defaults = "old";
    rs.m_CategoryIdentifier = 9;
    rs.m_TechLevel = TRUE;
    rs.m_Weight = 9;
    rs.Open(dbOpenDynaset, "SELECT * FROM [Skills] WHERE [Identifier] = 3", dbReadOnly);
    EXPECT_EQ(rs.m_ID, "Bare");
    EXPECT_EQ(rs.m_Defaults, "");
    EXPECT_EQ(rs.m_CategoryIdentifier, 0);
    EXPECT_EQ(rs.m_TechLevel, FALSE);
    EXPECT_EQ(rs.m_Weight, 0.0);
}

// A bound column missing from the result makes Open throw with the name as written, brackets
// included. The recordset stays closed and m_ID keeps "before", so no member is filled partway.
TEST_F(DaoRecordsetTest, BoundColumnMissingFromTheTableMakesOpenFailAndCopiesNothing) {
    RS_WithSort rs(&db);
    rs.m_ID = "before";
    EXPECT_EQ(DaoError([&] { rs.Open(dbOpenDynaset, "SELECT * FROM [Skills] WHERE [Identifier] = 1", dbReadOnly); }),
              "Item not found in this collection: [Sort].");
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(rs.m_ID, "before");
}

// [Wide] has an [Unused] column that RS_Loose never binds. The loosely written names still find
// their columns.
TEST_F(DaoRecordsetTest, ExtraColumnsOfTheTableAreIgnored) {
    db.Execute("CREATE TABLE [Wide] ([Identifier] LONG, [Unused] TEXT, [Skill Group] TEXT, [Category Identifier] SHORT)");
    db.Execute("INSERT INTO [Wide] VALUES (7, 'x', '31', 5)");
    RS_Loose rs(&db);
    rs.Open(dbOpenDynaset, "SELECT * FROM [Wide]", dbReadOnly);
    EXPECT_EQ(rs.m_Identifier, "7");   // a number read as text
    EXPECT_EQ(rs.m_SkillGroup, 31);    // a text read as a number
    EXPECT_EQ(rs.m_Category, 5);
}

// MoveLast is needed before the count, because the count covers only the rows reached so far.
TEST_F(DaoRecordsetTest, OpenWithoutStatementReadsTheDefaultTable) {
    RS_TestSkills rs(&db);
    rs.Open();
    rs.MoveLast();
    EXPECT_EQ(rs.GetRecordCount(), 3);
    EXPECT_EQ(rs.m_strSQL, "SELECT * FROM [Skills]");
}

// A snapshot of the cursor after each move: the current row, the BOF and EOF flags, and the count
// of rows reached.
TEST_F(DaoRecordsetTest, NavigationFollowsTheEnginesRules) {
    RS_TestSkills rs(&db);
    rs.Open(dbOpenDynaset, "SELECT * FROM [Skills] ORDER BY [Identifier]", dbReadOnly);
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_Identifier, 1);
    EXPECT_EQ(rs.GetRecordCount(), 1);  // rows reached so far

    rs.MoveNext();
    EXPECT_EQ(rs.m_Identifier, 2);
    EXPECT_EQ(rs.GetRecordCount(), 2);
    rs.MoveLast();
    EXPECT_EQ(rs.m_Identifier, 3);
    EXPECT_EQ(rs.GetRecordCount(), 3);
    rs.MoveFirst();
    EXPECT_EQ(rs.m_Identifier, 1);
    EXPECT_EQ(rs.GetRecordCount(), 3);  // the count never shrinks

    rs.MovePrev();  // before the first row
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_FALSE(rs.IsEOF());
    // Once at BOF, a further MovePrev throws instead of staying put, and MoveNext from BOF lands
    // on the first row again.
    EXPECT_EQ(DaoError([&] { rs.MovePrev(); }), "No current record.");
    rs.MoveNext();
    EXPECT_EQ(rs.m_Identifier, 1);

    rs.MoveLast();
    rs.MoveNext();  // past the last row
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_FALSE(rs.IsBOF());
    // Past the end, both moving on and reading a field need a current row and throw. MovePrev from
    // EOF returns to the last row.
    EXPECT_EQ(DaoError([&] { rs.MoveNext(); }), "No current record.");
    EXPECT_EQ(DaoError([&] { rs.GetFieldText("ID"); }), "No current record.");
    rs.MovePrev();
    EXPECT_EQ(rs.m_Identifier, 3);
}

// An empty result is both BOF and EOF with a count of 0. Members preset earlier read as empty, and
// every move throws.
TEST_F(DaoRecordsetTest, EmptyResultIsBothBofAndEofAndRefusesToMove) {
    RS_TestSkills rs(&db);
    rs.m_ID = "left over";
    rs.Open(dbOpenDynaset, "SELECT * FROM [Skills] WHERE [Identifier] = 99", dbReadOnly);
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetRecordCount(), 0);
    EXPECT_EQ(rs.m_ID, "");  // no row: the members read as empty
    // Pointers to member functions let each of the four moves run through the same check.
    for (auto move : {&CDaoRecordset::MoveNext, &CDaoRecordset::MovePrev, &CDaoRecordset::MoveFirst,
                      &CDaoRecordset::MoveLast})
        EXPECT_EQ(DaoError([&] { (rs.*move)(); }), "No current record.");
}

// The usual idiom guards MoveLast with IsEOF, since a move on an empty result throws. An empty
// table counts 0 without any move.
TEST_F(DaoRecordsetTest, RecordCountOfAWholeTableAfterMoveLast) {
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "SELECT * FROM [Skills]", dbReadOnly);
    if (!rs.IsEOF()) rs.MoveLast();
    EXPECT_EQ(rs.GetRecordCount(), 3);
    rs.Close();

    CDaoRecordset empty(&db);
    empty.Open(dbOpenDynaset, "SELECT * FROM [Empty]", dbReadOnly);
    EXPECT_EQ(empty.GetRecordCount(), 0);
}

// Names match without brackets and in any letter case. Numbers come back as text, such as "2.5",
// and a yes stored as -1 reads "-1". An unknown name throws with the name as given.
TEST_F(DaoRecordsetTest, FieldTextReadsAnyColumnOfTheCurrentRow) {
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "SELECT * FROM [Skills] WHERE [Identifier] = 1", dbReadOnly);
    EXPECT_EQ(rs.GetFieldText("[ID]"), "Axe/Mace");
    EXPECT_EQ(rs.GetFieldText("category identifier"), "3");
    EXPECT_EQ(rs.GetFieldText("Weight"), "2.5");
    EXPECT_EQ(rs.GetFieldText("Can Default"), "-1");
    EXPECT_EQ(DaoError([&] { rs.GetFieldText("[Nothing]"); }), "Item not found in this collection: [Nothing].");
}

// A missing table, a missing column, a statement that gives no rows and a second statement each
// have their own message. After each failure the recordset stays closed.
TEST_F(DaoRecordsetTest, FailuresToOpen) {
    struct Case {
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        {"SELECT * FROM [Races] WHERE [Identifier] = 1", "no such table: Races"},
        {"SELECT [Nothing] FROM [Skills]", "no such column: Nothing"},
        {"DELETE FROM [Skills]", "The statement of a recordset must give rows."},
        {"SELECT * FROM [Skills]; DELETE FROM [Skills]", "Characters found after end of SQL statement."},
    };
    // A fresh recordset for each case, so one failure cannot leave state for the next.
    for (const Case& c : cases) {
        CDaoRecordset rs(&db);
        EXPECT_EQ(DaoError([&] { rs.Open(dbOpenDynaset, c.sql, dbReadOnly); }), c.expected) << c.sql;
        EXPECT_FALSE(rs.IsOpen()) << c.sql;
    }
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "SELECT * FROM [Skills]");
    rs.MoveLast();
    // The trailing DELETE was refused along with its SELECT, so all three rows remain.
    EXPECT_EQ(rs.GetRecordCount(), 3) << "nothing was deleted";
}

// A never-opened database and a null pointer both give the same exception rather than a crash.
TEST_F(DaoRecordsetTest, RecordsetNeedsAnOpenDatabase) {
    CDaoDatabase closed;
    for (CDaoDatabase* database : {&closed, static_cast<CDaoDatabase*>(nullptr)}) {
        RS_TestSkills rs(database);
        EXPECT_EQ(DaoError([&] { rs.Open(dbOpenDynaset, "SELECT * FROM [Skills]", dbReadOnly); }),
                  "The recordset's database is not open.");
    }
}

// After db.Close, MoveNext still reaches the second row and fills the members.
TEST_F(DaoRecordsetTest, RowsStayReadableAfterTheDatabaseCloses) {
    RS_TestSkills rs(&db);
    rs.Open(dbOpenDynaset, "SELECT * FROM [Skills] ORDER BY [Identifier]", dbReadOnly);
    db.Close();
    rs.MoveNext();
    EXPECT_EQ(rs.m_ID, "Ogre's Club 'n' Stick");
}

// A second Open on an open recordset replaces the first result rather than adding to it, so the
// count is 1.
TEST_F(DaoRecordsetTest, ReopeningReplacesTheRows) {
    RS_TestSkills rs(&db);
    rs.Open(dbOpenDynaset, "SELECT * FROM [Skills] WHERE [Identifier] = 1", dbReadOnly);
    rs.Open(dbOpenDynaset, "SELECT * FROM [Skills] WHERE [Identifier] = 2", dbReadOnly);
    EXPECT_EQ(rs.m_Identifier, 2);
    EXPECT_EQ(rs.GetRecordCount(), 1);
    rs.Close();
    EXPECT_FALSE(rs.IsOpen());
}

// The first open, outside the measured window, prepares the statement. The three later opens go
// through new CDaoDatabase objects on the same file. The counters show no new prepare, exactly
// three reuses and no new connection.
TEST_F(DaoRecordsetTest, RepeatedStatementIsPreparedOnce) {
    const char* sql = "SELECT * FROM [Skills] WHERE [Identifier] = 1";
    {
        RS_TestSkills rs(&db);
        rs.Open(dbOpenDynaset, sql, dbReadOnly);
    }
    // The counters are global, so the test compares differences rather than absolute values.
    KWZDaoCacheStats before = AfxDaoGetCacheStats();
    for (int i = 0; i < 3; ++i) {
        CDaoDatabase again;
        again.Open(db.GetName(), FALSE, FALSE, DatabaseConnectString());
        RS_TestSkills rs(&again);
        rs.Open(dbOpenDynaset, sql, dbReadOnly);
        EXPECT_EQ(rs.m_ID, "Axe/Mace");
    }
    KWZDaoCacheStats after = AfxDaoGetCacheStats();
    EXPECT_EQ(after.lStatementsPrepared, before.lStatementsPrepared);
    EXPECT_EQ(after.lStatementsReused - before.lStatementsReused, 3);
    EXPECT_EQ(after.lConnectionsOpened, before.lConnectionsOpened);
}

// Every database of a file shares one connection: threads take turns on it and each
// reads the rows of its own statement, whole.
TEST_F(DaoRecordsetTest, ThreadsSharingAConnectionEachReadTheirOwnRows) {
    // GetName returns the file path the fixture opened, which each thread reopens.
    const std::string path = db.GetName().str();
    // Atomic, because all four threads increment it at the same time.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                // For a fixed i, neighbouring threads get different ids (1 or 2), so threads
                // running together ask for different rows.
                int id = (t + i) % 2 + 1;
                CDaoDatabase own;
                own.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
                RS_TestSkills rs(&own);
                // Two iterations out of three open a WHERE statement. Every third opens the bare
                // table name, which goes through the default-statement path.
                rs.Open(dbOpenDynaset, i % 3 ? CString("SELECT * FROM [Skills] WHERE [Identifier] = ") + (id == 1 ? "1" : "2")
                                             : CString("[Skills]"),
                        dbReadOnly);
                // A full-table open stands on row 1 first, so it expects "Axe/Mace".
                const char* expected = (i % 3 == 0 || id == 1) ? "Axe/Mace" : "Ogre's Club 'n' Stick";
                // Through && and the comma operator, MoveLast runs and the count is checked
                // against 3 only on full-table iterations.
                if (rs.m_ID != expected || (i % 3 == 0 && (rs.MoveLast(), rs.GetRecordCount() != 3))) ++wrong;
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

// The second open reuses the earlier text. After the DROP it must report the missing table rather
// than run a statement prepared while the table existed.
TEST_F(DaoRecordsetTest, StatementSeesTablesCreatedAndDroppedSinceItWasCached) {
    const char* sql = "SELECT * FROM [Skills-Extra]";
    db.Execute("CREATE TABLE [Skills-Extra] ([Identifier] LONG)");
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, sql);
        EXPECT_TRUE(rs.IsEOF());
    }
    db.Execute("DROP TABLE [Skills-Extra]");
    CDaoRecordset rs(&db);
    EXPECT_EQ(DaoError([&] { rs.Open(dbOpenDynaset, sql); }), "no such table: Skills-Extra");
}

// A damaged database may hold a real where a whole number belongs. A whole-number
// member then gets what the engine's own integer reading of the real gives (cut toward
// zero, held to the 64-bit range), narrowed to the member's width as a stored whole
// number of that value would be; a yes/no member is TRUE for any real but 0.
TEST_F(DaoRecordsetTest, ARealReadIntoAWholeNumberIsTheEnginesIntegerOfIt) {
    // [Stored] is bound to three member types at once. Each member starts at 7, so a member left
    // untouched would show.
    class RS_Reals : public CDaoRecordset {
    public:
        using CDaoRecordset::CDaoRecordset;
        void DoFieldExchange(CDaoFieldExchange* pFX) override {
            pFX->SetFieldType(CDaoFieldExchange::outputColumn);
            DFX_Long(pFX, "[Stored]", m_lStored);
            DFX_Short(pFX, "[Stored]", m_nStored);
            DFX_Bool(pFX, "[Stored]", m_bStored);
            DFX_Long(pFX, "[Engine]", m_lEngine);
            DFX_Short(pFX, "[Engine]", m_nEngine);
        }
        LONG m_lStored = 7, m_lEngine = 7;
        SHORT m_nStored = 7, m_nEngine = 7;
        BOOL m_bStored = FALSE;
    };
    struct Case {
        const char* real;    // as SQL writes it
        const char* engine;  // the engine's integer of it
    };
    // 9e999 overflows a double to infinity. ±1e300, -9.5e18 and 9.3e18 lie beyond the 64-bit range
    // and are held to its ends. 4294967298.5 lies beyond 32 bits, so narrowing to the member's
    // width matters. -0.0 must give 0.
    const Case cases[] = {
        {"1e300", "9223372036854775807"},   {"-1e300", "-9223372036854775808"},
        {"9e999", "9223372036854775807"},   {"-9e999", "-9223372036854775808"},
        {"-9.5e18", "-9223372036854775808"}, {"9.3e18", "9223372036854775807"},
        {"4294967298.5", "4294967298"},     {"-70000.9", "-70000"},
        {"0.25", "0"},                      {"-0.0", "0"},
    };
    // [Engine] is filled by CAST of the same literal, so it holds the engine's own integer of it.
    // Read into members of the same widths, it is the reference for each width.
    db.Execute("CREATE TABLE [Reals] ([Stored] DOUBLE, [Engine] LONG)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.real);
        db.Execute(CString("DELETE FROM [Reals]"));
        // The same literal text is written twice: once stored as a real and once cast to an
        // integer.
        db.Execute(CString("INSERT INTO [Reals] VALUES (") + c.real + ", CAST(" + c.real + " AS INTEGER))");
        RS_Reals rs(&db);
        rs.Open(dbOpenSnapshot, "SELECT [Stored], [Engine] FROM [Reals]", dbReadOnly);
        // Checking the engine's value first makes sure the member comparisons below compare
        // against the intended integer.
        ASSERT_EQ(rs.GetFieldText("Engine"), c.engine);
        EXPECT_EQ(rs.m_lStored, rs.m_lEngine);
        EXPECT_EQ(rs.m_nStored, rs.m_nEngine);
        // strtod reads "-0.0" as negative zero, which compares equal to 0 and so expects FALSE.
        // "9e999" reads as infinity, which is nonzero and so expects TRUE.
        EXPECT_EQ(rs.m_bStored, std::strtod(c.real, nullptr) != 0 ? TRUE : FALSE);
    }
}
