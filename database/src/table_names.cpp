// The table-name map of the game databases and the list of the game's own tables.
#include "database/table_names.h"

#include "kwz_codes.h"

namespace {

// One row of the map: a table code and the table it names.
struct TableNameRow {
    const CString* code;
    const char* table;
};

// Tested in this order; the first row whose code equals the given one wins.
const TableNameRow kTableNames[] = {
    {&TABLE_RACE, "[Races]"},
    {&TABLE_AD, "[Advantages]"},
    {&TABLE_DISAD, "[Disadvantages]"},
    {&TABLE_RACAD, "[Racial Advantages]"},
    {&TABLE_RACDISAD, "[Racial Disadvantages]"},
    {&TABLE_SUPER_AD, "[Super Advantages]"},
    {&TABLE_SUPER_DISAD, "[Super Disadvantages]"},
    {&TABLE_SPELLS, "[Spells]"},
    {&TABLE_SKILL, "[Skills]"},
    {&TABLE_LANGUAGES, "[Skills-Languages]"},
    {&TABLE_WEAPONS, "[Weapons]"},
    {&TABLE_EQUIPMENT, "[Equipment]"},
    {&TABLE_ARMOR, "[Armor]"},
    {&TABLE_BARDING, "[Armor-Barding]"},
    {&TABLE_ENHANCEMENTS, "[Enhancements]"},
    {&TABLE_LIMITATIONS, "[Limitations]"},
    {&TABLE_SUPER_POWERS, "[Super Powers]"},
    {&TABLE_MANEUVER, "[Skills-Maneuvers]"},
    {&TABLE_MAS_MANEVUER, "[Skills-Maneuvers]"},
    {&TABLE_ACROBATIC_MANEUVER, "[Skills-Acrobatic Maneuvers]"},
    {&TABLE_MANEUVER_CINEMATIC, "[Skills-Maneuvers-Cinematic]"},
    {&TABLE_MAS_CINEMATIC_MANEUVER, "[Skills-Maneuvers-Cinematic]"},
    {&TABLE_MA_STYLE, "[Advantages-Martial Arts Styles]"},
    {&TABLE_TRANSPORTATION, "[Transportation]"},
    {&TABLE_PROFESSION, "[Professions]"},
};

// The game's own tables that no code of the map names: the default tables of the
// recordsets that describe further row shapes. Never a sub-table a user may drop.
const char* const kOtherGameTables[] = {
    "Appearance-Bad",
    "Electronics",
    "Flight",
    "Equipment-Transportation",
};

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

BOOL IsBracketableTableName(const CString& name) {
    for (char c : name.str())
        if (c == '[' || c == ']' || IsControl(static_cast<unsigned char>(c))) return FALSE;
    return TRUE;
}

CString GetGameTableName(const CString& typeCode) {
    for (const TableNameRow& row : kTableNames)
        if (*row.code == typeCode) return row.table;
    if (!IsBracketableTableName(typeCode)) return CString();
    return "[" + typeCode + "]";
}

BOOL IsBuiltInGameTable(const CString& name) {
    for (const TableNameRow& row : kTableNames) {
        CString table = row.table;
        if (table.Mid(1, table.GetLength() - 2).CompareNoCase(name) == 0) return TRUE;
    }
    for (const char* table : kOtherGameTables)
        if (name.CompareNoCase(table) == 0) return TRUE;
    return FALSE;
}
