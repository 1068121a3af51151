// Texts another program stored in Windows-1252, one letter a byte: the main window and the
// dialogs show their letters, a field nobody changes goes back to the database byte for
// byte, a field the user changes goes back in UTF-8 with every letter kept, and a paste
// never changes a letter the field holds.
#include <string>

#include "editor/character_dialogs/race_dialog.h"
#include "editor/records/stored_text.h"
#include "record_dialog_test.h"

using namespace kwztest;

namespace {

// Race 1 as a program that writes Windows-1252 keeps it: a name "ab£de" and a page
// "£££££" in columns of five characters, a stereotype "Café €".
const char* const kRaceOfWindows1252 =
    "DROP TABLE [Races];\n"
    "CREATE TABLE [Races] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,[ID] TEXT(5),"
    "[Category Identifier] LONG,[Cost] TEXT(50),[Stereotype] MEMO,[Page] TEXT(5),[KIT Filename] TEXT(255),"
    "[Sub-Table] TEXT(50),[Description] MEMO);\n"
    "INSERT INTO [Races] ([Identifier],[ID],[Category Identifier],[Cost],[Stereotype],[Page],[KIT Filename],"
    "[Description]) VALUES (1,CAST(X'6162A36465' AS TEXT),5,'25',CAST(X'436166E92080' AS TEXT),"
    "CAST(X'A3A3A3A3A3' AS TEXT),'dwarf.kit','');";

// The letters in UTF-8.
const CString kAbPoundDe = "ab\xC2\xA3" "de";
const CString kFivePounds = "\xC2\xA3\xC2\xA3\xC2\xA3\xC2\xA3\xC2\xA3";
const CString kCafeEuro = "Caf\xC3\xA9 \xE2\x82\xAC";

}  // namespace

class Windows1252TextTest : public RecordDialogTest {
protected:
    void SetUp() override {
        RecordDialogTest::SetUp();
        ExecuteOn(s_suite.Path(), kRaceOfWindows1252);
    }
    // The bytes of a column of race 1, in hexadecimal.
    static std::string RaceBytes(const char* column) { return StoredBytes(s_suite.Path(), "Races", 1, column); }
};

// A text of well-formed UTF-8 shows as it stands; in any other text each byte is the
// letter Windows-1252 gives it (the five bytes the code page leaves undefined the control
// characters of their number), a UTF-8 sequence among them too.
TEST(StoredText, ATextThatIsNotUtf8AsAWholeShowsEachByteAsItsWindows1252Letter) {
    struct Case {
        const char* name;
        CString stored;
        CString shown;
    };
    const Case cases[] = {
        {"letters of ASCII", "abc", "abc"},
        {"UTF-8 as it stands", "\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E", "\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E"},
        {"a pound sign of Windows-1252", "ab\xA3" "de", kAbPoundDe},
        {"the euro sign and an accented letter", "Caf\xE9 \x80", kCafeEuro},
        {"an undefined byte", "\x81", "\xC2\x81"},
        {"a UTF-8 sequence beside Windows-1252", "\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
        {"a sequence cut short", "\xE2\x82" "a", "\xC3\xA2\xE2\x80\x9A" "a"},
        // Bytes that form UTF-8 as a whole are read as UTF-8, whoever wrote them.
        {"Windows-1252 bytes that are well-formed UTF-8", "\xDF\x93", "\xDF\x93"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShownText(c.stored), c.shown);
        EXPECT_EQ(CharacterCount(c.shown), CharacterCount(c.stored));
    }
}

TEST_F(Windows1252TextTest, ShowsTheLettersAndWritesBackWhatTheUserLeavesByteForByte) {
    window.ChooseTable("RACE");
    EXPECT_EQ(ShownText(window.Value(1)), kAbPoundDe);
    user.Then([](CRecordDialog& race) {
        EXPECT_EQ(ShownText(TextOf(race, IDC_RACE_NAME)), kAbPoundDe);
        EXPECT_EQ(ShownText(TextOf(race, IDC_PAGE)), kFivePounds);
        EXPECT_EQ(ShownText(TextOf(race, IDC_RACE_STEREOTYPE)), kCafeEuro);
        // The user changes the last letter of the name they see, and hands the stereotype
        // back as it was shown.
        CString name = ShownText(TextOf(race, IDC_RACE_NAME));
        race.SetText(IDC_RACE_NAME, name.Left(name.GetLength() - 1) + "X");
        race.SetText(IDC_RACE_STEREOTYPE, ShownText(TextOf(race, IDC_RACE_STEREOTYPE)));
        race.OnClicked(IDOK);
        EXPECT_TRUE(race.Ended());
    });
    window.OnEdit();
    EXPECT_EQ(RaceBytes("ID"), "6162C2A36458");
    EXPECT_EQ(RaceBytes("Page"), "A3A3A3A3A3");
    EXPECT_EQ(RaceBytes("Stereotype"), "436166E92080");
    EXPECT_EQ(ShownText(window.Value(1)), CString("ab\xC2\xA3" "dX"));
    EXPECT_EQ(boxes.Count(), 0u);
}

// A paste the field has no room for puts in the start of it that fits, or nothing, and
// the letters the field shows stay; a field that took nothing is written as it was.
TEST_F(Windows1252TextTest, APasteNeverChangesALetterTheFieldHolds) {
    struct Case {
        const char* name;
        int field;
        CString held;   // the stored text the field holds; empty: the race's own
        CString after;  // the letters with the paste
        int end;        // the byte where the paste ends in after
        CString taken;
        int takenEnd;
    };
    const Case cases[] = {
        {"XY at the start of a full name", IDC_RACE_NAME, "", "XY" + kAbPoundDe, 2, kAbPoundDe, 0},
        {"XY into the middle of a full page", IDC_PAGE, "", "\xC2\xA3\xC2\xA3" "XY\xC2\xA3\xC2\xA3\xC2\xA3", 6,
         kFivePounds, 4},
        {"XYZ where two letters fit", IDC_RACE_NAME, "ab\xA3", "XYZab\xC2\xA3", 3, "XYab\xC2\xA3", 2},
        {"XY behind a pound sign", IDC_RACE_NAME, "\xA3" "bcd", "\xC2\xA3" "XYbcd", 4, "\xC2\xA3" "Xbcd", 3},
    };
    window.ChooseTable("RACE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user.Then([&c](CRecordDialog& race) {
            if (!c.held.IsEmpty()) race.SetText(c.field, c.held);
            const CRecordDialog::TypedText taken = race.FitTyped(c.field, c.after, c.end);
            EXPECT_EQ(taken.text, c.taken);
            EXPECT_EQ(taken.end, c.takenEnd);
        });
        window.OnEdit();
    }

    // The field hands back what it took; OK writes the page as it was stored.
    user.Then([](CRecordDialog& race) {
        race.SetText(IDC_PAGE, race.FitTyped(IDC_PAGE, "XY" + kFivePounds, 2).text);
        race.OnClicked(IDOK);
        EXPECT_TRUE(race.Ended());
    });
    window.OnEdit();
    EXPECT_EQ(RaceBytes("Page"), "A3A3A3A3A3");
    EXPECT_EQ(RaceBytes("ID"), "6162A36465");
    EXPECT_EQ(boxes.Count(), 0u);
}
