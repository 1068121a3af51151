// The advantage and disadvantage dialog (template 139): records of the four advantage
// tables and of their sub-lists. Its cost takes the shape the style asks for: one
// number, a number per a number, a base plus a number per a number with the base-bonus
// flag, a list of numbers or of number-per-number pairs, or the word "Variable". An
// entry of the style "List" owns a sub-table.
#pragma once
#include <span>

#include "editor/layout/record_templates.h"
#include "editor/dialogs/sub_table_dialog.h"

inline constexpr int IDC_COST1 = 1016;
inline constexpr int IDC_COST1_FRAME = 1047;
inline constexpr int IDC_COST1_TENS = 1074;
inline constexpr int IDC_COST1_ONES = 1075;
inline constexpr int IDC_COST2 = 1020;
inline constexpr int IDC_COST2_FRAME = 1081;
inline constexpr int IDC_COST2_TENS = 1076;
inline constexpr int IDC_COST2_ONES = 1077;
inline constexpr int IDC_COST3 = 1022;
inline constexpr int IDC_COST3_FRAME = 1080;
inline constexpr int IDC_COST3_TENS = 1078;
inline constexpr int IDC_COST3_ONES = 1079;
inline constexpr int IDC_COST_PER1 = 1021;      // "Per" between the first and second numbers
inline constexpr int IDC_COST_PER2 = 1065;      // "Per" between the second and third numbers
inline constexpr int IDC_COST_BASE = 1072;      // "Base:" below the first number
inline constexpr int IDC_COST_VARIABLE = 1062;  // "Variable"
inline constexpr int IDC_BASE_BONUS = 1073;     // the base-bonus check box
inline constexpr int IDC_COST_LIST = 1056;
inline constexpr int IDC_ADD_COST = 1058;
inline constexpr int IDC_REMOVE_COST = 1059;

class CAddAdDisadDlg : public CSubTableDialog {
public:
    explicit CAddAdDisadDlg(IPrompt& prompt);

    CString m_strCost;  // the cost text written as [Cost]
    CString m_strCategory;
    CString m_strStyle;
    CString m_strBaseBonus;  // written as [BaseBonus]: "1" or "0" for the base-per styles
    CListBox m_lstCosts{m_controls, IDC_COST_LIST};
    CComboBox m_cbStyle{m_controls, IDC_STYLE};
    CComboBox m_cbCategory{m_controls, IDC_CATEGORY};
    CString m_strPage;
    CString m_strDescription;
    CString m_strTextDescription;

    void HandOver(const RecordDialogRequest& request) override;
    // The three numbers.
    void ShowCosts() { ShowNumbers(); }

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
    void OnSelchangeStyle();
    void OnAddCost();
    void ReadCost();
    bool BuildCost();
};
