// The weapon dialog (template 151): a weapon of one of four kinds, its name, category,
// tech level, legality, cost, weight, page and description, and by kind its damage
// entries, reach, minimum strength, ranged figures and special text, added to [Weapons]
// or rewritten there. Hidden fields keep what they hold; the kind decides which columns
// are written.
#pragma once
#include <span>

#include "editor/equipment_dialogs/item_fields.h"
#include "editor/dialogs/record_dialog.h"
#include "editor/layout/record_templates.h"
#include "editor/equipment_dialogs/weapon_fields.h"

inline constexpr auto kMinStrengthArrows =
    CountArrows(IDC_WEAPON_MIN_ST, IDC_WEAPON_MIN_ST_TENS, IDC_WEAPON_MIN_ST_ONES);
inline constexpr auto kDiceArrows = CountArrows(IDC_DICE, IDC_DICE_TENS, IDC_DICE_ONES);
// The damage modifier may go below 0.
inline constexpr std::array<SpinnerArrow, 2> kDamageModifierArrows = {{
    {IDC_DAMAGE_MODIFIER_TENS, IDC_DAMAGE_MODIFIER, 10, SpinBound::None},
    {IDC_DAMAGE_MODIFIER_ONES, IDC_DAMAGE_MODIFIER, 1, SpinBound::None},
}};

class CAddWeaponDlg : public CRecordDialog {
public:
    explicit CAddWeaponDlg(IPrompt& prompt);

    CString m_strCost;
    CString m_strWeight;
    CString m_strCategory;
    CString m_strTechLevel;
    CString m_strMinST;
    CString m_strLegality;
    CString m_strDamage;  // the damage entries joined by "/"
    int m_nWeaponKind = kStandardWeapon;
    CComboBox m_cbTechLevel{m_controls, IDC_TECH_LEVEL};
    CComboBox m_cbLegality{m_controls, IDC_LEGALITY};
    CComboBox m_cbDamageType{m_controls, IDC_DAMAGE_TYPE};
    CListBox m_lstDamage{m_controls, IDC_DAMAGE_LIST};
    CComboBox m_cbDamageBase{m_controls, IDC_DAMAGE_BASE};
    CComboBox m_cbCategory{m_controls, IDC_CATEGORY};
    CString m_strACC;
    CString m_strHalfDam;
    CString m_strDescription;
    CString m_strMaxDam;
    CString m_strNumberOfShots;
    CString m_strPage;
    CString m_strRateOfFire;
    CString m_strReach;
    CString m_strRecoil;
    CString m_strSS;
    CString m_strTextDescription;
    CString m_strSpecial;

    // A kind other than 1 to 4 is taken as a standard weapon, the kind the dialog shows
    // for it, so what OK writes is what the user saw.
    void HandOver(const RecordDialogRequest& request) override;
    // Shows and hides the groups of the weapon kind.
    void ShowWeaponFields();

protected:
    void DoDataExchange(bool saveAndValidate) override;
    void InitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    bool ValidateEntries() override;
    RecordWrite PrepareWrite() override;
    WrittenFields FieldColumns() const override;
    std::span<const SpinnerNumber> SpinnerNumbers() const override;
    std::span<const SpinnerArrow> SpinnerArrows() const override;

private:
    void OnAddDamage();
    // The dialog's columns the kind writes.
    std::span<const ColumnField> WrittenColumns();

    std::vector<ColumnField> m_writtenColumns;
};
