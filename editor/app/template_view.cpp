// The generic template builder.
#include "template_view.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "bitmap_button.h"
#include "qt_text.h"
#include "spin_arrows.h"

namespace {

// Word wrapping uses this value: a static at least two of these units tall counts as holding
// several lines.
constexpr int kStaticLineHeight = 8;  // one line of the dialog font, in dialog units

// A CS_TABSTOP control is reached by Tab and by clicks. Any other control takes the focus only
// when clicked.
Qt::FocusPolicy FocusOf(const ControlTemplate& control) {
    return (control.style & CS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

// CS_VSCROLL keeps the vertical scroll bar always shown. Without it, the bar appears only when the
// content overflows.
Qt::ScrollBarPolicy ScrollBarOf(const ControlTemplate& control) {
    return (control.style & CS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
}

}  // namespace

QFont DialogFontOf(const DialogTemplate& dialog) {
    QFont font(ToQt(dialog.fontName), dialog.fontPoints);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The width of the 52 letters, upper and lower case, and the font's line height go to
// DialogBaseUnitsOf. Every template rectangle is then converted with the units it returns.
DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    return DialogBaseUnitsOf(metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
                             metrics.height());
}

QIcon ApplicationIcon() { return QIcon(":/kwzdrask-editor.png"); }

// The client gets the font first, so each control made below inherits it. The units come from the
// same font, so the pixel sizes fit the text that is drawn.
CTemplateView::CTemplateView(const DialogTemplate& dialog, QWidget* client) {
    const QFont font = DialogFontOf(dialog);
    client->setFont(font);
    m_units = BaseUnitsOf(font);
    // The template's size becomes a fixed pixel size, so the window cannot be resized.
    const PixelRect size = DialogToPixels({0, 0, dialog.cx, dialog.cy}, m_units);
    client->setFixedSize(size.width, size.height);
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = Make(control, client);
        const PixelRect place = DialogToPixels(control.rect, m_units);
        if (control.kind == ControlKind::BitmapButton)
            widget->move(place.x, place.y);  // sized to its bitmap
        else
            widget->setGeometry(place.x, place.y, place.width, place.height);
        // A CS_HIDDEN control is still built, placed and kept by id like the rest. It is only
        // hidden, so it can be shown later.
        widget->setVisible(!(control.style & CS_HIDDEN));
        // A group box only frames the controls inside it: it lies beneath them and lets
        // their clicks through, wherever the template lists it.
        if (control.kind == ControlKind::GroupBox) {
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget->lower();
        }
        // All IDC_STATIC controls share one id, so they are left out of the map and Control never
        // finds them. Their widgets still live as children of client. A later control with an id
        // already in the map replaces the earlier one there.
        if (control.id != IDC_STATIC) {
            widget->setObjectName(QString::number(control.id));
            m_controls[control.id] = widget;
        }
    }
}

// Each kind gets a widget created as a child of client. Static breaks out of the switch and
// becomes the label built at the end.
QWidget* CTemplateView::Make(const ControlTemplate& control, QWidget* client) const {
    const QString text = ToQt(control.text);
    switch (control.kind) {
        case ControlKind::BitmapButton: return new CBitmapButton(text, client);
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(text, client);
            button->setDefault(control.kind == ControlKind::DefPushButton);
            // Only a DefPushButton is default, and no button becomes default just by taking the
            // focus. So Enter goes to the template's default button rather than to the focused
            // one.
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::GroupBox: return new QGroupBox(text, client);
        case ControlKind::Icon: {
            auto* icon = new QLabel(client);
            // The icon is drawn at 32 by 32 pixels, whatever the control's rectangle is.
            icon->setPixmap(ApplicationIcon().pixmap(32, 32));
            return icon;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(client);
            list->setFrameShape((control.style & CS_BORDER) ? QFrame::Box : QFrame::NoFrame);
            list->setVerticalScrollBarPolicy(ScrollBarOf(control));
            // Unlike the other focusable kinds, a list without CS_TABSTOP takes no focus at all,
            // not even from a click.
            list->setFocusPolicy((control.style & CS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
            return list;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, client);
            edit->setFrame((control.style & CS_BORDER) != 0);
            edit->setFocusPolicy(FocusOf(control));
            return edit;
        }
        case ControlKind::MultiLineEdit: {
            auto* edit = new QPlainTextEdit(text, client);
            edit->setFrameShape((control.style & CS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
            edit->setVerticalScrollBarPolicy(ScrollBarOf(control));
            // Tab moves to the next control instead of being typed into the text.
            edit->setTabChangesFocus(true);
            edit->setFocusPolicy(FocusOf(control));
            return edit;
        }
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(client);
            combo->setFocusPolicy(FocusOf(control));
            return combo;
        }
        case ControlKind::ScrollBar: return new CSpinArrows(client);
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(text, client);
            box->setFocusPolicy(FocusOf(control));
            return box;
        }
        case ControlKind::RadioButton: {
            // The dialog's logic checks one button of a group; Qt's own grouping would
            // join every radio button of the window into one.
            auto* radio = new QRadioButton(text, client);
            radio->setAutoExclusive(false);
            radio->setFocusPolicy(FocusOf(control));
            return radio;
        }
        case ControlKind::Static: break;
    }
    auto* label = new QLabel(text, client);
    // CS_RIGHT wins when both CS_RIGHT and CS_CENTER are set. With neither set, the text is
    // aligned left.
    const Qt::Alignment across = (control.style & CS_RIGHT)    ? Qt::AlignRight
                                 : (control.style & CS_CENTER) ? Qt::AlignHCenter
                                                               : Qt::AlignLeft;
    label->setAlignment(Qt::AlignTop | across);
    // Plain text format shows any markup as written. Wrapping starts at twice kStaticLineHeight: a
    // static 16 units tall wraps, while one 15 units tall stays on one line.
    label->setTextFormat(Qt::PlainText);
    // A static of several lines breaks its text between words, as the window system's do.
    label->setWordWrap(control.rect.cy >= 2 * kStaticLineHeight);
    return label;
}

// The lookup never inserts an entry. An unknown id, IDC_STATIC included, gives null.
QWidget* CTemplateView::Control(int id) const {
    auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}
