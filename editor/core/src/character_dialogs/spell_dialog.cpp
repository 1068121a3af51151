// The spell dialog: its fields, colleges, checks and record.
#include "editor/character_dialogs/spell_dialog.h"

#include "database/spells.h"
#include "editor/tables/conversion_tables.h"
#include "editor/tables/editor_codes.h"

namespace {

using D = CAddSpellDlg;

// The text fields that DoDataExchange moves between each control and its member. The colleges list
// and the three combo boxes are not listed here, so InitDialog and PrepareWrite handle them.
constexpr TextField<D> kTexts[] = {
    {IDC_SPELL_CASTING_COST, &D::m_strCastingCost},
    {IDC_SPELL_CASTING_TIME, &D::m_strCastingTime},
    {IDC_DESCRIPTION, &D::m_strDescription},
    {IDC_SPELL_MAINTENANCE_COST, &D::m_strMaintenanceCost},
    {IDC_SPELL_NOTES, &D::m_strNotes},
    {IDC_PAGE, &D::m_strPage},
    {IDC_SPELL_PREREQUISITE, &D::m_strPrerequisite},
    {IDC_SPELL_CLASS, &D::m_strSpellClass},
    {IDC_TEXT_DESCRIPTION, &D::m_strTextDescription},
};

// The request's values that HandOver copies into members. The spell's ID goes into
// m_strDescription. The text description is set apart from this table, from
// request.strDescription.
constexpr HandedField<D> kHanded[] = {
    {RecordField::ID, &D::m_strDescription},
    {RecordField::College, &D::m_strColleges},
    {RecordField::Category, &D::m_strCategory},
    {RecordField::SkillType, &D::m_strSkillType},
    {RecordField::Style, &D::m_strStyle},
    {RecordField::Notes, &D::m_strNotes},
    {RecordField::Page, &D::m_strPage},
    {RecordField::Prerequisites, &D::m_strPrerequisite},
    {RecordField::SpellClass, &D::m_strSpellClass},
    {RecordField::CastingTime, &D::m_strCastingTime},
    {RecordField::CastingCost, &D::m_strCastingCost},
    {RecordField::MaintenanceCost, &D::m_strMaintenanceCost},
};

// CheckRequired goes through these in order and stops at the first one missing. The college rule
// checks the entries of the IDC_SPELL_COLLEGES list, but it puts the focus on the
// IDC_SPELL_COLLEGE combo box, where a college is picked.
constexpr RequiredField kRequired[] = {
    {IDC_DESCRIPTION, Requirement::Text, "Please enter Spell Description!", IDC_DESCRIPTION},
    {IDC_SPELL_COLLEGES, Requirement::Entries, "Please enter a Spell College!", IDC_SPELL_COLLEGE},
    {IDC_CATEGORY, Requirement::Selection, "Please enter Spell Category!", IDC_CATEGORY},
    {IDC_SKILL_TYPE, Requirement::Selection, "Please enter Spell Type!", IDC_SKILL_TYPE},
    {IDC_STYLE, Requirement::Selection, "Please enter Spell Style!", IDC_STYLE},
};

// LoadFieldWidths matches each first entry, without regard to case, against the names of the
// table's text columns to find the width of its control. So these names must match the stored
// column names exactly as they are spelled.
constexpr ColumnField kColumns[] = {
    {"ID", IDC_DESCRIPTION, "Description"},
    {"College", IDC_SPELL_COLLEGE, "College"},
    {"Spell Class", IDC_SPELL_CLASS, "Spell-Class"},
    {"Casting Time", IDC_SPELL_CASTING_TIME, "Casting-Time"},
    {"Casting Cost", IDC_SPELL_CASTING_COST, "Casting-Cost"},
    {"Maintanence Cost", IDC_SPELL_MAINTENANCE_COST, "Maintenance-Cost"},
    {"Notes", IDC_SPELL_NOTES, "Notes"},
    {"Prerequisite", IDC_SPELL_PREREQUISITE, "Prerequisites"},
    {"Page", IDC_PAGE, "Page"},
    {"Description", IDC_TEXT_DESCRIPTION, "Text Description"},
};

}  // namespace

