// CString: the framework's text type, holding UTF-8 bytes.
// Positions and lengths count bytes, as the framework's single-byte build did;
// out-of-range arguments are clamped the way the framework clamps them.
#pragma once
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/api.h"
#include "platform/wintypes.h"

class KWZ_PLATFORM_API CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    // A null pointer yields an empty string, not undefined behaviour, so callers may pass
    // possibly-null text.
    CString(const char* text) : m_s(text ? text : "") {}
    // A length of zero or less clamps to 0, so CString("abc", -2) is empty; null text is also
    // empty whatever the length.
    CString(const char* text, int length) : m_s(text ? std::string(text, length > 0 ? length : 0) : std::string()) {}
    // A repeat of zero or less gives an empty string; CString('x', 3) holds "xxx".
    CString(char ch, int repeat = 1) : m_s(repeat > 0 ? repeat : 0, ch) {}
    CString(std::string text) : m_s(std::move(text)) {}
    CString(std::string_view text) : m_s(text) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text) { m_s = text ? text : ""; return *this; }
    CString& operator=(char ch) { m_s.assign(1, ch); return *this; }

    // Counts bytes of m_s, so a UTF-8 "é" adds 2 to the length.
    int GetLength() const { return static_cast<int>(m_s.size()); }
    BOOL IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }

    // std::string::at throws std::out_of_range for any index outside 0..GetLength()-1; a negative
    // index converts to a huge size_t and so also throws.
    char GetAt(int index) const { return m_s.at(static_cast<size_t>(index)); }
    char operator[](int index) const { return GetAt(index); }
    // Bounds are checked like GetAt; writing a single byte can split a multi-byte UTF-8 character.
    void SetAt(int index, char ch) { m_s.at(static_cast<size_t>(index)) = ch; }

    // The pointer belongs to m_s and is valid only until the string is changed or destroyed.
    operator LPCTSTR() const { return m_s.c_str(); }
    LPCTSTR GetString() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }

    CString& operator+=(const CString& other) { m_s += other.m_s; return *this; }
    // Null text appends nothing, matching the null handling of the constructors.
    CString& operator+=(const char* text) { if (text) m_s += text; return *this; }
    CString& operator+=(char ch) { m_s += ch; return *this; }

    // Exact comparison (<0, 0, >0) and ASCII case-insensitive comparison.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;
    // Collation here is the exact byte comparison; no locale is consulted.
    int Collate(const char* text) const { return Compare(text); }

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    void TrimLeft();
    void TrimLeft(char target);
    void TrimLeft(const char* targets);
    void TrimRight();
    void TrimRight(char target);
    void TrimRight(const char* targets);
    void Trim() { TrimLeft(); TrimRight(); }

    int Find(char ch) const { return Find(ch, 0); }
    int Find(char ch, int start) const;
    int Find(const char* sub) const { return Find(sub, 0); }
    int Find(const char* sub, int start) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    // printf-style formatting; CString arguments may be passed directly.
    template <typename... Args>
    void Format(const char* format, const Args&... args) {
        // Each argument goes through Pass first, so a CString reaches the C-style variadic
        // FormatRaw as its character pointer.
        FormatRaw(format, Pass(args)...);
    }

    // Direct buffer access for code that fills a text in place.
    char* GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);

private:
    // For a CString the result is its GetString pointer; any other argument comes back as it is.
    template <typename T>
    static decltype(auto) Pass(const T& value) {
        if constexpr (std::is_same_v<T, CString>)
            return value.GetString();
        else
            return value;
    }
    // Takes C varargs, which cannot carry a class object like std::string, which is why Format
    // converts CString arguments before calling here.
    void FormatRaw(const char* format, ...);

    // The only state: every position, length and comparison works on these bytes.
    std::string m_s;
};

KWZ_PLATFORM_API CString operator+(const CString& a, const CString& b);
KWZ_PLATFORM_API CString operator+(const CString& a, const char* b);
KWZ_PLATFORM_API CString operator+(const char* a, const CString& b);
KWZ_PLATFORM_API CString operator+(const CString& a, char b);
KWZ_PLATFORM_API CString operator+(char a, const CString& b);

// Compares the whole std::string byte by byte, so case matters and embedded zero bytes take part.
inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) { return !(a == b); }
inline bool operator!=(const char* a, const CString& b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
inline bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
// The operands are swapped, so Compare's sign is read reversed: "a" < CString("b") asks whether
// CString("b").Compare("a") > 0, which is true.
inline bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return b < a; }
inline bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
inline bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
// Built from operator< alone, so it needs no other comparison to stay consistent with it.
inline bool operator<=(const CString& a, const CString& b) { return !(b < a); }
inline bool operator<=(const CString& a, const char* b) { return a.Compare(b) <= 0; }
inline bool operator<=(const char* a, const CString& b) { return b.Compare(a) >= 0; }
inline bool operator>=(const CString& a, const CString& b) { return !(a < b); }
inline bool operator>=(const CString& a, const char* b) { return a.Compare(b) >= 0; }
inline bool operator>=(const char* a, const CString& b) { return b.Compare(a) <= 0; }

KWZ_PLATFORM_API std::ostream& operator<<(std::ostream& os, const CString& s);

template <>
struct std::hash<CString> {
    // Hashes the same std::string that operator== compares, so equal CStrings always hash equal
    // and CString works as an unordered-container key.
    size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
