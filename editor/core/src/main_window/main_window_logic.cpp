// The main window's start, its commands, table choice, navigation, the buttons' states
// and the hand-over to the record dialogs.
#include "editor/main_window/main_window_logic.h"

#include <limits>

#include "editor/tables/editor_codes.h"
#include "main_window/record_neighbours.h"
#include "platform/dao.h"
#include "records/editor_database.h"

MainWindowLogic::MainWindowLogic(IPrompt& prompt, IRecordDialogRunner& dialogs)
    : m_prompt(prompt), m_dialogs(dialogs), m_menu(MainMenu()), m_strTableCode(TABLE_RACE) {
    // The controls start with the template's texts, all rows shown.
    const DialogTemplate& dialog = MainWindowTemplate();
    auto textOf = [&](int id) { return FindControl(dialog, id)->text; };
    m_controls.tableName = textOf(IDC_TABLE_NAME);
    m_controls.totalNumber = textOf(IDC_TOTAL_NUMBER);
    m_controls.currentNumber = textOf(IDC_CURRENT_NUMBER);
    for (int row = 1; row <= kFieldRowCount; ++row) {
        const FieldRowIds ids = FieldRowControls(row);
        m_controls.labels[row - 1] = textOf(ids.labelId);
        m_controls.values[row - 1] = textOf(ids.valueId);
        m_controls.labelVisible[row - 1] = true;
        m_controls.valueVisible[row - 1] = true;
    }
}

template <typename Fn>
void MainWindowLogic::Guarded(Fn&& command) {
    try {
        command();
    } catch (CDaoException& e) {
        m_prompt.MessageBox(e.GetErrorMessage(), MB_ICONEXCLAMATION);
    }
}

void MainWindowLogic::OnInitDialog() {
    Guarded([&] {
        ShowTableName();
        DisplayRecord(1, m_strTableCode, CountRefresh::Recount);
        SetFieldLabels(TABLE_RACE);
        ShowRecordValues();
        UpdateNavigationButtons();
    });
    // A user-defined database that cannot be opened has just been reported by the first
    // record's display; the sub-list popups, which would report it again for every kind,
    // are left out, and the window opens without them.
    if (EditorDatabaseOpens()) Guarded([&] { RebuildSubListMenus(); });
}

bool MainWindowLogic::OnCommand(UINT command) {
    if (const CString* tableCode = TableCodeOf(command)) {
        ChooseTable(*tableCode);
        return true;
    }
    switch (command) {
        case IDC_PREVIOUS_BTN: OnPrevious(); return true;
        case IDC_NEXT_BTN: OnNext(); return true;
        case IDC_EDIT_BTN: OnEdit(); return true;
        case IDC_ADD_BTN: OnAdd(); return true;
        default: break;
    }
    // Only the entries made since the last rebuild carry commands.
    for (int i = 0; i < m_nSubListCount && i < static_cast<int>(m_subListItems.size()); ++i) {
        if (m_subListItems[static_cast<size_t>(i)].m_nCommandID == command) {
            ChooseSubList(command);
            return true;
        }
    }
    return false;
}

void MainWindowLogic::ChooseTable(const CString& tableCode) {
    Guarded([&] { ShowTable(tableCode); });
}

void MainWindowLogic::ChooseSubList(UINT command) {
    for (const CSubListMenuItem& item : m_subListItems) {
        if (item.m_nCommandID != command) continue;
        m_currentSubList = SubListKey{item.m_strSubTable, item.m_strOwnerType, item.m_strSubListCode};
        const CString code = item.m_strSubListCode;
        Guarded([&] { ShowTable(code); });
        return;
    }
}

// Shows record 1 of a table just chosen (from the Editors menu or a sub-list popup).
void MainWindowLogic::ShowTable(const CString& tableCode) {
    CheckTableMenuItem(m_strTableCode, tableCode);
    m_strTableCode = tableCode;
    ShowTableName();
    DisplayRecord(1, m_strTableCode, CountRefresh::Recount);
    SetFieldLabels(m_strTableCode);
    ShowRecordValues();
    UpdateNavigationButtons();
}

void MainWindowLogic::CheckTableMenuItem(const CString& oldCode, const CString& newCode) {
    if (UINT command = TableCommandOf(oldCode)) {
        m_menu.CheckMenuItem(command, false);
    } else if (oldCode == TABLE_ADDISAD_SUBLIST || oldCode == TABLE_SKILL_SUBLIST) {
        if (const CSubListMenuItem* checked = CheckedSubList()) m_menu.CheckMenuItem(checked->m_nCommandID, false);
        m_checkedSubList.reset();
    }
    if (UINT command = TableCommandOf(newCode)) {
        m_menu.CheckMenuItem(command, true);
    } else if (newCode == TABLE_ADDISAD_SUBLIST || newCode == TABLE_SKILL_SUBLIST) {
        if (const CSubListMenuItem* current = CurrentSubList()) m_menu.CheckMenuItem(current->m_nCommandID, true);
        m_checkedSubList = m_currentSubList;
    }
}

void MainWindowLogic::UpdateNavigationButtons() { ShowNavigationButtons(Neighbours(m_lCurrentRecord)); }

