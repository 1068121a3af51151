// Menus as the window system keeps them: a menu bar of popups, each a list of commands,
// separators and nested popups addressed by position, and check marks set by command.
// The main window's logic changes this model; a view only draws it.
#pragma once
#include <set>
#include <vector>

#include "platform/cstring.h"
#include "platform/wintypes.h"

struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    CString text;                 // with "&" before the access key
    UINT command = 0;             // commands only
    bool checkable = false;       // a command that can carry a check mark
    std::vector<MenuItem> items;  // popups only

    static MenuItem Command(CString text, UINT command);
    // A command that shows whether it is the one chosen: the tables and the sub-lists.
    static MenuItem CheckableCommand(CString text, UINT command);
    static MenuItem Separator();
    static MenuItem Popup(CString text, std::vector<MenuItem> items = {});
};

class CMenuModel {
public:
    // The bar holds the given popups; no item is checked.
    explicit CMenuModel(std::vector<MenuItem> popups = {});

    const std::vector<MenuItem>& Popups() const { return m_popups; }
    // The popup at this position of the bar (which must exist).
    const MenuItem& BarPopup(int position) const;

    // Items of the bar's popup menuPosition, addressed by position as the window system does.
    int GetMenuItemCount(int menuPosition) const;
    CString GetMenuString(int menuPosition, int itemPosition) const;
    // Inserts the popup at itemPosition; a position at or past the end appends.
    void InsertPopup(int menuPosition, int itemPosition, MenuItem popup);
    void RemoveMenu(int menuPosition, int itemPosition);

    // Check marks belong to commands, wherever in the menus the command stands.
    void CheckMenuItem(UINT command, bool checked);
    bool IsChecked(UINT command) const;

    // Grows with every change of the menus' items (not of check marks), so a view knows
    // when to build its menus anew.
    int Revision() const { return m_revision; }

private:
    std::vector<MenuItem>& Items(int menuPosition);
    const std::vector<MenuItem>& Items(int menuPosition) const;

    std::vector<MenuItem> m_popups;
    std::set<UINT> m_checked;
    int m_revision = 0;
};

// Menu 129 of the main window: "&File", "&Editors" (fourteen items, "&Race" checked) and
// "&Help".
CMenuModel MainMenu();

// The position of the Editors popup on the main menu bar, and the number of its own items.
inline constexpr int kEditorsMenuPosition = 1;
inline constexpr int kEditorsOwnItemCount = 14;
