// The record dialogs' view: connecting the widgets to the logic and mirroring it.
#include "record_dialog_view.h"

#include <algorithm>
#include <utility>

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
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

// The text of a field of several lines, every letter as it stands: toPlainText would
// turn a no-break space into a space.
QString PlainText(const QPlainTextEdit& edit) {
    QString text = edit.document()->toRawText();
    return text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
}

// A change to a field's text, ending at cursor, as its dialog takes it: what does not
// fit is cut. Positions count the text's 16-bit units, the dialog's count bytes.
struct FittedChange {
    QString text;
    int cursor;
};

FittedChange FitChange(const CRecordDialog& dialog, int id, const QString& text, int cursor) {
    const CRecordDialog::TypedText taken = dialog.FitTyped(id, FromQt(text), FromQt(text.left(cursor)).GetLength());
    const QString fitted = ToQt(taken.text);
    return {fitted, static_cast<int>(ToQt(taken.text.Left(taken.end)).size())};
}

// Lets a one-line field take only what its dialog takes as typed or pasted, cut to fit.
class CTypedTextValidator : public QValidator {
public:
    CTypedTextValidator(const CRecordDialog& dialog, int id, QObject* parent)
        : QValidator(parent), m_dialog(dialog), m_id(id) {}
    State validate(QString& input, int& cursor) const override {
        FittedChange fitted = FitChange(m_dialog, m_id, input, cursor);
        // Nothing of the change fits: the field undoes it itself, keeping its undo steps.
        if (fitted.text != input && fitted.text == ToQt(m_dialog.Controls()[m_id].text)) return Invalid;
        input = std::move(fitted.text);
        cursor = fitted.cursor;
        return Acceptable;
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
                if (!m_mirroring) TakeFitting(*edit, id);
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

// A field of several lines has no validator: its change is cut to fit after it is made,
// the cursor left behind what went in.
void CRecordDialogView::TakeFitting(QPlainTextEdit& edit, int id) {
    const QString text = PlainText(edit);
    const FittedChange fitted = FitChange(m_dialog, id, text, edit.textCursor().position());
    if (fitted.text != text) {
        m_mirroring = true;
        edit.setPlainText(fitted.text);
        QTextCursor at = edit.textCursor();
        at.setPosition(std::clamp(fitted.cursor, 0, static_cast<int>(fitted.text.size())));
        edit.setTextCursor(at);
        m_mirroring = false;
    }
    m_dialog.SetText(id, FromQt(fitted.text));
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
            if (PlainText(*edit) != text) edit->setPlainText(text);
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
