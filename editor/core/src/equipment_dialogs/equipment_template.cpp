// Template 149, the equipment dialog: the two equipment types in a group box at the top,
// the fields below, the container's capacity (hidden for standard equipment) under the
// weight.
#include "editor/equipment_dialogs/equipment_dialog.h"
#include "editor/equipment_dialogs/item_fields.h"
#include "editor/layout/record_templates.h"
#include "layout/template_rows.h"

namespace {

// The dialog's width and height; OkCancelButtons also takes this width.
constexpr int kWidth = 252, kHeight = 197;
constexpr FieldColumn kColumn{7, kFieldX - 10, kFieldX};

DialogTemplate MakeEquipmentDialog() {
    using K = ControlKind;
    DialogTemplate dialog{IDD_ADD_EQUIPMENT, "Add Equipment Item", kWidth, kHeight, "MS Sans Serif", 8, 0, {}};
    std::vector<ControlTemplate>& c = dialog.controls;
    // The group box frames the two radio buttons, and CS_GROUP on the first one begins their
    // group.
    c = {
        {IDC_STATIC, K::GroupBox, "", {7, 2, 238, 22}, CS_NONE},
        {IDC_STANDARD_EQUIPMENT, K::RadioButton, "Standard Equipment", {20, 10, 90, 10}, CS_GROUP | CS_TABSTOP},
        {IDC_CONTAINER, K::RadioButton, "Container", {140, 10, 70, 10}, CS_NONE},
    };
    AddLabelledField(c, kColumn, {.label = "* Description:", .id = IDC_DESCRIPTION, .kind = K::Edit, .y = 31, .width = 173});
    AddLabelledField(c, kColumn, {.label = "* Category:", .id = IDC_CATEGORY, .kind = K::ComboBox, .y = 47,
                                  .width = 80, .items = CategoryItems()});
    // Cost sits at 63 and weight one kSpinnerRow below; the capacity row at 105 follows them.
    AddCostAndWeight(c, 63);
    c.push_back(SpinnerLabel("Capacity Weight:", 105, IDC_CAPACITY_LABEL, CS_HIDDEN));
    // The extra id is given to the decimal point placed between the arrows, so ShowContainerFields
    // can hide and show that point along with the rest of the capacity field.
    AddSpinnerField(c, IDC_CAPACITY_FRAME, kCapacityArrows, kFieldX, 105, 40, CS_HIDDEN, IDC_CAPACITY_POINT);
    AddLabelledField(c, kColumn, {.label = "* Tech-Level:", .id = IDC_TECH_LEVEL, .kind = K::ComboBox, .y = 126,
                                  .width = 40, .items = TechLevelItems()});
    AddLabelledField(c, kColumn, {.label = "Page:", .id = IDC_PAGE, .kind = K::Edit, .y = 142, .width = 60});
    AddLabelledField(c, kColumn, {.label = "Text Description:", .id = IDC_TEXT_DESCRIPTION, .kind = K::MultiLineEdit,
                                  .y = 158, .width = 173, .height = 18});
    // The OK and Cancel buttons sit at 179, inside the height of 197.
    for (ControlTemplate& button : OkCancelButtons(kWidth, 179)) c.push_back(std::move(button));
    return dialog;
}

}  // namespace

// Built once on the first call and returned by reference afterwards.
const DialogTemplate& EquipmentDialogTemplate() {
    static const DialogTemplate dialog = MakeEquipmentDialog();
    return dialog;
}
