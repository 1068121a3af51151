// Literal values of a query as parameters (see dao_literals.h), and the check
// that an index definition is a plain list of columns.
//
// The lexer follows the engine's own token rules for everything it accepts, and
// refuses whatever it is not sure of: a refused text is simply not rewritten. A
// literal and a "?" are both single terms of the grammar, so putting one in place of
// the other never changes how a statement parses; what is left is to keep the few
// places where a literal means something else than its value.
#include "dao_literals.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

enum class Tok {
    kSpace,       // blanks and comments
    kWord,        // keyword or bare name
    kName,        // "name", `name` or [name]
    kText,        // 'text'
    kInteger,     // decimal digits only
    kNumber,      // any other number: real, exponent, hex
    kBlob,        // X'hex'
    kComparison,  // = == <> != < <= > >=
    kMinus,
    kOpen,
    kClose,
    kSemicolon,
    kOther,    // any other operator or punctuation
    kEnd,
    kRefused,  // parameters of the text's own, unterminated quotes, bytes the engine refuses
};

struct Token {
    Tok kind;
    size_t begin, end;
};

// Classes of bytes, as the engine's tokenizer sees them.
enum : uint8_t { kBlank = 1, kDigit = 2, kHex = 4, kIdStart = 8, kIdChar = 16 };

constexpr std::array<uint8_t, 256> MakeClasses() {
    std::array<uint8_t, 256> classes{};
    for (unsigned char c : {' ', '\t', '\n', '\f', '\r'}) classes[c] = kBlank;
    for (int c = '0'; c <= '9'; ++c) classes[c] = kDigit | kHex | kIdChar;
    for (int c = 'a'; c <= 'z'; ++c) classes[c] = kIdStart | kIdChar | (c <= 'f' ? kHex : 0);
    for (int c = 'A'; c <= 'Z'; ++c) classes[c] = kIdStart | kIdChar | (c <= 'F' ? kHex : 0);
    for (int c = 0x80; c <= 0xFF; ++c) classes[c] = kIdStart | kIdChar;
    classes['_'] = kIdStart | kIdChar;
    classes['$'] = kIdChar;
    return classes;
}
constexpr std::array<uint8_t, 256> kClasses = MakeClasses();

bool Is(unsigned char c, uint8_t classes) { return (kClasses[c] & classes) != 0; }
bool IsDigit(unsigned char c) { return Is(c, kDigit); }
bool IsHexDigit(unsigned char c) { return Is(c, kHex); }
bool IsIdStart(unsigned char c) { return Is(c, kIdStart); }
bool IsIdChar(unsigned char c) { return Is(c, kIdChar); }
bool IsBlank(unsigned char c) { return Is(c, kBlank); }

class Lexer {
public:
    explicit Lexer(std::string_view sql) : m_sql(sql) {}

    // The next token, blanks and comments included.
    Token Next() {
        size_t begin = m_pos;
        Tok kind = Scan();
        return Token{kind, begin, m_pos};
    }
    // The next token that is not a blank or a comment.
    Token NextSignificant() {
        Token t;
        do t = Next();
        while (t.kind == Tok::kSpace);
        return t;
    }

private:
    unsigned char At(size_t i) const { return i < m_sql.size() ? static_cast<unsigned char>(m_sql[i]) : 0; }

