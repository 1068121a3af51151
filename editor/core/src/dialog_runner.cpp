// The record dialog of each table code, and the request's field look-up.
#include "editor/dialog_runner.h"

#include "editor/editor_codes.h"

namespace {

// One row per table code, holding a pointer to the code's string and the kind of dialog that edits
// it.
struct TableDialog {
    const CString* tableCode;
    RecordDialogKind kind;
};

// In the order the codes are compared.
const TableDialog kTableDialogs[] = {
    {&TABLE_RACE, RecordDialogKind::Race},
    {&TABLE_AD, RecordDialogKind::AdDisad},
    {&TABLE_DISAD, RecordDialogKind::AdDisad},
    {&TABLE_RACAD, RecordDialogKind::AdDisad},
    {&TABLE_RACDISAD, RecordDialogKind::AdDisad},
    {&TABLE_SKILL, RecordDialogKind::Skill},
    {&TABLE_SPELLS, RecordDialogKind::Spell},
    {&TABLE_ARMOR, RecordDialogKind::Armor},
    {&TABLE_EQUIPMENT, RecordDialogKind::Equipment},
    {&TABLE_WEAPONS, RecordDialogKind::Weapon},
    {&TABLE_SKILL_SUBLIST, RecordDialogKind::Skill},
    {&TABLE_ADDISAD_SUBLIST, RecordDialogKind::AdDisad},
};

}  // namespace

RecordDialogKind RecordDialogForTable(const CString& tableCode) {
    // A linear search in which the first equal code wins. Several codes map to the AdDisad and
    // Skill dialogs, and a code not in the table gives None.
    for (const TableDialog& row : kTableDialogs)
        if (*row.tableCode == tableCode) return row.kind;
    return RecordDialogKind::None;
}

CString RecordDialogRequest::Value(RecordField field) const {
    // The first value handed for the field is returned. A field not handed gives an empty CString,
    // which cannot be told apart from an empty handed text.
    for (const HandedValue& value : values)
        if (value.field == field) return value.text;
    return CString();
}
