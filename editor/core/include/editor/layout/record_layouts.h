// What the main window shows of a record: for each table, the rows it fills, each with
// its label and the field of the record it shows. The rows are data; the display, the
// labels, the visibility of the rows and the hand-over to a record dialog all read them.
#pragma once
#include <array>
#include <span>

#include "platform/cstring.h"
#include "platform/wintypes.h"

// The fields of a record as the editor shows and hands them on (names, not identifiers:
// the category, style and skill type are shown by name).
enum class RecordField {
    ID,               // [ID], the item's name
    Category,         // the category name of [Category Identifier]
    Style,            // the style name of [Style Identifier]
    SkillType,        // the skill type name of [Skill Type Identifier]
    Cost,
    Page,
    SubTable,
    TextDescription,  // "None" or "Available", never handed over
    Stereotype,
    KitFile,
    Group,            // [Skill Group], the group codes joined by "/"
    Defaults,
    College,
    Notes,
    Prerequisites,
    SpellClass,
    CastingTime,
    CastingCost,
    MaintenanceCost,
    Legality,
    Covers,           // [Covers], the hit locations joined by "/"
    Weight,
    TechLevel,
    PD,
    DR,
    MinST,
    Damage,
    Reach,
    Special,
    SS,
    ACC,
    HalfDam,
    MaxDam,
    RateOfFire,
    NumberOfShots,
    Recoil,
    BaseBonus,        // [BaseBonus] of an advantage: read, never shown
    Count
};

using FieldValues = std::array<CString, static_cast<size_t>(RecordField::Count)>;

inline CString& FieldOf(FieldValues& values, RecordField field) { return values[static_cast<size_t>(field)]; }
inline const CString& FieldOf(const FieldValues& values, RecordField field) {
    return values[static_cast<size_t>(field)];
}

// The kinds of record, each read through its own table class.
enum class RecordKind { Race, AdDisad, Skill, Spell, Armor, Equipment, Weapon };

struct DisplayRow {
    const char* label;
    RecordField field;
};

struct TableLayout {
    RecordKind kind;
    std::span<const DisplayRow> rows;  // rows 1 onward
    bool coverList;                    // row 4's value is shown as the cover list
};

// The layout of a table code ("RACE" ... "WEAPONS", "AdDisadSublist", "SkillSublist");
// null for any other code. A weapon's layout holds its common rows; its kind adds more.
const TableLayout* FindTableLayout(const CString& tableCode);

// The rows a weapon of this kind shows after the common ones, from row 9 (none for a
// standard weapon, kind 4, and for any kind but 1 to 3).
std::span<const DisplayRow> WeaponKindRows(LONG weaponKind);
