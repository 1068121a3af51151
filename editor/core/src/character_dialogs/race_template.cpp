// Template 137, the race dialog: labels on the left, fields on the right, top to bottom.
#include "editor/character_dialogs/race_dialog.h"
#include "editor/layout/record_templates.h"

namespace {

// The dialog's width and height, also used to place the OK and Cancel buttons.
constexpr int kWidth = 230, kHeight = 165;

DialogTemplate MakeRaceDialog() {
    DialogTemplate dialog{IDD_ADD_RACE, "Add Race", kWidth, kHeight, "MS Sans Serif", 8, 0, {}};
    // Each label shares its field's height, except "Cost:", which sits at 42 to line up with the
    // value inside the frame at 38. The browse button at 204 follows the narrower 128-wide KIT
    // field.
    dialog.controls = {
        FieldLabel("* Description:", 7),
        {IDC_RACE_NAME, ControlKind::Edit, "", {kFieldX, 7, 150, 12}, CS_TABSTOP | CS_BORDER},
        FieldLabel("* Category:", 23),
        {IDC_CATEGORY, ControlKind::ComboBox, "", {kFieldX, 23, 80, 12}, CS_TABSTOP | CS_VSCROLL, CategoryItems()},
        FieldLabel("Cost:", 42),
        {IDC_RACE_COST_FRAME, ControlKind::GroupBox, "", {kFieldX, 38, 36, 17}, CS_NONE},
        {IDC_RACE_COST, ControlKind::Static, "0", {74, 44, 32, 8}, CS_CENTER},
        {IDC_RACE_COST_TENS, ControlKind::ScrollBar, "", {110, 39, 9, 16}, CS_NONE},
        {IDC_RACE_COST_ONES, ControlKind::ScrollBar, "", {120, 39, 9, 16}, CS_NONE},
        FieldLabel("Stereotype:", 61),
        {IDC_RACE_STEREOTYPE, ControlKind::Edit, "", {kFieldX, 61, 150, 12}, CS_TABSTOP | CS_BORDER},
        FieldLabel("Page:", 77),
        {IDC_PAGE, ControlKind::Edit, "", {kFieldX, 77, 60, 12}, CS_TABSTOP | CS_BORDER},
        FieldLabel("* KIT-File Name:", 93),
        {IDC_RACE_KIT_FILE, ControlKind::Edit, "", {kFieldX, 93, 128, 12}, CS_TABSTOP | CS_BORDER},
        {IDC_RACE_KIT_BROWSE, ControlKind::PushButton, "...", {204, 93, 18, 12}, CS_TABSTOP},
        FieldLabel("Text Description:", 109),
        {IDC_TEXT_DESCRIPTION, ControlKind::MultiLineEdit, "", {kFieldX, 109, 150, 32},
         CS_TABSTOP | CS_BORDER | CS_VSCROLL},
    };
    // OK and Cancel go at height 146, below the text description.
    for (ControlTemplate& button : OkCancelButtons(kWidth, 146)) dialog.controls.push_back(std::move(button));
    return dialog;
}

}  // namespace

// Built on the first call and kept for the rest of the program; every race dialog shares it.
const DialogTemplate& RaceDialogTemplate() {
    static const DialogTemplate dialog = MakeRaceDialog();
    return dialog;
}
