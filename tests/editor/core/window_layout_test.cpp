// Dialog units, the templates of the main window and the About box, the editor's one
// list order and its prefix search.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "editor/layout/dialog_units.h"
#include "editor/tables/list_order.h"
#include "editor/layout/window_templates.h"

// cx is half of (width of 52 letters / 26 + 1), in integer division: 312/26 = 12, (12+1)/2 = 6;
// 286/26 = 11, (11+1)/2 = 6; 260/26 = 10, (10+1)/2 = 5; cy is the height as given.
TEST(DialogUnits, BaseUnitsComeFromTheFontsAverageLetterWidthAndHeight) {
    // 52 letters 312 pixels wide average 6 pixels: (312 / 26 + 1) / 2.
    const DialogBaseUnits units = DialogBaseUnitsOf(312, 13);
    EXPECT_EQ(units.cx, 6);
    EXPECT_EQ(units.cy, 13);
    EXPECT_EQ(DialogBaseUnitsOf(286, 13).cx, 6);  // 5.5 rounds up
    EXPECT_EQ(DialogBaseUnitsOf(260, 13).cx, 5);
}

TEST(DialogUnits, RectanglesScaleByAQuarterAcrossAndAnEighthDownRoundedHalfAway) {
    const DialogBaseUnits units{6, 13};
    // x and width scale by cx/4 and y and height by cy/8, each rounded half away from zero: a
    // button at 10,7 lands at 15 (10*6/4) and 11 (7*13/8 = 11.375).
    const PixelRect window = DialogToPixels({0, 0, 467, 261}, units);
    EXPECT_EQ(window.width, 701);   // 467 * 6 / 4 = 700.5
    EXPECT_EQ(window.height, 424);  // 261 * 13 / 8 = 424.125
    const PixelRect button = DialogToPixels({10, 7, 14, 12}, units);
    EXPECT_EQ(button.x, 15);
    EXPECT_EQ(button.y, 11);  // 11.375
    // MulDiv rounds -1.5 away from zero to -2 and returns -1 when the divisor is 0.
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    EXPECT_EQ(MulDiv(5, 1, 0), -1);
}

TEST(WindowTemplates, TheMainWindowHasItsCaptionRowsButtonsAndCoverList) {
    const DialogTemplate& dialog = MainWindowTemplate();
    EXPECT_EQ(dialog.caption, "KWZDrask User Defined Editor");
    EXPECT_EQ(dialog.cx, 467);
    EXPECT_EQ(dialog.cy, 261);
    EXPECT_EQ(dialog.menuId, IDR_MAINMENU);

    // The four browsing buttons have the ids 1001 to 1004; each must be a bitmap button whose text
    // names its bitmap.
    const std::vector<std::pair<int, const char*>> buttons = {
        {1001, "Previous_Btn"}, {1002, "Next_Btn"}, {1003, "Edit_Btn"}, {1004, "Add_Btn"}};
    for (const auto& [id, text] : buttons) {
        const ControlTemplate* button = FindControl(dialog, id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->kind, ControlKind::BitmapButton);
        EXPECT_EQ(button->text, text);
    }
    // The cover list is in the template but starts hidden.
    const ControlTemplate* covers = FindControl(dialog, IDC_COVERS);
    ASSERT_NE(covers, nullptr);
    EXPECT_TRUE(covers->style & CS_HIDDEN);

    // Row 4 and row 14 (whose value sits a unit higher), left and right.
    const ControlTemplate* label4 = FindControl(dialog, FieldRowControls(4).labelId);
    const ControlTemplate* value4 = FindControl(dialog, FieldRowControls(4).valueId);
    EXPECT_EQ(label4->text, "Field 4:");
    EXPECT_EQ(value4->text, "Value 4");
    EXPECT_EQ(label4->rect.x, 13);
    EXPECT_EQ(value4->rect.x, 81);
    EXPECT_EQ(value4->rect.y, 138);
    EXPECT_TRUE(label4->style & CS_RIGHT);
    const ControlTemplate* label14 = FindControl(dialog, FieldRowControls(14).labelId);
    const ControlTemplate* value14 = FindControl(dialog, FieldRowControls(14).valueId);
    EXPECT_EQ(label14->rect.x, 244);
    EXPECT_EQ(label14->rect.y, 154);
    EXPECT_EQ(value14->rect.x, 310);
    EXPECT_EQ(value14->rect.y, 153);

    // Every control id except IDC_STATIC, which many labels share, must appear once; a repeated id
    // fails insert and names itself.
    std::set<int> ids;
    for (const ControlTemplate& control : dialog.controls)
        if (control.id != IDC_STATIC) {
            EXPECT_TRUE(ids.insert(control.id).second) << control.id;
        }
    EXPECT_EQ(ids.size(), 4u + 3u + 2u * kFieldRowCount + 1u);
}

TEST(WindowTemplates, TheAboutBoxNamesTheVersionAndHasADefaultOk) {
    const DialogTemplate& about = AboutBoxTemplate();
    EXPECT_EQ(about.caption, "About KWZDrask Editor");
    EXPECT_EQ(about.cx, 206);
    EXPECT_EQ(about.cy, 150);
    // The version number must appear in the text of some control.
    EXPECT_TRUE(std::any_of(about.controls.begin(), about.controls.end(), [](const ControlTemplate& c) {
        return c.text.Find("1.04") >= 0;
    }));
    // Id 1 is IDOK; it must be the default push button.
    const ControlTemplate* ok = FindControl(about, 1);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->kind, ControlKind::DefPushButton);
}

TEST(ListOrder, SortsWithoutCaseAndBreaksTiesByBytes) {
    std::vector<CString> names = {"beta", "Alpha", "alpha", "ALPHA", "Gamma", "b", "_x", "Zed"};
    // Letters compare without case as lower case, so "_x" (0x5F) sorts before "ALPHA" ("a" is
    // 0x61); names equal without case fall back to bytes, putting "ALPHA" before "Alpha" before
    // "alpha".
    std::sort(names.begin(), names.end(), EditorTextLess);
    const std::vector<CString> expected = {"_x", "ALPHA", "Alpha", "alpha", "b", "beta", "Gamma", "Zed"};
    EXPECT_EQ(names, expected);
    // Equal texts are not less, so the order is strict, as std::sort needs.
    EXPECT_FALSE(EditorTextLess("same", "same"));
}

TEST(ListOrder, PrefixSearchFindsTheFirstEntryFromTheTopWithoutCase) {
    const std::vector<CString> styles = {"Single", "Description", "Per", "Per w/ Description", "List"};
    // The first entry from the top whose start matches without case wins: "Per" matches entries 2
    // and 3 and gives 2; no match and an empty prefix both give -1.
    EXPECT_EQ(FindEntryByPrefix(styles, "Per"), 2);  // the shorter entry comes first
    EXPECT_EQ(FindEntryByPrefix(styles, "per w"), 3);
    EXPECT_EQ(FindEntryByPrefix(styles, "LIST"), 4);
    EXPECT_EQ(FindEntryByPrefix(styles, "Lists"), -1);
    EXPECT_EQ(FindEntryByPrefix(styles, ""), -1);  // an empty name selects nothing
}
