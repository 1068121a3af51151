// The race dialog's fields, cost, KIT file, checks and record.
#include "editor/character_dialogs/race_dialog.h"

#include "KWZUtilities.h"
#include "database/races.h"
#include "editor/tables/conversion_tables.h"
#include "editor/tables/editor_codes.h"

namespace {

using D = CAddRaceDlg;

// Edit controls whose texts DoDataExchange moves to and from these members; the category is read
// from its combo box instead.
constexpr TextField<D> kTexts[] = {
    {IDC_TEXT_DESCRIPTION, &D::m_strTextDescription},
    {IDC_RACE_STEREOTYPE, &D::m_strStereotype},
    {IDC_PAGE, &D::m_strPage},
    {IDC_RACE_KIT_FILE, &D::m_strKITFileName},
    {IDC_RACE_NAME, &D::m_strDescription},
};

// The cost arrives as text and is parsed into the spinner by InitDialog.
constexpr HandedField<D> kHanded[] = {
    {RecordField::ID, &D::m_strDescription}, {RecordField::Category, &D::m_strCategory},
    {RecordField::Cost, &D::m_strCost},      {RecordField::Stereotype, &D::m_strStereotype},
    {RecordField::Page, &D::m_strPage},      {RecordField::KitFile, &D::m_strKITFileName},
};

// Besides a name and a category, a race needs a KIT file name.
constexpr RequiredField kRequired[] = {
    {IDC_RACE_NAME, Requirement::Text, "Please enter Race Description!", IDC_RACE_NAME},
    {IDC_CATEGORY, Requirement::Selection, "Please enter Race Category!", IDC_CATEGORY},
    {IDC_RACE_KIT_FILE, Requirement::Text, "Please enter KIT-File Name!", IDC_RACE_KIT_FILE},
};

// The cost in hundredths, shown without decimals (a fraction is kept, not shown).
constexpr SpinnerNumber kNumbers[] = {{IDC_RACE_COST, 100, 0}};
// Both steps are in hundredths, so the arrows change the cost by 10 and by 1 whole unit.
constexpr SpinnerArrow kArrows[] = {
    {IDC_RACE_COST_TENS, IDC_RACE_COST, 1000, SpinBound::None},
    {IDC_RACE_COST_ONES, IDC_RACE_COST, 100, SpinBound::None},
};

// There is no cost column; the cost is written as a number in m_dCost.
constexpr ColumnField kColumns[] = {
    {"ID", IDC_RACE_NAME, "Description"},    {"Stereotype", IDC_RACE_STEREOTYPE, "Stereotype"},
    {"Page", IDC_PAGE, "Page"},              {"KIT Filename", IDC_RACE_KIT_FILE, "KIT-File Name"},
    {"Description", IDC_TEXT_DESCRIPTION, "Text Description"},
};

// Two filter choices, separated by ";;": KIT files, then all files.
const char* const kKITFileFilter = "KIT files (*.kit);;All files (*)";

// The name of a file without its folder.
CString FileNameOf(const CString& path) { return path.Mid(path.ReverseFind('/') + 1); }

}  // namespace

// The file chooser is held by reference, so it must outlive the dialog.
CAddRaceDlg::CAddRaceDlg(IPrompt& prompt, IFileChooser& files)
    : CRecordDialog(RaceDialogTemplate(), prompt), m_files(files) {}

// The base takes its part of the request first; then the listed fields are copied, and the free
// text description is copied last.
void CAddRaceDlg::HandOver(const RecordDialogRequest& request) {
    CRecordDialog::HandOver(request);
    HandOverTexts<D>(*this, kHanded, request);
    m_strTextDescription = request.strDescription;
}

void CAddRaceDlg::DoDataExchange(bool saveAndValidate) { ExchangeTexts<D>(*this, kTexts, saveAndValidate); }

std::span<const SpinnerNumber> CAddRaceDlg::SpinnerNumbers() const { return kNumbers; }

std::span<const SpinnerArrow> CAddRaceDlg::SpinnerArrows() const { return kArrows; }

// Add mode keeps the template's caption and a zero cost. In edit mode the stored cost text is
// parsed as a decimal and kept to hundredths, as set by kNumbers.
void CAddRaceDlg::InitDialog() {
    if (m_nMode != RecordMode::Edit) return;
    SetWindowText("Edit Race");
    m_cbCategory.SelectByPrefix(m_strCategory);
    SetNumberFrom(IDC_RACE_COST, StringtoDouble(m_strCost));
    ShowCost();
}

void CAddRaceDlg::OnCommand(int id) {
    if (id == IDC_RACE_KIT_BROWSE) OnChooseKITFile();
}

// The KIT files lie with the character templates; the field takes the chosen file's name.
void CAddRaceDlg::OnChooseKITFile() {
    const CString path = m_files.ChooseFile("KIT-File Name", GetTemplateDir(), kKITFileFilter);
    // An empty path, as when nothing is chosen, leaves the field unchanged. Otherwise only the
    // part after the last '/' is kept, and a path without '/' is kept whole.
    if (!path.IsEmpty()) SetText(IDC_RACE_KIT_FILE, FileNameOf(path));
}

// A race has no cost or style checks; the required fields are its only test.
bool CAddRaceDlg::ValidateEntries() {
    UpdateData(true);
    return CheckRequired(kRequired);
}

// Always the race table, whatever the dialog's type.
CRecordDialog::WrittenFields CAddRaceDlg::FieldColumns() const { return {TABLE_RACE, kColumns}; }

// The cost is taken from the spinner's value, not from m_strCost, and no sub-table changes go with
// a race.
RecordWrite CAddRaceDlg::PrepareWrite() {
    m_strCategory = m_cbCategory.GetSelectedText();
    auto table = std::make_unique<TBL_Race>();
    table->SetDatabase(EDITOR_DATABASE);
    table->SetID(m_strDescription);
    table->m_lCategoryIdentifier = GetCategoryIdentifier(m_strCategory);
    table->m_dCost = NumberValue(IDC_RACE_COST);
    table->SetPage(m_strPage);
    table->SetStereotype(m_strStereotype);
    table->SetKITFilename(m_strKITFileName);
    table->SetDescription(m_strTextDescription);
    return RecordWrite{std::move(table), TABLE_RACE, kColumns, {}};
}
