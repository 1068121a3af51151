// The record dialogs by kind.
#include "editor/dialogs/record_dialog_factory.h"

#include "editor/character_dialogs/ad_disad_dialog.h"
#include "editor/equipment_dialogs/armor_dialog.h"
#include "editor/equipment_dialogs/equipment_dialog.h"
#include "editor/character_dialogs/race_dialog.h"
#include "editor/character_dialogs/skill_dialog.h"
#include "editor/character_dialogs/spell_dialog.h"
#include "editor/equipment_dialogs/weapon_dialog.h"

std::unique_ptr<CRecordDialog> MakeRecordDialog(const RecordDialogRequest& request, IPrompt& prompt,
                                                IFileChooser& files) {
    // A request without a kind gets no dialog. A kind missing from the switch also ends in nullptr
    // below.
    if (!request.kind) return nullptr;
    std::unique_ptr<CRecordDialog> dialog;
    switch (*request.kind) {
        // Only the race dialog gets the file chooser; the others take just the prompt.
        case RecordKind::Race: dialog = std::make_unique<CAddRaceDlg>(prompt, files); break;
        case RecordKind::AdDisad: dialog = std::make_unique<CAddAdDisadDlg>(prompt); break;
        case RecordKind::Skill: dialog = std::make_unique<CAddSkillDlg>(prompt); break;
        case RecordKind::Spell: dialog = std::make_unique<CAddSpellDlg>(prompt); break;
        case RecordKind::Armor: dialog = std::make_unique<CAddArmorDlg>(prompt); break;
        case RecordKind::Equipment: dialog = std::make_unique<CAddEquipmentDlg>(prompt); break;
        case RecordKind::Weapon: dialog = std::make_unique<CAddWeaponDlg>(prompt); break;
    }
    if (!dialog) return nullptr;
    // The request's values are handed over before the dialog is returned, so OnInitDialog can
    // later show them.
    dialog->HandOver(request);
    return dialog;
}
