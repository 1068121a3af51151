// The editor's conversions between what the game database stores (table codes, small
// identifiers, group codes, hit-location numbers) and the words the editor shows. Every
// name comparison is exact and case-sensitive over the whole text; a value that no row
// holds gives the function's fall-back ("Bad Entry", -1 or the empty text).
#pragma once
#include <vector>

#include "platform/cstring.h"
#include "platform/wintypes.h"

// The text shown for a value the conversion does not know.
inline const CString kBadEntry = "Bad Entry";

// "Races" for "RACE" ... "Languages" for "LANGUAGES"; every other code gives "".
CString GetTableDisplayName(CString tableCode);

// Categories: 1 "All", 2 "Medieval", 3 "Space", 4 "Modern", 5 "Special".
CString GetCategoryName(LONG identifier);
LONG GetCategoryIdentifier(CString name);

// Skill types 1 "Physical Easy" to 21 "Dexterity Mental Very Hard".
CString GetSkillTypeName(LONG identifier);
LONG GetSkillTypeIdentifier(CString name);

// Styles 1 "None" to 40 "Multi-Desc-Maneuver"; the name "Multi-Per-Desc" also reads as 32.
CString GetStyleName(LONG identifier);
LONG GetStyleIdentifier(CString name);

// Skill groups: name "Magic" <-> code "MAGICAL" and 25 more.
CString GetSkillGroupCode(CString name);
CString GetSkillGroupName(CString code);
// The skill groups' names in the table's order, "Spell" first.
const std::vector<CString>& SkillGroupNames();

// Weapon damage: "Thrust" "thr", "Swing" "sw", "Dice" "d"; "Cutting" "cut", "Crushing"
// "cr", "Impaling" "imp".
CString GetDamageBaseAbbrev(CString name);
CString GetDamageTypeAbbrev(CString name);

// Armor covers: a cover name to its hit locations joined by "/" ("Legs" "12/13/14"), and
// one hit-location number (as text) to its cover name ("13" "Legs"; unknown: "").
CString GetCoverLocations(CString name);
CString GetCoverName(CString location);
