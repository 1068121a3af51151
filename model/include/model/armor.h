// CChar_Equipment_Armor ("AR"), a piece of armor, and CChar_Equipment_Barding ("BD"),
// armor for an animal. Both keep what the user chose (worn, quality, bonuses, a lighter
// make) and take their protection texts (covered locations, PD, DR and the impaling
// adjustments) from their row when first described.
#pragma once
#include "model/equipment.h"

class TBL_Armor;

class CChar_Equipment_Armor : public CChar_Equipment_Base {
    DECLARE_SERIAL(CChar_Equipment_Armor)

public:
    static constexpr int kArmorVersion = 2;

    CChar_Equipment_Armor();
    // Copies the stored members (worn as 1 or 0); the protection texts start empty.
    CChar_Equipment_Armor(const CChar_Equipment_Armor& other);
    CChar_Equipment_Armor& operator=(const CChar_Equipment_Armor&) = delete;
    ~CChar_Equipment_Armor() override;

    void Serialize(CArchive& ar) override;

    // Virtual slots: the base's four (GetObjectType, GetDescription and GetWeight
    // overridden), then:
    CString GetObjectType() const override;                               // 5: "AR"
    CString GetDescription() override;                                    // 6
    double GetWeight() const override;                                    // 8: less the reduction
    virtual BOOL IsSameArmor(const CChar_Equipment_Armor* other) const;   // 9

    // The quality, bonus and weight-reduction marks of the description.
    CString FormatArmorText() const;

    LONG GetPDBonus() const { return m_lPDBonus; }
    LONG GetDRBonus() const { return m_lDRBonus; }
    double GetWeightReduction() const { return m_dWeightReduction; }
    LONG GetQuality() const { return m_lQuality; }
    bool IsWorn() const { return m_lWorn == 1; }
    void SetWorn(bool worn) { m_lWorn = worn ? 1 : 0; }
    CString GetCovers() const { return m_strCovers; }
    CString GetPD() const { return m_strPD; }
    CString GetDR() const { return m_strDR; }
    CString GetImpalingPD() const { return m_strImpalingPD; }
    CString GetImpalingDR() const { return m_strImpalingDR; }
    int GetArmorVersion() const { return m_nArmorVersion; }

    // The host's setters.
    void SetPDBonus(LONG bonus) { m_lPDBonus = bonus; }
    void SetDRBonus(LONG bonus) { m_lDRBonus = bonus; }
    void SetWeightReduction(double fraction) { m_dWeightReduction = fraction; }
    void SetQuality(LONG quality) { m_lQuality = quality; }

protected:
    // Looks the piece up in the table the object is aimed at and fills the texts.
    CString DescribeFrom(TBL_Armor& table);

    int m_nArmorVersion;
    LONG m_lPDBonus;
    LONG m_lDRBonus;
    double m_dWeightReduction;
    LONG m_lWorn;
    LONG m_lQuality;
    CString m_strCovers;
    CString m_strImpalingPD;
    CString m_strImpalingDR;
    CString m_strPD;
    CString m_strDR;
};

class CChar_Equipment_Barding : public CChar_Equipment_Armor {
    DECLARE_SERIAL(CChar_Equipment_Barding)

public:
    static constexpr int kBardingVersion = 1;

    CChar_Equipment_Barding();
    CChar_Equipment_Barding(const CChar_Equipment_Barding& other);
    CChar_Equipment_Barding& operator=(const CChar_Equipment_Barding&) = delete;
    ~CChar_Equipment_Barding() override;

    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "BD"
    // Looked up in [Armor-Barding] unless an alternative lookup names another table.
    CString GetDescription() override;

    int GetBardingVersion() const { return m_nBardingVersion; }

protected:
    int m_nBardingVersion;
};
