// The armor dialog: its fields, numbers, covers and the shield, checks and record.
#include "editor/equipment_dialogs/armor_dialog.h"

#include "KWZUtilities.h"
#include "database/armor.h"
#include "editor/tables/conversion_tables.h"
#include "editor/tables/editor_codes.h"
#include "equipment_dialogs/armor_covers.h"

namespace {

using D = CAddArmorDlg;

// The only three values DoDataExchange copies between controls and members; the category, legality
// and tech level come from the combo boxes, and the numbers come from the spinner fields.
constexpr TextField<D> kTexts[] = {
    {IDC_DESCRIPTION, &D::m_strDescription},
    {IDC_PAGE, &D::m_strPage},
    {IDC_TEXT_DESCRIPTION, &D::m_strTextDescription},
};

// Which field of the handed-over record fills which member when HandOver runs; the record's ID
// lands in m_strDescription, and the text description is set apart in HandOver.
constexpr HandedField<D> kHanded[] = {
    {RecordField::ID, &D::m_strDescription},   {RecordField::Category, &D::m_strCategory},
    {RecordField::Legality, &D::m_strLegality}, {RecordField::Covers, &D::m_strCovers},
    {RecordField::Cost, &D::m_strCost},         {RecordField::Weight, &D::m_strWeight},
    {RecordField::TechLevel, &D::m_strTechLevel}, {RecordField::PD, &D::m_strPD},
    {RecordField::DR, &D::m_strDR},             {RecordField::Page, &D::m_strPage},
};

// The checks in their order; the covers (the third) are not asked for while the stored
// covers are kept as they are.
constexpr RequiredField kRequired[] = {
    {IDC_DESCRIPTION, Requirement::Text, "Please enter a Description!", IDC_DESCRIPTION},
    {IDC_CATEGORY, Requirement::Selection, "Please enter a Category!", IDC_CATEGORY},
    {IDC_ARMOR_COVERS, Requirement::Entries, "Please enter at least on Cover type!", IDC_ARMOR_COVER},
    {IDC_LEGALITY, Requirement::Selection, "Please enter the Legality!", IDC_LEGALITY},
    {IDC_TECH_LEVEL, Requirement::Selection, "Please enter the Tech-Level!", IDC_TECH_LEVEL},
};
// The index of the covers check in kRequired. ValidateEntries splits kRequired at this index:
// first(2) checks description and category, subspan(2, 1) checks the covers, and subspan(3) checks
// legality and tech level. Reordering kRequired means this index must move with it.
constexpr size_t kCoversCheck = 2;

// Cost and weight keep two decimals; PD, DR and the shield's total damage are whole numbers.
constexpr SpinnerNumber kNumbers[] = {
    HundredthsNumber(IDC_ITEM_COST), HundredthsNumber(IDC_ITEM_WEIGHT), WholeNumber(IDC_ARMOR_PD),
    WholeNumber(IDC_ARMOR_DR),       WholeNumber(IDC_ARMOR_TOTAL_DAMAGE),
};

// One table of arrows for the five spinner fields, built by joining each field's arrow row.
constexpr auto kArrows = JoinRows(kCostArrows, kWeightArrows, kPDArrows, kDRArrows, kTotalDamageArrows);

// Each row gives a column name, the control it comes from and a label. FieldColumns and
// PrepareWrite both hand this same table on.
constexpr ColumnField kColumns[] = {
    {"ID", IDC_DESCRIPTION, "Description"}, {"Covers", IDC_ARMOR_COVER, "Covers"},
    {"Page", IDC_PAGE, "Page"},             {"Description", IDC_TEXT_DESCRIPTION, "Text Description"},
};

}  // namespace

CAddArmorDlg::CAddArmorDlg(IPrompt& prompt) : CRecordDialog(ArmorDialogTemplate(), prompt) {}

