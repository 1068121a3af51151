// What a field the user changes writes: the whole text in UTF-8 with every letter it
// showed, its line breaks as the text it replaces broke its lines (LF where that used LF
// alone, CR LF otherwise), and a list among them; a field or a list the user leaves as it
// is goes back byte for byte.
#include <functional>

#include "editor/character_dialogs/race_dialog.h"
#include "editor/character_dialogs/skill_dialog.h"
#include "editor/character_dialogs/spell_dialog.h"
#include "editor/equipment_dialogs/armor_dialog.h"
#include "editor/records/stored_text.h"
#include "record_dialog_test.h"

using namespace kwztest;

// The race's name and stereotype are fields of one line, its description one of several
// lines; the user adds to the end of the letters the field shows and presses OK.
TEST_F(RecordDialogTest, AChangedFieldIsWrittenWholeInUtf8WithTheLineBreaksOfTheTextItReplaces) {
    struct Case {
        const char* name;
        int field;
        const char* column;
        const char* stored;  // bytes, in hexadecimal
        CString shown;
        CString added;
        const char* written;
    };
    const CString spass = "\xE2\x80\x9ESpa\xC3\x9F\xE2\x80\x9C";  // „Spaß“
    const Case cases[] = {
        {"„Spaß“ of Windows-1252", IDC_TEXT_DESCRIPTION, "Description", "845370" "61DF93", spass, "!",
         "E2809E537061C39FE2809C21"},
        {"„Spaß“ of Windows-1252 in a name", IDC_RACE_NAME, "ID", "845370" "61DF93", spass, "!",
         "E2809E537061C39FE2809C21"},
        {"éß“ of Windows-1252", IDC_RACE_STEREOTYPE, "Stereotype", "E9DF93", "\xC3\xA9\xC3\x9F\xE2\x80\x9C",
         "!", "C3A9C39FE2809C21"},
        {"Ü–é of Windows-1252", IDC_RACE_STEREOTYPE, "Stereotype", "DC96E9", "\xC3\x9C\xE2\x80\x93\xC3\xA9",
         "!", "C39CE28093C3A921"},
        {"«É» of Windows-1252", IDC_TEXT_DESCRIPTION, "Description", "ABC9BB", "\xC2\xAB\xC3\x89\xC2\xBB", "!",
         "C2ABC389C2BB21"},
        {"a text of UTF-8", IDC_TEXT_DESCRIPTION, "Description", "537061C39F", "Spa\xC3\x9F", "!", "537061C39F21"},
        {"CR LF kept", IDC_TEXT_DESCRIPTION, "Description", "6C696E65310D0A6C696E6532", "line1\nline2", "!",
         "6C696E65310D0A6C696E653221"},
        {"LF alone kept, also for a new line", IDC_TEXT_DESCRIPTION, "Description", "6C696E65310A6C696E6532",
         "line1\nline2", "\n!", "6C696E65310A6C696E65320A21"},
        {"Windows-1252 with CR LF", IDC_TEXT_DESCRIPTION, "Description", "436166E90D0A80",
         "Caf\xC3\xA9\n\xE2\x82\xAC", "!", "436166C3A90D0AE282AC21"},
        {"a new line in a text of one line: CR LF", IDC_TEXT_DESCRIPTION, "Description", "6162", "ab", "\ncd",
         "61620D0A6364"},
        {"breaks of both kinds become CR LF", IDC_TEXT_DESCRIPTION, "Description", "610D0A620A63", "a\nb\nc", "!",
         "610D0A620D0A6321"},
        {"a CR alone is a line break", IDC_TEXT_DESCRIPTION, "Description", "610D62", "a\nb", "!", "610D0A6221"},
        {"Windows-1252 with CR LF left as it is", IDC_TEXT_DESCRIPTION, "Description", "436166E90D0A80",
         "Caf\xC3\xA9\n\xE2\x82\xAC", "", "436166E90D0A80"},
        {"breaks of both kinds left as they are", IDC_TEXT_DESCRIPTION, "Description", "610D0A620A630D64",
         "a\nb\nc\nd", "", "610D0A620A630D64"},
        {"„Spaß“ left as it is", IDC_RACE_STEREOTYPE, "Stereotype", "845370" "61DF93", spass, "",
         "845370" "61DF93"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreBytes(s_suite.Path(), "Races", 1, c.column, c.stored);
        window.ChooseTable("RACE");
        user.Then([&c](CRecordDialog& race) {
            const CString shown = ShownText(TextOf(race, c.field));
            EXPECT_EQ(shown, c.shown);
            race.SetText(c.field, shown + c.added);
            race.OnClicked(IDOK);
            EXPECT_TRUE(race.Ended());
        });
        window.OnEdit();
        EXPECT_EQ(StoredBytes(s_suite.Path(), "Races", 1, c.column), c.written);
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

// A list the user changes is written whole in UTF-8, the entries it kept in their letters;
// one left as it was goes back byte for byte.
TEST_F(RecordDialogTest, AChangedListIsWrittenWholeInUtf8) {
    struct Case {
        const char* name;
        const char* table;
        const char* code;
        const char* column;
        const char* stored;  // bytes, in hexadecimal
        std::function<void(CRecordDialog&)> change;
        const char* written;
    };
    const auto add = [](int from, const char* entry, int button) {
        return [=](CRecordDialog& dialog) {
            Pick(dialog, from, entry);
            dialog.OnClicked(button);
        };
    };
    const Case cases[] = {
        {"a college added beside one of Windows-1252", "Spells", "SPELLS", "College", "DC6E",
         add(IDC_SPELL_COLLEGE, "Animal", IDC_ADD_COLLEGE), "416E696D616C2FC39C6E"},  // Animal/Ün
        {"the colleges left as they are", "Spells", "SPELLS", "College", "DC6E", nullptr, "DC6E"},
        {"a group added beside an unknown code of Windows-1252", "Skills", "SKILL", "Skill Group", "DC",
         add(IDC_SKILL_GROUP, "Craft", IDC_ADD_GROUP), "43524146542FC39C"},  // CRAFT/Ü
        {"a cover added beside a location of Windows-1252", "Armor", "ARMOR", "Covers", "332FDC",
         add(IDC_ARMOR_COVER, "Arms", IDC_ADD_COVER), "362F382F332F342FC39C"},  // 6/8/3/4/Ü
        {"the covers left as they are", "Armor", "ARMOR", "Covers", "332FDC", nullptr, "332FDC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreBytes(s_suite.Path(), c.table, 1, c.column, c.stored);
        window.ChooseTable(c.code);
        user.Then([&c](CRecordDialog& dialog) {
            if (c.change) c.change(dialog);
            dialog.OnClicked(IDOK);
            EXPECT_TRUE(dialog.Ended());
        });
        window.OnEdit();
        EXPECT_EQ(StoredBytes(s_suite.Path(), c.table, 1, c.column), c.written);
    }
    EXPECT_EQ(boxes.Count(), 0u);
}
