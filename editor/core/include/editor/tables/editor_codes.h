// The editor's own codes: the two table codes under which the entries of a chosen
// sub-table are shown, the database it edits and the message for one it cannot open,
// and the command numbers of its menu and buttons, with the Editors menu's table
// commands as rows.
#pragma once
#include <span>

#include "kwz_codes.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

// Table codes of a sub-list view: the table read is the chosen entry's sub-table.
inline const CString TABLE_ADDISAD_SUBLIST = "AdDisadSublist";
inline const CString TABLE_SKILL_SUBLIST = "SkillSublist";

// Every read and write of the editor goes to the user-defined database.
inline const CString& EDITOR_DATABASE = SOURCE_USERDEFINED;

// What the editor shows when the user-defined database cannot be opened to read a
// description or to write a record (with the stop icon).
inline const CString MSG_NO_FURTHER_INFORMATION = "No Further Information Available!";

// Commands of menu 129 and of the main window's buttons.
enum : UINT {
    ID_FILE_EXIT = 32771,
    ID_EDITORS_RACE = 32772,
    ID_EDITORS_ADVANTAGES = 32773,
    ID_EDITORS_DISADVANTAGES = 32774,
    ID_EDITORS_RACIAL_ADVANTAGES = 32775,
    ID_EDITORS_RACIAL_DISADVANTAGES = 32776,
    ID_EDITORS_SKILLS = 32777,
    ID_EDITORS_SPELLS = 32782,
    ID_EDITORS_ARMOR = 32784,
    ID_EDITORS_EQUIPMENT = 32785,
    ID_EDITORS_WEAPONS = 32786,
    ID_HELP_ABOUT = 32787,
    IDC_PREVIOUS_BTN = 1001,
    IDC_NEXT_BTN = 1002,
    IDC_EDIT_BTN = 1003,
    IDC_ADD_BTN = 1004,
    // The sub-list entries are numbered from here, in the order they are made.
    ID_FIRST_SUBLIST = 1024,
};

// An Editors menu command and the table it shows.
struct TableCommand {
    UINT command;
    const CString* tableCode;
};

// The ten table commands, in the order their codes are compared.
std::span<const TableCommand> EditorsTableCommands();
// The command of a table code; 0 for a code that has none (the sub-list codes included).
UINT TableCommandOf(const CString& tableCode);
// The table code of a command; null for any other command.
const CString* TableCodeOf(UINT command);
