// Byte-level helpers for archive tests: hex literals, records built by hand, and
// storing or loading through an archive over memory.
//
//   kwztest::Bytes stored = kwztest::StoreToBytes([&](CArchive& ar) { ar << item; });
//   EXPECT_EQ(stored, kwztest::Hex("FF FF 00 00 09 00") + kwztest::Ascii("CTestItem") + ...);
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/archive.h"

namespace kwztest {

using Bytes = std::vector<BYTE>;

// "FF ff 00" to bytes (blanks ignored); throws std::invalid_argument on other text.
Bytes Hex(const std::string& hex);
// The bytes of a text as they stand (no length).
Bytes Ascii(const std::string& text);
// Bytes as "FF 00 ..." for messages, at most `max` of them.
std::string ToHex(const Bytes& bytes, size_t max = 96);

// Little-endian pieces and the archive's short forms.
Bytes Word(WORD w);
Bytes DWord(DWORD d);
Bytes Long(LONG l);
// A text in the 1-byte length form (shorter than 255 bytes, Windows-1252).
Bytes ShortText(const std::string& text);
// A new-class record: 0xFFFF, the schema, the name length and the name.
Bytes NewClass(const std::string& name, WORD schema = 0);

Bytes operator+(Bytes a, const Bytes& b);
Bytes& operator+=(Bytes& a, const Bytes& b);

// What `write` stores on an archive over memory (closed, so everything is written).
Bytes StoreToBytes(const std::function<void(CArchive&)>& write, int bufSize = 4096);
// Runs `read` on a loading archive over the bytes; returns how many bytes it consumed.
size_t LoadFromBytes(const Bytes& bytes, const std::function<void(CArchive&)>& read, int bufSize = 4096);

}  // namespace kwztest
