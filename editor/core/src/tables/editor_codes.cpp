// The Editors menu's table commands.
#include "editor/tables/editor_codes.h"

namespace {

// Each Editors menu command with the address of its table code. Both look-ups scan in this order
// and take the first match.
const TableCommand kTableCommands[] = {
    {ID_EDITORS_RACE, &TABLE_RACE},
    {ID_EDITORS_ADVANTAGES, &TABLE_AD},
    {ID_EDITORS_DISADVANTAGES, &TABLE_DISAD},
    {ID_EDITORS_RACIAL_ADVANTAGES, &TABLE_RACAD},
    {ID_EDITORS_RACIAL_DISADVANTAGES, &TABLE_RACDISAD},
    {ID_EDITORS_SKILLS, &TABLE_SKILL},
    {ID_EDITORS_SPELLS, &TABLE_SPELLS},
    {ID_EDITORS_ARMOR, &TABLE_ARMOR},
    {ID_EDITORS_EQUIPMENT, &TABLE_EQUIPMENT},
    {ID_EDITORS_WEAPONS, &TABLE_WEAPONS},
};

}  // namespace

std::span<const TableCommand> EditorsTableCommands() { return kTableCommands; }

// 0 when no menu command edits the table.
UINT TableCommandOf(const CString& tableCode) {
    for (const TableCommand& row : kTableCommands)
        if (*row.tableCode == tableCode) return row.command;
    return 0;
}

// nullptr for any command not listed, so a caller must check the result before reading the code
// through it.
const CString* TableCodeOf(UINT command) {
    for (const TableCommand& row : kTableCommands)
        if (row.command == command) return row.tableCode;
    return nullptr;
}
