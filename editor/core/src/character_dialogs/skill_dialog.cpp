// The skill dialog: captions by type, groups by name and code, the sub-table field, the
// checks and the record.
#include "editor/character_dialogs/skill_dialog.h"

#include <algorithm>

#include "database/skills.h"
#include "editor/tables/conversion_tables.h"
#include "editor/tables/editor_codes.h"
#include "kwz_codes.h"
#include "editor/records/stored_text.h"

namespace {

using D = CAddSkillDlg;

// Edit controls whose texts DoDataExchange moves to and from these members; groups, category,
// style and skill type come from their lists and combos instead.
constexpr TextField<D> kTexts[] = {
    {IDC_SKILL_DEFAULTS, &D::m_strDefaults},
    {IDC_SUBTABLE, &D::m_strSubTable},
    {IDC_PAGE, &D::m_strPage},
    {IDC_DESCRIPTION, &D::m_strDescription},
    {IDC_TEXT_DESCRIPTION, &D::m_strTextDescription},
};

// Group arrives as the stored list of group codes, which InitDialog turns into names through
// LoadGroups.
constexpr HandedField<D> kHanded[] = {
    {RecordField::ID, &D::m_strDescription},     {RecordField::SkillType, &D::m_strSkillType},
    {RecordField::Category, &D::m_strCategory},  {RecordField::Group, &D::m_strGroups},
    {RecordField::Style, &D::m_strStyle},        {RecordField::Defaults, &D::m_strDefaults},
    {RecordField::Page, &D::m_strPage},          {RecordField::SubTable, &D::m_strSubTable},
};

// The group requirement asks for entries in the chosen-groups list, not for a selection in the
// group combo.
constexpr RequiredField kRequired[] = {
    {IDC_DESCRIPTION, Requirement::Text, "Please enter Skill Description!", IDC_DESCRIPTION},
    {IDC_SKILL_GROUPS, Requirement::Entries, "Please enter Skill Group!", IDC_SKILL_GROUP},
    {IDC_CATEGORY, Requirement::Selection, "Please enter Skill Category!", IDC_CATEGORY},
    {IDC_STYLE, Requirement::Selection, "Please enter Skill Style!", IDC_STYLE},
    {IDC_SKILL_TYPE, Requirement::Selection, "Please enter Skill Type!", IDC_SKILL_TYPE},
};

// Passed with the dialog's type by FieldColumns and with the record by PrepareWrite, pairing each
// column name with a control and a label.
constexpr ColumnField kColumns[] = {
    {"ID", IDC_DESCRIPTION, "Description"},  {"Skill Group", IDC_SKILL_GROUP, "Group"},
    {"Defaults", IDC_SKILL_DEFAULTS, "Defaults"}, {"Page", IDC_PAGE, "Page"},
    {"Sub-Table", IDC_SUBTABLE, "Sub-Table"}, {"Description", IDC_TEXT_DESCRIPTION, "Text Description"},
};

// Only the skills table has a sub-table prefix.
const SubTablePrefix kPrefixes[] = {{&TABLE_SKILL, "Skills-"}};

}  // namespace

CAddSkillDlg::CAddSkillDlg(IPrompt& prompt) : CSubTableDialog(SkillDialogTemplate(), prompt, kPrefixes, TABLE_SKILL) {}

// The base takes its part of the request first; then the listed fields are copied, and the free
// text description is copied last.
void CAddSkillDlg::HandOver(const RecordDialogRequest& request) {
    CSubTableDialog::HandOver(request);
    HandOverTexts<D>(*this, kHanded, request);
    m_strTextDescription = request.strDescription;
}

void CAddSkillDlg::DoDataExchange(bool saveAndValidate) { ExchangeTexts<D>(*this, kTexts, saveAndValidate); }

