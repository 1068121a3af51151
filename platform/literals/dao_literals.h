// The literal values of a query as parameters. Look-ups that differ only in the values
// they compare with ("... WHERE [Identifier] = 12", "... = 13") share one compiled
// statement: the recordsets compile the text with "?" in place of those literals and bind
// the values, which reach the engine exactly as the literals would (an integer as the
// integer its digits give, a text with its doubled apostrophes made single).
//
// Only what is plainly a value is replaced: an integer or quoted-text literal that is a
// whole operand of a comparison (=, ==, <>, !=, <, <=, >, >=; an integer may carry a
// minus sign, which stays in the text) in the WHERE clause of a single SELECT. Literals
// in the result columns (they name the columns), in ORDER BY and GROUP BY (a number
// there is a column position), in LIMIT, OFFSET and HAVING, in ON, reals, blobs, NULL,
// integers beyond 64 bits, and anything inside quotes, brackets or comments stay as
// written. A text the rewriter does not fully understand (parameters of its own, bytes
// the engine refuses, an unterminated quote or comment, a second statement) is not
// rewritten at all and runs as it is.
//
// Private to the platform: the recordsets are its only user. It is an object library of
// its own (kwz_dao_literals), which the platform library holds once, hidden, and which
// its tests and the fuzz target link as a copy of their own.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct KWZDaoLiteral {
    enum Kind { kInteger, kText };
    Kind kind = kInteger;
    int64_t integer = 0;
    std::string text;  // kText: the value, quotes removed and "''" made "'"
};

struct KWZDaoParameterized {
    std::string sql;                    // the statement with "?" in place of each literal
    std::vector<KWZDaoLiteral> values;  // the literals, in the order of their "?"s
};

// True when sql holds at least one literal that may stand as a parameter; out then holds
// the statement to compile and the values to bind. False: run sql as it is (out is
// left empty).
//
// Each thread remembers the shape of the last text it rewrote, so that a text that
// differs from it only in the values of its literals is rewritten without lexing; the
// result is the same. recall = false lexes the text whatever it is and leaves the
// remembered shape alone (for the tests).
bool KWZDaoParameterize(std::string_view sql, KWZDaoParameterized& out, bool recall = true);

// Whether a CREATE INDEX text is a plain list of columns: no expression, no WHERE (the
// same lexer decides).
bool KWZDaoIsPlainIndex(std::string_view createIndex);