// Every spell dialog is built from the one template that SpellDialogTemplate keeps.
CAddSpellDlg::CAddSpellDlg(IPrompt& prompt) : CRecordDialog(SpellDialogTemplate(), prompt) {}

void CAddSpellDlg::HandOver(const RecordDialogRequest& request) {
    // The base sets the mode, current number and record count before the texts are copied.
    CRecordDialog::HandOver(request);
    HandOverTexts<D>(*this, kHanded, request);
    m_strTextDescription = request.strDescription;
}

// With saveAndValidate the controls' texts go into the members; without it the members go into the
// controls.
void CAddSpellDlg::DoDataExchange(bool saveAndValidate) { ExchangeTexts<D>(*this, kTexts, saveAndValidate); }

void CAddSpellDlg::InitDialog() {
    // OnInitDialog has already shown the handed-over texts. Only Edit mode retitles the dialog and
    // restores the selections and the colleges list; in Add mode they start empty.
    if (m_nMode != RecordMode::Edit) return;
    SetWindowText("Edit Spell");
    // Each combo box is set from the stored text through SelectByPrefix.
    m_cbStyle.SelectByPrefix(m_strStyle);
    m_cbCategory.SelectByPrefix(m_strCategory);
    m_cbSkillType.SelectByPrefix(m_strSkillType);
    // The stored college text is split into list entries, one list line each.
    LoadList(m_lstColleges, m_strColleges);
}

void CAddSpellDlg::OnCommand(int id) {
    // Adding needs a current selection in the combo box. A college already in the list is refused
    // with a message and not added twice.
    if (id == IDC_ADD_COLLEGE && m_cbCollege.GetCurSel() >= 0)
        AddListEntry(m_lstColleges, m_cbCollege.GetSelectedText(), "Duplicate College chosen!");
    // RemoveListEntry does nothing when no list line is selected.
    if (id == IDC_REMOVE_COLLEGE) RemoveListEntry(m_lstColleges);
}

bool CAddSpellDlg::ValidateEntries() {
    // The typed texts go into their members first, so the later write sees the values that were
    // checked.
    UpdateData(true);
    return CheckRequired(kRequired);
}

// The spell table and its column map, which LoadFieldWidths uses to limit each edit field's
// length.
CRecordDialog::WrittenFields CAddSpellDlg::FieldColumns() const { return {TABLE_SPELLS, kColumns}; }

RecordWrite CAddSpellDlg::PrepareWrite() {
    // The combo boxes are not in kTexts, so their selected texts are read into the members only
    // here, just before the write.
    m_strCategory = m_cbCategory.GetSelectedText();
    m_strStyle = m_cbStyle.GetSelectedText();
    m_strSkillType = m_cbSkillType.GetSelectedText();
    // StoreList gets the old stored text along with the list entries and returns the text to
    // store, which is kept in m_strColleges.
    m_strColleges = StoreList(m_strColleges, m_lstColleges);
    auto table = std::make_unique<TBL_Spells>();
    table->SetDatabase(EDITOR_DATABASE);
    table->SetID(m_strDescription);
    table->SetCollege(m_strColleges);
    table->SetSpellClass(m_strSpellClass);
    // The category, skill type and style are stored as identifiers looked up from the selected
    // texts, not as the texts.
    table->m_lCategoryIdentifier = GetCategoryIdentifier(m_strCategory);
    table->m_lSkillTypeIdentifier = GetSkillTypeIdentifier(m_strSkillType);
    table->SetCastingTime(m_strCastingTime);
    table->SetCastingCost(m_strCastingCost);
    table->SetMaintanenceCost(m_strMaintenanceCost);
    table->SetNotes(m_strNotes);
    table->SetPrerequisite(m_strPrerequisite);
    table->SetPage(m_strPage);
    table->m_lStyleIdentifier = GetStyleIdentifier(m_strStyle);
    table->SetDescription(m_strTextDescription);
    // The write carries the same table code and column map that FieldColumns gives, with an empty
    // last member.
    return RecordWrite{std::move(table), TABLE_SPELLS, kColumns, {}};
}
