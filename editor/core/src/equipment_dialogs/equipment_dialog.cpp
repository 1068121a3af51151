// The equipment dialog: its fields, the equipment type with the container's capacity,
// checks and record.
#include "editor/equipment_dialogs/equipment_dialog.h"

#include "KWZUtilities.h"
#include "database/equipment.h"
#include "editor/tables/conversion_tables.h"
#include "editor/tables/editor_codes.h"

namespace {

using D = CAddEquipmentDlg;

// The only three values DoDataExchange copies; the category and tech level come from combo boxes,
// and cost, weight and capacity come from the spinners.
constexpr TextField<D> kTexts[] = {
    {IDC_PAGE, &D::m_strPage},
    {IDC_TEXT_DESCRIPTION, &D::m_strTextDescription},
    {IDC_DESCRIPTION, &D::m_strDescription},
};

// The record has no capacity field of its own: a container's capacity travels inside the weight
// text.
constexpr HandedField<D> kHanded[] = {
    {RecordField::ID, &D::m_strDescription},      {RecordField::Category, &D::m_strCategory},
    {RecordField::Cost, &D::m_strCost},           {RecordField::Weight, &D::m_strWeight},
    {RecordField::TechLevel, &D::m_strTechLevel}, {RecordField::Page, &D::m_strPage},
};

// All three checks run together in ValidateEntries, and a message shows for the first one that
// fails.
constexpr RequiredField kRequired[] = {
    {IDC_DESCRIPTION, Requirement::Text, "Please enter a Description!", IDC_DESCRIPTION},
    {IDC_CATEGORY, Requirement::Selection, "Please enter a Category!", IDC_CATEGORY},
    {IDC_TECH_LEVEL, Requirement::Selection, "Please enter the Tech-Level!", IDC_TECH_LEVEL},
};

// All three numbers keep two decimals, capacity included.
constexpr SpinnerNumber kNumbers[] = {
    HundredthsNumber(IDC_ITEM_COST),
    HundredthsNumber(IDC_ITEM_WEIGHT),
    HundredthsNumber(IDC_CAPACITY),
};

constexpr auto kArrows = JoinRows(kCostArrows, kWeightArrows, kCapacityArrows);

// Each row gives a column name, its source control and a label, handed to both FieldColumns and
// PrepareWrite.
constexpr ColumnField kColumns[] = {
    {"ID", IDC_DESCRIPTION, "Description"},
    {"Page", IDC_PAGE, "Page"},
    {"Description", IDC_TEXT_DESCRIPTION, "Text Description"},
};

}  // namespace

// Splits at the first '/': "12.5/40" gives weight 12.5 and capacity 40. Text with no slash is read
// whole as the weight, with capacity 0.
ContainerWeight ReadContainerWeight(const CString& storedWeight) {
    const int slash = storedWeight.Find('/');
    if (slash < 0) return {StringtoDouble(storedWeight), 0.0};
    return {StringtoDouble(storedWeight.Left(slash)), StringtoDouble(storedWeight.Mid(slash + 1))};
}

CAddEquipmentDlg::CAddEquipmentDlg(IPrompt& prompt) : CRecordDialog(EquipmentDialogTemplate(), prompt) {}

// The equipment type is taken from the request as it is, without a range check.
void CAddEquipmentDlg::HandOver(const RecordDialogRequest& request) {
    CRecordDialog::HandOver(request);
    HandOverTexts<D>(*this, kHanded, request);
    m_strTextDescription = request.strDescription;
    m_nEquipType = request.lEquipType;
}

void CAddEquipmentDlg::DoDataExchange(bool saveAndValidate) { ExchangeTexts<D>(*this, kTexts, saveAndValidate); }

std::span<const SpinnerNumber> CAddEquipmentDlg::SpinnerNumbers() const { return kNumbers; }

std::span<const SpinnerArrow> CAddEquipmentDlg::SpinnerArrows() const { return kArrows; }

