// The armor dialog (template 147): an armor item's name, category, PD, DR, covers, cost,
// weight, legality, tech level, page and text description, added to [Armor] or rewritten
// there. A shield covers nothing else and carries a total damage beside its DR.
#pragma once
#include <span>
#include <vector>

#include "editor/equipment_dialogs/item_fields.h"
#include "editor/dialogs/record_dialog.h"
#include "editor/layout/record_templates.h"

inline constexpr int IDC_ARMOR_PD = 1128;
inline constexpr int IDC_ARMOR_PD_FRAME = 1080;
inline constexpr int IDC_ARMOR_PD_TENS = 1129;
inline constexpr int IDC_ARMOR_PD_ONES = 1130;
inline constexpr int IDC_ARMOR_DR = 1023;
inline constexpr int IDC_ARMOR_DR_FRAME = 1081;
inline constexpr int IDC_ARMOR_DR_TENS = 1087;
inline constexpr int IDC_ARMOR_DR_ONES = 1088;
inline constexpr int IDC_ARMOR_COVERS = 1126;
inline constexpr int IDC_ARMOR_COVER = 1127;
inline constexpr int IDC_ADD_COVER = 1132;
inline constexpr int IDC_REMOVE_COVER = 1133;
inline constexpr int IDC_ARMOR_TOTAL_DAMAGE_LABEL = 1052;
inline constexpr int IDC_ARMOR_TOTAL_DAMAGE = 1024;
inline constexpr int IDC_ARMOR_TOTAL_DAMAGE_FRAME = 1082;
inline constexpr int IDC_ARMOR_TOTAL_DAMAGE_TENS = 1089;
inline constexpr int IDC_ARMOR_TOTAL_DAMAGE_ONES = 1090;

inline constexpr auto kPDArrows = CountArrows(IDC_ARMOR_PD, IDC_ARMOR_PD_TENS, IDC_ARMOR_PD_ONES);
inline constexpr auto kDRArrows = CountArrows(IDC_ARMOR_DR, IDC_ARMOR_DR_TENS, IDC_ARMOR_DR_ONES);
inline constexpr auto kTotalDamageArrows =
    CountArrows(IDC_ARMOR_TOTAL_DAMAGE, IDC_ARMOR_TOTAL_DAMAGE_TENS, IDC_ARMOR_TOTAL_DAMAGE_ONES);

class CAddArmorDlg : public CRecordDialog {
public:
    explicit CAddArmorDlg(IPrompt& prompt);

    CString m_strCost;
    CString m_strCategory;
    CString m_strWeight;
    CString m_strTechLevel;
    CString m_strPD;
    CString m_strDR;  // the DR, and for a shield the DR, "/" and the total damage
    CString m_strLegality;
    CString m_strCovers;  // the hit locations joined by "/"
    BOOL m_bShield = FALSE;  // set while "Shield" is the cover
    CComboBox m_cbTechLevel{m_controls, IDC_TECH_LEVEL};
    CComboBox m_cbLegality{m_controls, IDC_LEGALITY};
    CListBox m_lstCovers{m_controls, IDC_ARMOR_COVERS};
    CComboBox m_cbCover{m_controls, IDC_ARMOR_COVER};
    CComboBox m_cbCategory{m_controls, IDC_CATEGORY};
    CString m_strDescription;
    CString m_strPage;
    CString m_strTextDescription;

    void HandOver(const RecordDialogRequest& request) override;

protected:
    void DoDataExchange(bool saveAndValidate) override;
    void InitDialog() override;
    void OnCommand(int id) override;
    bool ValidateEntries() override;
    RecordWrite PrepareWrite() override;
    WrittenFields FieldColumns() const override;
    std::span<const SpinnerNumber> SpinnerNumbers() const override;
    std::span<const SpinnerArrow> SpinnerArrows() const override;

private:
    void OnAddCover();
    void OnRemoveCover();
    void ShowTotalDamage(bool show);
    // Edit mode with the cover list as it was loaded: the stored covers are written back
    // as they are (an empty text, or locations no cover name stands for, included).
    bool CoversKept() const { return m_nMode == RecordMode::Edit && !m_bCoversChanged; }

    std::vector<CString> m_unnamedLocations;  // stored locations without a cover name
    bool m_bCoversChanged = false;            // a cover was added or removed
};
