// Template 139, the advantage and disadvantage dialog. The cost controls share one band:
// the first number, "Per", the second number, "Per", the third number; the cost list and
// its buttons lie where the first number and the first "Per" are (the multiple styles
// hide those), "Base:" and the base-bonus box below.
#include "editor/character_dialogs/ad_disad_dialog.h"
#include "editor/layout/record_templates.h"

namespace {

// The dialog's width and height, also used to place the OK and Cancel buttons.
constexpr int kWidth = 296, kHeight = 212;

// A number of the cost band: its frame, its centred value and its two arrows.
void AddNumber(std::vector<ControlTemplate>& controls, int x, int frameId, int valueId, int tensId, int onesId,
               unsigned hidden) {
    // The frame starts at x and is 36 wide; the value sits 2 inside it, and the tens and ones
    // arrows start at x + 38 and x + 48. With x = 72 the arrows lie at 110 and 120, ending before
    // the first "Per" at 133.
    controls.push_back({frameId, ControlKind::GroupBox, "", {x, 56, 36, 17}, hidden});
    controls.push_back({valueId, ControlKind::Static, "0", {x + 2, 62, 32, 8}, CS_CENTER | hidden});
    controls.push_back({tensId, ControlKind::ScrollBar, "", {x + 38, 57, 9, 16}, hidden});
    controls.push_back({onesId, ControlKind::ScrollBar, "", {x + 48, 57, 9, 16}, hidden});
}

DialogTemplate MakeAdDisadDialog() {
    // The caption given here is replaced by InitDialog according to type and mode.
    DialogTemplate dialog{IDD_ADD_AD_DISAD, "Add Advantage", kWidth, kHeight, "MS Sans Serif", 8, 0, {}};
    std::vector<ControlTemplate>& c = dialog.controls;
    // The style items stay unsorted; their order decides which entry a stored style's prefix
    // selects.
    c = {
        FieldLabel("* Description:", 7),
        {IDC_DESCRIPTION, ControlKind::Edit, "", {kFieldX, 7, 150, 12}, CS_TABSTOP | CS_BORDER},
        FieldLabel("* Category:", 23),
        {IDC_CATEGORY, ControlKind::ComboBox, "", {kFieldX, 23, 80, 12}, CS_TABSTOP | CS_VSCROLL, CategoryItems()},
        FieldLabel("* Style:", 39),
        {IDC_STYLE, ControlKind::ComboBox, "", {kFieldX, 39, 120, 12}, CS_TABSTOP | CS_VSCROLL,
         {"Single", "Description", "Multiple", "Multiple w/ Description", "Variable", "Variable w/ Description", "Per",
          "Per w/ Description", "Per w/ No Bonus Display", "Multiple Per", "Multiple Per w/ Description", "Base Per",
          "Base Per w/ Description", "List"}},
        FieldLabel("* Cost:", 60),
    };
    // The first number is the only one not hidden, which matches the Single layout before any
    // style is chosen.
    AddNumber(c, 72, IDC_COST1_FRAME, IDC_COST1, IDC_COST1_TENS, IDC_COST1_ONES, CS_NONE);
    c.push_back({IDC_COST_VARIABLE, ControlKind::Static, "Variable", {74, 62, 40, 8}, CS_HIDDEN});
    c.push_back({IDC_COST_BASE, ControlKind::Static, "Base:", {kFieldX, 75, 36, 8}, CS_CENTER | CS_HIDDEN});
    c.push_back({IDC_COST_PER1, ControlKind::Static, "Per", {133, 62, 16, 8}, CS_CENTER | CS_HIDDEN});
    // The second number spans 151 to 208, just before the second "Per" at 212; the third number at
    // 230 ends at 287, inside the width of 296.
    AddNumber(c, 151, IDC_COST2_FRAME, IDC_COST2, IDC_COST2_TENS, IDC_COST2_ONES, CS_HIDDEN);
    c.push_back({IDC_COST_PER2, ControlKind::Static, "Per", {212, 62, 16, 8}, CS_CENTER | CS_HIDDEN});
    AddNumber(c, 230, IDC_COST3_FRAME, IDC_COST3, IDC_COST3_TENS, IDC_COST3_ONES, CS_HIDDEN);
    c.push_back({IDC_COST_LIST, ControlKind::ListBox, "", {kFieldX, 56, 56, 44},
                 CS_HIDDEN | CS_BORDER | CS_VSCROLL | CS_NOTIFY | CS_TABSTOP});
    // "<<" adds the current number to the cost list on its left, and ">>" removes the selected
    // entry.
    c.push_back({IDC_ADD_COST, ControlKind::PushButton, "<<", {131, 58, 18, 12}, CS_HIDDEN | CS_TABSTOP});
    c.push_back({IDC_REMOVE_COST, ControlKind::PushButton, ">>", {131, 74, 18, 12}, CS_HIDDEN | CS_TABSTOP});
    c.push_back({IDC_BASE_BONUS, ControlKind::CheckBox, "&Check if at least 1 level of Per is required.",
                 {kFieldX, 87, 214, 10}, CS_HIDDEN | CS_TABSTOP});
    c.push_back(FieldLabel("Page:", 106));
    c.push_back({IDC_PAGE, ControlKind::Edit, "", {kFieldX, 106, 60, 12}, CS_TABSTOP | CS_BORDER});
    c.push_back(FieldLabel("Text Description:", 122));
    c.push_back({IDC_TEXT_DESCRIPTION, ControlKind::MultiLineEdit, "", {kFieldX, 122, 214, 40},
                 CS_TABSTOP | CS_BORDER | CS_VSCROLL});
    // The label has its own id so it can be hidden with the field as part of kStyleControls.
    c.push_back(FieldLabel("* Sub-Table:", 169, IDC_SUBTABLE_LABEL));
    c.push_back({IDC_SUBTABLE, ControlKind::Edit, "", {kFieldX, 169, 150, 12}, CS_TABSTOP | CS_BORDER});
    // OK and Cancel go at height 190, below the sub-table row.
    for (ControlTemplate& button : OkCancelButtons(kWidth, 190)) c.push_back(std::move(button));
    return dialog;
}

}  // namespace

// Built on the first call and kept for the rest of the program; every dialog of this kind shares
// it.
const DialogTemplate& AdDisadDialogTemplate() {
    static const DialogTemplate dialog = MakeAdDisadDialog();
    return dialog;
}
