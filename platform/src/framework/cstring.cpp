// CString members that are not inline: searching, cutting, trimming, formatting.
#include "platform/cstring.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ostream>

namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

int CString::Compare(const char* text) const {
    // strcmp's sign is folded to -1, 0 or 1, and a null text compares as empty.
    int r = std::strcmp(m_s.c_str(), text ? text : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* text) const {
    const char* a = m_s.c_str();
    const char* b = text ? text : "";
    // Only ASCII letters are folded, and the folded bytes are compared as unsigned, so "abc"
    // against "ABD" gives -1; the walk ends at the first NUL of either text.
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(AsciiLower(*a));
        unsigned char cb = static_cast<unsigned char>(AsciiLower(*b));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

// The count is everything after the clamped start, so "hello".Mid(-2) is the whole text.
CString CString::Mid(int first) const { return Mid(first, GetLength() - (first < 0 ? 0 : first)); }

CString CString::Mid(int first, int count) const {
    int len = GetLength();
    // Both arguments are clamped into the text rather than rejected: "hello".Mid(3, 10) gives "lo"
    // and Mid(9, 2) gives an empty text.
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    if (first > len) first = len;
    if (count > len - first) count = len - first;
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const {
    if (count < 0) count = 0;
    if (count > GetLength()) count = GetLength();
    return CString(m_s.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    if (count < 0) count = 0;
    if (count > GetLength()) count = GetLength();
    // After clamping, the start m_s.size() - count can never wrap below zero.
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const char* charSet) const {
    // Keeps the leading run of characters that all appear in charSet; SpanExcluding below keeps
    // the run up to the first character that does.
    return Left(static_cast<int>(std::strspn(m_s.c_str(), charSet ? charSet : "")));
}

CString CString::SpanExcluding(const char* charSet) const {
    return Left(static_cast<int>(std::strcspn(m_s.c_str(), charSet ? charSet : "")));
}

void CString::MakeUpper() { std::transform(m_s.begin(), m_s.end(), m_s.begin(), AsciiUpper); }
void CString::MakeLower() { std::transform(m_s.begin(), m_s.end(), m_s.begin(), AsciiLower); }
void CString::MakeReverse() { std::reverse(m_s.begin(), m_s.end()); }

int CString::Replace(char oldCh, char newCh) {
    int n = 0;
    for (char& c : m_s)
        if (c == oldCh) { c = newCh; ++n; }
    return n;
}

int CString::Replace(const char* oldText, const char* newText) {
    if (!oldText || !*oldText) return 0;
    std::string from(oldText), to(newText ? newText : "");
    int n = 0;
    std::string out;
    size_t pos = 0;
    // Hits are found left to right without overlap, because each search resumes after the previous
    // match, so replacing "aa" in "aaa" makes one change.
    for (size_t hit; (hit = m_s.find(from, pos)) != std::string::npos; pos = hit + from.size(), ++n)
        out.append(m_s, pos, hit - pos).append(to);
    // With no hit the text is left untouched and no copy is made.
    if (n == 0) return 0;
    out.append(m_s, pos, std::string::npos);
    m_s.swap(out);
    return n;
}

int CString::Remove(char ch) {
    size_t before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, char ch) { return Insert(index, std::string(1, ch).c_str()); }

int CString::Insert(int index, const char* text) {
    // An index outside the text is moved to the nearest end, which makes the insert a prepend or
    // an append; the new length is returned.
    if (index < 0) index = 0;
    if (index > GetLength()) index = GetLength();
    if (text) m_s.insert(static_cast<size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0) index = 0;
    // An index at or past the end changes nothing; std::string::erase cuts a count that runs past
    // the end down to the rest of the text.
    if (count > 0 && index < GetLength()) m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

void CString::TrimLeft() {
    size_t i = 0;
    while (i < m_s.size() && IsBlank(m_s[i])) ++i;
    m_s.erase(0, i);
}

void CString::TrimLeft(char target) {
    size_t i = 0;
    while (i < m_s.size() && m_s[i] == target) ++i;
    m_s.erase(0, i);
}

// strspn reads only up to the first NUL, and the min keeps the erase within the text.
void CString::TrimLeft(const char* targets) { m_s.erase(0, std::min(m_s.size(), std::strspn(m_s.c_str(), targets ? targets : ""))); }

void CString::TrimRight() {
    size_t n = m_s.size();
    while (n > 0 && IsBlank(m_s[n - 1])) --n;
    m_s.resize(n);
}

void CString::TrimRight(char target) {
    size_t n = m_s.size();
    while (n > 0 && m_s[n - 1] == target) --n;
    m_s.resize(n);
}

void CString::TrimRight(const char* targets) {
    if (!targets) return;
    size_t n = m_s.size();
    while (n > 0 && m_s[n - 1] != '\0' && std::strchr(targets, m_s[n - 1])) --n;
    m_s.resize(n);
}

int CString::Find(char ch, int start) const {
    if (start < 0) start = 0;
    // A search that starts at the end or beyond it finds nothing.
    if (start >= GetLength()) return -1;
    size_t p = m_s.find(ch, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* sub, int start) const {
    if (start < 0) start = 0;
    // Unlike the character search, a start equal to the length is allowed here, so an empty sub is
    // found at the end.
    if (start > GetLength()) return -1;
    size_t p = m_s.find(sub ? sub : "", static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char ch) const {
    size_t p = m_s.rfind(ch);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char* charSet) const {
    size_t p = m_s.find_first_of(charSet ? charSet : "");
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

void CString::FormatRaw(const char* format, ...) {
    // Most texts fit the buffer on the stack, and are formatted once; a longer one is
    // formatted again into a string of its length.
    char buffer[256];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first call formats from a copy of the list because vsnprintf consumes it and the longer
    // case below needs args again. For example, a 300-character result returns n = 300, which is
    // too long for the 256-byte buffer, so a 301-byte string is filled and then cut back to 300.
    int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    // A formatting error leaves the text empty.
    if (n < 0) {
        m_s.clear();
    } else if (static_cast<size_t>(n) < sizeof buffer) {
        m_s.assign(buffer, static_cast<size_t>(n));
    } else {
        std::string out(static_cast<size_t>(n) + 1, '\0');
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<size_t>(n));
        m_s.swap(out);
    }
    va_end(args);
}

char* CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) m_s.resize(static_cast<size_t>(minLength));
    // The text only ever grows here, padded with NULs; the pointer is to the internal storage and
    // stays valid until the text is next changed.
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength) {
    // A negative length takes the text up to its first NUL; the length can only shrink, never grow
    // past what GetBuffer made.
    if (newLength < 0) newLength = static_cast<int>(std::strlen(m_s.c_str()));
    m_s.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
// A null C text counts as empty in these concatenations.
CString operator+(const CString& a, const char* b) { return CString(a.str() + (b ? b : "")); }
CString operator+(const char* a, const CString& b) { return CString(std::string(a ? a : "") + b.str()); }
CString operator+(const CString& a, char b) { return CString(a.str() + b); }
CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.str()); }

std::ostream& operator<<(std::ostream& os, const CString& s) { return os << s.str(); }
