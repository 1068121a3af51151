// The record dialogs' runner and Qt's file chooser.
#include "record_dialogs.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include "editor/dialogs/record_dialog_factory.h"
#include "qt_text.h"
#include "record_dialog_view.h"

// Qt's own dialog, which takes a name typed for a file that does not exist yet (the
// system's dialog would insist on an existing one).
CString CQtFileChooser::ChooseFile(const CString& caption, const CString& folder, const CString& filter) {
    QFileDialog dialog(QApplication::activeWindow(), ToQt(caption), ToQt(folder), ToQt(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return CString();
    return FromQt(dialog.selectedFiles().first());
}

RecordDialogResult CQtRecordDialogs::RunRecordDialog(const RecordDialogRequest& request) {
    std::unique_ptr<CRecordDialog> dialog = MakeRecordDialog(request, m_prompt, *m_files);
    if (!dialog) return RecordDialogResult{};
    CRecordDialogView view(*dialog, m_parent);
    view.exec();
    return dialog->Result();
}
