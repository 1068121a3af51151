// The archive writes numbers, counts and texts byte for byte as the framework does,
// and reads them back; every golden form decodes and encodes to the same bytes.
#include <gtest/gtest.h>

#include <limits>

#include "platform/archive.h"
#include "support/archive_bytes.h"

using namespace kwztest;

TEST(ArchiveValues, NumbersAreLittleEndianWithWindowsWidths) {
    Bytes stored = StoreToBytes([](CArchive& ar) {
        // Widths are 1, 2, 2, 4, 4, 4, 4, 8 and 1 bytes; the float 1.5 is 3FC00000 and the double
        // -2.0 is C000000000000000, stored low byte first.
        ar << BYTE(0xAB) << WORD(0x1234) << SHORT(-2) << int(-1) << LONG(0x01020304) << DWORD(0xCAFEBABE)
           << 1.5f << -2.0 << 'k';
    });
    Bytes expected = Hex("AB  34 12  FE FF  FF FF FF FF  04 03 02 01  BE BA FE CA  00 00 C0 3F"
                         "00 00 00 00 00 00 00 C0  6B");
    ASSERT_EQ(stored, expected) << ToHex(stored);

    LoadFromBytes(expected, [](CArchive& ar) {
        BYTE b; WORD w; SHORT s; int i; LONG l; DWORD d; float f; double x; char c;
        ar >> b >> w >> s >> i >> l >> d >> f >> x >> c;
        EXPECT_EQ(b, 0xAB); EXPECT_EQ(w, 0x1234); EXPECT_EQ(s, -2); EXPECT_EQ(i, -1);
        EXPECT_EQ(l, 0x01020304); EXPECT_EQ(d, 0xCAFEBABEu); EXPECT_EQ(f, 1.5f); EXPECT_EQ(x, -2.0); EXPECT_EQ(c, 'k');
    });
}

TEST(ArchiveValues, CountsTakeAWordBelow0xFFFFAndADWordFromThereOn) {
    struct Row {
        DWORD count;
        const char* hex;
    };
    // 0xFFFF itself is the escape, so from 0xFFFF on the WORD FFFF is followed by a DWORD, e.g.
    // 0x10000 becomes FF FF 00 00 01 00.
    const Row rows[] = {
        {0, "00 00"},
        {0xFFFE, "FE FF"},
        {0xFFFF, "FF FF  FF FF 00 00"},
        {0x10000, "FF FF  00 00 01 00"},
        {0xFFFFFFFF, "FF FF  FF FF FF FF"},
    };
    for (const Row& row : rows) {
        Bytes stored = StoreToBytes([&](CArchive& ar) { ar.WriteCount(row.count); });
        EXPECT_EQ(stored, Hex(row.hex)) << row.count;
        DWORD read = 0;
        // LoadFromBytes returns the bytes consumed, so each count must consume exactly what was
        // stored.
        EXPECT_EQ(LoadFromBytes(stored, [&](CArchive& ar) { read = ar.ReadCount(); }), stored.size());
        EXPECT_EQ(read, row.count);
    }
}

