// Literal values of a query as parameters: which literals stand as "?", the values they
// are bound with, and the texts that are left to run exactly as written.
#include "dao_literals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

using Value = std::variant<int64_t, std::string>;

// One rewrite case. Its name becomes the test's name through the generator lambda, and PrintTo
// prints it.
struct Case {
    const char* name;
    std::string sql;
    std::string expected;  // the statement with its parameters; empty: not rewritten
    // The bound values, in the order in which their "?" marks appear in the expected statement.
    std::vector<Value> values;
};

// Makes gtest print a failing case by its name rather than dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Turns the bound literals into variants so they compare with Case::values through ==. Any literal
// whose kind is not kInteger is taken as text.
std::vector<Value> ValuesOf(const KWZDaoParameterized& p) {
    std::vector<Value> values;
    for (const KWZDaoLiteral& literal : p.values) {
        if (literal.kind == KWZDaoLiteral::kInteger) values.emplace_back(literal.integer);
        else values.emplace_back(literal.text);
    }
    return values;
}

const std::string kSelect = "SELECT * FROM [Skills] WHERE ";

// Only a literal that is a whole operand of a comparison in the outer SELECT's WHERE clause is
// replaced, and only if it is a quoted text or an integer within the 64-bit range. A leading "-"
// stays in the statement and the value is bound without it: "-5" gives "-?" with 5. Since
// 9223372036854775808 is beyond that range, "-9223372036854775808" stays as written. Reals, hex,
// blobs, NULL, operands of +, ||, COLLATE, LIKE, IN, BETWEEN and IS, ON conditions, subqueries in
// FROM and a second SELECT after UNION are left alone. A text that cannot be read whole, holds
// parameters of its own, is not one plain SELECT, or holds a NUL or a refused byte gets no rewrite
// at all.
const Case kCases[] = {
    // What is replaced, and the value bound in its place.
    {"IdentifierLookUp", kSelect + "[Identifier] = 12", kSelect + "[Identifier] = ?", {int64_t{12}}},
    {"LowerCaseKeywords", "select * from t where a = 3", "select * from t where a = ?", {int64_t{3}}},
    {"NegativeNumberKeepsItsSign", kSelect + "[Identifier] = -5", kSelect + "[Identifier] = -?", {int64_t{5}}},
    {"NegativeNumberWithoutBlanks", kSelect + "[Identifier]=-5", kSelect + "[Identifier]=-?", {int64_t{5}}},
    {"LeadingZerosReadAsTheEngineReadsThem", kSelect + "[Identifier] = 007", kSelect + "[Identifier] = ?", {int64_t{7}}},
    {"LargestInteger", kSelect + "[Identifier] = 9223372036854775807", kSelect + "[Identifier] = ?",
     {std::numeric_limits<int64_t>::max()}},
    {"TextWithApostrophes", kSelect + "[ID] = 'Ogre''s Club ''n'' Stick'", kSelect + "[ID] = ?",
     {std::string("Ogre's Club 'n' Stick")}},
    {"EmptyText", kSelect + "[Page] = ''", kSelect + "[Page] = ?", {std::string()}},
    {"TextThatLooksLikeANumberStaysText", kSelect + "[Page] = '007'", kSelect + "[Page] = ?", {std::string("007")}},
    {"LiteralInsideAQuotedTextIsPartOfTheText", kSelect + "[ID] = 'a = 5 AND b = ''6'''", kSelect + "[ID] = ?",
     {std::string("a = 5 AND b = '6'")}},
    {"TextKeepsItsBytes", kSelect + "[ID] = 'Gr\xC3\xBC\xC3\x9F; -- /* x */'", kSelect + "[ID] = ?",
     {std::string("Gr\xC3\xBC\xC3\x9F; -- /* x */")}},
    {"EveryComparison", "SELECT * FROM t WHERE a == 1 AND b <> 2 AND c != 3 AND d < 4 AND e <= 5 AND f > 6 OR g >= 7",
     "SELECT * FROM t WHERE a == ? AND b <> ? AND c != ? AND d < ? AND e <= ? AND f > ? OR g >= ?",
     {int64_t{1}, int64_t{2}, int64_t{3}, int64_t{4}, int64_t{5}, int64_t{6}, int64_t{7}}},
    {"InsideParenthesesAndSubqueriesOfTheWhereClause",
     "SELECT * FROM t WHERE (a = 1 OR b = 'x') AND c IN (SELECT c FROM u WHERE d = 2)",
     "SELECT * FROM t WHERE (a = ? OR b = ?) AND c IN (SELECT c FROM u WHERE d = ?)",
     {int64_t{1}, std::string("x"), int64_t{2}}},
    {"TrailingSemicolons", kSelect + "[Identifier] = 4;; ", kSelect + "[Identifier] = ?;; ", {int64_t{4}}},

    // Literals that stay as written beside one that is replaced.
    {"ResultColumnsNameThemselves", "SELECT 5, 'x' AS y, a = 5 FROM t WHERE a = 5",
     "SELECT 5, 'x' AS y, a = 5 FROM t WHERE a = ?", {int64_t{5}}},
    {"OrderByLimitGroupByHavingOffset",
     "SELECT a FROM t WHERE a = 1 GROUP BY 1 HAVING count(*) = 2 ORDER BY 1 LIMIT 3 OFFSET 4",
     "SELECT a FROM t WHERE a = ? GROUP BY 1 HAVING count(*) = 2 ORDER BY 1 LIMIT 3 OFFSET 4", {int64_t{1}}},
    {"JoinConditionAndSubqueryInFrom",
     "SELECT * FROM (SELECT * FROM t WHERE a = 1) JOIN u ON u.b = 2 WHERE c = 3",
     "SELECT * FROM (SELECT * FROM t WHERE a = 1) JOIN u ON u.b = 2 WHERE c = ?", {int64_t{3}}},
    {"QuotedNamesAndComments",
     "SELECT * FROM t WHERE [a = 1] = 2 AND \"b = 3\" = 4 AND `c = 5` = 6 -- d = 7\n AND /* e = 8 */ f = 9",
     "SELECT * FROM t WHERE [a = 1] = ? AND \"b = 3\" = ? AND `c = 5` = ? -- d = 7\n AND /* e = 8 */ f = ?",
     {int64_t{2}, int64_t{4}, int64_t{6}, int64_t{9}}},
    {"RealsBlobsNullAndLargeNumbers",
     "SELECT * FROM t WHERE a = 2.5 AND b = 1e3 AND c = .5 AND d = 0x1F AND e = X'41' AND f = NULL "
     "AND g = 9223372036854775808 AND h = -9223372036854775808 AND i = 1",
     "SELECT * FROM t WHERE a = 2.5 AND b = 1e3 AND c = .5 AND d = 0x1F AND e = X'41' AND f = NULL "
     "AND g = 9223372036854775808 AND h = -9223372036854775808 AND i = ?",
     {int64_t{1}}},
    {"NotAWholeOperand",
     "SELECT * FROM t WHERE a = 5 + 1 AND b = 'x' || 'y' AND c = 'z' COLLATE NOCASE AND d = - -5 AND e = 1",
     "SELECT * FROM t WHERE a = 5 + 1 AND b = 'x' || 'y' AND c = 'z' COLLATE NOCASE AND d = - -5 AND e = ?",
     {int64_t{1}}},
    {"OtherOperators",
     "SELECT * FROM t WHERE a LIKE 'x%' AND b IN (1, 2) AND c BETWEEN 3 AND 4 AND d IS 5 AND e << 6 AND f = 7",
     "SELECT * FROM t WHERE a LIKE 'x%' AND b IN (1, 2) AND c BETWEEN 3 AND 4 AND d IS 5 AND e << 6 AND f = ?",
     {int64_t{7}}},
    {"CompoundSelectAfterTheWhereClause", "SELECT a FROM t WHERE a = 1 UNION SELECT b FROM u WHERE b = 2",
     "SELECT a FROM t WHERE a = ? UNION SELECT b FROM u WHERE b = 2", {int64_t{1}}},

    // Texts run as written.
    {"NothingToReplace", "SELECT * FROM [Skills]", "", {}},
    {"OnlyLiteralsThatStay", "SELECT 1 FROM t WHERE a = 2.5 ORDER BY 1", "", {}},
    {"NotASelect", "UPDATE t SET a = 1 WHERE b = 2", "", {}},
    {"Explain", "EXPLAIN SELECT * FROM t WHERE a = 1", "", {}},
    {"CommonTableExpression", "WITH x AS (SELECT 1) SELECT * FROM x WHERE a = 1", "", {}},
    {"OwnParameters", kSelect + "[Identifier] = ? AND [ID] = 'x'", "", {}},
    {"NumberedParameter", kSelect + "[Identifier] = ?1 AND [ID] = 'x'", "", {}},
    {"NamedParameters", kSelect + "[Identifier] = :id OR a = @b OR c = $d OR e = 1", "", {}},
    {"SecondStatement", kSelect + "[Identifier] = 1; DELETE FROM [Skills]", "", {}},
    {"UnterminatedText", kSelect + "[ID] = 'abc", "", {}},
    {"UnterminatedName", kSelect + "[Identifier = 1", "", {}},
    {"UnterminatedComment", kSelect + "[Identifier] = 1 /* = 2", "", {}},
    {"NumberRunIntoAName", kSelect + "[Identifier] = 5abc", "", {}},
    {"UnbalancedParentheses", kSelect + "[Identifier] = 1)", "", {}},
    {"NulByte", kSelect + std::string("[ID] = 'a\0b'", 12), "", {}},
    {"ByteTheEngineRefuses", kSelect + "[Identifier] = 1 \x01", "", {}},
    {"LoneExclamationMark", kSelect + "[Identifier] ! 1", "", {}},
};