// Identifiers may have gaps, and other programs may store numbers that name no record,
// so neither the record count nor the number shown says what lies either way: Previous
// and Next are enabled only toward a record they would show.
void MainWindowLogic::ShowNavigationButtons(const RecordNeighbours& around) {
    const NavigationStates states =
        around.Covers(m_lCurrentRecord) ? around.StatesAt(m_lCurrentRecord)
                                        : Neighbours(m_lCurrentRecord).StatesAt(m_lCurrentRecord);
    m_controls.previousEnabled = states.previous;
    m_controls.editEnabled = m_lCurrentRecord != 0;
    m_controls.nextEnabled = states.next;
    m_controls.addEnabled = true;
}

RecordNeighbours MainWindowLogic::Neighbours(LONG from) const {
    const std::optional<CString> table = ReadTableOf(m_strTableCode);
    if (!FindTableLayout(m_strTableCode) || !table) return RecordNeighbours{from};
    return FindRecordNeighbours(*table, from);
}

void MainWindowLogic::OnPrevious() {
    Guarded([&] { Step(-1); });
}

void MainWindowLogic::OnNext() {
    Guarded([&] { Step(+1); });
}

// Shows the nearest record in that direction that can be shown, stepping over missing
// and nameless ones, so no record lies beyond a gap out of reach. One look at the table
// finds it and the buttons' states after the step.
void MainWindowLogic::Step(int direction) {
    const RecordNeighbours around = Neighbours(m_lCurrentRecord);
    if (const LONG next = direction > 0 ? around.after : around.before)
        DisplayRecord(next, m_strTableCode, CountRefresh::Keep);
    ShowRecordValues();
    ShowNavigationButtons(around);
}

void MainWindowLogic::OnAdd() {
    Guarded([&] { RunRecordDialog(RecordMode::Add); });
}

void MainWindowLogic::OnEdit() {
    Guarded([&] { RunRecordDialog(RecordMode::Edit); });
}

RecordDialogRequest MainWindowLogic::MakeRequest(RecordMode mode) const {
    RecordDialogRequest request;
    request.kind = RecordDialogForTable(m_strTableCode);
    request.nMode = mode;
    request.lRecordCount = m_lTotalRecords;
    if (mode == RecordMode::Edit) request.lCurrentNumber = m_lCurrentRecord;
    if (m_strTableCode == TABLE_AD || m_strTableCode == TABLE_DISAD || m_strTableCode == TABLE_RACAD ||
        m_strTableCode == TABLE_RACDISAD) {
        request.strType = m_strTableCode;
    } else if (const CSubListMenuItem* current = CurrentSubList();
               current && (m_strTableCode == TABLE_ADDISAD_SUBLIST || m_strTableCode == TABLE_SKILL_SUBLIST)) {
        request.strType = current->m_strSubTable;
        request.strOwnerType = current->m_strOwnerType;
    }
    if (mode != RecordMode::Edit) return request;

    // The record shown goes over as the window shows it, but for its "None"/"Available" row.
    const TableLayout* layout = FindTableLayout(m_strTableCode);
    auto handOver = [&](std::span<const DisplayRow> rows, int firstRow) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].field != RecordField::TextDescription)
                request.values.push_back({rows[i].field, m_strValue[static_cast<size_t>(firstRow - 1) + i]});
    };
    handOver(layout->rows, 1);
    if (layout->kind == RecordKind::Weapon) handOver(WeaponKindRows(m_lWeaponKind), 9);
    if (layout->kind == RecordKind::AdDisad) request.values.push_back({RecordField::BaseBonus, m_strBaseBonus});
    request.strDescription = m_strDescription;
    request.lEquipType = m_lEquipType;
    request.lWeaponKind = m_lWeaponKind;
    return request;
}

void MainWindowLogic::RunRecordDialog(RecordMode mode) {
    RecordDialogRequest request = MakeRequest(mode);
    if (!request.kind) return;
    const RecordDialogResult result = m_dialogs.RunRecordDialog(request);
    if (result.nResult != IDOK) {
        if (result.bRecordGone) ShowRecordAgain();
        return;
    }
    // A new record takes the identifier after the table's highest, which is the count + 1
    // only in a table without gaps; a dialog that does not say it leaves the count + 1,
    // held to the largest number a record has.
    if (mode == RecordMode::Add) {
        const LONG afterCount = m_lTotalRecords < std::numeric_limits<LONG>::max() ? m_lTotalRecords + 1 : m_lTotalRecords;
        m_lCurrentRecord = result.lIdentifier > 0 ? result.lIdentifier : afterCount;
    }
    // A dialog that created or dropped a sub-table, on adding or editing alike, changes
    // the sub-list popups; a sub-list whose table went gives way to its owner's table.
    const CString tableCode = m_strTableCode;
    if (result.bSubListsChanged) RebuildSubListMenus();
    if (m_strTableCode != tableCode) return;
    // Another program (a second copy of the editor) may have written the table too: its
    // records are counted again after every write.
    DisplayRecord(m_lCurrentRecord, m_strTableCode, CountRefresh::Recount);
    ShowRecordValues();
    UpdateNavigationButtons();
}

// The record shown was removed or renumbered by another program: the records are counted
// again and the record now under its number is shown, or else the nearest after it, or
// before it; none in an empty table.
void MainWindowLogic::ShowRecordAgain() {
    const LONG shown = m_lCurrentRecord;
    ClearRecord();
    const RecordNeighbours around = Neighbours(shown);
    if (!DisplayRecord(shown, m_strTableCode, CountRefresh::Recount)) {
        if (const LONG nearest = around.after ? around.after : around.before)
            DisplayRecord(nearest, m_strTableCode, CountRefresh::Keep);
    }
    SetFieldLabels(m_strTableCode);
    ShowRecordValues();
    ShowNavigationButtons(around);
}
