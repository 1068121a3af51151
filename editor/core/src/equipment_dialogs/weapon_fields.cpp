// The weapon kinds' groups of controls and the damage forms, as rows.
#include "editor/equipment_dialogs/weapon_fields.h"

#include "KWZUtilities.h"
#include "editor/tables/conversion_tables.h"

namespace {

// Short names so each row of the group table fits on one line.
constexpr GroupShow S = GroupShow::Show, H = GroupShow::Hide, K = GroupShow::Keep;

// The damage list with its combos, buttons and modifier spinner form one group.
constexpr int kDamageControls[] = {IDC_DAMAGE_LABEL,           IDC_DAMAGE_LIST,          IDC_DAMAGE_BASE,
                                   IDC_DAMAGE_TYPE,            IDC_ADD_DAMAGE,           IDC_REMOVE_DAMAGE,
                                   IDC_DAMAGE_MODIFIER,        IDC_DAMAGE_MODIFIER_FRAME, IDC_DAMAGE_MODIFIER_TENS,
                                   IDC_DAMAGE_MODIFIER_ONES};
// The same four ids that OnSelChange shows and hides by the damage base.
constexpr int kDiceControls[] = {IDC_DICE, IDC_DICE_FRAME, IDC_DICE_ONES, IDC_DICE_TENS};
constexpr int kRangedControls[] = {
    IDC_WEAPON_RATE_OF_FIRE_LABEL, IDC_WEAPON_RATE_OF_FIRE, IDC_WEAPON_SS_LABEL,       IDC_WEAPON_SS,
    IDC_WEAPON_NUMBER_OF_SHOTS_LABEL, IDC_WEAPON_NUMBER_OF_SHOTS, IDC_WEAPON_ACC_LABEL, IDC_WEAPON_ACC,
    IDC_WEAPON_RECOIL_LABEL,       IDC_WEAPON_RECOIL,       IDC_WEAPON_HALF_DAM_LABEL, IDC_WEAPON_HALF_DAM,
    IDC_WEAPON_MAX_DAM_LABEL,      IDC_WEAPON_MAX_DAM};
constexpr int kReachControls[] = {IDC_WEAPON_REACH_LABEL, IDC_WEAPON_REACH};
constexpr int kMinStrengthControls[] = {IDC_WEAPON_MIN_ST_LABEL, IDC_WEAPON_MIN_ST, IDC_WEAPON_MIN_ST_FRAME,
                                        IDC_WEAPON_MIN_ST_TENS, IDC_WEAPON_MIN_ST_ONES};
constexpr int kSpecialControls[] = {IDC_WEAPON_SPECIAL_LABEL, IDC_WEAPON_SPECIAL, IDC_WEAPON_SPECIAL_NOTE};

//                                 group                      controls              melee ranged both standard
constexpr WeaponGroupRow kGroups[] = {
    {WeaponGroup::Damage, kDamageControls, {S, S, S, H}},
    {WeaponGroup::Dice, kDiceControls, {K, H, H, H}},
    {WeaponGroup::Ranged, kRangedControls, {H, S, S, H}},
    {WeaponGroup::Reach, kReachControls, {S, H, S, H}},
    {WeaponGroup::MinStrength, kMinStrengthControls, {S, S, S, H}},
    {WeaponGroup::Special, kSpecialControls, {S, S, S, H}},
};

// Pairs a weapon kind with its radio button.
struct KindButton {
    int kind;
    int buttonId;
};

// Both WeaponKindOfButton and WeaponKindButton look up kinds and buttons in this one table.
constexpr KindButton kKindButtons[] = {
    {kStandardWeapon, IDC_STANDARD_WEAPON},
    {kMeleeWeapon, IDC_MELEE_WEAPON},
    {kRangedWeapon, IDC_RANGED_WEAPON},
    {kMeleeRangedWeapon, IDC_MELEE_RANGED_WEAPON},
};

// The damage bases; the dice count goes in front of a base that counts dice.
struct DamageBase {
    // Compared against the selected base text.
    const char* name;
    // True when the dice count is written before the base's abbreviation.
    bool diceInFront;
};

// Only these three base names build an entry; any other base gives none.
constexpr DamageBase kDamageBases[] = {{"Thrust", false}, {"Swing", false}, {"Dice", true}};

}  // namespace

// Gives callers the rows without giving them the table.
std::span<const WeaponGroupRow> WeaponGroups() { return kGroups; }

GroupShow WeaponGroupShow(LONG kind, WeaponGroup group) {
    // A kind outside the range leaves every group as it is.
    if (kind < kMeleeWeapon || kind > kStandardWeapon) return GroupShow::Keep;
    for (const WeaponGroupRow& row : kGroups)
        if (row.group == group) return row.byKind[kind - 1];
    return GroupShow::Keep;
}

// Returns 0 when the id is no kind button; OnCommand treats that as false.
int WeaponKindOfButton(int id) {
    for (const KindButton& row : kKindButtons)
        if (row.buttonId == id) return row.kind;
    return 0;
}

// Returns 0 when no button belongs to the kind.
int WeaponKindButton(int kind) {
    for (const KindButton& row : kKindButtons)
        if (row.kind == kind) return row.buttonId;
    return 0;
}

// Builds the dice count (for Dice only), the base's abbreviation, a "+" and the number when the
// modifier is positive, the number alone when it is negative, and nothing when it is zero, then a
// space and the type's abbreviation. Example: Dice, 2 dice, modifier 3 gives "2", the Dice
// abbreviation, "+3", a space and the type's abbreviation.
std::optional<CString> BuildDamageEntry(const CString& base, LONG diceCount, LONG modifier, const CString& type) {
    const CString typeAbbrev = GetDamageTypeAbbrev(type);
    // An unknown type gives kBadEntry, and no entry is built.
    if (typeAbbrev == kBadEntry) return std::nullopt;
    for (const DamageBase& row : kDamageBases) {
        if (base != row.name) continue;
        CString entry = row.diceInFront ? LongtoString(diceCount, 0) : CString();
        entry += GetDamageBaseAbbrev(base);
        if (modifier > 0) entry += "+";
        if (modifier != 0) entry += LongtoString(modifier, 0);
        return entry + " " + typeAbbrev;
    }
    return std::nullopt;
}
