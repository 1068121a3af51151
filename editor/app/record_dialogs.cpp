// The record dialogs' runner and Qt's file chooser.
#include "record_dialogs.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include "editor/record_dialog_factory.h"
#include "qt_text.h"
#include "record_dialog_view.h"

CString CQtFileChooser::ChooseFile(const CString& caption, const CString& folder, const CString& filter) {
    return FromQt(
        QFileDialog::getOpenFileName(QApplication::activeWindow(), ToQt(caption), ToQt(folder), ToQt(filter)));
}

RecordDialogResult CQtRecordDialogs::RunRecordDialog(const RecordDialogRequest& request) {
    std::unique_ptr<CRecordDialog> dialog = MakeRecordDialog(request, m_prompt, *m_files);
    if (!dialog) return RecordDialogResult{};
    CRecordDialogView view(*dialog, m_parent);
    view.exec();
    return dialog->Result();
}
