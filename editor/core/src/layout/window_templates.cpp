// Templates 102 (the main window) and 100 (the About box) as rows.
#include "editor/layout/window_templates.h"

#include <iterator>

namespace {

// Where the label/value rows of the main window stand.
struct FieldRowPlace {
    // Ids of the static label and its value text for one numbered row.
    int labelId;
    int valueId;
    int y;
    // Equals y except in row 14 (154 and 153).
    int valueY;
};

// Nineteen rows are given, row 1 first. The ids are not in numeric order, so the mapping comes
// only from this table; rows 10 to 19 reuse the y values of the left column.
constexpr FieldRowPlace kFieldRows[kFieldRowCount] = {
    {1006, 1053, 88, 88},   {1009, 1054, 105, 105}, {1005, 1042, 121, 121}, {1011, 1016, 138, 138},
    {1012, 1044, 171, 171}, {1013, 1055, 188, 188}, {1017, 1048, 205, 205}, {1018, 1049, 219, 219},
    {1019, 1050, 233, 233}, {1015, 1023, 88, 88},   {1020, 1024, 105, 105}, {1021, 1025, 121, 121},
    {1022, 1026, 138, 138}, {1027, 1028, 154, 153}, {1029, 1030, 171, 171}, {1031, 1034, 188, 188},
    {1032, 1035, 205, 205}, {1033, 1036, 219, 219}, {1037, 1038, 233, 233},
};

// Rows 1 to 9 go in the left column and rows 10 on in the right.
constexpr int kLeftColumnRows = 9;
// Value columns start 68 and 66 units after their labels, leaving room for the 59-wide labels.
constexpr int kLeftLabelX = 13, kLeftValueX = 81, kRightLabelX = 244, kRightValueX = 310;
constexpr int kLabelWidth = 59, kLabelHeight = 9, kValueWidth = 150, kValueHeight = 10;

DialogTemplate MakeMainWindow() {
    // IDR_MAINMENU is the template's menu, where the other dialogs pass 0.
    DialogTemplate dialog{IDD_EDITOR_DIALOG, "KWZDrask User Defined Editor", 467, 261, "MS Sans Serif", 8,
                          IDR_MAINMENU, {}};
    dialog.controls = {
        {1001, ControlKind::BitmapButton, "Previous_Btn", {10, 7, 14, 12}, CS_TABSTOP},
        {1002, ControlKind::BitmapButton, "Next_Btn", {24, 7, 14, 12}, CS_TABSTOP},
        {1003, ControlKind::BitmapButton, "Edit_Btn", {45, 7, 14, 12}, CS_TABSTOP},
        {1004, ControlKind::BitmapButton, "Add_Btn", {65, 7, 14, 12}, CS_TABSTOP},
        {IDC_STATIC, ControlKind::GroupBox, "", {6, 0, 454, 22}, CS_NONE},
        {IDC_STATIC, ControlKind::Static, "Table:", {12, 46, 21, 8}, CS_NONE},
        {IDC_TABLE_NAME, ControlKind::Static, "Static", {54, 46, 80, 11}, CS_NONE},
        {IDC_STATIC, ControlKind::Static, "Total Number:", {151, 57, 50, 9}, CS_RIGHT},
        // The two numbers have room for the largest identifier, ten digits.
        {IDC_TOTAL_NUMBER, ControlKind::Static, "Static", {208, 57, 48, 9}, CS_NONE},
        {IDC_STATIC, ControlKind::Static, "Current Number:", {13, 69, 59, 9}, CS_RIGHT},
        {IDC_CURRENT_NUMBER, ControlKind::Static, "Static", {81, 69, 48, 9}, CS_NONE},
        {IDC_STATIC, ControlKind::GroupBox, "", {6, 78, 454, 176}, CS_NONE},
    };
    // row is 1-based to match the "Field n:" and "Value n" texts, so the table is indexed with row
    // - 1.
    for (int row = 1; row <= kFieldRowCount; ++row) {
        const FieldRowPlace& place = kFieldRows[row - 1];
        const bool left = row <= kLeftColumnRows;
        CString number;
        number.Format("%d", row);
        dialog.controls.push_back({place.labelId, ControlKind::Static, "Field " + number + ":",
                                   {left ? kLeftLabelX : kRightLabelX, place.y, kLabelWidth, kLabelHeight}, CS_RIGHT});
        dialog.controls.push_back({place.valueId, ControlKind::Static, "Value " + number,
                                   {left ? kLeftValueX : kRightValueX, place.valueY, kValueWidth, kValueHeight},
                                   CS_NONE});
    }
    // The cover list lies over row 4's value and comes last, so it is drawn on top.
    dialog.controls.push_back({IDC_COVERS, ControlKind::ListBox, "", {81, 142, 151, 29},
                               CS_HIDDEN | CS_BORDER | CS_VSCROLL | CS_NOTIFY | CS_TABSTOP});
    // IDC_COVERS was pushed last, after all the field rows.
    return dialog;
}

DialogTemplate MakeAboutBox() {
    // The OK button uses id 1 directly instead of IDOK.
    return DialogTemplate{
        IDD_ABOUTBOX,
        "About KWZDrask Editor",
        206,
        150,
        "MS Sans Serif",
        8,
        0,
        {
            {IDC_STATIC, ControlKind::Icon, "", {11, 12, 20, 20}, CS_NONE},
            {IDC_STATIC, ControlKind::Static, "KWZDrask Editor Version 1.04", {44, 12, 150, 8}, CS_NONE},
            {IDC_STATIC, ControlKind::Static, "Browses and edits the user-defined", {44, 32, 150, 8}, CS_NONE},
            {IDC_STATIC, ControlKind::Static, "game database of the Drask", {44, 42, 150, 8}, CS_NONE},
            {IDC_STATIC, ControlKind::Static, "character generator: races, traits,", {44, 52, 150, 8}, CS_NONE},
            {IDC_STATIC, ControlKind::Static, "skills, spells, armor, equipment", {44, 62, 150, 8}, CS_NONE},
            {IDC_STATIC, ControlKind::Static, "and weapons.", {44, 72, 150, 8}, CS_NONE},
            {IDC_STATIC, ControlKind::Static, "Records are added and edited,", {44, 92, 150, 8}, CS_NONE},
            {IDC_STATIC, ControlKind::Static, "never deleted.", {44, 102, 150, 8}, CS_NONE},
            {1, ControlKind::DefPushButton, "OK", {78, 126, 50, 14}, CS_TABSTOP},
        },
    };
}

}  // namespace

// row is 1-based like the labels, so row 1 reads kFieldRows[0]; the row is not range-checked.
FieldRowIds FieldRowControls(int row) {
    const FieldRowPlace& place = kFieldRows[row - 1];
    return FieldRowIds{place.labelId, place.valueId};
}

// Built once on the first call; every call returns that same object.
const DialogTemplate& MainWindowTemplate() {
    static const DialogTemplate dialog = MakeMainWindow();
    return dialog;
}

// Same one-time build as the main window.
const DialogTemplate& AboutBoxTemplate() {
    static const DialogTemplate dialog = MakeAboutBox();
    return dialog;
}

// Returns the first control with the id or nullptr. Many controls share IDC_STATIC, so looking it
// up finds only the first of them.
const ControlTemplate* FindControl(const DialogTemplate& dialog, int id) {
    for (const ControlTemplate& control : dialog.controls)
        if (control.id == id) return &control;
    return nullptr;
}