namespace {

struct TextForm {
    const char* what;
    std::string text;   // as CString holds it (UTF-8, or any bytes)
    Bytes head;         // the length form (and Unicode marker) the archive writes
    Bytes body;         // the bytes after it
};

std::vector<TextForm> TextForms() {
    auto repeat = [](size_t n, char c) { return std::string(n, c); };
    auto body = [](size_t n, BYTE b) { return Bytes(n, b); };
    auto omegas = [](size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) s += "\u03A9";
        return s;
    };
    auto omegaUnits = [](size_t n) {
        Bytes b;
        for (size_t i = 0; i < n; ++i) b += Hex("A9 03");
        return b;
    };
    // Lengths take a byte below 0xFF, FF plus a WORD below 0xFFFE, and FF FFFF plus a DWORD
    // beyond; the Unicode form puts FF FE FF first and counts UTF-16 units, and each byte that is
    // not UTF-8 becomes unit DC00 plus the byte, as in the last row.
    return {
        {"empty", "", Hex("00"), {}},
        {"short", "Strong Will", Hex("0B"), Ascii("Strong Will")},
        {"254 bytes: the last 1-byte length", repeat(254, 'a'), Hex("FE"), body(254, 'a')},
        {"255 bytes: FF then a WORD", repeat(255, 'b'), Hex("FF FF 00"), body(255, 'b')},
        {"0xFFFD bytes: the last WORD length", repeat(0xFFFD, 'c'), Hex("FF FD FF"), body(0xFFFD, 'c')},
        {"0xFFFE bytes: FF FFFF then a DWORD", repeat(0xFFFE, 'd'), Hex("FF FF FF FE FF 00 00"), body(0xFFFE, 'd')},
        {"0xFFFF bytes", repeat(0xFFFF, 'e'), Hex("FF FF FF FF FF 00 00"), body(0xFFFF, 'e')},
        {"0x10000 bytes", repeat(0x10000, 'f'), Hex("FF FF FF 00 00 01 00"), body(0x10000, 'f')},
        {"Windows-1252 characters", "caf\u00E9 \u20AC5", Hex("07"), Hex("63 61 66 E9 20 80 35")},
        {"an undefined Windows-1252 byte", "\u0081\u009D", Hex("02"), Hex("81 9D")},
        {"a character outside Windows-1252", "\u03A9", Hex("FF FE FF 01"), Hex("A9 03")},
        {"mixed, in the Unicode form", "a\u20AC\u4E2D", Hex("FF FE FF 03"), Hex("61 00 AC 20 2D 4E")},
        {"a surrogate pair", "\xF0\x9F\x98\x80", Hex("FF FE FF 02"), Hex("3D D8 00 DE")},
        {"255 Unicode units: WORD length", omegas(255), Hex("FF FE FF FF FF 00"), omegaUnits(255)},
        {"0xFFFE Unicode units: DWORD length", omegas(0xFFFE), Hex("FF FE FF  FF FF FF FE FF 00 00"), omegaUnits(0xFFFE)},
        {"bytes that are not UTF-8", "x\xFF\xC3", Hex("FF FE FF 03"), Hex("78 00 FF DC C3 DC")},
    };
}

}  // namespace

TEST(ArchiveValues, EveryTextLengthFormDecodesAndEncodesToTheSameBytes) {
    for (const TextForm& form : TextForms()) {
        SCOPED_TRACE(form.what);
        Bytes golden = form.head + form.body;
        Bytes stored = StoreToBytes([&](CArchive& ar) { ar << CString(form.text); });
        EXPECT_EQ(stored, golden) << ToHex(stored, 16);

        // Starts non-empty so the load must replace the whole string.
        CString read("previous");
        // The 128-byte buffer makes the long bodies cross several refills.
        EXPECT_EQ(LoadFromBytes(golden, [&](CArchive& ar) { ar >> read; }, 128), golden.size());
        EXPECT_EQ(read.str(), form.text);
        EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << read; }), golden);
    }
}

TEST(ArchiveValues, LongerLengthFormsThanNeededAreReadToo) {
    struct Row {
        const char* what;
        Bytes bytes;
        std::string text;
    };
    // Longer length forms than needed are accepted; after FF FFFF FFFFFFFF an 8-byte length
    // follows, and a lone surrogate decodes to U+FFFD.
    const Row rows[] = {
        {"WORD length for a short text", Hex("FF 03 00") + Ascii("abc"), "abc"},
        {"DWORD length for a short text", Hex("FF FF FF 02 00 00 00") + Ascii("ab"), "ab"},
        {"8-byte length form", Hex("FF FF FF FF FF FF FF 01 00 00 00 00 00 00 00") + Ascii("z"), "z"},
        {"Unicode form of Windows-1252 text", Hex("FF FE FF 02 E9 00 AC 20"), "\u00E9\u20AC"},
        {"lone high surrogate", Hex("FF FE FF 01 00 D8"), "\uFFFD"},
    };
    for (const Row& row : rows) {
        CString read;
        EXPECT_EQ(LoadFromBytes(row.bytes, [&](CArchive& ar) { ar >> read; }), row.bytes.size()) << row.what;
        EXPECT_EQ(read.str(), row.text) << row.what;
    }
}

