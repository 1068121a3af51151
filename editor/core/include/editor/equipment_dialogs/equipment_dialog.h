// The equipment dialog (template 149): an item of standard equipment or a container, its
// name, category, cost, weight, tech level, page and text description, added to
// [Equipment] or rewritten there. A container also has a capacity, stored in [Weight]
// after the weight and a "/".
#pragma once
#include <span>

#include "editor/equipment_dialogs/item_fields.h"
#include "editor/dialogs/record_dialog.h"
#include "editor/layout/record_templates.h"

inline constexpr int IDC_STANDARD_EQUIPMENT = 1055;
inline constexpr int IDC_CONTAINER = 1056;
inline constexpr int IDC_CAPACITY_LABEL = 1057;
inline constexpr int IDC_CAPACITY = 1092;
inline constexpr int IDC_CAPACITY_FRAME = 1049;
inline constexpr int IDC_CAPACITY_TENS = 1078;
inline constexpr int IDC_CAPACITY_ONES = 1079;
inline constexpr int IDC_CAPACITY_POINT = 1058;
inline constexpr int IDC_CAPACITY_TENTHS = 1088;
inline constexpr int IDC_CAPACITY_HUNDREDTHS = 1087;

inline constexpr auto kCapacityArrows = HundredthsArrows(IDC_CAPACITY, IDC_CAPACITY_TENS, IDC_CAPACITY_ONES,
                                                        IDC_CAPACITY_TENTHS, IDC_CAPACITY_HUNDREDTHS);

// The equipment types the dialog chooses between.
inline constexpr int kStandardEquipment = 6;
inline constexpr int kContainer = 8;

// A container's [Weight]: the weight, "/" and the capacity. A text without "/" is the
// weight alone, with no capacity.
struct ContainerWeight {
    double weight;
    double capacity;
};
ContainerWeight ReadContainerWeight(const CString& storedWeight);

class CAddEquipmentDlg : public CRecordDialog {
public:
    explicit CAddEquipmentDlg(IPrompt& prompt);

    CString m_strCost;
    CString m_strCategory;
    CString m_strWeight;  // the stored [Weight] in edit mode; the weight alone after the checks
    CString m_strCapacity;
    CString m_strTechLevel;
    int m_nEquipType = kStandardEquipment;  // 6 standard equipment, 8 container
    CComboBox m_cbCategory{m_controls, IDC_CATEGORY};
    CComboBox m_cbTechLevel{m_controls, IDC_TECH_LEVEL};
    CString m_strPage;
    CString m_strTextDescription;
    CString m_strDescription;

    void HandOver(const RecordDialogRequest& request) override;
    // Shows the capacity for a container and hides it for standard equipment.
    void ShowContainerFields();

protected:
    void DoDataExchange(bool saveAndValidate) override;
    void InitDialog() override;
    void OnCommand(int id) override;
    bool ValidateEntries() override;
    RecordWrite PrepareWrite() override;
    WrittenFields FieldColumns() const override;
    std::span<const SpinnerNumber> SpinnerNumbers() const override;
    std::span<const SpinnerArrow> SpinnerArrows() const override;
};
