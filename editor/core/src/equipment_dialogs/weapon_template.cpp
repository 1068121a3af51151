// Template 151, the weapon dialog: the four weapon kinds in a group box across the top,
// the common fields in the left column with the damage entry under them, the kinds'
// fields in the right column. Everything a kind adds is hidden until the kind is chosen.
#include "editor/equipment_dialogs/item_fields.h"
#include "editor/layout/record_templates.h"
#include "editor/equipment_dialogs/weapon_dialog.h"
#include "layout/template_rows.h"

namespace {

// Sizes are in dialog units, and kWidth is also handed to OkCancelButtons so the two buttons end
// 10 units short of the right edge: Cancel starts at 423 - 10 - 50 = 363.
constexpr int kWidth = 423, kHeight = 243;
// A column gives label x, label width and field x. kLeft matches FieldLabel (x 7, width kFieldX -
// 10), so the damage label lines up with the common labels. kRight's labels run from 222 to 284
// with fields at 287, and kRightPair puts a second 40-wide field at 373 on the same rows.
constexpr FieldColumn kLeft{7, kFieldX - 10, kFieldX}, kRight{222, 62, 287}, kRightPair{331, 40, 373};

// Controls are appended in the order of the calls below, so their order in the vector follows this
// code from top to bottom.
DialogTemplate MakeWeaponDialog() {
    using K = ControlKind;
    // Id, caption, size, font and point size, no menu (0), and an empty control list that is
    // filled below.
    DialogTemplate dialog{IDD_ADD_WEAPON, "Add Weapon Item", kWidth, kHeight, "MS Sans Serif", 8, 0, {}};
    std::vector<ControlTemplate>& c = dialog.controls;
    // Assigning the list replaces the empty controls. Only the first radio button has CS_GROUP |
    // CS_TABSTOP, so it starts the group that the four kind buttons form.
    c = {
        {IDC_STATIC, K::GroupBox, "", {7, 2, 409, 22}, CS_NONE},
        {IDC_STANDARD_WEAPON, K::RadioButton, "Standard Weapon", {16, 10, 80, 10}, CS_GROUP | CS_TABSTOP},
        {IDC_MELEE_WEAPON, K::RadioButton, "Melee Weapon", {106, 10, 70, 10}, CS_NONE},
        {IDC_RANGED_WEAPON, K::RadioButton, "Ranged Weapon", {186, 10, 70, 10}, CS_NONE},
        {IDC_MELEE_RANGED_WEAPON, K::RadioButton, "Melee && Ranged Weapon", {266, 10, 110, 10}, CS_NONE},
    };
    // The common fields.
    AddLabelledField(c, kLeft, {.label = "* Description:", .id = IDC_DESCRIPTION, .kind = K::Edit, .y = 31, .width = 130});
    // A combo box gets CS_TABSTOP | CS_VSCROLL from AddLabelledField, and its items are moved into
    // the field's template.
    AddLabelledField(c, kLeft, {.label = "* Category:", .id = IDC_CATEGORY, .kind = K::ComboBox, .y = 47, .width = 80,
                                .items = CategoryItems()});
    AddLabelledField(c, kLeft, {.label = "* Tech-Level:", .id = IDC_TECH_LEVEL, .kind = K::ComboBox, .y = 63,
                                .width = 40, .items = TechLevelItems()});
    // Legality shares the Tech-Level row (y 63) but uses its own column: a label from 116, 44
    // wide, and a field at 162.
    AddLabelledField(c, FieldColumn{116, 44, 162}, {.label = "* Legality:", .id = IDC_LEGALITY, .kind = K::ComboBox,
                                                    .y = 63, .width = 40, .style = CS_SORT, .items = LegalityItems()});
    AddCostAndWeight(c, 79);
    AddLabelledField(c, kLeft, {.label = "Page:", .id = IDC_PAGE, .kind = K::Edit, .y = 121, .width = 60});
    AddLabelledField(c, kLeft, {.label = "Description:", .id = IDC_TEXT_DESCRIPTION, .kind = K::MultiLineEdit,
                                .y = 137, .width = 130, .height = 28});
    // The damage entries and the controls an entry is built from: dice, base, modifier, type.
    ControlTemplate damageLabel = FieldLabel("* Damage:", 170, IDC_DAMAGE_LABEL);
    // FieldLabel gives only CS_RIGHT, so the label is hidden here with the other damage controls.
    // Its own id lets it be shown with them.
    damageLabel.style |= CS_HIDDEN;
    c.push_back(damageLabel);
    // Because of CS_SORT, CDialogControls keeps this list in EditorTextLess order, and AddString
    // inserts into it in that order.
    c.push_back({IDC_DAMAGE_LIST, K::ListBox, "", {kFieldX, 170, 70, 44},
                 CS_SORT | CS_BORDER | CS_VSCROLL | CS_NOTIFY | CS_TABSTOP | CS_HIDDEN});
    // The two buttons stack beside the list, at y 174 and 190, within its span from 170 to 214.
    c.push_back({IDC_ADD_DAMAGE, K::PushButton, "<<", {146, 174, 18, 12}, CS_TABSTOP | CS_HIDDEN});
    c.push_back({IDC_REMOVE_DAMAGE, K::PushButton, ">>", {146, 190, 18, 12}, CS_TABSTOP | CS_HIDDEN});
    // The row at y 218 holds one damage entry's parts from left to right: dice spinner, base combo
    // at 120, modifier spinner at 168, type combo at 216.
    AddSpinnerField(c, IDC_DICE_FRAME, kDiceArrows, kFieldX, 218, 24, CS_HIDDEN);
    // CS_SORT makes CDialogControls reorder these three items with EditorTextLess when it is built
    // from this template.
    c.push_back({IDC_DAMAGE_BASE, K::ComboBox, "", {120, 220, 44, 12}, CS_SORT | CS_TABSTOP | CS_VSCROLL | CS_HIDDEN,
                 {"Swing", "Thrust", "Dice"}});
    AddSpinnerField(c, IDC_DAMAGE_MODIFIER_FRAME, kDamageModifierArrows, 168, 218, 24, CS_HIDDEN);
    c.push_back({IDC_DAMAGE_TYPE, K::ComboBox, "", {216, 220, 50, 12}, CS_SORT | CS_TABSTOP | CS_VSCROLL | CS_HIDDEN,
                 {"Cutting", "Crushing", "Impaling"}});
    // The kinds' fields.
    AddLabelledField(c, kRight, {.label = "Reach:", .id = IDC_WEAPON_REACH, .kind = K::Edit, .y = 31, .width = 40,
                                 .labelId = IDC_WEAPON_REACH_LABEL, .style = CS_HIDDEN});
    // This label is placed by hand because its field is a spinner, not an AddLabelledField field;
    // it sits 6 units below the spinner's y of 47.
    c.push_back({IDC_WEAPON_MIN_ST_LABEL, K::Static, "Minimum Strength:", {222, 53, 62, 8}, CS_RIGHT | CS_HIDDEN});
    AddSpinnerField(c, IDC_WEAPON_MIN_ST_FRAME, kMinStrengthArrows, 287, 47, 30, CS_HIDDEN);
    // column binds to the namespace-scope columns, which outlive the array.
    struct RangedField {
        const FieldColumn& column;
        const char* label;
        int labelId, id, y;
    };
    // Each pair shares a y (68, 84, 100); Max Dam stands alone at 116 in the pair column.
    const RangedField ranged[] = {
        {kRight, "Rate of Fire:", IDC_WEAPON_RATE_OF_FIRE_LABEL, IDC_WEAPON_RATE_OF_FIRE, 68},
        {kRightPair, "SS:", IDC_WEAPON_SS_LABEL, IDC_WEAPON_SS, 68},
        {kRight, "Number of Shots:", IDC_WEAPON_NUMBER_OF_SHOTS_LABEL, IDC_WEAPON_NUMBER_OF_SHOTS, 84},
        {kRightPair, "ACC:", IDC_WEAPON_ACC_LABEL, IDC_WEAPON_ACC, 84},
        {kRight, "Recoil:", IDC_WEAPON_RECOIL_LABEL, IDC_WEAPON_RECOIL, 100},
        {kRightPair, "1/2 Dam:", IDC_WEAPON_HALF_DAM_LABEL, IDC_WEAPON_HALF_DAM, 100},
        {kRightPair, "Max Dam:", IDC_WEAPON_MAX_DAM_LABEL, IDC_WEAPON_MAX_DAM, 116},
    };
    // Each field gets a hidden 40-wide edit and a label with its own id; AddLabelledField passes
    // CS_HIDDEN to both.
    for (const RangedField& field : ranged)
        AddLabelledField(c, field.column, {.label = field.label, .id = field.id, .kind = K::Edit, .y = field.y,
                                           .width = 40, .labelId = field.labelId, .style = CS_HIDDEN});
    // Same y (137) and height (28) as the left column's Description, so the two text boxes line
    // up.
    AddLabelledField(c, kRight, {.label = "+ Special:", .id = IDC_WEAPON_SPECIAL, .kind = K::MultiLineEdit, .y = 137,
                                 .width = 126, .height = 28, .labelId = IDC_WEAPON_SPECIAL_LABEL, .style = CS_HIDDEN});
    // The note sits under Special (137 + 28 = 165) at y 170, hidden with it.
    c.push_back({IDC_WEAPON_SPECIAL_NOTE, K::Static,
                 "+This text will be displayed on the equpment character page to the right of a melee or ranged "
                 "weapon. Otherwise, this field is not used.",
                 {222, 170, 191, 32}, CS_HIDDEN});
    // The buttons are moved out of the returned temporary vector.
    for (ControlTemplate& button : OkCancelButtons(kWidth, 222)) c.push_back(std::move(button));
    return dialog;
}

}  // namespace

// The function-local static builds the template on the first call only; every call returns that
// same object.
const DialogTemplate& WeaponDialogTemplate() {
    static const DialogTemplate dialog = MakeWeaponDialog();
    return dialog;
}
