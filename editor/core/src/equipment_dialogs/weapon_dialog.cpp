// The weapon dialog: its fields, the weapon kinds, the damage entries, checks and record.
#include "editor/equipment_dialogs/weapon_dialog.h"

#include "KWZUtilities.h"
#include "database/weapons.h"
#include "editor/tables/conversion_tables.h"
#include "editor/tables/editor_codes.h"

namespace {

using D = CAddWeaponDlg;

// Every edit text the dialog exchanges, including those of groups a weapon kind hides; hidden
// fields still keep and save their text.
constexpr TextField<D> kTexts[] = {
    {IDC_WEAPON_ACC, &D::m_strACC},
    {IDC_WEAPON_HALF_DAM, &D::m_strHalfDam},
    {IDC_DESCRIPTION, &D::m_strDescription},
    {IDC_WEAPON_MAX_DAM, &D::m_strMaxDam},
    {IDC_WEAPON_NUMBER_OF_SHOTS, &D::m_strNumberOfShots},
    {IDC_PAGE, &D::m_strPage},
    {IDC_WEAPON_RATE_OF_FIRE, &D::m_strRateOfFire},
    {IDC_WEAPON_REACH, &D::m_strReach},
    {IDC_WEAPON_RECOIL, &D::m_strRecoil},
    {IDC_WEAPON_SS, &D::m_strSS},
    {IDC_TEXT_DESCRIPTION, &D::m_strTextDescription},
    {IDC_WEAPON_SPECIAL, &D::m_strSpecial},
};

// Which record field fills which member in HandOver; the long text is set on its own after these.
constexpr HandedField<D> kHanded[] = {
    {RecordField::ID, &D::m_strDescription},
    {RecordField::Category, &D::m_strCategory},
    {RecordField::Cost, &D::m_strCost},
    {RecordField::Weight, &D::m_strWeight},
    {RecordField::TechLevel, &D::m_strTechLevel},
    {RecordField::Legality, &D::m_strLegality},
    {RecordField::Page, &D::m_strPage},
    {RecordField::MinST, &D::m_strMinST},
    {RecordField::Damage, &D::m_strDamage},
    {RecordField::Reach, &D::m_strReach},
    {RecordField::SS, &D::m_strSS},
    {RecordField::ACC, &D::m_strACC},
    {RecordField::HalfDam, &D::m_strHalfDam},
    {RecordField::MaxDam, &D::m_strMaxDam},
    {RecordField::RateOfFire, &D::m_strRateOfFire},
    {RecordField::NumberOfShots, &D::m_strNumberOfShots},
    {RecordField::Recoil, &D::m_strRecoil},
    {RecordField::Special, &D::m_strSpecial},
};

// The checks are split into three tables so ValidateEntries can do work between them. Cost and
// weight are stored after the name check, and the damage check runs only for kinds other than
// standard.
constexpr RequiredField kName[] = {
    {IDC_DESCRIPTION, Requirement::Text, "Please enter a Description!", IDC_DESCRIPTION},
    {IDC_CATEGORY, Requirement::Selection, "Please enter a Category!", IDC_CATEGORY},
};
constexpr RequiredField kLists[] = {
    {IDC_LEGALITY, Requirement::Selection, "Please set the items Legality!", IDC_LEGALITY},
    {IDC_TECH_LEVEL, Requirement::Selection, "Please enter the Tech-Level!", IDC_TECH_LEVEL},
};
constexpr RequiredField kDamage[] = {
    {IDC_DAMAGE_LIST, Requirement::Entries, "Please enter at least one Damage Type!", IDC_DAMAGE_BASE},
};

// Cost and weight keep two decimals; minimum strength, the damage modifier and the dice count are
// whole numbers.
constexpr SpinnerNumber kNumbers[] = {
    HundredthsNumber(IDC_ITEM_COST), HundredthsNumber(IDC_ITEM_WEIGHT), WholeNumber(IDC_WEAPON_MIN_ST),
    WholeNumber(IDC_DAMAGE_MODIFIER), WholeNumber(IDC_DICE),
};

// One arrow table for the five spinner fields, built by joining their rows.
constexpr auto kArrows =
    JoinRows(kCostArrows, kWeightArrows, kMinStrengthArrows, kDiceArrows, kDamageModifierArrows);

// The dialog's columns: those every kind writes, then each group's, written when the
// kind shows the group.
struct GroupColumns {
    std::optional<WeaponGroup> group;  // none: every kind
    // The column name, its source control and its label.
    ColumnField field;
};

// The order here is the order the columns are written in; WrittenColumns keeps it and only drops
// rows.
constexpr GroupColumns kColumns[] = {
    {std::nullopt, {"ID", IDC_DESCRIPTION, "Description"}},
    {std::nullopt, {"Page", IDC_PAGE, "Page"}},
    {WeaponGroup::Reach, {"Reach", IDC_WEAPON_REACH, "Reach"}},
    {WeaponGroup::Damage, {"Damage", IDC_DAMAGE_BASE, "Damage"}},
    {WeaponGroup::Ranged, {"SS", IDC_WEAPON_SS, "SS"}},
    {WeaponGroup::Ranged, {"ACC", IDC_WEAPON_ACC, "ACC"}},
    {WeaponGroup::Ranged, {"1/2Dam", IDC_WEAPON_HALF_DAM, "1/2 Dam"}},
    {WeaponGroup::Ranged, {"MaxDam", IDC_WEAPON_MAX_DAM, "Max Dam"}},
    {WeaponGroup::Ranged, {"Rate of Fire", IDC_WEAPON_RATE_OF_FIRE, "Rate of Fire"}},
    {WeaponGroup::Ranged, {"Number of Shots", IDC_WEAPON_NUMBER_OF_SHOTS, "Number of Shots"}},
    {WeaponGroup::Ranged, {"Recoil", IDC_WEAPON_RECOIL, "Recoil"}},
    {std::nullopt, {"Description", IDC_TEXT_DESCRIPTION, "Description"}},
    {WeaponGroup::Special, {"Special", IDC_WEAPON_SPECIAL, "Special"}},
};

// Every column a field of the dialog can be written to, whatever the kind.
std::span<const ColumnField> AllColumns() {
    // Built once from kColumns, ignoring the groups, so FieldColumns can name every column any
    // kind may write.
    static const std::vector<ColumnField> all = [] {
        std::vector<ColumnField> fields;
        for (const GroupColumns& row : kColumns) fields.push_back(row.field);
        return fields;
    }();
    return all;
}

// The same range WeaponGroupShow accepts.
bool IsWeaponKind(LONG kind) { return kind >= kMeleeWeapon && kind <= kStandardWeapon; }

}  // namespace

