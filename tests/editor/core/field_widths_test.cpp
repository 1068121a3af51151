// The record dialogs' edit fields take as typed only what fits the width their column
// declares in the user-defined database (the sub-table field with the prefix its name
// will get); a longer text loaded into a field can still be shortened, and OK checks
// every text against its column in any case.
#include <string>
#include <vector>

#include "editor/character_dialogs/ad_disad_dialog.h"
#include "editor/character_dialogs/race_dialog.h"
#include "editor/character_dialogs/skill_dialog.h"
#include "editor/equipment_dialogs/weapon_dialog.h"
#include "editor/records/stored_text.h"
#include "record_dialog_test.h"

namespace {

CString Letters(int count, const char* letter = "x") {
    std::string text;
    for (int i = 0; i < count; ++i) text += letter;
    return CString(text);
}

// A skill sub-list of the suite's database whose names ([ID]) are declared as idType.
void MakeSkillSubList(const std::string& path, const std::string& name, const std::string& idType) {
    kwztest::ExecuteOn(path, "CREATE TABLE [" + name +
                                 "] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,[ID] " + idType +
                                 ",[Page] TEXT(50),[Sub-Table] TEXT(50),[Description] MEMO);");
}

}  // namespace

TEST_F(RecordDialogTest, AFieldTakesAsTypedWhatItsColumnHolds) {
    // A sub-list whose names are narrower than the skills' own.
    MakeSkillSubList(s_suite.Path(), "Skills-Narrow", "TEXT(30)");
    struct Case {
        const char* name;
        RecordDialogRequest request;
        int field;
        int width;      // 0: the column declares none
        CString fits;   // the longest text taken (when there is a width)
    };
    const Case cases[] = {
        {"race name", AddRequest(RecordKind::Race, 3), IDC_RACE_NAME, 50, Letters(50)},
        {"race name of accented letters", AddRequest(RecordKind::Race, 3), IDC_RACE_NAME, 50, Letters(50, "\xC3\xA9")},
        {"KIT file", AddRequest(RecordKind::Race, 3), IDC_RACE_KIT_FILE, 255, Letters(255)},
        {"stereotype, a memo", AddRequest(RecordKind::Race, 3), IDC_RACE_STEREOTYPE, 0, ""},
        {"text description, a memo", AddRequest(RecordKind::Race, 3), IDC_TEXT_DESCRIPTION, 0, ""},
        {"skill defaults", AddRequest(RecordKind::Skill, 2), IDC_SKILL_DEFAULTS, 80, Letters(80)},
        {"weapon reach", AddRequest(RecordKind::Weapon, 4), IDC_WEAPON_REACH, 20, Letters(20)},
        {"entry of a narrow sub-list", AddRequest(RecordKind::Skill, 0, "Skills-Narrow", "SKILL"), IDC_DESCRIPTION, 30,
         Letters(30)},
        // "Advantages-" and "Skills-" go in front of a sub-table's name.
        {"advantage sub-table", AddRequest(RecordKind::AdDisad, 3, "AD"), IDC_SUBTABLE, 50, Letters(39)},
        {"advantage sub-table named with its prefix", AddRequest(RecordKind::AdDisad, 3, "AD"), IDC_SUBTABLE, 50,
         "Advantages-" + Letters(39)},
        {"skill sub-table", AddRequest(RecordKind::Skill, 2), IDC_SUBTABLE, 50, Letters(43)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CRecordDialog> dialog = Open<CRecordDialog>(c.request);
        EXPECT_EQ(dialog->Controls()[c.field].width, c.width);
        if (c.width == 0) {
            EXPECT_TRUE(dialog->AcceptsTyped(c.field, Letters(5000)));
            continue;
        }
        EXPECT_TRUE(dialog->AcceptsTyped(c.field, c.fits));
        EXPECT_FALSE(dialog->AcceptsTyped(c.field, c.fits + "y"));
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(RecordDialogTest, ALongerTextLoadedIntoAFieldCanBeShortenedAndIsRefusedAtOk) {
    window.ChooseTable("RACE");
    user.Then([](CRecordDialog& race) {
        const CString loaded = Letters(60);
        race.SetText(IDC_RACE_NAME, loaded);  // as a paste or an older database may bring it
        EXPECT_TRUE(race.AcceptsTyped(IDC_RACE_NAME, Letters(59)));
        EXPECT_TRUE(race.AcceptsTyped(IDC_RACE_NAME, Letters(60, "y")));  // the same length, retyped
        EXPECT_FALSE(race.AcceptsTyped(IDC_RACE_NAME, Letters(61)));
        race.OnClicked(IDOK);
        EXPECT_FALSE(race.Ended());
    });
    window.OnEdit();
    EXPECT_EQ(boxes.Last().text, "Description is too long! Please enter at most 50 characters.");
    EXPECT_EQ(Stored("Races", 1, "ID"), "Elf");
}

// A paste (or any change) longer than the field's room: the start of the new part that
// fits goes in where it was put, the rest is cut, and the cursor stands behind it.
TEST_F(RecordDialogTest, AChangeTooLongForTheFieldKeepsTheStartOfItsNewPartThatFits) {
    struct Case {
        const char* name;
        RecordDialogRequest request;
        int field;
        CString before;  // the field's text
        CString after;   // the field's text with the paste
        int end;         // the byte where the paste ends in after
        CString taken;
        int takenEnd;
    };
    const RecordDialogRequest race = AddRequest(RecordKind::Race, 3);
    const Case cases[] = {
        {"into an empty field", race, IDC_RACE_NAME, "", Letters(60), 60, Letters(50), 50},
        {"into the middle", race, IDC_RACE_NAME, "Dwarf", "Dw" + Letters(50, "p") + "arf", 52,
         "Dw" + Letters(45, "p") + "arf", 47},
        {"over a selection", race, IDC_RACE_NAME, "Dwarf", "D" + Letters(60, "p") + "f", 61, "D" + Letters(48, "p") + "f",
         49},
        // The text behind the paste is told from the paste by where the paste ends.
        {"ending in the letters behind it", race, IDC_RACE_NAME, Letters(49, "a"), "aba" + Letters(48, "a"), 3,
         "ab" + Letters(48, "a"), 2},
        {"of letters of two bytes", race, IDC_RACE_NAME, "", Letters(60, "\xC3\xA9"), 120, Letters(50, "\xC3\xA9"), 100},
        // A start of a three-byte letter is no letter: the cut falls between whole letters.
        {"of letters of three bytes", race, IDC_RACE_NAME, Letters(49), Letters(49) + "\xE2\x82\xAC" + "x",
         53, Letters(49) + "\xE2\x82\xAC", 52},
        {"of many letters of three bytes", race, IDC_RACE_NAME, "", Letters(60, "\xE2\x82\xAC"), 180,
         Letters(50, "\xE2\x82\xAC"), 150},
        {"over a loaded text longer than the column", race, IDC_RACE_NAME, Letters(60), Letters(70, "y"), 70,
         Letters(50, "y"), 50},
        {"that fits", race, IDC_RACE_NAME, "Dwarf", "Dwarf" + Letters(45), 50, "Dwarf" + Letters(45), 50},
        // The prefix a sub-table's name gets takes its room, unless the name brings it.
        {"into a sub-table's name", AddRequest(RecordKind::AdDisad, 3, "AD"), IDC_SUBTABLE, "", Letters(60), 60,
         Letters(39), 39},
        {"into a sub-table's name with its prefix", AddRequest(RecordKind::AdDisad, 3, "AD"), IDC_SUBTABLE, "",
         "Advantages-" + Letters(60), 71, "Advantages-" + Letters(39), 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CRecordDialog> dialog = Open<CRecordDialog>(c.request);
        dialog->SetText(c.field, c.before);
        const CRecordDialog::TypedText taken = dialog->FitTyped(c.field, c.after, c.end);
        EXPECT_EQ(taken.text, c.taken);
        EXPECT_EQ(taken.end, c.takenEnd);
    }
}

// A column's width is one whole positive number between the parentheses of its declared
// type, blanks around it allowed; any other type declares none.
TEST_F(RecordDialogTest, AColumnDeclaresAWidthOnlyByOneWholePositiveNumber) {
    struct Case {
        const char* type;
        int width;
    };
    const Case cases[] = {
        {"TEXT(5)", 5},          {"TEXT (5)", 5},           {"TEXT( 5 )", 5},    {"VARCHAR  (  7  )", 7},
        {"char(007)", 7},        {"TEXT(2147483647)", 2147483647},
        {"CHAR(2,3)", 0},        {"TEXT(1e1)", 0},          {"TEXT(+5)", 0},     {"TEXT(-5)", 0},
        {"TEXT(0)", 0},          {"TEXT(0x10)", 0},         {"TEXT(5.0)", 0},    {"TEXT(-0)", 0},
        {"TEXT(2147483648)", 0},   {"TEXT(99999999999999999999)", 0},
        {"TEXT", 0},
    };
    int table = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string name = "Skills-Width" + std::to_string(++table);
        MakeSkillSubList(s_suite.Path(), name, c.type);
        auto dialog = Open<CRecordDialog>(AddRequest(RecordKind::Skill, 0, CString(name), "SKILL"));
        EXPECT_EQ(dialog->Controls()[IDC_DESCRIPTION].width, c.width);
    }
}

// A width counts the characters of a UTF-8 text; a text that is not well-formed UTF-8 as
// a whole (a text of another encoding) counts each of its bytes as one character, as
// typed and at OK alike.
TEST_F(RecordDialogTest, ATextThatIsNotUtf8AsAWholeCountsEachByteAsOneCharacter) {
    MakeSkillSubList(s_suite.Path(), "Skills-Five", "TEXT(5)");
    struct Case {
        const char* name;
        CString text;
        int characters;
    };
    const Case cases[] = {
        {"letters", "abcde", 5},
        {"one letter more", "abcdef", 6},
        {"two-byte letters", Letters(5, "\xC3\xA9"), 5},
        {"three-byte signs", Letters(5, "\xE2\x82\xAC"), 5},
        {"four-byte signs", Letters(5, "\xF0\x9D\x84\x9E"), 5},
        {"the highest code point", Letters(5, "\xF4\x8F\xBF\xBF"), 5},
        {"lone continuation bytes (Windows-1252 pound signs)", Letters(6, "\xA3"), 6},
        {"a UTF-8 sign in a UTF-8 text", "\xE9\xA0\xA0" "abcd", 5},
        {"the same sign in a text of Windows-1252", "\xE9\xA0\xA0" "ab\xA3", 6},
        {"a sequence cut short by a letter", "\xE2\x82" "abcd", 6},
        {"a sequence cut short by the end", "abcd\xE2\x82", 6},
        {"a lead byte before a lead byte", Letters(6, "\xE9"), 6},
        {"an overlong slash", "\xC0\xAF" "abcd", 6},
        {"an overlong three-byte zero", "\xE0\x80\x80" "abc", 6},
        {"a surrogate", "\xED\xA0\x80" "abc", 6},
        {"beyond the highest code point", "\xF4\x90\x80\x80" "ab", 6},
        {"a five-byte form", "\xF8\x88\x80\x80\x80" "a", 6},
        {"bytes never in UTF-8", "\xFE\xFF" "abcd", 6},
    };
    auto entry = Open<CRecordDialog>(AddRequest(RecordKind::Skill, 0, "Skills-Five", "SKILL"));
    ASSERT_EQ(entry->Controls()[IDC_DESCRIPTION].width, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entry->AcceptsTyped(IDC_DESCRIPTION, c.text), c.characters <= 5);
        // The field shows one letter for each character counted.
        EXPECT_EQ(CharacterCount(ShownText(c.text)), c.characters);
    }

    // OK counts the same way: six pound signs of Windows-1252 do not fit a page of five.
    kwztest::ExecuteOn(s_suite.Path(),
                       "DROP TABLE [Races];\n"
                       "CREATE TABLE [Races] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,[ID] TEXT(50),"
                       "[Category Identifier] LONG,[Cost] TEXT(50),[Stereotype] MEMO,[Page] TEXT(5),"
                       "[KIT Filename] TEXT(255),[Sub-Table] TEXT(50),[Description] MEMO);");
    auto race = Open<CAddRaceDlg>(AddRequest(RecordKind::Race, 0));
    kwztest::FillRace(*race, "Gnome");
    race->SetText(IDC_PAGE, Letters(6, "\xA3"));  // as a paste or an older record brings it
    race->OnClicked(IDOK);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Page is too long! Please enter at most 5 characters."}));
    EXPECT_FALSE(race->Ended());
    race->SetText(IDC_PAGE, Letters(5, "\xA3"));
    race->OnClicked(IDOK);
    EXPECT_TRUE(race->Ended());
    EXPECT_EQ(Stored("Races", 1, "Page"), Letters(5, "\xA3"));
}
