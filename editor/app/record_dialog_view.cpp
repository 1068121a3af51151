// The record dialogs' view: connecting the widgets to the logic and mirroring it.
#include "record_dialog_view.h"

#include <algorithm>

#include <QtGui/QTextCursor>
#include <QtGui/QValidator>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>

#include "qt_text.h"
#include "spin_arrows.h"
#include "template_view.h"

namespace {

QStringList ToQt(const std::vector<CString>& entries) {
    QStringList list;
    for (const CString& entry : entries) list << ToQt(entry);
    return list;
}

QStringList ItemsOf(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    return items;
}

QStringList ItemsOf(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
}

// The entries of a combo or list box, refilled only when they differ (so a selection or
// scroll position is not lost for nothing).
template <class ListWidget>
void SetEntries(ListWidget& widget, const std::vector<CString>& entries) {
    const QStringList items = ToQt(entries);
    if (ItemsOf(widget) == items) return;
    widget.clear();
    widget.addItems(items);
}

// Lets an edit field take only what its dialog accepts as typed (texts set by the view
// itself are not asked about).
class CTypedTextValidator : public QValidator {
public:
    CTypedTextValidator(const CRecordDialog& dialog, int id, QObject* parent)
        : QValidator(parent), m_dialog(dialog), m_id(id) {}
    State validate(QString& input, int&) const override {
        return m_dialog.AcceptsTyped(m_id, FromQt(input)) ? Acceptable : Invalid;
    }

private:
    const CRecordDialog& m_dialog;
    int m_id;
};

}  // namespace

CRecordDialogView::CRecordDialogView(CRecordDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_dialog(dialog) {
    m_view = std::make_unique<CTemplateView>(dialog.Template(), this);
    for (const ControlTemplate& control : dialog.Template().controls)
        if (QWidget* widget = m_view->Control(control.id)) Connect(control, widget);
    m_dialog.OnInitDialog();
    Mirror();
}

CRecordDialogView::~CRecordDialogView() = default;

QWidget* CRecordDialogView::Control(int id) const { return m_view->Control(id); }

void CRecordDialogView::Connect(const ControlTemplate& control, QWidget* widget) {
    const int id = control.id;
    switch (control.kind) {
        case ControlKind::Edit: {
            auto* line = static_cast<QLineEdit*>(widget);
            line->setValidator(new CTypedTextValidator(m_dialog, id, line));
            connect(line, &QLineEdit::textEdited, this,
                    [this, id](const QString& text) { m_dialog.SetText(id, FromQt(text)); });
            break;
        }
        case ControlKind::MultiLineEdit: {
            auto* edit = static_cast<QPlainTextEdit*>(widget);
            connect(edit, &QPlainTextEdit::textChanged, this, [this, id, edit] {
                if (m_mirroring) return;
                const CString text = FromQt(edit->toPlainText());
                if (m_dialog.AcceptsTyped(id, text))
                    m_dialog.SetText(id, text);
                else
                    TakeBack(*edit, id);
            });
            break;
        }
        case ControlKind::ComboBox:
            connect(static_cast<QComboBox*>(widget), &QComboBox::activated, this, [this, id](int index) {
                m_dialog.SetSelection(id, index);
                AfterEvent();
            });
            break;
        case ControlKind::ListBox:
            connect(static_cast<QListWidget*>(widget), &QListWidget::currentRowChanged, this, [this, id](int row) {
                if (!m_mirroring) m_dialog.SetSelection(id, row);
            });
            break;
        case ControlKind::ScrollBar: {
            auto* arrows = static_cast<CSpinArrows*>(widget);
            connect(arrows, &CSpinArrows::lineUp, this, [this, id] {
                m_dialog.OnVScroll(id, SB_LINEUP);
                AfterEvent();
            });
            connect(arrows, &CSpinArrows::lineDown, this, [this, id] {
                m_dialog.OnVScroll(id, SB_LINEDOWN);
                AfterEvent();
            });
            break;
        }
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this, [this, id] {
                m_dialog.OnClicked(id);
                AfterEvent();
            });
            break;
        default: break;
    }
}

// A change the field does not take: its text as the dialog holds it, the cursor where
// it stood before the change.
void CRecordDialogView::TakeBack(QPlainTextEdit& edit, int id) {
    const QString kept = ToQt(m_dialog.Controls()[id].text);
    const int cursor = edit.textCursor().position() - (edit.toPlainText().size() - kept.size());
    m_mirroring = true;
    edit.setPlainText(kept);
    QTextCursor at = edit.textCursor();
    at.setPosition(std::clamp(cursor, 0, static_cast<int>(kept.size())));
    edit.setTextCursor(at);
    m_mirroring = false;
}

void CRecordDialogView::reject() {
    m_dialog.OnClicked(IDCANCEL);
    AfterEvent();
}

void CRecordDialogView::AfterEvent() {
    Mirror();
    if (m_dialog.Ended()) done(m_dialog.Result().nResult);
}

void CRecordDialogView::Mirror() {
    m_mirroring = true;
    const CDialogControls& controls = m_dialog.Controls();
    setWindowTitle(ToQt(controls.caption));
    for (const auto& [id, state] : controls.All()) {
        QWidget* widget = m_view->Control(id);
        if (!widget) continue;
        widget->setHidden(!state.visible);
        const QString text = ToQt(state.text);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(text);
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            if (line->text() != text) line->setText(text);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            if (edit->toPlainText() != text) edit->setPlainText(text);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            SetEntries(*combo, state.entries);
            combo->setCurrentIndex(state.selection);
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            SetEntries(*list, state.entries);
            list->setCurrentRow(state.selection);
            if (state.selection < 0) list->clearSelection();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable()) {
            button->setChecked(state.checked);
        }
    }
    if (controls.FocusRequests() != m_focusRequests) {
        m_focusRequests = controls.FocusRequests();
        if (QWidget* focus = m_view->Control(controls.Focus())) focus->setFocus();
    }
    m_mirroring = false;
}