CAddWeaponDlg::CAddWeaponDlg(IPrompt& prompt) : CRecordDialog(WeaponDialogTemplate(), prompt) {}

void CAddWeaponDlg::HandOver(const RecordDialogRequest& request) {
    CRecordDialog::HandOver(request);
    HandOverTexts<D>(*this, kHanded, request);
    m_strTextDescription = request.strDescription;
    // A kind outside the range falls back to a standard weapon.
    m_nWeaponKind = IsWeaponKind(request.lWeaponKind) ? static_cast<int>(request.lWeaponKind) : kStandardWeapon;
}

void CAddWeaponDlg::DoDataExchange(bool saveAndValidate) { ExchangeTexts<D>(*this, kTexts, saveAndValidate); }

std::span<const SpinnerNumber> CAddWeaponDlg::SpinnerNumbers() const { return kNumbers; }

std::span<const SpinnerArrow> CAddWeaponDlg::SpinnerArrows() const { return kArrows; }

void CAddWeaponDlg::InitDialog() {
    // A new record starts as a standard weapon and returns before ShowWeaponFields, so its
    // controls keep the template's visibility.
    m_controls[IDC_STANDARD_WEAPON].checked = true;
    if (m_nMode != RecordMode::Edit) return;
    SetWindowText("Edit Weapon");
    if (m_nWeaponKind != kStandardWeapon) {
        m_controls[IDC_STANDARD_WEAPON].checked = false;
        // The standard button is unchecked first so that only the record's kind stays checked.
        m_controls[WeaponKindButton(m_nWeaponKind)].checked = true;
    }
    ShowWeaponFields();
    m_cbCategory.SelectByPrefix(m_strCategory);
    m_cbTechLevel.SelectByPrefix(m_strTechLevel);
    m_cbLegality.SelectByPrefix(m_strLegality);
    SetNumberFrom(IDC_ITEM_WEIGHT, StringtoDouble(m_strWeight));
    SetNumberFrom(IDC_ITEM_COST, StringtoDouble(m_strCost));
    // Minimum strength and the damage list are loaded only for non-standard kinds, because a
    // standard weapon hides those groups.
    if (m_nWeaponKind != kStandardWeapon) {
        SetNumber(IDC_WEAPON_MIN_ST, StringtoLong(m_strMinST));
        LoadList(m_lstDamage, m_strDamage);
    }
    ShowNumbers();
}

void CAddWeaponDlg::ShowWeaponFields() {
    // A row marked Keep for this kind is skipped, so its controls keep their current visibility.
    // For a melee weapon the dice row is Keep, so the dice field stays as OnSelChange last set it.
    for (const WeaponGroupRow& row : WeaponGroups()) {
        const GroupShow show = WeaponGroupShow(m_nWeaponKind, row.group);
        if (show == GroupShow::Keep) continue;
        for (int id : row.controls) m_controls[id].visible = show == GroupShow::Show;
    }
}

