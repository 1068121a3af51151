// Byte-level helpers for archive tests.
#include "support/archive_bytes.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace kwztest {

// Digits are read in pairs: high holds the first digit of a pair, or -1 when none is waiting.
// Blanks are skipped even inside a pair, so "A 1" gives 0xA1.
Bytes Hex(const std::string& hex) {
    Bytes out;
    int high = -1;
    for (char c : hex) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (!std::isxdigit(static_cast<unsigned char>(c))) throw std::invalid_argument("not a hex digit in: " + hex);
        int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::toupper(static_cast<unsigned char>(c)) - 'A' + 10);
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<BYTE>(high * 16 + v));
            high = -1;
        }
    }
    // A digit left waiting means the count was odd, as in "ABC".
    if (high >= 0) throw std::invalid_argument("odd number of hex digits in: " + hex);
    return out;
}

Bytes Ascii(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string ToHex(const Bytes& bytes, size_t max) {
    std::string out;
    char piece[4];
    // With max 2, the bytes 01 02 03 give "01 02 ... (3 bytes)".
    for (size_t i = 0; i < bytes.size() && i < max; ++i) {
        std::snprintf(piece, sizeof piece, "%02X", bytes[i]);
        if (!out.empty()) out += ' ';
        out += piece;
    }
    if (bytes.size() > max) out += " ... (" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

// Low byte first: 0x1234 gives 34 12.
Bytes Word(WORD w) { return {static_cast<BYTE>(w), static_cast<BYTE>(w >> 8)}; }
Bytes DWord(DWORD d) { return {static_cast<BYTE>(d), static_cast<BYTE>(d >> 8), static_cast<BYTE>(d >> 16), static_cast<BYTE>(d >> 24)}; }
// The value is converted modulo 2^32, so -1 gives FF FF FF FF.
Bytes Long(LONG l) { return DWord(static_cast<DWORD>(l)); }

Bytes ShortText(const std::string& text) {
    // The length must fit in the single length byte and stay below 255.
    if (text.size() >= 255) throw std::invalid_argument("ShortText takes fewer than 255 bytes");
    return Bytes{static_cast<BYTE>(text.size())} + Ascii(text);
}

Bytes NewClass(const std::string& name, WORD schema) {
    // For "CTestItem" this gives FF FF 00 00 09 00 and then the nine name bytes.
    return Word(0xFFFF) + Word(schema) + Word(static_cast<WORD>(name.size())) + Ascii(name);
}

// a is taken by value, so the caller's left operand stays unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes& operator+=(Bytes& a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes StoreToBytes(const std::function<void(CArchive&)>& write, int bufSize) {
    CMemFile file;
    CArchive ar(&file, CArchive::store, bufSize);
    write(ar);
    // Close must come before Detach so that bytes still buffered in the archive reach the memory
    // file.
    ar.Close();
    return file.Detach();
}

size_t LoadFromBytes(const Bytes& bytes, const std::function<void(CArchive&)>& read, int bufSize) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load, bufSize);
    read(ar);
    ar.Close();  // gives unread buffered bytes back to the file
    return static_cast<size_t>(file.GetPosition());
}

}  // namespace kwztest
