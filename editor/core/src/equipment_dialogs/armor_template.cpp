// Template 147, the armor dialog: labels on the left, fields on the right, top to bottom;
// PD and DR side by side, the covers with their list and buttons, the shield's total
// damage (hidden until a shield is chosen), cost and weight, the two lists.
#include "editor/equipment_dialogs/armor_dialog.h"
#include "editor/equipment_dialogs/item_fields.h"
#include "editor/layout/record_templates.h"
#include "layout/template_rows.h"

namespace {

constexpr int kWidth = 232, kHeight = 250;
// The label-and-field column most rows share. The tech level passes its own column so it sits to
// the right of the legality on the same row.
constexpr FieldColumn kColumn{7, kFieldX - 10, kFieldX};

DialogTemplate MakeArmorDialog() {
    using K = ControlKind;
    // The dialog's id, title, size and font, with an empty control list that the calls below fill
    // in order.
    DialogTemplate dialog{IDD_ADD_ARMOR, "Add Armor Item", kWidth, kHeight, "MS Sans Serif", 8, 0, {}};
    std::vector<ControlTemplate>& c = dialog.controls;
    AddLabelledField(c, kColumn, {.label = "* Description:", .id = IDC_DESCRIPTION, .kind = K::Edit, .y = 7, .width = 153});
    AddLabelledField(c, kColumn, {.label = "* Category:", .id = IDC_CATEGORY, .kind = K::ComboBox, .y = 23,
                                  .width = 80, .items = CategoryItems()});
    // PD and DR share one row: PD sits at kFieldX, and DR has a label at 126 with its field at
    // 151.
    c.push_back(SpinnerLabel("PD:", 39));
    AddSpinnerField(c, IDC_ARMOR_PD_FRAME, kPDArrows, kFieldX, 39, 30, CS_NONE);
    c.push_back({IDC_STATIC, K::Static, "DR:", {126, 45, 22, 8}, CS_RIGHT});
    AddSpinnerField(c, IDC_ARMOR_DR_FRAME, kDRArrows, 151, 39, 30, CS_NONE);
    c.push_back(FieldLabel("* Covers:", 60));
    // The covers list is sorted, so the order entries are added in does not decide the shown
    // order.
    c.push_back({IDC_ARMOR_COVERS, K::ListBox, "", {kFieldX, 60, 70, 46},
                 CS_SORT | CS_BORDER | CS_VSCROLL | CS_NOTIFY | CS_TABSTOP});
    // These two button ids are the ones OnCommand sends to OnAddCover and OnRemoveCover.
    c.push_back({IDC_ADD_COVER, K::PushButton, "<<", {146, 64, 18, 12}, CS_TABSTOP});
    c.push_back({IDC_REMOVE_COVER, K::PushButton, ">>", {146, 80, 18, 12}, CS_TABSTOP});
    c.push_back({IDC_ARMOR_COVER, K::ComboBox, "", {168, 60, 57, 12}, CS_SORT | CS_TABSTOP | CS_VSCROLL,
                 {"Abdomen", "Arms", "Face", "Feet", "Groin", "Hands", "Head", "Torso", "Legs", "Shield"}});
    // The total damage label and field start hidden; ShowTotalDamage shows them for a shield.
    c.push_back(SpinnerLabel("Total Damage:", 110, IDC_ARMOR_TOTAL_DAMAGE_LABEL, CS_HIDDEN));
    AddSpinnerField(c, IDC_ARMOR_TOTAL_DAMAGE_FRAME, kTotalDamageArrows, kFieldX, 110, 30, CS_HIDDEN);
    // Cost sits at 131 and weight one kSpinnerRow below it.
    AddCostAndWeight(c, 131);
    AddLabelledField(c, kColumn, {.label = "* Legality:", .id = IDC_LEGALITY, .kind = K::ComboBox, .y = 173,
                                  .width = 40, .style = CS_SORT, .items = LegalityItems()});
    AddLabelledField(c, FieldColumn{116, 50, 170}, {.label = "* Tech-Level:", .id = IDC_TECH_LEVEL, .kind = K::ComboBox,
                                                    .y = 173, .width = 40, .items = TechLevelItems()});
    AddLabelledField(c, kColumn, {.label = "Page:", .id = IDC_PAGE, .kind = K::Edit, .y = 189, .width = 60});
    AddLabelledField(c, kColumn, {.label = "Text Description:", .id = IDC_TEXT_DESCRIPTION, .kind = K::MultiLineEdit,
                                  .y = 205, .width = 153, .height = 22});
    for (ControlTemplate& button : OkCancelButtons(kWidth, 231)) c.push_back(std::move(button));
    return dialog;
}

}  // namespace

// Built on the first call and kept in a function-local static; every call returns the same object.
const DialogTemplate& ArmorDialogTemplate() {
    static const DialogTemplate dialog = MakeArmorDialog();
    return dialog;
}
