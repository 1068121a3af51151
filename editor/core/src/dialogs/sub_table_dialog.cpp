// Sub-table handling of the advantage and skill dialogs.
#include "editor/dialogs/sub_table_dialog.h"

#include "kwz_codes.h"
#include "editor/records/stored_text.h"

namespace {

// Asked by ValidateSubTable when a loaded sub-table's list style is given up; a Yes clears the
// name.
const char* const kStyleRemovedQuestion =
    "List Style was removed. This will remove sub-table information. Do you wish to Proceed?";
// Asked by ValidateSubTable when a loaded sub-table's name differs from the loaded one.
const char* const kNameChangedQuestion =
    "The sub-table name was change. This will remove sub-table information. Do you wish to Proceed?";

// Control characters, DEL, square brackets and double quotes are refused; bytes from 0x80 up pass.
bool IsRefusedInName(unsigned char c) { return c < 0x20 || c == 0x7F || c == '[' || c == ']' || c == '"'; }

}  // namespace

CString SubTableNameProblem(const CString& name) {
    // The length is counted in characters first, then each byte is checked. An empty result means
    // the name is fine, and callers pass the name with its prefix.
    if (CharacterCount(name) > kSubTableNameLength)
        return "The Sub-Table Name is too long! With its prefix it may have at most 50 characters.";
    for (char c : name.str())
        if (IsRefusedInName(static_cast<unsigned char>(c)))
            return "A Sub-Table Name may not hold \"[\", \"]\", a double quote or a control character!";
    return CString();
}

// The default type stays unless the request hands over a type of its own.
CSubTableDialog::CSubTableDialog(const DialogTemplate& dialog, IPrompt& prompt,
                                 std::span<const SubTablePrefix> prefixes, CString defaultType)
    : CRecordDialog(dialog, prompt), m_strType(std::move(defaultType)), m_prefixes(prefixes) {}

void CSubTableDialog::HandOver(const RecordDialogRequest& request) {
    CRecordDialog::HandOver(request);
    // An empty type in the request keeps the default.
    if (!request.strType.IsEmpty()) m_strType = request.strType;
    m_strOwnerType = request.strOwnerType;
}

RecordDialogResult CSubTableDialog::Result() const {
    RecordDialogResult result = CRecordDialog::Result();
    result.bSubListsChanged = m_bSubListsChanged;
    return result;
}

void CSubTableDialog::LoadSubTable(const CString& style) {
    // Only the list style has a sub-table. The loaded name is kept so that Prefixed and
    // CreatesSubTable can tell whether it changed.
    if (style != STYLE_LIST) return;
    ShowSubTableField(true);
    m_bHadSubTable = true;
    m_strOldSubTable = m_strSubTable;
}

CString CSubTableDialog::Prefixed(const CString& name) const {
    if (name.IsEmpty()) return name;
    // A name left as it was loaded is the stored table's: the prefix of the popup it was
    // opened through (a table of racial advantages is listed under the advantages too)
    // would name another table.
    if (m_bHadSubTable && name == m_strOldSubTable) return name;
    // The first prefix row whose code matches the dialog's type or its owner's type decides. A
    // name that already holds that prefix anywhere is kept; otherwise the prefix is put in front.
    for (const SubTablePrefix& row : m_prefixes) {
        if (m_strType != *row.code && m_strOwnerType != *row.code) continue;
        return name.Find(row.prefix) >= 0 ? name : row.prefix + name;
    }
    return name;
}

CString CSubTableDialog::ColumnText(int id, const CString& text) const {
    // Only the sub-table field's column text has the prefix, so the width checks in AcceptsTyped
    // and FitTyped count it.
    return id == IDC_SUBTABLE ? Prefixed(text) : text;
}

bool CSubTableDialog::CreatesSubTable(bool listStyle) const {
    if (!listStyle) return false;
    // In list style a new table is needed in Add mode, when none was loaded, or when the prefixed
    // name differs from the loaded one.
    return m_nMode == RecordMode::Add || !m_bHadSubTable || PrefixedSubTable() != m_strOldSubTable;
}

bool CSubTableDialog::ValidateSubTable(bool listStyle, const char* emptyMessage) {
    // The Yes of an earlier, unfinished OK does not count for this one.
    m_bGiveUpAnswered = false;
    CString trimmed = m_strSubTable;
    trimmed.Trim();
    if (listStyle && trimmed.IsEmpty()) {
        MessageBox(emptyMessage);
        SetFocus(IDC_SUBTABLE);
        return false;
    }
    // Name rules are checked only for a table about to be created, so a loaded name is not checked
    // again.
    if (CreatesSubTable(listStyle)) {
        const CString problem = SubTableNameProblem(PrefixedSubTable());
        if (!problem.IsEmpty()) {
            MessageBox(problem);
            SetFocus(IDC_SUBTABLE);
            return false;
        }
    }
    if (m_bHadSubTable && !listStyle) {
        if (MessageBox(kStyleRemovedQuestion, MB_YESNO) != IDYES) return false;
        m_strSubTable.Empty();
        // The cleared name is shown in its field at once.
        UpdateData(false);
        m_bGiveUpAnswered = true;
    } else if (m_bHadSubTable && m_strSubTable != m_strOldSubTable) {
        if (MessageBox(kNameChangedQuestion, MB_YESNO) != IDYES) return false;
        m_bGiveUpAnswered = true;
    }
    return true;
}

// The drop comes before the create, so the old table is given up before the new one is made.
std::vector<SubTableChange> CSubTableDialog::SubTableChanges(bool listStyle) const {
    std::vector<SubTableChange> changes;
    // The loaded sub-table, rows and all, goes only after a Yes to one of the questions.
    const bool giveUpOld = m_nMode == RecordMode::Edit && m_bHadSubTable && m_bGiveUpAnswered &&
                           (!listStyle || PrefixedSubTable() != m_strOldSubTable);
    if (giveUpOld) changes.push_back({SubTableChange::Op::Drop, m_strOldSubTable, IDC_SUBTABLE});
    if (CreatesSubTable(listStyle)) changes.push_back({SubTableChange::Op::Create, PrefixedSubTable(), IDC_SUBTABLE});
    return changes;
}
