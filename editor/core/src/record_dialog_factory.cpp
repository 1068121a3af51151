// The record dialogs by kind. No kind has its dialog yet: every request is answered with
// none, which the runners treat as a cancelled dialog.
#include "editor/record_dialog_factory.h"

std::unique_ptr<CRecordDialog> MakeRecordDialog(const RecordDialogRequest&, IPrompt&, IFileChooser&) {
    return nullptr;
}
