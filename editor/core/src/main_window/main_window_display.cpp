// MainWindowLogic's reading side (main_window_logic.h; its commands are in
// main_window_logic.cpp, its sub-list popups in main_window_sublists.cpp): the table
// caption, one record into the nineteen rows, the rows' labels and visibility, the
// controls' texts and the description look-up.
#include <algorithm>

#include "KWZUtilities.h"
#include "database/item_lists.h"
#include "editor/tables/conversion_tables.h"
#include "editor/tables/editor_codes.h"
#include "editor/main_window/main_window_logic.h"
#include "model/code_tables.h"
#include "model/model_database.h"
#include "platform/dao.h"
#include "platform/winapp.h"
#include "records/editor_database.h"
#include "records/record_reader.h"
#include "records/row_order.h"
#include "editor/records/stored_text.h"

namespace {

constexpr int kCoverRow = 4;

}  // namespace

void MainWindowLogic::ShowTableName() {
    m_controls.tableName = GetTableDisplayName(m_strTableCode);
    m_lTotalRecords = 0;
    ClearRecord();
}

void MainWindowLogic::ClearRecord() {
    m_lCurrentRecord = 0;
    for (CString& value : m_strValue) value.Empty();
    m_strDescription.Empty();
    m_strBaseBonus.Empty();
    m_lWeaponKind = 4;
    m_lEquipType = 6;
}

std::optional<CString> MainWindowLogic::ReadTableOf(const CString& tableCode) const {
    if (tableCode != TABLE_ADDISAD_SUBLIST && tableCode != TABLE_SKILL_SUBLIST) return tableCode;
    if (const CSubListMenuItem* current = CurrentSubList()) return current->m_strSubTable;
    return std::nullopt;
}

bool MainWindowLogic::DisplayRecord(LONG recordNumber, const CString& tableCode, CountRefresh refresh) {
    bool found = false;
    const TableLayout* layout = FindTableLayout(tableCode);
    const std::optional<CString> table = ReadTableOf(tableCode);
    if (layout && table) {
        // The count comes first, so a table whose first record is missing still shows how
        // many records there are to step to. A database that cannot be opened is reported
        // once, by the record's reading (the engine's reason and the file's name), and not
        // by the count as well.
        if (refresh == CountRefresh::Recount)
            m_lTotalRecords = EditorDatabaseOpens() ? GetTableRecordCount(*table, EDITOR_DATABASE) : 0;
        RecordRead read;
        if (ReadRecord(layout->kind, *table, recordNumber, read)) {
            found = true;
            m_lCurrentRecord = recordNumber;
            if (layout->kind == RecordKind::Equipment) m_lEquipType = read.equipType;
            if (layout->kind == RecordKind::Weapon) m_lWeaponKind = read.equipType;
            FillValues(*layout, read.values, recordNumber, *table);
            // A weapon's labels follow its kind.
            if (layout->kind == RecordKind::Weapon) SetFieldLabels(TABLE_WEAPONS);
        }
    }
    ShowRecordValues();
    return found;
}

void MainWindowLogic::FillValues(const TableLayout& layout, const FieldValues& values, LONG identifier,
                                 const CString& table) {
    auto fill = [&](std::span<const DisplayRow> rows, int firstRow) {
        for (size_t i = 0; i < rows.size(); ++i) {
            CString& value = m_strValue[static_cast<size_t>(firstRow - 1) + i];
            if (rows[i].field == RecordField::TextDescription) {
                m_strDescription = LookupDescription(identifier, table, EDITOR_DATABASE);
                value = m_strDescription.IsEmpty() ? "None" : "Available";
            } else {
                value = FieldOf(values, rows[i].field);
            }
        }
    };
    fill(layout.rows, 1);
    if (layout.kind == RecordKind::Weapon) fill(WeaponKindRows(m_lWeaponKind), static_cast<int>(layout.rows.size()) + 1);
    if (layout.kind == RecordKind::AdDisad) m_strBaseBonus = FieldOf(values, RecordField::BaseBonus);
}

void MainWindowLogic::SetFieldLabels(const CString& tableCode) {
    const TableLayout* layout = FindTableLayout(tableCode);
    if (!layout) return;
    m_controls.valueVisible[kCoverRow - 1] = true;
    std::span<const DisplayRow> kindRows =
        layout->kind == RecordKind::Weapon ? WeaponKindRows(m_lWeaponKind) : std::span<const DisplayRow>();
    const size_t shown = layout->rows.size() + kindRows.size();
    for (size_t i = 0; i < layout->rows.size(); ++i) m_controls.labels[i] = layout->rows[i].label;
    for (size_t i = 0; i < kindRows.size(); ++i) m_controls.labels[layout->rows.size() + i] = kindRows[i].label;
    for (size_t i = 0; i < static_cast<size_t>(kFieldRowCount); ++i) {
        m_controls.labelVisible[i] = i < shown;
        m_controls.valueVisible[i] = i < shown;
    }
    m_controls.coverListVisible = layout->coverList;
    if (layout->coverList) m_controls.valueVisible[kCoverRow - 1] = false;
}

void MainWindowLogic::ShowRecordValues() {
    m_controls.currentNumber = LongtoString(m_lCurrentRecord, 0);
    m_controls.totalNumber = LongtoString(m_lTotalRecords, 0);
    m_controls.values = m_strValue;
    if (m_strTableCode != TABLE_ARMOR) return;
    // The covers' hit locations become cover names, each listed once, in the order of
    // their first location; a location no cover protects adds nothing.
    m_controls.covers.clear();
    for (const CString& location : SplitStoredList(m_strValue[kCoverRow - 1])) {
        CString name = GetCoverName(location);
        if (!name.IsEmpty() && std::find(m_controls.covers.begin(), m_controls.covers.end(), name) == m_controls.covers.end())
            m_controls.covers.push_back(name);
    }
}

CString MainWindowLogic::LookupDescription(LONG identifier, const CString& tableCode, const CString& databaseKey) {
    const CString file = AfxGetApp()->GetProfileString(PROFILE_DATABASE, databaseKey, "");
    CDaoDatabase database;
    if (!OpenDatabase(&database, GetDatabaseDir(file))) {
        m_prompt.MessageBox(MSG_NO_FURTHER_INFORMATION, MB_ICONSTOP);
        return CString();
    }
    const CString table = GetTableNameForType(tableCode);
    RS_Item_Descriptions descriptions(&database);
    // The record's own row: the first under its number, as its look-up reads it.
    if (table.IsEmpty() ||
        !OpenRecordSet(&descriptions,
                       FirstRowOnly("SELECT [Description] FROM " + table + " WHERE [Identifier] = " +
                                        LongtoString(identifier, 0),
                                    RowOrderOf(database, tableCode)))) {
        m_prompt.MessageBox(MSG_NO_FURTHER_INFORMATION, MB_ICONSTOP);
        database.Close();
        return CString();
    }
    CString text = descriptions.IsEOF() ? CString() : descriptions.m_Description;
    descriptions.Close();
    database.Close();
    return text;
}
