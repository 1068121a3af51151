// Queries that differ only in the literal values of their WHERE clause share one
// compiled statement: each still gives exactly the rows its own text gives, and a
// schema with an index or table that could treat a literal differently from a
// parameter keeps every text as written. A cached statement follows its table when
// another connection rebuilds it.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dao.h"
#include "support/fixture_db.h"

using kwztest::CreateEncryptedDatabase;
using kwztest::DatabaseConnectString;
using kwztest::TempDir;

namespace {

const char* const kItemsSql = R"sql(
CREATE TABLE [Items] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY, [ID] TEXT(255), [Code] TEXT(20),
  [Amount] LONG, [Weight] DOUBLE);
INSERT INTO [Items] VALUES (1, 'Ogre''s Club ''n'' Stick', '007', -5, 2.5);
INSERT INTO [Items] VALUES (2, 'a = 5', '5', 5, -0.5);
INSERT INTO [Items] VALUES (3, 'it''s', '-5', 7, 5);
INSERT INTO [Items] VALUES (-4, 'negative', 'x', -9223372036854775807, NULL);
INSERT INTO [Items] VALUES (5, '', NULL, 0, 1000);
)sql";

// Makes the items database in dir and opens it in db.
void OpenItems(CDaoDatabase& db, const TempDir& dir) {
    std::string path = dir.File("items.db");
    CreateEncryptedDatabase(path, kItemsSql);
    db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
}

// The identifiers of the rows a statement gives, in order.
std::vector<LONG> Rows(CDaoDatabase& db, const std::string& sql) {
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, sql.c_str(), dbReadOnly);
    std::vector<LONG> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) rows.push_back(std::stol(rs.GetFieldText("Identifier").str()));
    return rows;
}

LONG Prepared() { return AfxDaoGetCacheStats().lStatementsPrepared; }

struct RowsCase {
    const char* name;
    const char* where;
    std::vector<LONG> rows;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

const RowsCase kRowsCases[] = {
    {"Identifier", "[Identifier] = 1", {1}},
    {"NegativeIdentifier", "[Identifier] = -4", {-4}},
    {"TextWithApostrophes", "[ID] = 'Ogre''s Club ''n'' Stick'", {1}},
    {"TextHoldingAComparison", "[ID] = 'a = 5'", {2}},
    {"ApostropheOrNegativeNumber", "[ID] = 'it''s' OR [Amount] = -5 ORDER BY [Identifier]", {1, 3}},
    {"EmptyText", "[ID] = ''", {5}},
    {"NumberAgainstATextColumn", "[Code] = 5", {2}},
    {"NegativeNumberAgainstATextColumn", "[Code] = -5", {3}},
    {"TextWithLeadingZeros", "[Code] = '007'", {1}},
    {"NumberWithLeadingZerosIsSeven", "[Code] = 007", {}},
    {"TextAgainstANumberColumn", "[Amount] = '7'", {3}},
    {"SmallestStoredNumber", "[Amount] = -9223372036854775807", {-4}},
    {"NumberTooLargeForAnInteger", "[Amount] = 9223372036854775808", {}},
    {"IntegerAgainstARealColumn", "[Weight] = 5", {3}},
    // Without a column's affinity a number and a text never compare equal: the type counts.
    {"NumberWithoutAffinity", "[Amount] + 0 = 7", {3}},
    {"TextWithoutAffinity", "[Amount] + 0 = '7'", {}},
    {"TextOfDigitsWithoutAffinity", "[Code] || '' = '007'", {1}},
    {"NumberWithLeadingZerosWithoutAffinity", "[Code] || '' = 007", {}},
    {"RealLiteralBesideAnInteger", "[Weight] = 2.5 AND [Amount] = -5", {1}},
    {"Range", "[Amount] > -6 AND [Amount] < 6 ORDER BY [Identifier]", {1, 2, 5}},
    {"QuotedNameHoldingAComparison", "[Identifier] = 2 AND [ID] <> '[Code] = 5'", {2}},
    {"LiteralOnlyInAComment", "[Identifier] = 3 /* OR [Identifier] = 1 */", {3}},
};

class SharedStatementRowsTest : public ::testing::TestWithParam<RowsCase> {
protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<TempDir>();
        db = std::make_unique<CDaoDatabase>();
        OpenItems(*db, *dir);
    }
    static void TearDownTestSuite() {
        db.reset();
        dir.reset();
        AfxDaoTerm();
    }
    static std::unique_ptr<TempDir> dir;
    static std::unique_ptr<CDaoDatabase> db;
};
std::unique_ptr<TempDir> SharedStatementRowsTest::dir;
std::unique_ptr<CDaoDatabase> SharedStatementRowsTest::db;

