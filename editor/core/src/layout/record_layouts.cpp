// The rows each table shows, as data: label and field, row 1 first.
#include "editor/layout/record_layouts.h"

#include "editor/tables/editor_codes.h"

namespace {

using F = RecordField;

// Row order is display order: row 1 shows F::ID under the label "Description:".
constexpr DisplayRow kRaceRows[] = {
    {"Description:", F::ID},     {"Category:", F::Category}, {"Cost:", F::Cost},
    {"Stereotype:", F::Stereotype}, {"Page:", F::Page},      {"Kit-File:", F::KitFile},
    {"Text Description:", F::TextDescription},
};

// This one array serves the five ad/disad table codes in kTableLayouts.
constexpr DisplayRow kAdDisadRows[] = {
    {"Description:", F::ID}, {"Category:", F::Category}, {"Style:", F::Style},
    {"Cost:", F::Cost},      {"Page:", F::Page},         {"Text Description:", F::TextDescription},
    {"Sub-Table:", F::SubTable},
};

// Skill-type comes before Category here, unlike the spell rows.
constexpr DisplayRow kSkillRows[] = {
    {"Description:", F::ID},  {"Skill-type:", F::SkillType}, {"Category:", F::Category},
    {"Group:", F::Group},     {"Style:", F::Style},          {"Defaults:", F::Defaults},
    {"Page:", F::Page},       {"Text Description:", F::TextDescription}, {"Sub-Table:", F::SubTable},
};

// Labels are shown exactly as written in these arrays.
constexpr DisplayRow kSpellRows[] = {
    {"Description:", F::ID},
    {"College:", F::College},
    {"Category:", F::Category},
    {"Skill-type:", F::SkillType},
    {"Style:", F::Style},
    {"Notes:", F::Notes},
    {"Page:", F::Page},
    {"Text Description:", F::TextDescription},
    {"Prerequisites:", F::Prerequisites},
    {"Spell-Class:", F::SpellClass},
    {"Casting-Time:", F::CastingTime},
    {"Casting-Cost:", F::CastingCost},
    {"Maintanence-Cost:", F::MaintenanceCost},
};

// Armor is the only layout below whose third member is true.
constexpr DisplayRow kArmorRows[] = {
    {"Description:", F::ID}, {"Category:", F::Category},   {"Legality:", F::Legality},
    {"Covers:", F::Covers},  {"Cost:", F::Cost},           {"Weight:", F::Weight},
    {"Tech-Level:", F::TechLevel}, {"PD:", F::PD},         {"DR:", F::DR},
    {"Page:", F::Page},      {"Text Description:", F::TextDescription},
};

constexpr DisplayRow kEquipmentRows[] = {
    {"Description:", F::ID}, {"Category:", F::Category}, {"Cost:", F::Cost},
    {"Weight:", F::Weight},  {"Tech-Level:", F::TechLevel}, {"Page:", F::Page},
    {"Text Description:", F::TextDescription},
};

// Only the common weapon rows; WeaponKindRows gives a kind's rows separately.
constexpr DisplayRow kWeaponRows[] = {
    {"Description:", F::ID}, {"Category:", F::Category},   {"Cost:", F::Cost},
    {"Weight:", F::Weight},  {"Tech-Level:", F::TechLevel}, {"Legality:", F::Legality},
    {"Page:", F::Page},      {"Text Description:", F::TextDescription},
};

// Melee rows put Min ST and Damage before Reach.
constexpr DisplayRow kMeleeRows[] = {
    {"Min ST:", F::MinST}, {"Damage:", F::Damage}, {"Reach:", F::Reach}, {"Special:", F::Special},
};

constexpr DisplayRow kRangedRows[] = {
    {"Min ST:", F::MinST},          {"Damage:", F::Damage},    {"SS:", F::SS},
    {"ACC:", F::ACC},               {"1/2 Dam:", F::HalfDam},  {"Max Dam:", F::MaxDam},
    {"Rate of Fire:", F::RateOfFire}, {"Number of Shots:", F::NumberOfShots}, {"Recoil:", F::Recoil},
    {"Special:", F::Special},
};

// The combined kind starts with Reach and then follows the ranged order.
constexpr DisplayRow kMeleeAndRangedRows[] = {
    {"Reach:", F::Reach},   {"Min ST:", F::MinST},     {"Damage:", F::Damage},
    {"SS:", F::SS},         {"ACC:", F::ACC},          {"1/2 Dam:", F::HalfDam},
    {"Max Dam:", F::MaxDam}, {"Rate of Fire:", F::RateOfFire}, {"Number of Shots:", F::NumberOfShots},
    {"Recoil:", F::Recoil}, {"Special:", F::Special},
};

// Each layout pairs a record kind with its rows; the arrays are static, so the layouts refer to
// storage that lasts the whole program.
const TableLayout kRace{RecordKind::Race, kRaceRows, false};
const TableLayout kAdDisad{RecordKind::AdDisad, kAdDisadRows, false};
const TableLayout kSkill{RecordKind::Skill, kSkillRows, false};
const TableLayout kSpell{RecordKind::Spell, kSpellRows, false};
const TableLayout kArmor{RecordKind::Armor, kArmorRows, true};
const TableLayout kEquipment{RecordKind::Equipment, kEquipmentRows, false};
const TableLayout kWeapon{RecordKind::Weapon, kWeaponRows, false};

// The code is held as a pointer, so building this table at static start takes only the string's
// address and never reads a string defined in another file.
struct TableLayoutRow {
    const CString* tableCode;
    const TableLayout* layout;
};

// In the order the codes are compared.
const TableLayoutRow kTableLayouts[] = {
    {&TABLE_RACE, &kRace},
    {&TABLE_AD, &kAdDisad},
    {&TABLE_DISAD, &kAdDisad},
    {&TABLE_RACAD, &kAdDisad},
    {&TABLE_RACDISAD, &kAdDisad},
    {&TABLE_ADDISAD_SUBLIST, &kAdDisad},
    {&TABLE_SKILL, &kSkill},
    {&TABLE_SKILL_SUBLIST, &kSkill},
    {&TABLE_SPELLS, &kSpell},
    {&TABLE_ARMOR, &kArmor},
    {&TABLE_EQUIPMENT, &kEquipment},
    {&TABLE_WEAPONS, &kWeapon},
};

struct WeaponKindLayout {
    LONG kind;
    std::span<const DisplayRow> rows;
};

// A standard weapon (kind 4) shows the common rows only.
const WeaponKindLayout kWeaponKinds[] = {{1, kMeleeRows}, {2, kRangedRows}, {3, kMeleeAndRangedRows}};

}  // namespace

// Scans in table order, compares with ==, returns the first match, and returns nullptr for an
// unknown code.
const TableLayout* FindTableLayout(const CString& tableCode) {
    for (const TableLayoutRow& row : kTableLayouts)
        if (*row.tableCode == tableCode) return row.layout;
    return nullptr;
}

// An unlisted kind yields an empty span, so a caller adds no rows for it.
std::span<const DisplayRow> WeaponKindRows(LONG weaponKind) {
    for (const WeaponKindLayout& row : kWeaponKinds)
        if (row.kind == weaponKind) return row.rows;
    return {};
}
