// MainWindowLogic's sub-list popups of the Editors menu (main_window_logic.h; its
// commands are in main_window_logic.cpp, its reading side in main_window_display.cpp):
// one per owning kind, listing the sub-tables of the user-defined database, built at the
// start and rebuilt after a dialog created or dropped a sub-table. The chosen and the
// checked entry are kept by value, so a rebuild finds them again under their new command
// numbers.
#include <memory>

#include "database/advantages.h"
#include "database/search_processor.h"
#include "database/search_results.h"
#include "database/skills.h"
#include "editor/tables/editor_codes.h"
#include "editor/main_window/main_window_logic.h"

struct SubListKind {
    const CString* ownerType;
    const char* title;
    const CString* subListCode;
};

namespace {

// Popups are inserted at this position of the Editors menu: the first lands at the end of
// its own fourteen items, every later one in front of those built before it but the first.
constexpr int kSubListPopupPosition = 15;

// The sub-tables of a kind as the search processor lists them; null when the database
// cannot be opened (reported by the search processor).
OwnedObArray SubTablesOf(const CString& ownerType) {
    CSearchProcessor* processor = GetSearchProcessor();
    if (!processor) return nullptr;
    std::unique_ptr<TBL_Base> table;
    if (ownerType == TABLE_SKILL)
        table = std::make_unique<TBL_Skills>();
    else
        table = std::make_unique<TBL_Advantages_Disadvantages>();
    table->SetDatabase(EDITOR_DATABASE);
    table->SetType(ownerType);
    return OwnedObArray(processor->ListSubTables(table.get()));
}

// The five kinds, in the order they are built. A table of racial advantages holds
// "Advantages-" too and is listed under both kinds.
const SubListKind kSubListKinds[] = {
    {&TABLE_AD, "Advantages-Sublists", &TABLE_ADDISAD_SUBLIST},
    {&TABLE_DISAD, "Disadvantages-Sublists", &TABLE_ADDISAD_SUBLIST},
    {&TABLE_RACAD, "Racial Advantages-Sublists", &TABLE_ADDISAD_SUBLIST},
    {&TABLE_RACDISAD, "Racial Disadvantages-Sublists", &TABLE_ADDISAD_SUBLIST},
    {&TABLE_SKILL, "Skills-Sublists", &TABLE_SKILL_SUBLIST},
};

}  // namespace

void MainWindowLogic::BuildSubListMenu(const SubListKind& kind) {
    OwnedObArray names = SubTablesOf(*kind.ownerType);
    if (!names || names->GetSize() == 0) return;
    MenuItem popup = MenuItem::Popup(kind.title);
    for (int i = 0; i < names->GetSize(); ++i) {
        const CString name = static_cast<const ITEM_Table_Name*>(names->GetAt(i))->GetTableName();
        const UINT command = ID_FIRST_SUBLIST + static_cast<UINT>(m_nSubListCount);
        popup.items.push_back(MenuItem::CheckableCommand(name, command));
        m_subListItems.push_back(CSubListMenuItem{command, name, *kind.ownerType, *kind.subListCode});
        ++m_nSubListCount;
        // The check mark stays with its entry across a rebuild.
        if (m_checkedSubList == SubListKey{name, *kind.ownerType, *kind.subListCode}) m_menu.CheckMenuItem(command, true);
    }
    m_menu.InsertPopup(kEditorsMenuPosition, kSubListPopupPosition, std::move(popup));
}

void MainWindowLogic::RemoveSubListMenu(const CString& title) {
    const int count = m_menu.GetMenuItemCount(kEditorsMenuPosition);
    for (int position = kEditorsOwnItemCount; position < count; ++position) {
        if (m_menu.GetMenuString(kEditorsMenuPosition, position) == title) {
            for (const MenuItem& entry : m_menu.BarPopup(kEditorsMenuPosition).items[static_cast<size_t>(position)].items)
                m_menu.CheckMenuItem(entry.command, false);
            m_menu.RemoveMenu(kEditorsMenuPosition, position);
            return;
        }
    }
}

void MainWindowLogic::RebuildSubListMenus() {
    m_nSubListCount = 0;
    m_subListItems.clear();
    for (const SubListKind& kind : kSubListKinds) RemoveSubListMenu(kind.title);
    for (const SubListKind& kind : kSubListKinds) BuildSubListMenu(kind);

    // A sub-list shown whose table is gone gives way to its owner's table.
    if (m_currentSubList && !CurrentSubList() &&
        (m_strTableCode == TABLE_ADDISAD_SUBLIST || m_strTableCode == TABLE_SKILL_SUBLIST)) {
        const CString owner = m_currentSubList->ownerType;
        ShowTable(owner);
    }
    if (!CheckedSubList()) m_checkedSubList.reset();
    if (!CurrentSubList()) m_currentSubList.reset();
}

const CSubListMenuItem* MainWindowLogic::FindSubList(const std::optional<SubListKey>& key) const {
    if (!key) return nullptr;
    for (const CSubListMenuItem& item : m_subListItems)
        if (SubListKey{item.m_strSubTable, item.m_strOwnerType, item.m_strSubListCode} == *key) return &item;
    return nullptr;
}

const CSubListMenuItem* MainWindowLogic::CurrentSubList() const { return FindSubList(m_currentSubList); }

const CSubListMenuItem* MainWindowLogic::CheckedSubList() const { return FindSubList(m_checkedSubList); }
