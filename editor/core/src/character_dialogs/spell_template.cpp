// Template 143, the spell dialog: the name, the colleges with their list and buttons,
// then the fields in two columns where they are short, the long ones across.
#include "editor/layout/record_templates.h"
#include "editor/character_dialogs/spell_dialog.h"
#include "layout/template_rows.h"

namespace {

// The dialog's size in dialog units; the OK and Cancel row is placed at y 222 inside the 243
// height.
constexpr int kWidth = 300, kHeight = 243;
constexpr FieldColumn kLeft{7, kFieldX - 10, kFieldX}, kRight{154, 62, 219};
// kWide is for full rows, kShort for the short left-column fields and kRightWidth for the
// right-column fields.
constexpr int kWide = 220, kShort = 80, kRightWidth = 73;

DialogTemplate MakeSpellDialog() {
    using K = ControlKind;
    // The dialog uses MS Sans Serif at 8 points. Its controls are appended in tab order below.
    DialogTemplate dialog{IDD_ADD_SPELL, "Add Spell", kWidth, kHeight, "MS Sans Serif", 8, 0, {}};
    std::vector<ControlTemplate>& c = dialog.controls;
    AddLabelledField(c, kLeft, {.label = "* Description:", .id = IDC_DESCRIPTION, .kind = K::Edit, .y = 7, .width = kWide});
    c.push_back(FieldLabel("* College:", 23));
    // The college list starts at kFieldX, like the left fields, and is 52 units tall (y 23 to 75).
    // That is why the next row starts at 79. CS_SORT keeps the added colleges sorted.
    c.push_back({IDC_SPELL_COLLEGES, K::ListBox, "", {kFieldX, 23, 100, 52},
                 CS_SORT | CS_BORDER | CS_VSCROLL | CS_NOTIFY | CS_TABSTOP});
    // "<<" is IDC_ADD_COLLEGE, which moves the combo box's selection into the list on its left.
    // ">>" is IDC_REMOVE_COLLEGE, which takes the selected list line out.
    c.push_back({IDC_ADD_COLLEGE, K::PushButton, "<<", {176, 27, 18, 12}, CS_TABSTOP});
    c.push_back({IDC_REMOVE_COLLEGE, K::PushButton, ">>", {176, 43, 18, 12}, CS_TABSTOP});
    // The fixed college names offered for adding; AddListEntry receives the selected one of these.
    c.push_back({IDC_SPELL_COLLEGE, K::ComboBox, "", {198, 23, 94, 12}, CS_SORT | CS_TABSTOP | CS_VSCROLL,
                 {"Animal", "Communication-Empathy", "Divination", "Elemental Air", "Elemental Earth",
                  "Elemental Fire", "Elemental Water", "Enchantment", "Food", "Gate", "Healing",
                  "Illusion-Creation", "Knowledge", "Light-Dark", "Making-Breaking", "Meta-Spells", "Mind Control",
                  "Movement", "Necromantic", "Plant", "Protection-Warning", "Sound"}});
    // Rows are 16 units apart (79, 95, 111 and on); a left and a right field share a y where both
    // are short.
    AddLabelledField(c, kLeft, {.label = "* Category:", .id = IDC_CATEGORY, .kind = K::ComboBox, .y = 79,
                                .width = kShort, .items = CategoryItems()});
    AddLabelledField(c, kRight, {.label = "* Spell-Type:", .id = IDC_SKILL_TYPE, .kind = K::ComboBox, .y = 79,
                                 .width = kRightWidth, .items = SkillTypeItems()});
    // Style has only these two fixed choices; SelectByPrefix in InitDialog restores one of them in
    // Edit mode.
    AddLabelledField(c, kLeft, {.label = "* Style:", .id = IDC_STYLE, .kind = K::ComboBox, .y = 95, .width = kShort,
                                .items = {"Single", "Description"}});
    AddLabelledField(c, kRight, {.label = "Page:", .id = IDC_PAGE, .kind = K::Edit, .y = 95, .width = kRightWidth});
    AddLabelledField(c, kLeft, {.label = "Notes:", .id = IDC_SPELL_NOTES, .kind = K::Edit, .y = 111, .width = kWide});
    AddLabelledField(c, kLeft, {.label = "Prerequisites:", .id = IDC_SPELL_PREREQUISITE, .kind = K::Edit, .y = 127,
                                .width = kWide});
    AddLabelledField(c, kLeft, {.label = "Spell-Class:", .id = IDC_SPELL_CLASS, .kind = K::Edit, .y = 143,
                                .width = kShort});
    AddLabelledField(c, kRight, {.label = "Casting-Time:", .id = IDC_SPELL_CASTING_TIME, .kind = K::Edit,
                                 .y = 143, .width = kRightWidth});
    AddLabelledField(c, kLeft, {.label = "Casting-Cost:", .id = IDC_SPELL_CASTING_COST, .kind = K::Edit, .y = 159,
                                .width = kShort});
    AddLabelledField(c, kRight, {.label = "Maintenance-Cost:", .id = IDC_SPELL_MAINTENANCE_COST, .kind = K::Edit,
                                 .y = 159, .width = kRightWidth});
    // The multi-line field is 40 units tall, from 175 to 215, which leaves room for the buttons at
    // 222.
    AddLabelledField(c, kLeft, {.label = "Text Description:", .id = IDC_TEXT_DESCRIPTION, .kind = K::MultiLineEdit,
                                .y = 175, .width = kWide, .height = 40});
    for (ControlTemplate& button : OkCancelButtons(kWidth, 222)) c.push_back(std::move(button));
    return dialog;
}

}  // namespace

const DialogTemplate& SpellDialogTemplate() {
    // The template is built once, on the first call, and every later call returns that same
    // object.
    static const DialogTemplate dialog = MakeSpellDialog();
    return dialog;
}