TEST(ArchiveValues, MalformedTextsRaiseTheArchiveExceptionAndLeaveTheStringAlone) {
    struct Row {
        const char* what;
        Bytes bytes;
        int cause;
    };
    // Lengths past the input are endOfFile, while an unusable 8-byte length or a second Unicode
    // marker is badIndex.
    const Row rows[] = {
        {"nothing at all", {}, CArchiveException::endOfFile},
        {"length beyond the input", Hex("05") + Ascii("abc"), CArchiveException::endOfFile},
        {"huge DWORD length", Hex("FF FF FF FE FF FF 7F") + Ascii("abc"), CArchiveException::endOfFile},
        {"huge 8-byte length", Hex("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"), CArchiveException::badIndex},
        {"huge Unicode length", Hex("FF FE FF FF FF FF FE FF FF 3F 41 00"), CArchiveException::endOfFile},
        {"odd Unicode byte count", Hex("FF FE FF 02 41 00 42"), CArchiveException::endOfFile},
        {"Unicode marker twice", Hex("FF FE FF FF FE FF 01 41 00"), CArchiveException::badIndex},
        {"cut inside the WORD length", Hex("FF 03"), CArchiveException::endOfFile},
    };
    for (const Row& row : rows) {
        CString read("kept");
        try {
            LoadFromBytes(row.bytes, [&](CArchive& ar) { ar >> read; });
            ADD_FAILURE() << row.what << ": no exception";
        } catch (CArchiveException& e) {
            EXPECT_EQ(e.m_cause, row.cause) << row.what;
        }
        // The string changes only after a whole text was read.
        EXPECT_EQ(read, "kept") << row.what;
    }
}

TEST(ArchiveValues, ReadingFromAStoringArchiveOrWritingToALoadingOneIsRefused) {
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    int i;
    try {
        storing >> i;
        ADD_FAILURE();
    } catch (CArchiveException& e) {
        // Any extraction from a storing archive is refused with writeOnly.
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
    CMemFile input(Hex("01 02 03 04 05 06 07 08"));
    CArchive loading(&input, CArchive::load);
    loading >> i;  // fills the buffer, so the refusal cannot come from an empty buffer
    try {
        loading << i;
        ADD_FAILURE();
    } catch (CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
}

TEST(ArchiveValues, AClosedArchiveRefusesFurtherUse) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << LONG(5);
    ar.Close();
    // Close flushes the four LONG bytes and detaches the file, as the null GetFile shows, so the
    // store after it throws.
    EXPECT_EQ(file.GetLength(), 4u);
    EXPECT_THROW(ar << LONG(6), CArchiveException);
    EXPECT_EQ(ar.GetFile(), nullptr);
}

TEST(ArchiveValues, DestroyingAStoringArchiveFlushesItUnlessTold) {
    CMemFile flushed, dropped;
    {
        CArchive ar(&flushed, CArchive::store);
        ar << LONG(1);
    }
    {
        CArchive ar(&dropped, CArchive::store | CArchive::bNoFlushOnDelete);
        ar << LONG(1);
    }
    EXPECT_EQ(flushed.GetLength(), 4u);
    // With bNoFlushOnDelete the buffered LONG is dropped when the archive is destroyed, leaving
    // the file empty.
    EXPECT_EQ(dropped.GetLength(), 0u);
}

TEST(ArchiveValues, ValuesAcrossBufferBoundariesComeBackInOrder) {
    // Texts of many lengths and numbers of every width, through the smallest buffer.
    Bytes stored = StoreToBytes(
        [](CArchive& ar) {
            for (int i = 0; i < 400; ++i) {
                // Text lengths run from 0 to 299, so they cross from the 1-byte to the WORD length
                // form and, with the 128-byte buffer, across refills.
                ar << BYTE(i) << WORD(i * 7) << double(i) / 3 << CString(std::string(static_cast<size_t>(i % 300), 'a' + i % 26));
                // Raw bytes with no length; they are read back with Read.
                ar.Write("\x01\x02\x03", 3);
            }
        },
        128);
    LoadFromBytes(
        stored,
        [](CArchive& ar) {
            for (int i = 0; i < 400; ++i) {
                BYTE b; WORD w; double d; CString s; char raw[3];
                ar >> b >> w >> d >> s;
                ASSERT_EQ(ar.Read(raw, 3), 3u);
                ASSERT_EQ(b, BYTE(i));
                ASSERT_EQ(w, WORD(i * 7));
                ASSERT_EQ(d, double(i) / 3);
                ASSERT_EQ(s.str(), std::string(static_cast<size_t>(i % 300), 'a' + i % 26));
                ASSERT_EQ(raw[2], 3);
            }
            char extra;
            EXPECT_EQ(ar.Read(&extra, 1), 0u);  // Read reports the end instead of throwing
        },
        128);
}
