// The record dialogs' templates as rows: each control once, inside its dialog, with OK
// and Cancel; the sizes and captions the dialogs are known by; the lists their combo
// boxes start with.
#include <gtest/gtest.h>

#include <set>

#include "editor/equipment_dialogs/armor_dialog.h"
#include "editor/equipment_dialogs/equipment_dialog.h"
#include "editor/layout/record_templates.h"
#include "editor/character_dialogs/spell_dialog.h"
#include "editor/equipment_dialogs/weapon_dialog.h"

namespace {

// get returns the template by reference; id, caption and size are what that template must report.
struct TemplateCase {
    const DialogTemplate& (*get)();
    int id;
    const char* caption;
    // A cx of 0 skips the whole size check, cy included.
    int cx, cy;  // 0: any size
};

// One row per record dialog; only the race, armor, equipment and weapon dialogs have their sizes
// pinned.
const TemplateCase kTemplates[] = {
    {RaceDialogTemplate, IDD_ADD_RACE, "Add Race", 230, 165},
    {AdDisadDialogTemplate, IDD_ADD_AD_DISAD, "Add Advantage", 0, 0},
    {SkillDialogTemplate, IDD_ADD_SKILL, "Add Skill", 0, 0},
    {SpellDialogTemplate, IDD_ADD_SPELL, "Add Spell", 0, 0},
    {ArmorDialogTemplate, IDD_ADD_ARMOR, "Add Armor Item", 232, 250},
    {EquipmentDialogTemplate, IDD_ADD_EQUIPMENT, "Add Equipment Item", 252, 197},
    {WeaponDialogTemplate, IDD_ADD_WEAPON, "Add Weapon Item", 423, 243},
};

// A missing control yields the single entry "<no control>", so the comparison fails with a
// readable value instead of a crash.
std::vector<CString> ItemsOf(const DialogTemplate& dialog, int id) {
    const ControlTemplate* control = FindControl(dialog, id);
    return control ? control->items : std::vector<CString>{"<no control>"};
}

}  // namespace

TEST(RecordTemplates, EachControlStandsOnceInsideItsDialogBesideOkAndCancel) {
    for (const TemplateCase& row : kTemplates) {
        const DialogTemplate& dialog = row.get();
        // Labels every failure in this iteration with the dialog's caption.
        SCOPED_TRACE(dialog.caption.str());
        EXPECT_EQ(dialog.id, row.id);
        EXPECT_EQ(dialog.caption, row.caption);
        if (row.cx) {
            // Compares width and height together as a pair, so one failure shows both numbers.
            EXPECT_EQ(std::pair(dialog.cx, dialog.cy), std::pair(row.cx, row.cy));
        }
        std::set<int> ids;
        for (const ControlTemplate& control : dialog.controls) {
            // Labels share IDC_STATIC, so only the other ids must be unique; insert returns false
            // in second for an id already seen.
            if (control.id != IDC_STATIC) {
                EXPECT_TRUE(ids.insert(control.id).second) << "twice: " << control.id;
            }
            EXPECT_GE(control.rect.x, 0) << control.id;
            EXPECT_GE(control.rect.y, 0) << control.id;
            // The right edge must stay within the dialog. For example, a control at x 200 with cx
            // 40 in the 230-wide race dialog fails, because 240 is greater than 230.
            EXPECT_LE(control.rect.x + control.rect.cx, dialog.cx) << control.id << " " << control.text.str();
            EXPECT_LE(control.rect.y + control.rect.cy, dialog.cy) << control.id << " " << control.text.str();
        }
        // OK and Cancel must both be among the non-static ids.
        EXPECT_TRUE(ids.count(IDOK) && ids.count(IDCANCEL));
    }
}

TEST(RecordTemplates, TheItemListsStartWithTheirEntries) {
    // Tech levels run from 0 to 16 and legality from 0 to 6, each in the order shown.
    const std::vector<CString> techLevels = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                             "9", "10", "11", "12", "13", "14", "15", "16"};
    const std::vector<CString> legality = {"0", "1", "2", "3", "4", "5", "6"};
    for (const DialogTemplate* dialog : {&ArmorDialogTemplate(), &EquipmentDialogTemplate(), &WeaponDialogTemplate()})
        EXPECT_EQ(ItemsOf(*dialog, IDC_TECH_LEVEL), techLevels) << dialog->caption.str();
    for (const DialogTemplate* dialog : {&ArmorDialogTemplate(), &WeaponDialogTemplate()}) {
        EXPECT_EQ(ItemsOf(*dialog, IDC_LEGALITY), legality) << dialog->caption.str();
        // The legality combo must also carry the CS_SORT style bit.
        EXPECT_TRUE(FindControl(*dialog, IDC_LEGALITY)->style & CS_SORT);
    }
    // This list is compared in template order, with Torso before Legs, so this combo's items are
    // not alphabetical.
    EXPECT_EQ(ItemsOf(ArmorDialogTemplate(), IDC_ARMOR_COVER),
              (std::vector<CString>{"Abdomen", "Arms", "Face", "Feet", "Groin", "Hands", "Head", "Torso", "Legs",
                                    "Shield"}));
    EXPECT_EQ(ItemsOf(WeaponDialogTemplate(), IDC_DAMAGE_BASE), (std::vector<CString>{"Swing", "Thrust", "Dice"}));
    EXPECT_EQ(ItemsOf(WeaponDialogTemplate(), IDC_DAMAGE_TYPE),
              (std::vector<CString>{"Cutting", "Crushing", "Impaling"}));
    // Only the number of colleges is pinned, at 22.
    EXPECT_EQ(ItemsOf(SpellDialogTemplate(), IDC_SPELL_COLLEGE).size(), 22u);
    EXPECT_EQ(ItemsOf(SpellDialogTemplate(), IDC_STYLE), (std::vector<CString>{"Single", "Description"}));
    // The spell dialog's skill types must equal the shared SkillTypeItems() list.
    EXPECT_EQ(ItemsOf(SpellDialogTemplate(), IDC_SKILL_TYPE), SkillTypeItems());
}
