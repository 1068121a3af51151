// The map from table codes to the bracketed names of the game tables: the one table
// that the table classes (TBL_Base::GetTableName) and the model's own readers use.
#pragma once
#include "platform/cstring.h"
#include "platform/wintypes.h"

// The bracketed table name of a table code ("BARDING" gives "[Armor-Barding]"), compared
// exactly and case-sensitively in the map's order. Any other code, a sub-table name
// included, is put between brackets unchanged ("" gives "[]"). A code that cannot stand
// between brackets (it holds "[", "]" or a control character) names no table: the
// result is the empty text, so a statement built on it never runs.
CString GetGameTableName(const CString& typeCode);

// TRUE when name (without brackets) can stand between brackets: no "[", "]" and no
// control character. The empty name passes; callers that need a real name test that.
BOOL IsBracketableTableName(const CString& name);

// TRUE when name (without brackets) is one of the game's own tables ("Skills-Languages",
// "Advantages", "Armor-Barding" ...), compared without regard to ASCII case as the
// database engine compares table names.
BOOL IsBuiltInGameTable(const CString& name);
