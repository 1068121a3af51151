// CChar_Skill_SuperPower: power cost, description and stored form of a super power.
#include "model/super_power.h"

#include "KWZUtilities.h"
#include "database/maneuvers.h"
#include "database/search_results.h"
#include "model/enhancement.h"
#include "platform/archive.h"
#include "platform/collections.h"
#include "storage/owned_list.h"
#include "storage/serial.h"

IMPLEMENT_SERIAL(CChar_Skill_SuperPower, CChar_Skill_Base, 0)

namespace {

CChar_Enhancement_Limitation* ModifierAt(const CObArray& list, int index) {
    if (index < 0 || index >= list.GetSize()) return nullptr;
    return static_cast<CChar_Enhancement_Limitation*>(list.GetAt(index));
}

}  // namespace

CChar_Skill_SuperPower::CChar_Skill_SuperPower()
    : m_nSuperPowerVersion(kSuperPowerVersion),
      m_dBaseCost(0),
      m_dCostPerLevel(0),
      m_dPowerCost(0),
      m_lPowerLevel(0),
      m_lExtra(0),
      m_pEnhancements(nullptr),
      m_pLimitations(nullptr) {
    NewOwnedLists({&m_pEnhancements, &m_pLimitations});
}

CChar_Skill_SuperPower::CChar_Skill_SuperPower(const CChar_Skill_SuperPower& other)
    : CChar_Skill_Base(other),
      m_nSuperPowerVersion(kSuperPowerVersion),
      m_dBaseCost(other.m_dBaseCost),
      m_dCostPerLevel(other.m_dCostPerLevel),
      m_dPowerCost(other.m_dPowerCost),
      m_lPowerLevel(other.m_lPowerLevel),
      m_lExtra(other.m_lExtra),
      m_pEnhancements(CopyModifierList(other.m_pEnhancements)),
      m_pLimitations(nullptr) {
    try {
        m_pLimitations = CopyModifierList(other.m_pLimitations);
    } catch (...) {
        DeleteOwnedList(m_pEnhancements);
        throw;
    }
}

CChar_Skill_SuperPower::~CChar_Skill_SuperPower() {
    DeleteOwnedList(m_pEnhancements);
    DeleteOwnedList(m_pLimitations);
}

// Version 2 added the base cost and the cost per level after the lists.
void CChar_Skill_SuperPower::Serialize(CArchive& ar) {
    CChar_Skill_Base::Serialize(ar);
    const int stored = SerializeVersion(ar, m_nSuperPowerVersion, kSuperPowerVersion);
    if (ar.IsStoring()) {
        ar << m_dPowerCost << m_lPowerLevel << m_lExtra;
        WriteOwned(ar, m_pEnhancements);
        WriteOwned(ar, m_pLimitations);
        ar << m_dBaseCost << m_dCostPerLevel;
    } else {
        ar >> m_dPowerCost >> m_lPowerLevel >> m_lExtra;
        ReadOwnedList(ar, m_pEnhancements, {RUNTIME_CLASS(CChar_Enhancement_Limitation)});
        ReadOwnedList(ar, m_pLimitations, {RUNTIME_CLASS(CChar_Enhancement_Limitation)});
        if (stored > 1) ar >> m_dBaseCost >> m_dCostPerLevel;
    }
}

CString CChar_Skill_SuperPower::GetObjectType() const { return TYPE_SKILL_SUPERPOWER; }

// A super power's mental points are never doubled.
void CChar_Skill_SuperPower::CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) {
    CChar_Skill_Base::CalculateLevel(0, ST, DX, IQ, HT);
}

// The level cost (the first level at the base cost when there is one) plus the point
// modifiers, plus the summed percentage (at least -75) taken of the skill's points, which
// the skill's own cost has just set.
void CChar_Skill_SuperPower::RecalculateCost() {
    CChar_Skill_Base::RecalculateCost();
    const CostModifierSums sums = SumCostModifiers(m_pEnhancements, m_pLimitations);
    const double levelCost = m_dBaseCost > 0 ? (m_lPowerLevel - 1.0) * m_dCostPerLevel + m_dBaseCost
                                             : m_lPowerLevel * m_dCostPerLevel;
    m_dPowerCost = sums.points + levelCost;
    m_dPowerCost += CostPercentShare(sums.percent, m_dPoints);
}

// Looked up in the super-power table whatever the ID; a row found marks the power with
// the super-power group bit.
CString CChar_Skill_SuperPower::GetDatabaseDescription() {
    TBL_Super_Powers table;
    AimAtRow(table);
    CString description;
    LookUpFirstRecord<ITEM_Super_Power>(table, [&](ITEM_Super_Power& row) {
        description = row.GetID() + " (PL: " + LongtoString(m_lPowerLevel, FALSE) +
                      " Cost: " + DoubletoString(m_dPowerCost, 0, TRUE, FALSE) + ")";
        AddGroup(SKILLGROUP_SUPER_POWER);
    });
    return description;
}

BOOL CChar_Skill_SuperPower::IsSameSkill(CChar_Skill_SuperPower* other) const { return IsSameIdentity(other); }

void CChar_Skill_SuperPower::AddEnhancement(CChar_Enhancement_Limitation* enhancement) {
    if (enhancement) AppendOwned(m_pEnhancements, new CChar_Enhancement_Limitation(*enhancement));
}

void CChar_Skill_SuperPower::AddLimitation(CChar_Enhancement_Limitation* limitation) {
    if (limitation) AppendOwned(m_pLimitations, new CChar_Enhancement_Limitation(*limitation));
}

int CChar_Skill_SuperPower::GetEnhancementCount() const { return m_pEnhancements->GetSize(); }
int CChar_Skill_SuperPower::GetLimitationCount() const { return m_pLimitations->GetSize(); }

CChar_Enhancement_Limitation* CChar_Skill_SuperPower::GetEnhancementAt(int index) const {
    return ModifierAt(*m_pEnhancements, index);
}

CChar_Enhancement_Limitation* CChar_Skill_SuperPower::GetLimitationAt(int index) const {
    return ModifierAt(*m_pLimitations, index);
}
