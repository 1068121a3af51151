// The conversion tables as rows, read by a few small look-ups.
#include "editor/tables/conversion_tables.h"

#include <span>

#include "kwz_codes.h"

namespace {

// A number and its name; NameOf reads the table from number to name and IdentifierOf from name to
// number, and each takes the first row that matches.
struct NumberedName {
    LONG identifier;
    CString name;
};

// The code is held by the address of its CString. The array can then be built before those strings
// are constructed, since they are read only when a look-up runs.
struct CodeName {
    const CString* code;
    const char* name;
};

// A text and what it becomes; Translate matches from with == and returns to.
struct TextPair {
    const char* from;
    const char* to;
};

// Only these table codes have a display name. Any other code gives the empty text, TABLE_ARMOR
// among them, which the Editors menu still lists.
const CodeName kTableDisplayNames[] = {
    {&TABLE_RACE, "Races"},         {&TABLE_AD, "Advantages"},
    {&TABLE_DISAD, "Disadvantages"}, {&TABLE_RACAD, "Racial Advantages"},
    {&TABLE_RACDISAD, "Racial Disadvantages"}, {&TABLE_SKILL, "Skills"},
    {&TABLE_SPELLS, "Spells"},       {&TABLE_LANGUAGES, "Languages"},
};

// The identifiers do not follow the alphabetical order of the names: 3 is "Space".
const NumberedName kCategories[] = {
    {1, "All"}, {2, "Medieval"}, {3, "Space"}, {4, "Modern"}, {5, "Special"},
};

// Identifiers 1 to 21, each once. A number outside them gives kBadEntry, and a name not listed
// gives -1.
const NumberedName kSkillTypes[] = {
    {1, "Physical Easy"},
    {2, "Physical Average"},
    {3, "Physical Hard"},
    {4, "Mental Easy"},
    {5, "Mental Average"},
    {6, "Mental Hard"},
    {7, "Mental Very Hard"},
    {8, "Health Physical Easy"},
    {9, "Health Physical Average"},
    {10, "Health Physical Hard"},
    {11, "Health Mental Easy"},
    {12, "Health Mental Average"},
    {13, "Health Mental Hard"},
    {14, "Health Mental Very Hard"},
    {15, "Strength Physical Easy"},
    {16, "Strength Physical Average"},
    {17, "Strength Physical Hard"},
    {18, "Dexterity Mental Easy"},
    {19, "Dexterity Mental Average"},
    {20, "Dexterity Mental Hard"},
    {21, "Dexterity Mental Very Hard"},
};

// Some names come from the STYLE_ constants and the rest are written here. Identifiers 1 to 40
// appear once each, except 32, which the last row repeats.
const NumberedName kStyles[] = {
    {1, "None"},
    {2, "Single"},
    {3, "Description"},
    {4, STYLE_PER},
    {5, STYLE_PER_DESC},
    {6, STYLE_VARIABLE},
    {7, STYLE_VARIABLE_DESC},
    {8, STYLE_MULTIPLE},
    {9, STYLE_MULTIPLE_DESC},
    {10, STYLE_LIST},
    {11, "Multi-List"},
    {12, "Ammunition"},
    {13, "Spells"},
    {14, STYLE_MULTIPLE_PER},
    {15, "Multi-NaturalAttack"},
    {16, "Supers Ad-Disad"},
    {17, "Single-Enhanced"},
    {18, STYLE_PER_NO_BONUS_DISPLAY},
    {19, "Base-Per_Enhanced"},
    {20, STYLE_BASE_PER},
    {21, STYLE_BASE_PER_DESC},
    {22, "Per-NaturalAttack"},
    {23, "Per-Enhanced"},
    {24, "Stat"},
    {25, "Skill"},
    {26, "Var-Desc-NaturalAttack"},
    {27, "Single-NaturalAttack"},
    {28, "Per-Arms"},
    {29, "Per-Long-Arms"},
    {30, "Enhanced-Strength"},
    {31, "Skill-Group"},
    {32, STYLE_MULTIPLE_PER_DESC},
    {33, "Split-Strength"},
    {34, "Super-Power"},
    {35, "Single-Super-Power"},
    {36, "Base-Per-Super-Power"},
    {37, "Maneuver"},
    {38, "Single-Maneuver"},
    {39, "Multi-Maneuver"},
    {40, "Multi-Desc-Maneuver"},
    // A second name that only the name look-up reads; the number look-up finds 32 above first.
    {32, "Multi-Per-Desc"},
};

// Name, code: "Magic" and the two combat-weapon rows differ in more than letter case.
const CodeName kSkillGroups[] = {
    {&GROUP_SPELL, "Spell"},
    {&GROUP_PROFESSIONAL, "Professional"},
    {&GROUP_SOCIAL, "Social"},
    {&GROUP_THIEF_SPY, "Thief-Spy"},
    {&GROUP_ATHLETIC, "Athletic"},
    {&GROUP_SCIENTIFIC_SOFT, "Scientific-Soft"},
    {&GROUP_SCIENTIFIC_HARD, "Scientific-Hard"},
    {&GROUP_MAGICAL, "Magic"},
    {&GROUP_ANIMAL, "Animal"},
    {&GROUP_OCCULT_MAGIC, "Occult-Magic"},
    {&GROUP_OUTDOOR, "Outdoor"},
    {&GROUP_CRAFT, "Craft"},
    {&GROUP_CRAFT_METAL, "Craft-Metal"},
    {&GROUP_CRAFT_NONMETAL, "Craft-Nonmetal"},
    {&GROUP_COMBAT_WEAPON, "Combat-Weapon"},
    {&GROUP_VEHICLE, "Vehicle"},
    {&GROUP_ARTISTIC, "Artistic"},
    {&GROUP_MEDICAL, "Medical"},
    {&GROUP_HOBBY, "Hobby"},
    {&GROUP_LANGUAGE, "Language"},
    {&GROUP_PSIONIC, "Psionic"},
    {&GROUP_ESOTERIC, "Esoteric"},
    {&GROUP_KNOWLEDGE, "Knowledge"},
    {&GROUP_MILITARY, "Military"},
    {&GROUP_CW_MELEE, "Combat-Weapon-Melee"},
    {&GROUP_CW_RANGED, "Combat-Weapon-Ranged"},
};

// A damage name to its abbreviation, e.g. "Swing" gives "sw"; any other name gives kBadEntry.
constexpr TextPair kDamageBases[] = {{"Thrust", "thr"}, {"Swing", "sw"}, {"Dice", "d"}};
constexpr TextPair kDamageTypes[] = {{"Cutting", "cut"}, {"Crushing", "cr"}, {"Impaling", "imp"}};

// A cover to the hit locations it protects, joined by "/", e.g. "Legs" gives "12/13/14".
// kCoverNames maps the other way, one location per row, so each of "12", "13" and "14" gives
// "Legs".
constexpr TextPair kCoverLocations[] = {
    {"Head", "3/4"},   {"Face", "5"},    {"Arms", "6/8"},  {"Hands", "7"},       {"Groin", "9"},
    {"Abdomen", "10"}, {"Torso", "11"},  {"Legs", "12/13/14"}, {"Feet", "15/16"}, {"Shield", "19"},
};

// One hit location to the cover that protects it.
constexpr TextPair kCoverNames[] = {
    {"3", "Head"},   {"4", "Head"},   {"5", "Face"},   {"6", "Arms"},  {"8", "Arms"},
    {"7", "Hands"},  {"9", "Groin"},  {"10", "Abdomen"}, {"11", "Torso"}, {"12", "Legs"},
    {"13", "Legs"},  {"14", "Legs"},  {"15", "Feet"},  {"16", "Feet"}, {"19", "Shield"},
};

// A linear scan in which the first matching row wins, so 32 gives STYLE_MULTIPLE_PER_DESC and
// never "Multi-Per-Desc".
CString NameOf(std::span<const NumberedName> rows, LONG identifier) {
    for (const NumberedName& row : rows)
        if (row.identifier == identifier) return row.name;
    return kBadEntry;
}

// Every table's identifiers start at 1, so the -1 returned for an unknown name cannot be taken for
// a real row.
LONG IdentifierOf(std::span<const NumberedName> rows, const CString& name) {
    for (const NumberedName& row : rows)
        if (name == row.name) return row.identifier;
    return -1;
}

// The fallback is the caller's to choose: kBadEntry for names, and the empty text for
// GetCoverName.
CString Translate(std::span<const TextPair> rows, const CString& from, const CString& fallback) {
    for (const TextPair& row : rows)
        if (from == row.from) return row.to;
    return fallback;
}

}  // namespace

