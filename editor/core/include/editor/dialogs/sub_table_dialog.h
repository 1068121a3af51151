// The record dialogs whose records can own a sub-list kept in a sub-table of its own
// (advantages and disadvantages, skills): the type of the table written, the owner of a
// sub-list entry, the sub-table field shown for the style "List", its checks and the two
// questions before a sub-table is given up, the prefix of its name, and the sub-tables
// created and dropped after the record is written.
#pragma once
#include <span>
#include <vector>

#include "editor/dialogs/record_dialog.h"

// The sub-table field and its label.
inline constexpr int IDC_SUBTABLE = 1015;
inline constexpr int IDC_SUBTABLE_LABEL = 1017;

// The longest sub-table name, prefix included (the width of the [Sub-Table] column).
inline constexpr int kSubTableNameLength = 50;

// Why a sub-table cannot be given this (prefixed) name: too long, or holding "[", "]", a
// double quote or a control character; the empty text when it can.
CString SubTableNameProblem(const CString& name);

// A prefix of sub-table names, applied when the dialog's type or owner is the code.
struct SubTablePrefix {
    const CString* code;
    const char* prefix;
};

class CSubTableDialog : public CRecordDialog {
public:
    CString m_strType;       // the table code written, or a sub-list entry's sub-table name
    CString m_strOwnerType;  // a sub-list entry's owning table code; empty otherwise
    bool m_bHadSubTable = false;  // the record loaded in edit mode has the style "List"
    CString m_strOldSubTable;     // its sub-table name then
    bool m_bSubListsChanged = false;  // OK created or dropped a sub-table
    CString m_strSubTable;            // text of the sub-table field

    // The type and owner of a sub-list entry, or the table code; without one the dialog
    // keeps its default type.
    void HandOver(const RecordDialogRequest& request) override;
    RecordDialogResult Result() const override;

protected:
    // prefixes are tested in order; the first whose code is the type or owner applies.
    CSubTableDialog(const DialogTemplate& dialog, IPrompt& prompt, std::span<const SubTablePrefix> prefixes,
                    CString defaultType);

    void ShowSubTableField(bool show) { ShowControls({IDC_SUBTABLE_LABEL, IDC_SUBTABLE}, show); }
    // Edit mode: a record of the style "List" shows its sub-table and is known to have one.
    void LoadSubTable(const CString& style);
    // After the dialog's own checks: a name for the style "List" (emptyMessage), a name
    // that can be made, then the questions when a loaded sub-table would be given up.
    // Only a Yes to one of them lets OK drop the loaded sub-table.
    bool ValidateSubTable(bool listStyle, const char* emptyMessage);
    // The field's name with its prefix in front, unless it holds the prefix already or
    // is the loaded name unchanged (kept as stored); empty stays empty.
    CString PrefixedSubTable() const { return Prefixed(m_strSubTable); }
    // The sub-table field's text as [Sub-Table] receives it: with its prefix, or as
    // stored when it is the loaded name unchanged.
    CString ColumnText(int id, const CString& text) const override;
    // The sub-tables OK creates and drops after writing the record.
    std::vector<SubTableChange> SubTableChanges(bool listStyle) const;
    void OnWritten(const WriteOutcome& outcome) override { m_bSubListsChanged = outcome.subTablesChanged; }

private:
    CString Prefixed(const CString& name) const;
    bool CreatesSubTable(bool listStyle) const;

    std::span<const SubTablePrefix> m_prefixes;
    bool m_bGiveUpAnswered = false;  // this OK's question (b) or (c) was answered Yes
};
