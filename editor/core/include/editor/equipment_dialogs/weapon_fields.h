// The weapon dialog's rules as rows: the groups of controls each weapon kind shows,
// hides or leaves as they are, and the damage forms from which an entry such as
// "sw+2 cut" or "2d-1 imp" is built.
#pragma once
#include <optional>
#include <span>

#include "platform/cstring.h"
#include "platform/wintypes.h"

// The weapon kinds, as [Equip-Type Identifier] stores them.
inline constexpr int kMeleeWeapon = 1;
inline constexpr int kRangedWeapon = 2;
inline constexpr int kMeleeRangedWeapon = 3;
inline constexpr int kStandardWeapon = 4;

inline constexpr int IDC_STANDARD_WEAPON = 1031;
inline constexpr int IDC_MELEE_WEAPON = 1032;
inline constexpr int IDC_RANGED_WEAPON = 1033;
inline constexpr int IDC_MELEE_RANGED_WEAPON = 1034;
inline constexpr int IDC_WEAPON_SPECIAL = 1007;
inline constexpr int IDC_WEAPON_MIN_ST = 1017;
inline constexpr int IDC_WEAPON_RATE_OF_FIRE = 1035;
inline constexpr int IDC_WEAPON_NUMBER_OF_SHOTS = 1036;
inline constexpr int IDC_WEAPON_RECOIL = 1037;
inline constexpr int IDC_WEAPON_RATE_OF_FIRE_LABEL = 1038;
inline constexpr int IDC_WEAPON_NUMBER_OF_SHOTS_LABEL = 1039;
inline constexpr int IDC_WEAPON_RECOIL_LABEL = 1040;
inline constexpr int IDC_WEAPON_SS_LABEL = 1041;
inline constexpr int IDC_WEAPON_ACC_LABEL = 1042;
inline constexpr int IDC_WEAPON_MIN_ST_LABEL = 1043;
inline constexpr int IDC_WEAPON_HALF_DAM_LABEL = 1044;
inline constexpr int IDC_WEAPON_MAX_DAM_LABEL = 1045;
inline constexpr int IDC_WEAPON_REACH_LABEL = 1046;
inline constexpr int IDC_WEAPON_MIN_ST_FRAME = 1049;
inline constexpr int IDC_DAMAGE_LABEL = 1050;
inline constexpr int IDC_DAMAGE_MODIFIER_FRAME = 1051;
inline constexpr int IDC_DICE_FRAME = 1052;
inline constexpr int IDC_WEAPON_SPECIAL_LABEL = 1053;
inline constexpr int IDC_WEAPON_SPECIAL_NOTE = 1054;
inline constexpr int IDC_DAMAGE_MODIFIER_TENS = 1078;
inline constexpr int IDC_DAMAGE_MODIFIER_ONES = 1079;
inline constexpr int IDC_WEAPON_MIN_ST_TENS = 1080;
inline constexpr int IDC_DICE_TENS = 1081;
inline constexpr int IDC_DICE_ONES = 1082;
inline constexpr int IDC_DAMAGE_MODIFIER = 1087;
inline constexpr int IDC_DAMAGE_LIST = 1088;
inline constexpr int IDC_DAMAGE_BASE = 1089;
inline constexpr int IDC_DAMAGE_TYPE = 1090;
inline constexpr int IDC_WEAPON_REACH = 1092;
inline constexpr int IDC_DICE = 1094;
inline constexpr int IDC_WEAPON_MIN_ST_ONES = 1095;
inline constexpr int IDC_ADD_DAMAGE = 1099;
inline constexpr int IDC_REMOVE_DAMAGE = 1100;
inline constexpr int IDC_WEAPON_ACC = 1105;
inline constexpr int IDC_WEAPON_HALF_DAM = 1106;
inline constexpr int IDC_WEAPON_MAX_DAM = 1107;
inline constexpr int IDC_WEAPON_SS = 1108;

// The groups of controls that follow the weapon kind.
enum class WeaponGroup { Damage, Dice, Ranged, Reach, MinStrength, Special };

// What a kind does to a group.
enum class GroupShow : char { Show, Hide, Keep };

struct WeaponGroupRow {
    WeaponGroup group;
    std::span<const int> controls;
    GroupShow byKind[4];  // kinds 1 melee, 2 ranged, 3 melee and ranged, 4 standard
};

// Every group with its controls and what each kind does to it.
std::span<const WeaponGroupRow> WeaponGroups();

// What kind does to group; Keep for every group of a kind other than 1 to 4.
GroupShow WeaponGroupShow(LONG kind, WeaponGroup group);

// The kind a radio button chooses; 0 for any other control.
int WeaponKindOfButton(int id);
// The radio button of a kind; 0 for a kind other than 1 to 4.
int WeaponKindButton(int kind);

// The damage entry of a base ("Swing", "Thrust", "Dice"), the dice count (a "Dice"
// entry begins with it), the modifier (after the base, signed, left out when 0) and a
// type ("Cutting", "Crushing", "Impaling"); nothing when the base or the type is not one
// of these.
std::optional<CString> BuildDamageEntry(const CString& base, LONG diceCount, LONG modifier, const CString& type);