    Tok Scan() {
        if (m_pos >= m_sql.size()) return Tok::kEnd;
        unsigned char c = At(m_pos);
        unsigned char next = At(m_pos + 1);
        if (IsBlank(c)) {
            while (IsBlank(At(m_pos))) ++m_pos;
            return Tok::kSpace;
        }
        if (IsDigit(c) || (c == '.' && IsDigit(next))) return ScanNumber();
        if ((c == 'x' || c == 'X') && next == '\'') return ScanBlob();
        if (IsIdStart(c)) {
            while (IsIdChar(At(m_pos))) ++m_pos;
            return Tok::kWord;
        }
        switch (c) {
            case '-':
                if (next != '-') return Take(1, Tok::kMinus);
                while (m_pos < m_sql.size() && m_sql[m_pos] != '\n') ++m_pos;  // to the end of the line
                return Tok::kSpace;
            case '/': {
                if (next != '*') return Take(1, Tok::kOther);
                size_t close = m_sql.find("*/", m_pos + 2);
                if (close == std::string_view::npos) return Tok::kRefused;  // runs to the end: not ours to judge
                m_pos = close + 2;
                return Tok::kSpace;
            }
            case '\'': return ScanQuoted('\'', Tok::kText);
            case '"':
            case '`': return ScanQuoted(static_cast<char>(c), Tok::kName);
            case '[': {
                size_t close = m_sql.find(']', m_pos + 1);
                if (close == std::string_view::npos) return Tok::kRefused;
                m_pos = close + 1;
                return Tok::kName;
            }
            case '=': return Take(next == '=' ? 2 : 1, Tok::kComparison);
            case '<':
                if (next == '<') return Take(2, Tok::kOther);
                return Take(next == '=' || next == '>' ? 2 : 1, Tok::kComparison);
            case '>':
                if (next == '>') return Take(2, Tok::kOther);
                return Take(next == '=' ? 2 : 1, Tok::kComparison);
            case '!': return next == '=' ? Take(2, Tok::kComparison) : Tok::kRefused;
            case '|': return Take(next == '|' ? 2 : 1, Tok::kOther);
            case '(': return Take(1, Tok::kOpen);
            case ')': return Take(1, Tok::kClose);
            case ';': return Take(1, Tok::kSemicolon);
            case '+':
            case '*':
            case '%':
            case '&':
            case '~':
            case ',':
            case '.': return Take(1, Tok::kOther);
            default: return Tok::kRefused;  // "?", ":", "@", "#", "$" parameters; control bytes; anything else
        }
    }

    Tok Take(size_t length, Tok kind) {
        m_pos += length;
        return kind;
    }

    // A quoted token; the quote written twice stands for itself.
    Tok ScanQuoted(char quote, Tok kind) {
        size_t i = m_pos + 1;
        for (;;) {
            size_t close = m_sql.find(quote, i);
            if (close == std::string_view::npos) return Tok::kRefused;
            if (At(close + 1) != static_cast<unsigned char>(quote)) {
                m_pos = close + 1;
                return kind;
            }
            i = close + 2;
        }
    }

    Tok ScanBlob() {
        size_t i = m_pos + 2;
        while (IsHexDigit(At(i))) ++i;
        if (At(i) != '\'' || (i - m_pos - 2) % 2 != 0) return Tok::kRefused;
        m_pos = i + 1;
        return Tok::kBlob;
    }

    // As the engine reads numbers: digits, a fraction, an exponent, or 0x and hex
    // digits. Letters straight after a number make it a token the engine refuses.
    Tok ScanNumber() {
        size_t i = m_pos;
        Tok kind = Tok::kInteger;
        if (At(i) == '0' && (At(i + 1) == 'x' || At(i + 1) == 'X') && IsHexDigit(At(i + 2))) {
            i += 3;
            while (IsHexDigit(At(i))) ++i;
            kind = Tok::kNumber;
        } else {
            while (IsDigit(At(i))) ++i;
            if (At(i) == '.') {
                ++i;
                while (IsDigit(At(i))) ++i;
                kind = Tok::kNumber;
            }
            if ((At(i) == 'e' || At(i) == 'E') &&
                (IsDigit(At(i + 1)) || ((At(i + 1) == '+' || At(i + 1) == '-') && IsDigit(At(i + 2))))) {
                i += 2;
                while (IsDigit(At(i))) ++i;
                kind = Tok::kNumber;
            }
        }
        if (IsIdChar(At(i))) return Tok::kRefused;
        m_pos = i;
        return kind;
    }

    std::string_view m_sql;
    size_t m_pos = 0;
};

bool IsKeyword(std::string_view sql, const Token& t, std::string_view keyword) {
    if (t.kind != Tok::kWord || t.end - t.begin != keyword.size()) return false;
    for (size_t i = 0; i < keyword.size(); ++i) {
        char c = sql[t.begin + i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != keyword[i]) return false;
    }
    return true;
}

// Keywords that end the WHERE clause of a SELECT.
bool EndsWhereClause(std::string_view sql, const Token& t) {
    if (t.kind != Tok::kWord) return false;
    for (std::string_view keyword : {"GROUP", "ORDER", "LIMIT", "HAVING", "UNION", "INTERSECT", "EXCEPT", "WINDOW"})
        if (IsKeyword(sql, t, keyword)) return true;
    return false;
}

