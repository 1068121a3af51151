// CChar_Skill_SuperPower: a super power the character has bought. A skill of the skill
// family (type code "SUP") with a power level and a power cost: a base cost, a cost per
// power level and two owned lists of cost modifiers (enhancements and limitations).
#pragma once
#include "model/skill.h"

class CChar_Enhancement_Limitation;

class CChar_Skill_SuperPower : public CChar_Skill_Base {
    DECLARE_SERIAL(CChar_Skill_SuperPower)

public:
    static constexpr int kSuperPowerVersion = 2;

    CChar_Skill_SuperPower();
    // The skill base's copy, with new lists holding copies of the modifiers.
    CChar_Skill_SuperPower(const CChar_Skill_SuperPower& other);
    ~CChar_Skill_SuperPower() override;
    void Serialize(CArchive& ar) override;

    // Virtual slots of the skill base; these four are overridden.
    CString GetObjectType() const override;  // "SUP"
    // The skill base's level with the mental-skill bonus level taken as 0.
    void CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) override;
    // points := cost, then the power cost from the power level and the modifiers (the
    // summed percentage taken of the points).
    void RecalculateCost() override;
    // The [Super Powers] row's name with the power level and cost.
    CString GetDatabaseDescription() override;

    BOOL IsSameSkill(CChar_Skill_SuperPower* other) const;

    // Append a copy of the modifier (a null one is ignored); the cost is not recomputed.
    void AddEnhancement(CChar_Enhancement_Limitation* enhancement);
    void AddLimitation(CChar_Enhancement_Limitation* limitation);
    int GetEnhancementCount() const;
    int GetLimitationCount() const;
    // The modifier at index, or null outside the list.
    CChar_Enhancement_Limitation* GetEnhancementAt(int index) const;
    CChar_Enhancement_Limitation* GetLimitationAt(int index) const;

    double GetBaseCost() const { return m_dBaseCost; }
    void SetBaseCost(double cost) { m_dBaseCost = cost; }
    double GetCostPerLevel() const { return m_dCostPerLevel; }
    void SetCostPerLevel(double cost) { m_dCostPerLevel = cost; }
    double GetPowerCost() const { return m_dPowerCost; }
    LONG GetPowerLevel() const { return m_lPowerLevel; }
    void SetPowerLevel(LONG level) { m_lPowerLevel = level; }
    LONG GetExtraLong() const { return m_lExtra; }
    void SetExtraLong(LONG value) { m_lExtra = value; }

protected:
    int m_nSuperPowerVersion;
    double m_dBaseCost;      // cost of the first power level; 0: every level costs the same
    double m_dCostPerLevel;  // cost of each further power level
    double m_dPowerCost;     // as the last RecalculateCost computed it
    LONG m_lPowerLevel;
    LONG m_lExtra;           // stored and copied only
    CObArray* m_pEnhancements;  // owned CChar_Enhancement_Limitation objects
    CObArray* m_pLimitations;   // owned CChar_Enhancement_Limitation objects
};