// The base class takes the request first, then the listed texts are copied; the long text goes to
// m_strTextDescription directly because kHanded already uses the ID for m_strDescription.
void CAddArmorDlg::HandOver(const RecordDialogRequest& request) {
    CRecordDialog::HandOver(request);
    HandOverTexts<D>(*this, kHanded, request);
    m_strTextDescription = request.strDescription;
}

void CAddArmorDlg::DoDataExchange(bool saveAndValidate) { ExchangeTexts<D>(*this, kTexts, saveAndValidate); }

std::span<const SpinnerNumber> CAddArmorDlg::SpinnerNumbers() const { return kNumbers; }

std::span<const SpinnerArrow> CAddArmorDlg::SpinnerArrows() const { return kArrows; }

void CAddArmorDlg::InitDialog() {
    // Only an edited record pushes its stored values into the controls; a new record keeps the
    // template's defaults.
    if (m_nMode == RecordMode::Edit) {
        SetWindowText("Edit Armor");
        m_cbCategory.SelectByPrefix(m_strCategory);
        m_cbTechLevel.SelectByPrefix(m_strTechLevel);
        m_cbLegality.SelectByPrefix(m_strLegality);
        // Cost and weight are stored as text; they are read as doubles so the hundredths spinner
        // can show them.
        SetNumberFrom(IDC_ITEM_WEIGHT, StringtoDouble(m_strWeight));
        SetNumberFrom(IDC_ITEM_COST, StringtoDouble(m_strCost));
        SetNumber(IDC_ARMOR_PD, StringtoLong(m_strPD));
        // One DR text holds the DR and, for a shield, the total damage; ReadArmorDR splits the
        // two.
        const ArmorDR dr = ReadArmorDR(m_strDR);
        SetNumber(IDC_ARMOR_DR, dr.dr);
        // The total damage field is shown, and the shield flag set, only when the stored covers
        // equal kShieldCovers exactly.
        if (m_strCovers == kShieldCovers) {
            SetNumber(IDC_ARMOR_TOTAL_DAMAGE, dr.totalDamage);
            ShowTotalDamage(true);
            m_bShield = TRUE;
        }
        // The list shows only the named covers; the unnamed locations are kept aside so
        // PrepareWrite can pass them back to ArmorCoversText when it rebuilds the covers text.
        ArmorCovers covers = ReadArmorCovers(m_strCovers);
        for (const CString& name : covers.names) m_lstCovers.AddString(name);
        m_unnamedLocations = std::move(covers.unnamedLocations);
    }
    // Runs in both modes, so new records also get their spinner values shown.
    ShowNumbers();
}

void CAddArmorDlg::ShowTotalDamage(bool show) {
    ShowControls({IDC_ARMOR_TOTAL_DAMAGE_LABEL, IDC_ARMOR_TOTAL_DAMAGE_FRAME, IDC_ARMOR_TOTAL_DAMAGE,
                  IDC_ARMOR_TOTAL_DAMAGE_ONES, IDC_ARMOR_TOTAL_DAMAGE_TENS},
                 show);
}

// Ids other than the two cover buttons are ignored here.
void CAddArmorDlg::OnCommand(int id) {
    if (id == IDC_ADD_COVER) OnAddCover();
    if (id == IDC_REMOVE_COVER) OnRemoveCover();
}