// What may follow a literal that is a whole operand of its comparison.
bool EndsOperand(std::string_view sql, const Token& t) {
    return t.kind == Tok::kEnd || t.kind == Tok::kSemicolon || t.kind == Tok::kClose || IsKeyword(sql, t, "AND") ||
           IsKeyword(sql, t, "OR") || EndsWhereClause(sql, t);
}

// The value of a run of decimal digits, when it fits in 64 bits. Leading zeros count
// for nothing, as the engine reads them; 9223372036854775808 and above are reals to it.
bool IntegerValue(std::string_view digits, int64_t& value) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (digits.size() > 19) return false;
    uint64_t v = 0;
    for (char c : digits) v = v * 10 + static_cast<uint64_t>(c - '0');
    if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    value = static_cast<int64_t>(v);
    return true;
}

std::string TextValue(std::string_view quoted) {
    std::string value;
    value.reserve(quoted.size() - 2);
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        value += quoted[i];
        if (quoted[i] == '\'') ++i;  // the second of a doubled apostrophe
    }
    return value;
}

// The value of a literal token: an integer when it fits in 64 bits (a larger number
// stays a literal), a text with its doubled apostrophes made single.
bool LiteralValue(Tok kind, std::string_view literal, KWZDaoLiteral& value) {
    if (kind == Tok::kInteger) {
        value.kind = KWZDaoLiteral::kInteger;
        return IntegerValue(literal, value.integer);
    }
    value.kind = KWZDaoLiteral::kText;
    value.text = TextValue(literal);
    return true;
}

// The literal t as a value to bind, when it stands where a parameter means the same:
// inside the WHERE clause, straight after a comparison (an integer may have a minus
// sign between), and followed by what ends the comparison's operand.
bool ParameterValue(std::string_view sql, const Token& t, Tok before, Tok beforeThat, const Lexer& rest,
                    KWZDaoLiteral& value) {
    bool afterComparison = before == Tok::kComparison ||
                           (t.kind == Tok::kInteger && before == Tok::kMinus && beforeThat == Tok::kComparison);
    if (!afterComparison) return false;
    Lexer ahead = rest;
    if (!EndsOperand(sql, ahead.NextSignificant())) return false;
    return LiteralValue(t.kind, sql.substr(t.begin, t.end - t.begin), value);
}

// Where a "?" stands in the rewritten text, and the kind of literal it took the place of.
struct Hole {
    size_t at;
    Tok kind;
};

// The rewriting proper: lexes the whole text. Notes where each "?" went in holes, when
// given.
bool ParameterizeByLexing(std::string_view sql, KWZDaoParameterized& out, std::vector<Hole>* holes) {
    out.sql.clear();
    out.values.clear();
    if (holes) holes->clear();
    auto refuse = [&out] {
        out.sql.clear();
        out.values.clear();
        return false;
    };

    Lexer lexer(sql);
    Token t = lexer.NextSignificant();
    if (!IsKeyword(sql, t, "SELECT")) return false;

    enum { kBefore, kInside, kAfter } where = kBefore;
    int depth = 0;
    bool ended = false;                               // a ";" was seen: only more of them may follow
    Tok before = Tok::kEnd, beforeThat = Tok::kEnd;  // the kinds of the two tokens before t
    size_t copied = 0;                                // sql up to here is in out.sql
    for (; t.kind != Tok::kEnd; beforeThat = before, before = t.kind, t = lexer.NextSignificant()) {
        if (ended && t.kind != Tok::kSemicolon) return refuse();  // a second statement
        switch (t.kind) {
            case Tok::kRefused: return refuse();
            case Tok::kOpen: ++depth; break;
            case Tok::kClose:
                if (--depth < 0) return refuse();
                break;
            case Tok::kSemicolon:
                if (depth != 0) return refuse();
                ended = true;
                where = kAfter;
                break;
            case Tok::kWord:
                if (depth != 0) break;
                if (where == kBefore && IsKeyword(sql, t, "WHERE")) where = kInside;
                else if (where == kInside && EndsWhereClause(sql, t)) where = kAfter;
                break;
            case Tok::kInteger:
            case Tok::kText: {
                KWZDaoLiteral value;
                if (where != kInside || !ParameterValue(sql, t, before, beforeThat, lexer, value)) break;
                if (out.sql.empty()) out.sql.reserve(sql.size());
                out.sql.append(sql, copied, t.begin - copied);
                if (holes) holes->push_back(Hole{out.sql.size(), t.kind});
                out.sql += '?';
                copied = t.end;
                out.values.push_back(std::move(value));
                break;
            }
            default: break;
        }
    }
    if (out.values.empty()) return false;
    out.sql.append(sql, copied, std::string_view::npos);
    return true;
}