void CAddEquipmentDlg::InitDialog() {
    // A new record starts as standard equipment; the edit path below may switch the buttons.
    m_controls[IDC_STANDARD_EQUIPMENT].checked = true;
    if (m_nMode != RecordMode::Edit) return;
    SetWindowText("Edit Equipment");
    // Only a container splits its weight text; any other type reads the whole text, so
    // an unknown type keeps its weight.
    const bool container = m_nEquipType == kContainer;
    m_controls[IDC_STANDARD_EQUIPMENT].checked = !container;
    m_controls[IDC_CONTAINER].checked = container;
    const ContainerWeight weight =
        container ? ReadContainerWeight(m_strWeight) : ContainerWeight{StringtoDouble(m_strWeight), 0.0};
    SetNumberFrom(IDC_ITEM_WEIGHT, weight.weight);
    SetNumberFrom(IDC_CAPACITY, weight.capacity);
    // Called after the type is known, so the capacity controls match the record's type.
    ShowContainerFields();
    m_cbCategory.SelectByPrefix(m_strCategory);
    m_cbTechLevel.SelectByPrefix(m_strTechLevel);
    SetNumberFrom(IDC_ITEM_COST, StringtoDouble(m_strCost));
    ShowNumbers();
}

void CAddEquipmentDlg::ShowContainerFields() {
    // An unknown type leaves the capacity controls as they are.
    if (m_nEquipType != kStandardEquipment && m_nEquipType != kContainer) return;
    ShowControls({IDC_CAPACITY_LABEL, IDC_CAPACITY_FRAME, IDC_CAPACITY, IDC_CAPACITY_TENS, IDC_CAPACITY_ONES,
                  IDC_CAPACITY_POINT, IDC_CAPACITY_TENTHS, IDC_CAPACITY_HUNDREDTHS},
                 m_nEquipType == kContainer);
}

void CAddEquipmentDlg::OnCommand(int id) {
    // Only the two type buttons change anything here.
    if (id != IDC_STANDARD_EQUIPMENT && id != IDC_CONTAINER) return;
    m_nEquipType = id == IDC_CONTAINER ? kContainer : kStandardEquipment;
    ShowContainerFields();  // a hidden capacity keeps its number
}

// The capacity text is stored even for standard equipment; PrepareWrite uses it only for a
// container.
bool CAddEquipmentDlg::ValidateEntries() {
    UpdateData(true);
    if (!CheckRequired(kRequired)) return false;
    m_strCost = NumberText(IDC_ITEM_COST);
    m_strWeight = NumberText(IDC_ITEM_WEIGHT);
    m_strCapacity = NumberText(IDC_CAPACITY);
    return true;
}

CRecordDialog::WrittenFields CAddEquipmentDlg::FieldColumns() const { return {TABLE_EQUIPMENT, kColumns}; }

RecordWrite CAddEquipmentDlg::PrepareWrite() {
    m_strCategory = m_cbCategory.GetSelectedText();
    m_strTechLevel = m_cbTechLevel.GetSelectedText();
    auto table = std::make_unique<TBL_Equipment>();
    table->SetDatabase(EDITOR_DATABASE);
    table->SetID(m_strDescription);
    table->m_lCategoryIdentifier = GetCategoryIdentifier(m_strCategory);
    table->SetCost(m_strCost);
    // A container's weight is written as the weight text, a slash and the capacity text, the form
    // ReadContainerWeight reads back. Other types write the weight alone.
    table->SetWeight(m_nEquipType == kContainer ? m_strWeight + "/" + m_strCapacity : m_strWeight);
    table->SetTechLevel(m_strTechLevel);
    table->SetPage(m_strPage);
    table->SetDescription(m_strTextDescription);
    // The equipment type is stored in the record's equip-type identifier.
    table->m_lEquipTypeIdentifier = m_nEquipType;
    return RecordWrite{std::move(table), TABLE_EQUIPMENT, kColumns, {}};
}
