// The editor's main window (template 102 with menu 129): the widgets that mirror
// MainWindowLogic. Every menu command and button goes to the logic; after each the
// window copies the logic's controls, button states and menus into its widgets.
#pragma once
#include <QtWidgets/QDialog>
#include <map>
#include <memory>
#include <vector>

#include "editor/dialogs/dialog_runner.h"
#include "editor/main_window/main_window_logic.h"
#include "editor/dialogs/prompt.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class CBitmapButton;
class CTemplateView;

class CEditorDlg : public QDialog {
    Q_OBJECT
public:
    // dialogs runs the record dialogs of Add and Edit.
    explicit CEditorDlg(IRecordDialogRunner& dialogs, QWidget* parent = nullptr);
    ~CEditorDlg() override;

    const MainWindowLogic& Logic() const { return m_logic; }
    // The widget of a control of template 102; null when none.
    QWidget* Control(int id) const;
    QMenuBar* MenuBar() const { return m_menuBar; }
    // The menu action of a command; null when the menus hold none.
    QAction* Action(UINT command) const;

    // Carries out a command of the menus or the buttons, then shows the result.
    void OnCommand(UINT command);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenus();
    QMenu* BuildPopup(const MenuItem& popup, QWidget* parent);
    void Mirror();

    CAfxPrompt m_prompt;
    MainWindowLogic m_logic;
    std::unique_ptr<CTemplateView> m_view;
    QMenuBar* m_menuBar = nullptr;
    std::vector<QMenu*> m_menus;
    std::map<UINT, QAction*> m_actions;
    int m_menuRevision = -1;
    bool m_centred = false;
};
