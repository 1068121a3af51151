// The runner of the record dialogs that Add and Edit open.
#pragma once
#include "editor/dialog_runner.h"

class QWidget;

class CQtRecordDialogs : public IRecordDialogRunner {
public:
    explicit CQtRecordDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }
    RecordDialogResult RunRecordDialog(const RecordDialogRequest& request) override;

private:
    QWidget* m_parent;
};
