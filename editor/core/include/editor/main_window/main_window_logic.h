// The main window of the editor without its widgets: the table shown, the record number
// and count, the nineteen label/value rows, the four buttons' states, the menu with its
// check marks and the sub-list popups. A view mirrors Controls() and Menu() after every
// command; message boxes go through the prompt and record dialogs through the runner.
//
// Records of a table are numbered: record n is the row whose [Identifier] is n. The
// identifiers may leave gaps, so the highest can lie beyond the table's record count; a
// row whose [Identifier] is no whole number from 1 to 2147483647 (another program may
// store any value there) is no record the window shows.
// Everything is read from the user-defined database.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "editor/dialogs/dialog_runner.h"
#include "editor/main_window/menu_model.h"
#include "editor/dialogs/prompt.h"
#include "editor/layout/record_layouts.h"
#include "editor/layout/window_templates.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

// What the window's controls show: written only by ShowTableName's caption,
// SetFieldLabels, ShowRecordValues and UpdateNavigationButtons.
struct WindowControls {
    CString tableName;      // control 1000
    CString totalNumber;    // control 1008
    CString currentNumber;  // control 1010
    std::array<CString, kFieldRowCount> labels;
    std::array<CString, kFieldRowCount> values;
    std::array<bool, kFieldRowCount> labelVisible;
    std::array<bool, kFieldRowCount> valueVisible;
    bool coverListVisible = false;
    std::vector<CString> covers;  // the cover list 1056, in its order
    bool previousEnabled = true;
    bool nextEnabled = true;
    bool editEnabled = true;
    bool addEnabled = true;
};

// One entry of a sub-list popup.
struct CSubListMenuItem {
    UINT m_nCommandID;
    CString m_strSubTable;     // the table's name as the database lists it, also the menu text
    CString m_strOwnerType;    // "AD", "DISAD", "RACAD", "RACDISAD" or "SKILL"
    CString m_strSubListCode;  // "AdDisadSublist" or "SkillSublist"
};

// A sub-list entry by value, so it is found again after the popups are rebuilt.
struct SubListKey {
    CString subTable;
    CString ownerType;
    CString subListCode;
    bool operator==(const SubListKey&) const = default;
};

struct SubListKind;       // one of the five owning kinds of sub-lists
struct RecordNeighbours;  // the records about a record number

// Whether DisplayRecord counts the table's records again before it reads the record.
enum class CountRefresh { Keep, Recount };

class MainWindowLogic {
public:
    MainWindowLogic(IPrompt& prompt, IRecordDialogRunner& dialogs);

    // The window's start: the first record of the races, then the sub-list popups.
    void OnInitDialog();

    // A menu command or button of the window: the Editors tables, the sub-list entries
    // and the four buttons. False for any other command (Exit and About are the view's).
    bool OnCommand(UINT command);

    void ChooseTable(const CString& tableCode);
    void ChooseSubList(UINT command);
    void OnPrevious();
    void OnNext();
    void OnAdd();
    void OnEdit();

    // The steps the commands are made of.
    void ShowTableName();
    // Reads record recordNumber of the table into the display state and shows it; with
    // Recount the table's records are counted first. True when the record was found.
    bool DisplayRecord(LONG recordNumber, const CString& tableCode, CountRefresh refresh);
    void SetFieldLabels(const CString& tableCode);
    void ShowRecordValues();
    CString LookupDescription(LONG identifier, const CString& tableCode, const CString& databaseKey);
    void CheckTableMenuItem(const CString& oldCode, const CString& newCode);
    void UpdateNavigationButtons();
    void RebuildSubListMenus();

    const WindowControls& Controls() const { return m_controls; }
    const CMenuModel& Menu() const { return m_menu; }
    const CString& TableCode() const { return m_strTableCode; }
    LONG CurrentRecord() const { return m_lCurrentRecord; }
    LONG TotalRecords() const { return m_lTotalRecords; }
    const CString& Value(int row) const { return m_strValue.at(static_cast<size_t>(row - 1)); }
    const CString& Description() const { return m_strDescription; }
    LONG WeaponKind() const { return m_lWeaponKind; }
    LONG EquipType() const { return m_lEquipType; }
    const std::vector<CSubListMenuItem>& SubListItems() const { return m_subListItems; }
    // The sub-list entry chosen last and the one carrying the check mark, if any.
    const CSubListMenuItem* CurrentSubList() const;
    const CSubListMenuItem* CheckedSubList() const;

private:
    // Runs a command; a database error it raises is reported with the engine's text, as
    // the framework reports a failed command, and the window stays usable.
    template <typename Fn>
    void Guarded(Fn&& command);
    void ShowTable(const CString& tableCode);
    void Step(int direction);
    void RunRecordDialog(RecordMode mode);
    void ShowRecordAgain();
    // Empties the record shown (number, values, description, kinds), as a new table does.
    void ClearRecord();
    RecordDialogRequest MakeRequest(RecordMode mode) const;
    // The table a code reads: the code itself, or the current entry's sub-table.
    std::optional<CString> ReadTableOf(const CString& tableCode) const;
    void FillValues(const TableLayout& layout, const FieldValues& values, LONG identifier, const CString& table);
    // The records about from in the current table that DisplayRecord shows.
    RecordNeighbours Neighbours(LONG from) const;
    // Enables Previous and Next toward the records about the record shown, from the look
    // taken about it or its number before a step; a look that does not tell is taken again.
    void ShowNavigationButtons(const RecordNeighbours& around);
    void BuildSubListMenu(const SubListKind& kind);
    void RemoveSubListMenu(const CString& title);
    const CSubListMenuItem* FindSubList(const std::optional<SubListKey>& key) const;

    IPrompt& m_prompt;
    IRecordDialogRunner& m_dialogs;
    CMenuModel m_menu;
    WindowControls m_controls;

    int m_nSubListCount = 0;
    std::vector<CSubListMenuItem> m_subListItems;
    std::optional<SubListKey> m_currentSubList;
    std::optional<SubListKey> m_checkedSubList;

    LONG m_lTotalRecords = 0;
    LONG m_lCurrentRecord = 0;
    CString m_strTableCode;
    std::array<CString, kFieldRowCount> m_strValue;
    LONG m_lWeaponKind = 4;
    LONG m_lEquipType = 6;
    CString m_strDescription;
    CString m_strBaseBonus;  // an advantage's stored [BaseBonus], for its dialog
};
