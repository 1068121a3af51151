// CString cuts, searches and formats the way the framework's text type does.
#include <gtest/gtest.h>

#include "platform/cstring.h"

TEST(CString, CutsClampOutOfRangeArguments) {
    CString s("Strong Will");
    EXPECT_EQ(s.Left(6), "Strong");
    // Left with a negative count clamps to zero characters rather than failing.
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(99), "Strong Will");
    EXPECT_EQ(s.Right(4), "Will");
    EXPECT_EQ(s.Mid(7), "Will");
    EXPECT_EQ(s.Mid(7, 99), "Will");
    // A start past the end gives the empty text.
    EXPECT_EQ(s.Mid(99, 2), "");
    // A negative start is moved to 0 while the count of 3 is kept, giving "Str".
    EXPECT_EQ(s.Mid(-3, 3), "Str");
}

TEST(CString, SearchesReturnMinusOneWhenAbsent) {
    CString s("ST/DX/IQ");
    EXPECT_EQ(s.Find('/'), 2);
    EXPECT_EQ(s.Find('/', 3), 5);
    EXPECT_EQ(s.Find("IQ"), 6);
    EXPECT_EQ(s.Find("HT"), -1);
    // A start index beyond the length finds nothing rather than failing.
    EXPECT_EQ(s.Find('/', 42), -1);
    EXPECT_EQ(s.ReverseFind('/'), 5);
    // FindOneOf returns the first position that holds any of the listed characters: 'X' at 4 comes
    // before 'Q' at 7.
    EXPECT_EQ(s.FindOneOf("XQ"), 4);
}

TEST(CString, EditsInPlace) {
    CString s("  a-b-c  ");
    s.TrimLeft();
    s.TrimRight();
    EXPECT_EQ(s, "a-b-c");
    EXPECT_EQ(s.Replace("-", "+"), 2);
    EXPECT_EQ(s, "a+b+c");
    EXPECT_EQ(s.Remove('+'), 2);
    // The text is "abc" here; inserting at 1 gives "aXbc", which MakeLower turns into "axbc".
    s.Insert(1, "X");
    s.MakeLower();
    EXPECT_EQ(s, "axbc");
    s.Delete(0, 2);
    s.MakeUpper();
    EXPECT_EQ(s, "BC");
}

TEST(CString, FormatTakesStringsDirectly) {
    CString name("Will"), out;
    // A CString passed straight to %s is printed as its text.
    out.Format("%s (+%d) %.2f", name, 4, 1.5);
    EXPECT_EQ(out, "Will (+4) 1.50");
}

TEST(CString, FormatKeepsALongTextWholeAndMayReadItself) {
    CString out(std::string(300, 'x'));
    // The 300-character text is both the argument and the target, and the result keeps it whole.
    out.Format("%s|%d", out, 7);
    EXPECT_EQ(out, CString(std::string(300, 'x') + "|7"));
    out.Format("[%s]", CString("short"));
    EXPECT_EQ(out, "[short]");
}

TEST(CString, ComparesExactlyOrIgnoringAsciiCase) {
    EXPECT_LT(CString("ABC").Compare("ABD"), 0);
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
    // Comparison is on the text, not on the number it spells.
    EXPECT_TRUE(CString("2.10") != "2.1");
    EXPECT_TRUE("a" + CString("b") + 'c' == "abc");
}