// The empty text, not kBadEntry, for a code without a display name.
CString GetTableDisplayName(CString tableCode) {
    for (const CodeName& row : kTableDisplayNames)
        if (*row.code == tableCode) return row.name;
    return CString();
}

CString GetCategoryName(LONG identifier) { return NameOf(kCategories, identifier); }
LONG GetCategoryIdentifier(CString name) { return IdentifierOf(kCategories, name); }

CString GetSkillTypeName(LONG identifier) { return NameOf(kSkillTypes, identifier); }
LONG GetSkillTypeIdentifier(CString name) { return IdentifierOf(kSkillTypes, name); }

CString GetStyleName(LONG identifier) { return NameOf(kStyles, identifier); }
LONG GetStyleIdentifier(CString name) { return IdentifierOf(kStyles, name); }

// Name to code, matched with ==, so "Magic" finds GROUP_MAGICAL and "Magical" finds nothing
// (kBadEntry).
CString GetSkillGroupCode(CString name) {
    for (const CodeName& row : kSkillGroups)
        if (name == row.name) return *row.code;
    return kBadEntry;
}

// The inverse of GetSkillGroupCode; an unknown code gives kBadEntry.
CString GetSkillGroupName(CString code) {
    for (const CodeName& row : kSkillGroups)
        if (*row.code == code) return row.name;
    return kBadEntry;
}

// Built on the first call and kept for the rest of the program, in kSkillGroups' order, so the
// returned reference never dangles.
const std::vector<CString>& SkillGroupNames() {
    static const std::vector<CString> names = [] {
        std::vector<CString> all;
        for (const CodeName& row : kSkillGroups) all.push_back(row.name);
        return all;
    }();
    return names;
}

CString GetDamageBaseAbbrev(CString name) { return Translate(kDamageBases, name, kBadEntry); }
CString GetDamageTypeAbbrev(CString name) { return Translate(kDamageTypes, name, kBadEntry); }

CString GetCoverLocations(CString name) { return Translate(kCoverLocations, name, kBadEntry); }
// A single location such as "12" gives "Legs". A joined text such as "12/13/14", or a location not
// listed such as "17", gives the empty text.
CString GetCoverName(CString location) { return Translate(kCoverNames, location, CString()); }
