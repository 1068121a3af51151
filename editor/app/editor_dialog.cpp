// The main window: widgets from template 102, menus from the logic's menu model, and the
// mirroring of the logic after every command.
#include "editor_dialog.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QVBoxLayout>

#include "about_dialog.h"
#include "bitmap_button.h"
#include "editor/tables/editor_codes.h"
#include "qt_text.h"
#include "template_view.h"

namespace {

// Same order as the enabled flags in Mirror, which are matched to these buttons by position.
const UINT kButtons[] = {IDC_PREVIOUS_BTN, IDC_NEXT_BTN, IDC_EDIT_BTN, IDC_ADD_BTN};

// A static of one line shows a text too long for it cut with "…", and the whole text in
// its tooltip.
void ShowFitted(QLabel& label, const QString& text) {
    QString line = text;
    // Every line break becomes one space, so a text of several lines shows on a single line.
    line.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
    const QString shown = label.fontMetrics().elidedText(line, Qt::ElideRight, label.width());
    label.setText(shown);
    // The tooltip appears whenever the shown text differs from the original, so a text with a line
    // break gets one even when it fits.
    label.setToolTip(shown == text ? QString() : text);
}

}  // namespace

CEditorDlg::CEditorDlg(IRecordDialogRunner& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_logic(m_prompt, dialogs) {
    const DialogTemplate& dialog = MainWindowTemplate();
    setWindowTitle(ToQt(dialog.caption));
    setWindowIcon(ApplicationIcon());
    auto* client = new QWidget(this);
    m_view = std::make_unique<CTemplateView>(dialog, client);
    m_menuBar = new QMenuBar(this);
    // The menu bar uses the template's font, so menus and controls match.
    m_menuBar->setFont(client->font());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(client);
    // The window keeps the template's size; with no maximize hint it cannot be enlarged.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only buttons built as CBitmapButton are connected; each click runs the same path as a menu
    // command.
    for (UINT id : kButtons)
        if (auto* button = m_view->ControlAs<CBitmapButton>(static_cast<int>(id)))
            connect(button, &QAbstractButton::clicked, this, [this, id] { OnCommand(id); });

    // The logic is set up before the first Mirror. Because m_menuRevision starts at -1, that
    // Mirror builds the menus unless the logic's revision is itself -1.
    m_logic.OnInitDialog();
    Mirror();
    // The first button gets focus only if it exists and the logic left it enabled.
    if (QWidget* first = Control(IDC_PREVIOUS_BTN); first && first->isEnabled()) first->setFocus();
}

CEditorDlg::~CEditorDlg() = default;

QWidget* CEditorDlg::Control(int id) const { return m_view->Control(id); }

QAction* CEditorDlg::Action(UINT command) const {
    auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void CEditorDlg::OnCommand(UINT command) {
    // Exit and About are handled by the window and never reach the logic, so no Mirror follows
    // them.
    if (command == ID_FILE_EXIT) {
        done(IDOK);
        return;
    }
    if (command == ID_HELP_ABOUT) {
        CAboutDlg about(this);
        about.exec();
        return;
    }
    m_logic.OnCommand(command);
    Mirror();
}

// Enter and Escape end the window, as the dialog's OK and Cancel do.
void CEditorDlg::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is allowed so the keypad's Enter ends the window too; keys with other
    // modifiers go to QDialog.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            done(IDOK);
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            done(IDCANCEL);
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void CEditorDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window is centred on its screen's free area only on the first show; later shows keep
    // where the user moved it.
    if (m_centred) return;
    m_centred = true;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QMenu* CEditorDlg::BuildPopup(const MenuItem& popup, QWidget* parent) {
    auto* menu = new QMenu(ToQt(popup.text), parent);
    // Every popup, nested ones included, is recorded so BuildMenus can dispose of it on the next
    // rebuild.
    m_menus.push_back(menu);
    for (const MenuItem& item : popup.items) {
        switch (item.kind) {
            case MenuItem::Kind::Separator: menu->addSeparator(); break;
            case MenuItem::Kind::Popup: menu->addMenu(BuildPopup(item, menu)); break;
            case MenuItem::Kind::Command: {
                QAction* action = menu->addAction(ToQt(item.text));
                const UINT command = item.command;
                action->setCheckable(item.checkable);
                // If a command appears twice, the later action replaces the earlier in m_actions,
                // and only that one gets its check mark updated.
                m_actions[command] = action;
                // Queued: a command may rebuild the menus, never under the action that runs.
                connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); },
                        Qt::QueuedConnection);
                break;
            }
        }
    }
    return menu;
}

void CEditorDlg::BuildMenus() {
    // The action map is emptied before the old menus go, so Mirror never touches an action of a
    // discarded menu.
    m_menuBar->clear();
    m_actions.clear();
    // deleteLater frees each old menu once control returns to the event loop, not while its signal
    // may still be running.
    for (QMenu* menu : m_menus) menu->deleteLater();
    m_menus.clear();
    for (const MenuItem& popup : m_logic.Menu().Popups()) m_menuBar->addMenu(BuildPopup(popup, m_menuBar));
    // Records the revision built, so Mirror rebuilds only when the logic's menu model changes.
    m_menuRevision = m_logic.Menu().Revision();
}

void CEditorDlg::Mirror() {
    if (m_menuRevision != m_logic.Menu().Revision()) BuildMenus();
    // Check marks are refreshed on every Mirror, even when the menus are not rebuilt.
    for (const auto& [command, action] : m_actions) action->setChecked(m_logic.Menu().IsChecked(command));

    const WindowControls& shown = m_logic.Controls();
    auto setText = [&](int id, const CString& text) {
        if (auto* label = m_view->ControlAs<QLabel>(id)) ShowFitted(*label, ToQt(text));
    };
    setText(IDC_TABLE_NAME, shown.tableName);
    setText(IDC_TOTAL_NUMBER, shown.totalNumber);
    setText(IDC_CURRENT_NUMBER, shown.currentNumber);
    // Field rows are numbered from 1, while the logic's arrays start at 0, hence the index row -
    // 1.
    for (int row = 1; row <= kFieldRowCount; ++row) {
        const FieldRowIds ids = FieldRowControls(row);
        const size_t i = static_cast<size_t>(row - 1);
        setText(ids.labelId, shown.labels[i]);
        setText(ids.valueId, shown.values[i]);
        Control(ids.labelId)->setVisible(shown.labelVisible[i]);
        Control(ids.valueId)->setVisible(shown.valueVisible[i]);
    }
    if (auto* covers = m_view->ControlAs<QListWidget>(IDC_COVERS)) {
        // The cover list is emptied and refilled on each Mirror, so any selection in it is lost.
        covers->clear();
        for (const CString& cover : shown.covers) covers->addItem(ToQt(cover));
        covers->setVisible(shown.coverListVisible);
    }
    const bool enabled[] = {shown.previousEnabled, shown.nextEnabled, shown.editEnabled, shown.addEnabled};
    // Each button's enabled state comes from the flag at the same position in enabled.
    for (size_t i = 0; i < std::size(kButtons); ++i) Control(static_cast<int>(kButtons[i]))->setEnabled(enabled[i]);
}
