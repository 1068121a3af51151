// The spell dialog (template 143): a spell's name, colleges, category, spell type,
// style, notes, page, text description, prerequisites, class, casting time and costs,
// added to [Spells] or rewritten there. Colleges are chosen from a list and stored by
// name; a stored college the list does not offer loads and is written back as it is.
#pragma once
#include "editor/dialogs/record_dialog.h"
#include "editor/layout/record_templates.h"

inline constexpr int IDC_SPELL_NOTES = 1094;
inline constexpr int IDC_SPELL_COLLEGES = 1109;
inline constexpr int IDC_ADD_COLLEGE = 1110;
inline constexpr int IDC_REMOVE_COLLEGE = 1111;
inline constexpr int IDC_SPELL_COLLEGE = 1112;
inline constexpr int IDC_SPELL_PREREQUISITE = 1113;
inline constexpr int IDC_SPELL_CLASS = 1114;
inline constexpr int IDC_SPELL_CASTING_TIME = 1115;
inline constexpr int IDC_SPELL_CASTING_COST = 1116;
inline constexpr int IDC_SPELL_MAINTENANCE_COST = 1117;

class CAddSpellDlg : public CRecordDialog {
public:
    explicit CAddSpellDlg(IPrompt& prompt);

    CString m_strCategory;
    CString m_strColleges;  // the college names joined by "/", written as [College]
    CString m_strStyle;
    CString m_strSkillType;
    CComboBox m_cbStyle{m_controls, IDC_STYLE};
    CComboBox m_cbSkillType{m_controls, IDC_SKILL_TYPE};
    CListBox m_lstColleges{m_controls, IDC_SPELL_COLLEGES};
    CComboBox m_cbCollege{m_controls, IDC_SPELL_COLLEGE};
    CComboBox m_cbCategory{m_controls, IDC_CATEGORY};
    CString m_strCastingCost;
    CString m_strCastingTime;
    CString m_strDescription;
    CString m_strMaintenanceCost;
    CString m_strNotes;
    CString m_strPage;
    CString m_strPrerequisite;
    CString m_strSpellClass;
    CString m_strTextDescription;

    void HandOver(const RecordDialogRequest& request) override;

protected:
    void DoDataExchange(bool saveAndValidate) override;
    void InitDialog() override;
    void OnCommand(int id) override;
    bool ValidateEntries() override;
    RecordWrite PrepareWrite() override;
    WrittenFields FieldColumns() const override;
};