// Any type other than the skills table gets the sub-list captions. In edit mode the style is
// selected before LoadSubTable, and the groups are filled last.
void CAddSkillDlg::InitDialog() {
    ShowSubTableField(false);
    const bool skillsTable = m_strType == TABLE_SKILL;
    if (!skillsTable) SetWindowText("Add Skill SubList");
    if (m_nMode != RecordMode::Edit) return;
    SetWindowText(skillsTable ? "Edit Skill" : "Edit Skill SubList");
    m_cbStyle.SelectByPrefix(m_strStyle);
    LoadSubTable(m_strStyle);
    m_cbCategory.SelectByPrefix(m_strCategory);
    m_cbSkillType.SelectByPrefix(m_strSkillType);
    LoadGroups();
}

// The stored codes by name; a code without a name is listed as it is stored.
void CAddSkillDlg::LoadGroups() {
    // A lookup that yields kBadEntry marks an unknown code. It is listed as the code itself and
    // remembered so StoreGroups can write it back unchanged.
    for (const CString& code : SplitStoredList(m_strGroups)) {
        CString name = GetSkillGroupName(code);
        if (name == kBadEntry) {
            name = code;
            m_unknownGroupCodes.push_back(code);
        }
        m_lstGroups.AddString(name);
    }
}

// The listed groups as codes, in the list's order; an unknown code goes back unchanged.
CString CAddSkillDlg::StoreGroups() const {
    std::vector<CString> codes;
    for (const CString& entry : m_lstGroups.Entries()) {
        // An entry matching a remembered unknown code skips the name lookup.
        const bool unknown =
            std::find(m_unknownGroupCodes.begin(), m_unknownGroupCodes.end(), entry) != m_unknownGroupCodes.end();
        const CString code = unknown ? entry : GetSkillGroupCode(entry);
        // A name that maps to no code is stored as its own text.
        codes.push_back(code == kBadEntry ? entry : code);
    }
    return JoinStoredList(m_strGroups, codes);
}

void CAddSkillDlg::OnSelChange(int id) {
    // The sub-table field is shown only while the List style is chosen.
    if (id == IDC_STYLE) ShowSubTableField(m_cbStyle.GetSelectedText() == STYLE_LIST);
}

void CAddSkillDlg::OnCommand(int id) {
    // Nothing is added when no group is selected in the combo; a duplicate is refused with a
    // message.
    if (id == IDC_ADD_GROUP && m_cbGroup.GetCurSel() >= 0)
        AddListEntry(m_lstGroups, m_cbGroup.GetSelectedText(), "Duplicate Group chosen!");
    if (id == IDC_REMOVE_GROUP) RemoveListEntry(m_lstGroups);
}

bool CAddSkillDlg::ValidateEntries() {
    UpdateData(true);
    // The sub-table is checked only after every required field passes.
    return CheckRequired(kRequired) &&
           ValidateSubTable(m_cbStyle.GetSelectedText() == STYLE_LIST, "Please enter Skill Sub-Table Name!");
}

// Uses the dialog's type as the table, so the skills table and its sub-lists share one dialog.
CRecordDialog::WrittenFields CAddSkillDlg::FieldColumns() const { return {m_strType, kColumns}; }

// The combos are read, and the group names are turned back into codes before the record is filled;
// m_strGroups then holds codes again.
RecordWrite CAddSkillDlg::PrepareWrite() {
    m_strCategory = m_cbCategory.GetSelectedText();
    m_strStyle = m_cbStyle.GetSelectedText();
    m_strSkillType = m_cbSkillType.GetSelectedText();
    m_strGroups = StoreGroups();
    auto table = std::make_unique<TBL_Skills>();
    table->SetDatabase(EDITOR_DATABASE);
    table->SetID(m_strDescription);
    table->SetType(m_strType);
    table->SetSkillGroup(m_strGroups);
    table->m_lCategoryIdentifier = GetCategoryIdentifier(m_strCategory);
    table->m_lSkillTypeIdentifier = GetSkillTypeIdentifier(m_strSkillType);
    table->SetDefaults(m_strDefaults);
    table->SetPage(m_strPage);
    table->m_lStyleIdentifier = GetStyleIdentifier(m_strStyle);
    table->SetSubTable(PrefixedSubTable());
    table->SetDescription(m_strTextDescription);
    return RecordWrite{std::move(table), m_strType, kColumns, SubTableChanges(m_strStyle == STYLE_LIST)};
}
