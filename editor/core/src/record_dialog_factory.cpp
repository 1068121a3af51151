// The record dialogs by kind.
#include "editor/record_dialog_factory.h"

#include "editor/ad_disad_dialog.h"
#include "editor/race_dialog.h"
#include "editor/skill_dialog.h"

// Only the race dialog is given the file chooser. An unknown kind returns null without a
// hand-over; otherwise the request is handed over before the dialog is returned.
std::unique_ptr<CRecordDialog> MakeRecordDialog(const RecordDialogRequest& request, IPrompt& prompt,
                                                IFileChooser& files) {
    std::unique_ptr<CRecordDialog> dialog;
    switch (request.kind) {
        case RecordDialogKind::Race: dialog = std::make_unique<CAddRaceDlg>(prompt, files); break;
        case RecordDialogKind::AdDisad: dialog = std::make_unique<CAddAdDisadDlg>(prompt); break;
        case RecordDialogKind::Skill: dialog = std::make_unique<CAddSkillDlg>(prompt); break;
        default: return nullptr;
    }
    dialog->HandOver(request);
    return dialog;
}
