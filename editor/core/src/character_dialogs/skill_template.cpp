// Template 141, the skill dialog: the chosen groups in a list with the group combo beside
// it, the other fields below.
#include "editor/tables/conversion_tables.h"
#include "editor/layout/record_templates.h"
#include "editor/character_dialogs/skill_dialog.h"
#include "kwz_codes.h"

namespace {

// The dialog's width and height, also used to place the OK and Cancel buttons.
constexpr int kWidth = 296, kHeight = 242;

// The groups a skill can be given: every skill group but the spells'.
std::vector<CString> SkillGroupItems() {
    std::vector<CString> items;
    // Every name equal to the spell group's name is dropped from the combo.
    const CString spell = GetSkillGroupName(GROUP_SPELL);
    for (const CString& name : SkillGroupNames())
        if (name != spell) items.push_back(name);
    return items;
}

DialogTemplate MakeSkillDialog() {
    DialogTemplate dialog{IDD_ADD_SKILL, "Add Skill", kWidth, kHeight, "MS Sans Serif", 8, 0, {}};
    // Both the chosen-groups list and the group combo are sorted, so groups appear in sorted
    // order, not in stored order. The style combo offers only three entries, and "List" shows the
    // sub-table field.
    dialog.controls = {
        FieldLabel("* Description:", 7),
        {IDC_DESCRIPTION, ControlKind::Edit, "", {kFieldX, 7, 150, 12}, CS_TABSTOP | CS_BORDER},
        FieldLabel("* Group:", 23),
        {IDC_SKILL_GROUPS, ControlKind::ListBox, "", {kFieldX, 23, 96, 48},
         CS_SORT | CS_BORDER | CS_VSCROLL | CS_NOTIFY | CS_TABSTOP},
        {IDC_ADD_GROUP, ControlKind::PushButton, "<<", {172, 27, 20, 12}, CS_TABSTOP},
        {IDC_REMOVE_GROUP, ControlKind::PushButton, ">>", {172, 43, 20, 12}, CS_TABSTOP},
        {IDC_SKILL_GROUP, ControlKind::ComboBox, "", {196, 27, 92, 12}, CS_SORT | CS_TABSTOP | CS_VSCROLL,
         SkillGroupItems()},
        FieldLabel("* Category:", 77),
        {IDC_CATEGORY, ControlKind::ComboBox, "", {kFieldX, 77, 80, 12}, CS_TABSTOP | CS_VSCROLL, CategoryItems()},
        FieldLabel("* Skill-Type:", 93),
        {IDC_SKILL_TYPE, ControlKind::ComboBox, "", {kFieldX, 93, 100, 12}, CS_TABSTOP | CS_VSCROLL, SkillTypeItems()},
        FieldLabel("* Style:", 109),
        {IDC_STYLE, ControlKind::ComboBox, "", {kFieldX, 109, 80, 12}, CS_TABSTOP | CS_VSCROLL,
         {"Single", "Description", "List"}},
        FieldLabel("Defaults:", 125),
        {IDC_SKILL_DEFAULTS, ControlKind::Edit, "", {kFieldX, 125, 150, 12}, CS_TABSTOP | CS_BORDER},
        FieldLabel("Page:", 141),
        {IDC_PAGE, ControlKind::Edit, "", {kFieldX, 141, 60, 12}, CS_TABSTOP | CS_BORDER},
        FieldLabel("Text Description:", 157),
        {IDC_TEXT_DESCRIPTION, ControlKind::MultiLineEdit, "", {kFieldX, 157, 216, 40},
         CS_TABSTOP | CS_BORDER | CS_VSCROLL},
        FieldLabel("Sub-Table:", 203, IDC_SUBTABLE_LABEL),
        {IDC_SUBTABLE, ControlKind::Edit, "", {kFieldX, 203, 150, 12}, CS_TABSTOP | CS_BORDER},
    };
    // OK and Cancel go at height 222, below the sub-table row.
    for (ControlTemplate& button : OkCancelButtons(kWidth, 222)) dialog.controls.push_back(std::move(button));
    return dialog;
}

}  // namespace

// Built on the first call and kept for the rest of the program; every skill dialog shares it.
const DialogTemplate& SkillDialogTemplate() {
    static const DialogTemplate dialog = MakeSkillDialog();
    return dialog;
}