TEST_P(SharedStatementRowsTest, GiveTheRowsOfTheTextAsWritten) {
    const RowsCase& c = GetParam();
    EXPECT_EQ(Rows(*db, std::string("SELECT * FROM [Items] WHERE ") + c.where), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Literals, SharedStatementRowsTest, ::testing::ValuesIn(kRowsCases),
                         [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

class SharedStatementTest : public ::testing::Test {
protected:
    void SetUp() override { OpenItems(db, dir); }
    void TearDown() override { AfxDaoTerm(); }

    // Statements compiled for three look-ups by code that differ only in the value.
    LONG PreparedForThreeLookUps(int first) {
        LONG before = Prepared();
        for (int value = first; value < first + 3; ++value)
            Rows(db, "SELECT * FROM [Items] WHERE [Code] = '" + std::to_string(value) + "' AND [Amount] > -1");
        return Prepared() - before;
    }

    TempDir dir;
    CDaoDatabase db;
};

TEST_F(SharedStatementTest, LookUpsThatDifferOnlyInTheirValuesCompileOneStatement) {
    LONG before = Prepared();
    for (int id = -4; id <= 5; ++id) {
        CDaoDatabase again;  // every look-up opens the database anew, as the search processor does
        again.Open(db.GetName(), FALSE, FALSE, DatabaseConnectString());
        Rows(again, "SELECT * FROM [Items] WHERE [Identifier] = " + std::to_string(id));
    }
    for (const char* text : {"'it''s'", "'a = 5'", "''"})
        EXPECT_EQ(Rows(db, std::string("SELECT * FROM [Items] WHERE [Identifier] = ") + text).size(), 0u);
    EXPECT_EQ(Prepared() - before, 2) << "one for the values, one for the numbers after a minus sign";
}

TEST_F(SharedStatementTest, IndexesThatCouldServeALiteralKeepEveryTextAsWritten) {
    struct Step {
        const char* schemaChange;
        bool shared;
    };
    const Step steps[] = {
        {nullptr, true},
        {"CREATE INDEX [ByCode] ON [Items] ([Code] COLLATE NOCASE DESC, [Amount])", true},
        {"CREATE INDEX [PositiveByCode] ON [Items] ([Code]) WHERE [Amount] > 0", false},
        {"DROP INDEX [PositiveByCode]", true},
        {"CREATE INDEX [ByAmountPlusOne] ON [Items] ([Amount] + 1)", false},
        {"DROP INDEX [ByAmountPlusOne]", true},
        {"CREATE VIRTUAL TABLE [Notes] USING fts3(body)", false},
        {"DROP TABLE [Notes]", true},
    };
    int value = 100;  // values of their own for each step, so no text is cached already
    for (const Step& step : steps) {
        if (step.schemaChange) db.Execute(step.schemaChange);
        LONG prepared = PreparedForThreeLookUps(value);
        const char* schema = step.schemaChange ? step.schemaChange : "the table alone";
        if (step.shared) EXPECT_LE(prepared, 1) << schema;  // none once the shared statement is cached
        else EXPECT_EQ(prepared, 3) << schema;
        value += 3;
    }
    EXPECT_EQ(Rows(db, "SELECT * FROM [Items] WHERE [Code] = '5' AND [Amount] > -1"), std::vector<LONG>{2});
}

TEST_F(SharedStatementTest, ACachedStatementReadsTheColumnsOfATableAnotherConnectionRebuilt) {
    CDaoDatabase reader;  // read-only: a connection of its own, as another program's would be
    reader.Open(db.GetName(), FALSE, TRUE, DatabaseConnectString());
    const char* sql = "SELECT * FROM [Items] WHERE [Identifier] = 2";
    {
        CDaoRecordset rs(&reader);
        rs.Open(dbOpenDynaset, sql, dbReadOnly);
        EXPECT_EQ(rs.GetFieldText("Code"), "5");
    }
    db.Execute("DROP TABLE [Items]");
    db.Execute("CREATE TABLE [Items] ([Code] TEXT(20), [Identifier] LONG, [Extra] TEXT(20))");
    db.Execute("INSERT INTO [Items] VALUES ('new', 2, 'more')");

    CDaoRecordset rs(&reader);
    rs.Open(dbOpenDynaset, sql, dbReadOnly);
    EXPECT_EQ(rs.GetFieldText("Code"), "new");
    EXPECT_EQ(rs.GetFieldText("Identifier"), "2");
    EXPECT_EQ(rs.GetFieldText("Extra"), "more");
}

}  // namespace
