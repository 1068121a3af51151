// The race dialog (template 137): a race's name, category, cost, stereotype, page, KIT
// file and text description, added to [Races] or rewritten there. The cost is stepped
// in whole numbers without a bound and keeps a stored fraction; the "..." button lets
// the user choose the KIT file.
#pragma once
#include <span>

#include "editor/dialogs/file_chooser.h"
#include "editor/dialogs/record_dialog.h"
#include "editor/layout/record_templates.h"

inline constexpr int IDC_RACE_NAME = 1082;
inline constexpr int IDC_RACE_COST = 1016;
inline constexpr int IDC_RACE_COST_FRAME = 1047;
inline constexpr int IDC_RACE_COST_TENS = 1074;
inline constexpr int IDC_RACE_COST_ONES = 1075;
inline constexpr int IDC_RACE_STEREOTYPE = 1119;
inline constexpr int IDC_RACE_KIT_FILE = 1120;
inline constexpr int IDC_RACE_KIT_BROWSE = 1014;

class CAddRaceDlg : public CRecordDialog {
public:
    CAddRaceDlg(IPrompt& prompt, IFileChooser& files);

    CString m_strCost;  // the stored [Cost], handed over in edit mode
    CString m_strCategory;
    CComboBox m_cbCategory{m_controls, IDC_CATEGORY};
    CString m_strTextDescription;
    CString m_strStereotype;
    CString m_strPage;
    CString m_strKITFileName;
    CString m_strDescription;

    void HandOver(const RecordDialogRequest& request) override;
    // The cost without decimals.
    void ShowCost() { ShowNumbers(); }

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
    void OnChooseKITFile();

    IFileChooser& m_files;
};