// The cases are fed to ReplacesOnlyWhatIsPlainlyAValue through INSTANTIATE_TEST_SUITE_P below.
class ParameterizeTest : public ::testing::TestWithParam<Case> {};

// out.sql is preset to "left over", so a call that does not rewrite must clear it to the empty
// expected text. The call returns true exactly when a rewrite is expected.
TEST_P(ParameterizeTest, ReplacesOnlyWhatIsPlainlyAValue) {
    const Case& c = GetParam();
    KWZDaoParameterized out;
    out.sql = "left over";
    bool rewritten = KWZDaoParameterize(c.sql, out);
    EXPECT_EQ(rewritten, !c.expected.empty());
    EXPECT_EQ(out.sql, c.expected);
    EXPECT_EQ(ValuesOf(out), c.values);
}

// The lambda names each instance after Case::name, so the names must be unique and valid as test
// names.
INSTANTIATE_TEST_SUITE_P(Statements, ParameterizeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Texts rewritten one after the other: each gives what lexing it afresh gives, whether
// it has the shape of the text before (only its literals' values differ) or not.
struct Sequence {
    // Names the sequence's test instance.
    const char* name;
    // Statements fed in this order, each one after the one before.
    std::vector<std::string> texts;
};

// Prints a failing sequence by its name.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

// Prefix for a comparison on the [ID] text column.
const std::string kById = kSelect + "[ID] = ";
// Prefix for a comparison on the [Identifier] integer column.
const std::string kByIdentifier = kSelect + "[Identifier] = ";

// Each sequence puts texts of one shape, differing only in their literals, next to texts that
// differ in ways a literal-for-literal match would miss. "12" is followed by the longer
// "123456789" and by "9223372036854775808", which must stay a literal. "'x'' AND b = ''z'" is a
// text that swallows the pieces after it. "5.5", "5e3" and "5x" run past where "5" ended into the
// next token. "'5'" changes the literal's kind.
const Sequence kSequences[] = {
    {"LongerAndShorterIntegers", {kByIdentifier + "12", kByIdentifier + "123456789", kByIdentifier + "7"}},
    {"LeadingZeros", {kByIdentifier + "12", kByIdentifier + "0012", kByIdentifier + "0"}},
    {"IntegerBeyond64BitsStaysALiteral",
     {kByIdentifier + "12", kByIdentifier + "9223372036854775808", kByIdentifier + "9223372036854775807"}},
    {"NegativeNumbers", {kByIdentifier + "-5", kByIdentifier + "-123", kByIdentifier + "--5", kByIdentifier + "- 5"}},
    {"TextsWithApostrophes", {kById + "'abc'", kById + "'Ogre''s Club'", kById + "''''", kById + "'x'''"}},
    {"EmptyText", {kById + "'abc'", kById + "''"}},
    {"TextHoldingThePieceThatFollowsIt",
     {"SELECT * FROM t WHERE a = 'x' AND b = 'y'", "SELECT * FROM t WHERE a = 'x'' AND b = ''z' AND b = 'y'",
      "SELECT * FROM t WHERE a = 'x' AND b = 'y' AND b = 'z'"}},
    {"NewValueRunsIntoTheNextByte",
     {kByIdentifier + "5 AND [Page] = 'p'", kByIdentifier + "5.5 AND [Page] = 'p'",
      kByIdentifier + "5e3 AND [Page] = 'p'", kByIdentifier + "5x AND [Page] = 'p'", kById + "'a'",
      kById + "'a''", kById + "'a'b'"}},
    {"OtherKindOfLiteral", {kByIdentifier + "5", kByIdentifier + "'5'", kByIdentifier + "5"}},
    {"NewShapeIsFollowed",
     {kByIdentifier + "12", kSelect + "[Identifier] <= 12", kSelect + "[Identifier] <= 13", kByIdentifier + "14",
      kByIdentifier + "14 ORDER BY 1"}},
    {"NulByte", {kById + "'a'", kById + std::string("'a\0b'", 5)}},
};

// The sequences are fed to GivesWhatLexingGives through INSTANTIATE_TEST_SUITE_P below.
class RecallTest : public ::testing::TestWithParam<Sequence> {};

// Each text in turn is parameterized once with the default call and once with false as the third
// argument. The return value, the statement and the values must all agree. Fresh output objects
// each time keep one text's result from leaking into the next.
TEST_P(RecallTest, GivesWhatLexingGives) {
    for (const std::string& sql : GetParam().texts) {
        SCOPED_TRACE(sql);
        KWZDaoParameterized recalled, lexed;
        bool rewritten = KWZDaoParameterize(sql, recalled);
        EXPECT_EQ(rewritten, KWZDaoParameterize(sql, lexed, false));
        EXPECT_EQ(recalled.sql, lexed.sql);
        EXPECT_EQ(ValuesOf(recalled), ValuesOf(lexed));
    }
}

// Names each instance after Sequence::name.
INSTANTIATE_TEST_SUITE_P(Statements, RecallTest, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

}  // namespace
