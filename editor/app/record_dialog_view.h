// The one Qt view of every record dialog: its widgets built from the dialog's template,
// every edit, choice, click and arrow passed on to the dialog's logic, and after each
// event the logic's controls (texts, entries, selections, check marks, visibility,
// caption, focus) copied into the widgets. The view ends when the logic has ended.
#pragma once
#include <QtWidgets/QDialog>
#include <memory>

#include "editor/dialogs/record_dialog.h"

class CTemplateView;
class QPlainTextEdit;

class CRecordDialogView : public QDialog {
    Q_OBJECT
public:
    // Initialises the dialog's logic and shows its state.
    explicit CRecordDialogView(CRecordDialog& dialog, QWidget* parent = nullptr);
    ~CRecordDialogView() override;

    // The widget of a control of the template; null when none.
    QWidget* Control(int id) const;
    template <class Widget>
    Widget* ControlAs(int id) const {
        return qobject_cast<Widget*>(Control(id));
    }

    // Escape and the close box cancel, as the dialog's Cancel button does.
    void reject() override;

private:
    void Connect(const ControlTemplate& control, QWidget* widget);
    void TakeFitting(QPlainTextEdit& edit, int id);
    // After an event: the logic's state into the widgets, and the end once it has ended.
    void AfterEvent();
    void Mirror();

    CRecordDialog& m_dialog;
    std::unique_ptr<CTemplateView> m_view;
    int m_focusRequests = 0;
    bool m_mirroring = false;  // the widgets' own signals while they are being filled
};
