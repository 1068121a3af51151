// The free-text note: defaults, copies and its two stored forms.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "model/base_object.h"
#include "model/note.h"

namespace {

// A new note has version "1.1", an int value of 1, a first and second number of 0 and empty text.
// It does not derive from CKWZBaseObject.
TEST(Note, DefaultsAndNoTypeCode) {
    CChar_Note note;
    EXPECT_EQ(note.GetVersion(), "1.1");
    EXPECT_EQ(note.GetIntValue(), 1);
    EXPECT_EQ(note.GetFirstNumber(), 0);
    EXPECT_EQ(note.GetText(), "");
    EXPECT_EQ(note.GetSecondNumber(), 0);
    EXPECT_FALSE(note.IsKindOf(RUNTIME_CLASS(CKWZBaseObject)));  // no GetObjectType to call
}

// The copy constructor takes only the text and the second number. The first number and the int
// value come back at their defaults, 0 and 1, not 42 and 7.
TEST(Note, CopyTakesTextAndSecondNumberButNotTheFirst) {
    CChar_Note note;
    note.SetIntValue(7);
    note.SetFirstNumber(42);
    note.SetText("Owes the smith 3 silver");
    note.SetSecondNumber(9);
    CChar_Note copy(note);
    EXPECT_EQ(copy.GetText(), "Owes the smith 3 silver");
    EXPECT_EQ(copy.GetSecondNumber(), 9);
    EXPECT_EQ(copy.GetFirstNumber(), 0);
    EXPECT_EQ(copy.GetIntValue(), 1);
}

// All four fields are set away from their defaults, including a negative first number, so each one
// must be written and read back.
TEST(Note, RoundTripKeepsEveryField) {
    CChar_Note note;
    note.SetIntValue(3);
    note.SetFirstNumber(-5);
    note.SetText("Sworn enemy of the Baron");
    note.SetSecondNumber(77);
    auto loaded = modeltest::RoundTrip(note);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetIntValue(), 3);
    EXPECT_EQ(loaded->GetFirstNumber(), -5);
    EXPECT_EQ(loaded->GetText(), "Sworn enemy of the Baron");
    EXPECT_EQ(loaded->GetSecondNumber(), 77);
    EXPECT_EQ(loaded->GetVersion(), "1.1");
}

// Any version text other than exactly "1.1" is an old note of three fields.
class OldNote : public testing::TestWithParam<const char*> {};

TEST_P(OldNote, ReadsThreeFieldsAndKeepsTheDefaults) {
    const CString version = GetParam();
    // An old record is written by hand as its version, a LONG first number and the text. Loading
    // it leaves the int value and the second number at their defaults and sets the version to
    // "1.1".
    const modeltest::Bytes record = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Note), [&](CArchive& ar) {
        ar << version << LONG(12) << CString("Old text");
    });
    auto note = modeltest::Load<CChar_Note>(record);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->GetFirstNumber(), 12);
    EXPECT_EQ(note->GetText(), "Old text");
    EXPECT_EQ(note->GetIntValue(), 1);
    EXPECT_EQ(note->GetSecondNumber(), 0);
    EXPECT_EQ(note->GetVersion(), "1.1");

    // Stored again, it is a complete "1.1" note.
    auto again = modeltest::RoundTrip(*note);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetText(), "Old text");
    EXPECT_EQ(again->GetFirstNumber(), 12);
}

// These texts are near "1.1" but not equal to it: a longer number, a trailing blank and an empty
// text. This shows the version check compares the exact text.
INSTANTIATE_TEST_SUITE_P(VersionTexts, OldNote, testing::Values("1.0", "1.10", "1.1 ", ""));

}  // namespace
