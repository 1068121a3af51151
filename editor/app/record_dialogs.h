// The runner of the record dialogs that Add and Edit open: the dialog's logic made for
// the request and shown modally by the one record dialog view; message boxes go through
// the platform's handler and files are chosen with Qt's file dialog.
#pragma once
#include "editor/dialogs/dialog_runner.h"
#include "editor/dialogs/file_chooser.h"
#include "editor/dialogs/prompt.h"

class QWidget;

// Qt's dialog for choosing a file, existing or new.
class CQtFileChooser : public IFileChooser {
public:
    CString ChooseFile(const CString& caption, const CString& folder, const CString& filter) override;
};

class CQtRecordDialogs : public IRecordDialogRunner {
public:
    explicit CQtRecordDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }
    // The chooser the dialogs use from now on (Qt's by default).
    void SetFileChooser(IFileChooser& files) { m_files = &files; }
    RecordDialogResult RunRecordDialog(const RecordDialogRequest& request) override;

private:
    QWidget* m_parent;
    CAfxPrompt m_prompt;
    CQtFileChooser m_qtFiles;
    IFileChooser* m_files = &m_qtFiles;
};
