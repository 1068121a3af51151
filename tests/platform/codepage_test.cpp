// Windows-1252 and UTF-16 conversions of stored texts keep every byte and character.
#include <gtest/gtest.h>

#include "platform/codepage.h"

TEST(CodePage, EveryWindows1252ByteSurvivesTheRoundTripThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string utf8 = Win1252ToUtf8(all);
    std::string back;
    ASSERT_TRUE(Utf8ToWin1252(utf8, back));
    EXPECT_EQ(back, all);
}

TEST(CodePage, MapsTheSpecialAndUndefinedBytes) {
    struct Row {
        unsigned char byte;
        const char* utf8;
    };
    const Row rows[] = {
        {0x41, "A"},           {0x80, "\u20AC"}, {0x8A, "\u0160"}, {0x99, "\u2122"}, {0x9F, "\u0178"},
        {0xA0, "\u00A0"},      {0xE9, "\u00E9"}, {0xFF, "\u00FF"},
        // The five bytes Windows-1252 leaves undefined stand for the C1 controls.
        {0x81, "\u0081"}, {0x8D, "\u008D"}, {0x8F, "\u008F"}, {0x90, "\u0090"}, {0x9D, "\u009D"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Win1252ToUtf8(std::string(1, static_cast<char>(row.byte))), row.utf8) << int(row.byte);
        std::string back;
        ASSERT_TRUE(Utf8ToWin1252(row.utf8, back)) << int(row.byte);
        EXPECT_EQ(back, std::string(1, static_cast<char>(row.byte)));
    }
}

TEST(CodePage, RefusesWhatWindows1252CannotHold) {
    const char* texts[] = {
        "\u03A9",            // Greek capital omega
        "\u0080",            // a C1 control whose byte holds the euro sign
        "caf\u00E9 \u4E2D",  // one foreign character among mappable ones
        "\xF0\x9F\x98\x80",  // outside the Basic Multilingual Plane
        "abc\xFF",           // not UTF-8
        "\xC3",              // a sequence cut short
        "\xC0\xAF",          // an overlong form
        "\xED\xA0\x80",      // an encoded surrogate
    };
    for (const char* text : texts) {
        std::string out;
        EXPECT_FALSE(Utf8ToWin1252(text, out)) << text;
    }
}

TEST(CodePage, Utf16KeepsCharactersAndStrayBytes) {
    struct Row {
        std::string utf8;
        std::u16string utf16;
    };
    const Row rows[] = {
        {"", u""},
        {"A\u00E9\u20AC", u"A\u00E9\u20AC"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},                        // a surrogate pair
        {"a\xFF" "b", u"a\xDCFF" "b"},                                 // a stray byte
        {"\xC3", u"\xDCC3"},                                           // a sequence cut short
        {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},                       // an encoded surrogate, byte by byte
        {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},             // above U+10FFFF
        {"\xE2\x82\xAC\x80", u"\u20AC\xDC80"},                         // a valid character, then a stray byte
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Utf8ToUtf16(row.utf8), row.utf16) << row.utf8;
        EXPECT_EQ(Utf16ToUtf8(row.utf16), row.utf8) << row.utf8;
    }
}

TEST(CodePage, LoneSurrogatesThatStandForNoByteBecomeTheReplacementCharacter) {
    EXPECT_EQ(Utf16ToUtf8(u"a\xD800" "b"), "a\uFFFD" "b");
    EXPECT_EQ(Utf16ToUtf8(u"\xDC00"), "\uFFFD");
    EXPECT_EQ(Utf16ToUtf8(u"\xDBFF"), "\uFFFD");
    EXPECT_EQ(Utf16ToUtf8(u"\xDE00\xD83D"), "\uFFFD\uFFFD");  // a pair in the wrong order
}