// A shield is always the only cover: it joins no other cover and no cover joins it.
void CAddArmorDlg::OnAddCover() {
    // With nothing picked in the cover combo there is nothing to add.
    if (m_cbCover.GetCurSel() < 0) return;
    const CString name = m_cbCover.GetSelectedText();
    const bool listed = m_lstCovers.FindStringExact(name) >= 0;
    const bool shieldHere = m_lstCovers.FindStringExact(kShieldCover) >= 0;
    // An entry already listed skips this rule so AddListEntry can report it as a duplicate.
    // Otherwise a shield is refused when any cover is listed, and any cover is refused once a
    // shield is listed. Example: list {Arms}, pick the shield: listed is false and the count is 1,
    // so the message shows.
    if (!listed && ((name == kShieldCover && m_lstCovers.GetCount() > 0) || shieldHere)) {
        MessageBox("Invalid Cover type entered!");
        return;
    }
    // The count before and after the add tells whether AddListEntry took the entry; a duplicate
    // leaves the count the same, so neither the change flag nor the shield flag is touched.
    const int count = m_lstCovers.GetCount();
    AddListEntry(m_lstCovers, name, "Duplicate Cover type entered!");
    if (m_lstCovers.GetCount() == count) return;
    m_bCoversChanged = true;
    if (name == kShieldCover) {
        m_bShield = TRUE;
        ShowTotalDamage(true);
    }
}

// The selected text is read before RemoveListEntry runs, while the shield is still the selection.
void CAddArmorDlg::OnRemoveCover() {
    if (m_lstCovers.GetCurSel() < 0) return;
    if (m_lstCovers.GetSelectedText() == kShieldCover) {
        m_bShield = FALSE;
        ShowTotalDamage(false);  // the total damage stays as it is
    }
    RemoveListEntry(m_lstCovers);
    m_bCoversChanged = true;
}

// UpdateData copies the edit texts into the members before any check reads them. Messages come in
// kRequired's order, and the covers check is skipped while CoversKept() is true.
bool CAddArmorDlg::ValidateEntries() {
    UpdateData(true);
    const std::span<const RequiredField> required = kRequired;
    if (!CheckRequired(required.first(kCoversCheck))) return false;
    if (!CoversKept() && !CheckRequired(required.subspan(kCoversCheck, 1))) return false;
    if (!CheckRequired(required.subspan(kCoversCheck + 1))) return false;
    // The numbers become text only after every check passes, so a failed check leaves the stored
    // strings as they were.
    m_strCost = NumberText(IDC_ITEM_COST);
    m_strWeight = NumberText(IDC_ITEM_WEIGHT);
    m_strPD = NumberText(IDC_ARMOR_PD);
    // Whole numbers keep within a LONG.
    m_strDR = ArmorDRText(static_cast<LONG>(Number(IDC_ARMOR_DR)), m_bShield,
                          static_cast<LONG>(Number(IDC_ARMOR_TOTAL_DAMAGE)));
    return true;
}

// Reports the armor table and the same columns PrepareWrite uses.
CRecordDialog::WrittenFields CAddArmorDlg::FieldColumns() const { return {TABLE_ARMOR, kColumns}; }

// The combo texts are read here rather than in ValidateEntries. The covers text is rebuilt from
// the old text, the list entries and the unnamed locations only when the covers were not kept.
RecordWrite CAddArmorDlg::PrepareWrite() {
    m_strCategory = m_cbCategory.GetSelectedText();
    m_strLegality = m_cbLegality.GetSelectedText();
    m_strTechLevel = m_cbTechLevel.GetSelectedText();
    if (!CoversKept()) m_strCovers = ArmorCoversText(m_strCovers, m_lstCovers.Entries(), m_unnamedLocations);
    auto table = std::make_unique<TBL_Armor>();
    table->SetDatabase(EDITOR_DATABASE);
    table->SetID(m_strDescription);
    // The category is stored as an identifier looked up from its text, not as the text itself.
    table->m_lCategoryIdentifier = GetCategoryIdentifier(m_strCategory);
    table->SetPD(m_strPD);
    table->SetDR(m_strDR);
    table->SetCost(m_strCost);
    table->SetWeight(m_strWeight);
    table->SetCovers(m_strCovers);
    table->SetLegality(m_strLegality);
    table->SetTechLevel(m_strTechLevel);
    table->SetPage(m_strPage);
    table->SetDescription(m_strTextDescription);
    // The record takes ownership of the table object.
    return RecordWrite{std::move(table), TABLE_ARMOR, kColumns, {}};
}
