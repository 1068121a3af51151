// The menu model and menu 129.
#include "editor/main_window/menu_model.h"

#include <algorithm>

#include "editor/tables/editor_codes.h"

MenuItem MenuItem::Command(CString text, UINT command) {
    MenuItem item;
    item.kind = Kind::Command;
    item.text = text;
    item.command = command;
    return item;
}

// Only the checkable flag is added to a plain command; whether it is checked is held by
// CMenuModel's CheckMenuItem, not by the item.
MenuItem MenuItem::CheckableCommand(CString text, UINT command) {
    MenuItem item = Command(std::move(text), command);
    item.checkable = true;
    return item;
}

MenuItem MenuItem::Separator() {
    MenuItem item;
    item.kind = Kind::Separator;
    return item;
}

MenuItem MenuItem::Popup(CString text, std::vector<MenuItem> items) {
    MenuItem item;
    item.kind = Kind::Popup;
    item.text = text;
    item.items = std::move(items);
    return item;
}

CMenuModel::CMenuModel(std::vector<MenuItem> popups) : m_popups(std::move(popups)) {}

// at() makes a bar position outside the popups throw std::out_of_range instead of reading past the
// vector.
const MenuItem& CMenuModel::BarPopup(int position) const { return m_popups.at(static_cast<size_t>(position)); }

std::vector<MenuItem>& CMenuModel::Items(int menuPosition) { return m_popups.at(static_cast<size_t>(menuPosition)).items; }

const std::vector<MenuItem>& CMenuModel::Items(int menuPosition) const {
    return m_popups.at(static_cast<size_t>(menuPosition)).items;
}

int CMenuModel::GetMenuItemCount(int menuPosition) const { return static_cast<int>(Items(menuPosition).size()); }

// A position outside the popup's items yields an empty string, so a scan up to GetMenuItemCount
// never fails.
CString CMenuModel::GetMenuString(int menuPosition, int itemPosition) const {
    const std::vector<MenuItem>& items = Items(menuPosition);
    if (itemPosition < 0 || itemPosition >= static_cast<int>(items.size())) return CString();
    return items[static_cast<size_t>(itemPosition)].text;
}

// Out-of-range positions are clamped rather than rejected: a negative one inserts at the front,
// and one past the end appends. For example, 15 into the Editors popup's fourteen items lands at
// 14, the end.
void CMenuModel::InsertPopup(int menuPosition, int itemPosition, MenuItem popup) {
    std::vector<MenuItem>& items = Items(menuPosition);
    const size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(itemPosition, 0)), 0, items.size());
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), std::move(popup));
    // The revision counts structural changes only; CheckMenuItem leaves it unchanged.
    ++m_revision;
}

void CMenuModel::RemoveMenu(int menuPosition, int itemPosition) {
    std::vector<MenuItem>& items = Items(menuPosition);
    // An item position outside the popup is ignored, leaving the items and the revision as they
    // were.
    if (itemPosition < 0 || itemPosition >= static_cast<int>(items.size())) return;
    items.erase(items.begin() + itemPosition);
    ++m_revision;
}

// Check marks live in a set keyed by command number, not in the items. A mark therefore survives
// inserting or removing popups, checking twice keeps one entry, and a number with no item can
// still be marked.
void CMenuModel::CheckMenuItem(UINT command, bool checked) {
    if (checked)
        m_checked.insert(command);
    else
        m_checked.erase(command);
}

bool CMenuModel::IsChecked(UINT command) const { return m_checked.count(command) != 0; }

// The Editors popup is bar position 1 and holds fourteen items, its trailing separator included;
// sub-list popups are inserted after these.
CMenuModel MainMenu() {
    using Item = MenuItem;
    CMenuModel menu({
        Item::Popup("&File", {Item::Command("E&xit", ID_FILE_EXIT)}),
        Item::Popup("&Editors",
                    {
                        Item::CheckableCommand("&Race", ID_EDITORS_RACE),
                        Item::Separator(),
                        Item::CheckableCommand("&Advantages", ID_EDITORS_ADVANTAGES),
                        Item::CheckableCommand("&Disadvantages", ID_EDITORS_DISADVANTAGES),
                        Item::CheckableCommand("&Racial Advantages", ID_EDITORS_RACIAL_ADVANTAGES),
                        Item::CheckableCommand("Ra&cial Disadvantages", ID_EDITORS_RACIAL_DISADVANTAGES),
                        Item::Separator(),
                        Item::CheckableCommand("&Skills", ID_EDITORS_SKILLS),
                        Item::CheckableCommand("S&pells", ID_EDITORS_SPELLS),
                        Item::Separator(),
                        Item::CheckableCommand("&Armor", ID_EDITORS_ARMOR),
                        Item::CheckableCommand("&Equipment", ID_EDITORS_EQUIPMENT),
                        Item::CheckableCommand("&Weapons", ID_EDITORS_WEAPONS),
                        Item::Separator(),
                    }),
        Item::Popup("&Help", {Item::Command("&About KWZDrask Editor...", ID_HELP_ABOUT)}),
    });
    // The resource carries the Race entry's check mark.
    menu.CheckMenuItem(ID_EDITORS_RACE, true);
    return menu;
}
