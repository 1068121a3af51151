// The skill dialog (template 141): records of [Skills] and of the skill sub-lists. The
// skill groups are chosen by name and stored as group codes; a stored code the editor
// does not know is shown as it is and written back unchanged. An entry of the style
// "List" owns a sub-table.
#pragma once
#include <span>
#include <vector>

#include "editor/layout/record_templates.h"
#include "editor/dialogs/sub_table_dialog.h"

inline constexpr int IDC_SKILL_DEFAULTS = 1001;
inline constexpr int IDC_SKILL_GROUPS = 1049;
inline constexpr int IDC_SKILL_GROUP = 1038;
inline constexpr int IDC_ADD_GROUP = 1050;
inline constexpr int IDC_REMOVE_GROUP = 1051;

class CAddSkillDlg : public CSubTableDialog {
public:
    explicit CAddSkillDlg(IPrompt& prompt);

    CString m_strCategory;
    CString m_strGroups;  // the group codes joined by "/", written as [Skill Group]
    CString m_strStyle;
    CString m_strSkillType;
    CListBox m_lstGroups{m_controls, IDC_SKILL_GROUPS};
    CComboBox m_cbStyle{m_controls, IDC_STYLE};
    CComboBox m_cbSkillType{m_controls, IDC_SKILL_TYPE};
    CComboBox m_cbGroup{m_controls, IDC_SKILL_GROUP};
    CComboBox m_cbCategory{m_controls, IDC_CATEGORY};
    CString m_strDefaults;
    CString m_strPage;
    CString m_strDescription;
    CString m_strTextDescription;

    void HandOver(const RecordDialogRequest& request) override;

protected:
    void DoDataExchange(bool saveAndValidate) override;
    void InitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    bool ValidateEntries() override;
    RecordWrite PrepareWrite() override;
    WrittenFields FieldColumns() const override;

private:
    void LoadGroups();
    CString StoreGroups() const;

    // Stored group codes without a name, listed as they are.
    std::vector<CString> m_unknownGroupCodes;
};