// The shape of the last text this thread rewrote by lexing: the rewritten text, whose
// pieces between the "?"s are the pieces of the written text between its literals.
//
// A text made of the same pieces with, in each literal's place, a token of the same
// kind (a run of digits, a quoted text) is rewritten alike without lexing it again.
// The lexer is stateless and never looks back, and a token that ends where a literal
// begins has looked at no more than the literal's first byte: the apostrophe itself,
// or a digit, which every class and comparison of the lexer treats alike (only a
// number's own first '0' is special, and that is the literal's token). So every token
// of the pieces is the same as before. The literal itself is scanned here by the lexer
// from its first byte; where it ends is decided by its own bytes and the byte after it,
// which is the next piece's first byte as before, and the new token must then be
// followed by exactly that piece. The rewriter's decisions see only the kinds of
// tokens and the words of the pieces, which are the same, and the new literal's value,
// which is checked as when lexing (an integer beyond 64 bits is no match: lexing
// leaves it a literal).
struct Shape {
    std::string sql;           // empty: nothing recalled yet
    std::vector<Hole> holes;
    std::vector<Hole> lexed;   // the holes of the text being lexed, until it is rewritten
};

Shape& LastShape() {
    static thread_local Shape shape;  // one per thread: no lock
    return shape;
}

bool Recall(const Shape& shape, std::string_view sql, KWZDaoParameterized& out) {
    if (shape.holes.empty()) return false;
    std::string_view pieces(shape.sql);
    size_t from = 0, at = 0;  // the next piece in pieces; the place in sql
    for (const Hole& hole : shape.holes) {
        std::string_view piece = pieces.substr(from, hole.at - from);
        if (sql.substr(at, piece.size()) != piece) return false;
        at += piece.size();
        Token t = Lexer(sql.substr(at)).Next();
        if (t.kind != hole.kind) return false;
        KWZDaoLiteral value;
        if (!LiteralValue(t.kind, sql.substr(at, t.end), value)) return false;
        out.values.push_back(std::move(value));
        at += t.end;
        from = hole.at + 1;
    }
    if (sql.substr(at) != pieces.substr(from)) return false;
    out.sql = shape.sql;
    return true;
}

}  // namespace

bool KWZDaoParameterize(std::string_view sql, KWZDaoParameterized& out, bool recall) {
    out.sql.clear();
    out.values.clear();
    if (sql.find('\0') != std::string_view::npos) return false;  // the engine stops reading there
    if (!recall) return ParameterizeByLexing(sql, out, nullptr);
    Shape& last = LastShape();
    if (Recall(last, sql, out)) return true;
    if (!ParameterizeByLexing(sql, out, &last.lexed)) return false;
    last.sql = out.sql;
    last.holes.swap(last.lexed);
    return true;
}

// CREATE [UNIQUE] INDEX ... ON table (column [COLLATE name] [ASC|DESC], ...) and nothing
// after it: no expression, no WHERE. Only such indexes serve a comparison with a literal
// and one with a parameter alike.
bool KWZDaoIsPlainIndex(std::string_view createIndex) {
    if (createIndex.find('\0') != std::string_view::npos) return false;
    Lexer lexer(createIndex);
    Token t;
    do {  // up to the column list
        t = lexer.NextSignificant();
        if (t.kind == Tok::kEnd || t.kind == Tok::kRefused) return false;
    } while (t.kind != Tok::kOpen);

    auto isName = [](const Token& token) { return token.kind == Tok::kWord || token.kind == Tok::kName; };
    for (;;) {
        t = lexer.NextSignificant();
        if (!isName(t)) return false;
        t = lexer.NextSignificant();
        if (IsKeyword(createIndex, t, "COLLATE")) {
            if (!isName(lexer.NextSignificant())) return false;
            t = lexer.NextSignificant();
        }
        if (IsKeyword(createIndex, t, "ASC") || IsKeyword(createIndex, t, "DESC")) t = lexer.NextSignificant();
        if (t.kind == Tok::kClose) break;
        if (t.kind != Tok::kOther || createIndex[t.begin] != ',') return false;
    }
    do t = lexer.NextSignificant();
    while (t.kind == Tok::kSemicolon);
    return t.kind == Tok::kEnd;
}