void CAddWeaponDlg::OnCommand(int id) {
    // WeaponKindOfButton gives 0 for any id that is not a kind button, so other commands skip this
    // branch and go on to the damage buttons.
    if (const int kind = WeaponKindOfButton(id)) {
        m_nWeaponKind = kind;
        ShowWeaponFields();  // no value, text or entry changes
    }
    if (id == IDC_ADD_DAMAGE) OnAddDamage();
    if (id == IDC_REMOVE_DAMAGE) RemoveListEntry(m_lstDamage);
}

// The dice count shows while "Dice" is the damage base.
void CAddWeaponDlg::OnSelChange(int id) {
    // Other ids are ignored; the dice controls show only while the selected base text is exactly
    // "Dice".
    if (id == IDC_DAMAGE_BASE) ShowControls({IDC_DICE, IDC_DICE_FRAME, IDC_DICE_ONES, IDC_DICE_TENS},
                                            m_cbDamageBase.GetSelectedText() == "Dice");
}

void CAddWeaponDlg::OnAddDamage() {
    // Both the base and the type must be picked, or nothing is added.
    if (m_cbDamageBase.GetCurSel() < 0 || m_cbDamageType.GetCurSel() < 0) return;
    // Whole numbers keep within a LONG.
    const std::optional<CString> entry =
        BuildDamageEntry(m_cbDamageBase.GetSelectedText(), static_cast<LONG>(Number(IDC_DICE)),
                         static_cast<LONG>(Number(IDC_DAMAGE_MODIFIER)), m_cbDamageType.GetSelectedText());
    // An unknown base or type gives no entry and adds nothing without a message; AddListEntry
    // reports a duplicate.
    if (entry) AddListEntry(m_lstDamage, *entry, "Duplicate Damage type entered!");
}

// UpdateData runs first. Cost and weight are stored right after the name check, before the lists
// are checked, so a failed list check still leaves them updated. A standard weapon passes without
// the damage check and without storing minimum strength.
bool CAddWeaponDlg::ValidateEntries() {
    UpdateData(true);
    if (!CheckRequired(kName)) return false;
    m_strCost = NumberText(IDC_ITEM_COST);
    m_strWeight = NumberText(IDC_ITEM_WEIGHT);
    if (!CheckRequired(kLists)) return false;
    if (m_nWeaponKind == kStandardWeapon) return true;
    if (!CheckRequired(kDamage)) return false;
    m_strMinST = NumberText(IDC_WEAPON_MIN_ST);
    return true;
}

// Rebuilt into a member on each call so the returned span stays valid after the call. Columns
// without a group are always kept; the others are kept only when their group is shown. Example: a
// ranged kind hides Reach, so it writes ID, Page, Damage, the seven ranged columns, Description
// and Special. A standard weapon writes ID, Page and Description only.
std::span<const ColumnField> CAddWeaponDlg::WrittenColumns() {
    m_writtenColumns.clear();
    for (const GroupColumns& row : kColumns)
        if (!row.group || WeaponGroupShow(m_nWeaponKind, *row.group) == GroupShow::Show)
            m_writtenColumns.push_back(row.field);
    return m_writtenColumns;
}

// Names every column any kind may write, not only the current kind's.
CRecordDialog::WrittenFields CAddWeaponDlg::FieldColumns() const { return {TABLE_WEAPONS, AllColumns()}; }

// Every member goes into the table whatever the kind; the columns handed on come from
// WrittenColumns, which follows the current kind.
RecordWrite CAddWeaponDlg::PrepareWrite() {
    m_strCategory = m_cbCategory.GetSelectedText();
    m_strLegality = m_cbLegality.GetSelectedText();
    m_strTechLevel = m_cbTechLevel.GetSelectedText();
    // StoreList builds the damage text from the old text and the current list entries.
    m_strDamage = StoreList(m_strDamage, m_lstDamage);
    auto table = std::make_unique<TBL_Weapons>();
    table->SetDatabase(EDITOR_DATABASE);
    table->SetID(m_strDescription);
    table->m_lCategoryIdentifier = GetCategoryIdentifier(m_strCategory);
    table->SetCost(m_strCost);
    table->SetWeight(m_strWeight);
    table->SetLegality(m_strLegality);
    table->SetTechLevel(m_strTechLevel);
    table->SetPage(m_strPage);
    table->SetReach(m_strReach);
    table->SetDamage(m_strDamage);
    table->SetMinST(m_strMinST);
    table->SetSS(m_strSS);
    table->SetACC(m_strACC);
    table->SetHalfDam(m_strHalfDam);
    table->SetMaxDam(m_strMaxDam);
    table->SetRateOfFire(m_strRateOfFire);
    table->SetNumberOfShots(m_strNumberOfShots);
    table->SetRecoil(m_strRecoil);
    // The weapon kind is stored in the equip-type identifier.
    table->m_lEquipTypeIdentifier = m_nWeaponKind;
    table->SetDescription(m_strTextDescription);
    table->SetSpecial(m_strSpecial);
    return RecordWrite{std::move(table), TABLE_WEAPONS, WrittenColumns(), {}};
}
