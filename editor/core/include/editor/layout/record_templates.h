// What the record dialogs' templates share (the control ids the dialogs have in common,
// the combo-box lists several templates hold, the labels' column and the OK and Cancel
// buttons), and the templates themselves: 137 race, 139 advantage/disadvantage, 141
// skill, 143 spell, 147 armor, 149 equipment, 151 weapon.
#pragma once
#include <vector>

#include "editor/layout/window_templates.h"

inline constexpr int IDD_ADD_RACE = 137;
inline constexpr int IDD_ADD_AD_DISAD = 139;
inline constexpr int IDD_ADD_SKILL = 141;
inline constexpr int IDD_ADD_SPELL = 143;
inline constexpr int IDD_ADD_ARMOR = 147;
inline constexpr int IDD_ADD_EQUIPMENT = 149;
inline constexpr int IDD_ADD_WEAPON = 151;

// Controls several record dialogs share.
inline constexpr int IDC_DESCRIPTION = 1000;       // "* Description:", the item's name, written as [ID]
inline constexpr int IDC_SKILL_TYPE = 1002;        // "* Skill-Type:" / "* Spell-Type:"
inline constexpr int IDC_STYLE = 1003;             // "* Style:"
inline constexpr int IDC_PAGE = 1004;              // "Page:"
inline constexpr int IDC_TEXT_DESCRIPTION = 1005;  // the long text, written as [Description]
inline constexpr int IDC_CATEGORY = 1011;          // "* Category:"

// "All", "Medieval", "Modern", "Space", "Special": the category combo of every dialog.
const std::vector<CString>& CategoryItems();
// Skill types 1 "Physical Easy" to 7 "Mental Very Hard": the skill (and spell) type combo.
const std::vector<CString>& SkillTypeItems();

// The record dialogs' two columns: right-aligned labels, and the fields from x = 72.
inline constexpr int kFieldX = 72;
// The label of the field whose top is y.
ControlTemplate FieldLabel(const char* text, int y, int id = IDC_STATIC);

// The OK and Cancel buttons of a dialog cx dialog units wide, in its bottom-right corner
// above y (the buttons' top).
std::vector<ControlTemplate> OkCancelButtons(int cx, int y);

const DialogTemplate& RaceDialogTemplate();
const DialogTemplate& AdDisadDialogTemplate();
const DialogTemplate& SkillDialogTemplate();
const DialogTemplate& SpellDialogTemplate();
const DialogTemplate& ArmorDialogTemplate();
const DialogTemplate& EquipmentDialogTemplate();
const DialogTemplate& WeaponDialogTemplate();
