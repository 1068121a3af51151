// CChar_Enhancement_Limitation: a cost modifier, its stored form and the name of its
// database row; and the summing of modifier lists for the holders' costs.
#include "model/enhancement.h"

#include "database/racial_enhlim.h"
#include "database/search_results.h"
#include "mechanics/cost_rounding.h"
#include "storage/owned_list.h"
#include "storage/serial.h"
#include "traits/description_text.h"

IMPLEMENT_SERIAL(CChar_Enhancement_Limitation, CKWZBaseObject, 0)

CChar_Enhancement_Limitation::CChar_Enhancement_Limitation()
    : m_strVersion(kVersion),
      m_lSubVersion(kSubVersion),
      m_lID(0),
      m_dValue(0.0),
      m_lCostKind(kCostKindPoints),
      m_lSubOption(0) {}

// Copies every catalogue field but not the cached display name, so the copy names itself anew;
// version and sub-version are the current ones.
CChar_Enhancement_Limitation::CChar_Enhancement_Limitation(const CChar_Enhancement_Limitation& other)
    : CKWZBaseObject(),
      m_strVersion(kVersion),
      m_lSubVersion(kSubVersion),
      m_lID(other.m_lID),
      m_dValue(other.m_dValue),
      m_strDescription(other.m_strDescription),
      m_strSource(other.m_strSource),
      m_strTableType(other.m_strTableType),
      m_lCostKind(other.m_lCostKind),
      m_lSubOption(other.m_lSubOption),
      m_strSubTable(other.m_strSubTable),
      m_strSubOptionSource(other.m_strSubOptionSource) {}

CChar_Enhancement_Limitation::~CChar_Enhancement_Limitation() = default;

// Version "1.1" added the sub-version, the table type and the variant row after the
// source; a sub-version above 1 added the cost kind. Older records count in points.
void CChar_Enhancement_Limitation::Serialize(CArchive& ar) {
    CKWZBaseObject::Serialize(ar);
    const CString stored = SerializeVersion(ar, m_strVersion, kVersion);
    if (ar.IsStoring()) {
        // Storing always writes the current layout, ending with the cost kind as an int to match
        // the int read on load.
        ar << m_lID << m_dValue << m_strDescription << m_strSource << kSubVersion << m_strTableType
           << m_lSubOption << m_strSubTable << m_strSubOptionSource << static_cast<int>(m_lCostKind);
        return;
    }
    ar >> m_lID >> m_dValue >> m_strDescription >> m_strSource;
    LONG subVersion = 0;
    // Only a record stamped with the current version carries these fields; for any other,
    // subVersion stays 0, the cost-kind read below is skipped and m_lCostKind keeps its prior
    // value.
    if (stored == kVersion) ar >> subVersion >> m_strTableType >> m_lSubOption >> m_strSubTable >> m_strSubOptionSource;
    if (subVersion > 1) {
        int costKind = 0;
        ar >> costKind;
        m_lCostKind = costKind;
    }
    // The loaded object is stamped as the current sub-version, whatever the record held.
    m_lSubVersion = kSubVersion;
}

// Zero counts as an enhancement; only a negative value marks a limitation.
CString CChar_Enhancement_Limitation::GetObjectType() const { return m_dValue < 0.0 ? TYPE_LIMITATION : TYPE_ENHANCEMENT; }

CString CChar_Enhancement_Limitation::GetDatabaseDescription() {
    TBL_Racial_EnhLim table;
    table.SetIdentifier(m_lID);
    table.SetType(m_strTableType);
    table.SetDatabase(m_strSource);
    // A non-zero sub-option redirects the lookup to the variant row; the name is the first row's
    // GetID text, empty if none.
    if (m_lSubOption != 0) {
        table.SetDatabase(m_strSubOptionSource);
        table.SetIdentifier(m_lSubOption);
        table.SetType(m_strSubTable);
    }
    CString name;
    LookUpFirstRecord<ITEM_Racial_EnhLim>(table, [&](const ITEM_Racial_EnhLim& row) { name = row.GetID(); });
    return name;
}

CString CChar_Enhancement_Limitation::GetDisplayName() {
    if (m_strDisplayName.IsEmpty()) {
        m_strDisplayName = m_strDescription;
        // An empty database result is not cached, so the next call queries again.
        if (m_strDisplayName.IsEmpty()) m_strDisplayName = GetDatabaseDescription();
    }
    return m_strDisplayName;
}

BOOL CChar_Enhancement_Limitation::IsSameEnhLim(CChar_Enhancement_Limitation* other) const {
    if (!other) return FALSE;
    // Unlike the advantage test, the table type must match too.
    return m_lID == other->m_lID && CutBeforeParentheses(m_strDescription) == CutBeforeParentheses(other->m_strDescription) &&
           m_strTableType == other->m_strTableType && m_strSource == other->m_strSource;
}

namespace {

void AddModifiers(const CObArray* list, CostModifierSums& sums) {
    if (!list) return;
    for (int i = 0; i < list->GetSize(); ++i) {
        const auto* modifier = static_cast<const CChar_Enhancement_Limitation*>(list->GetAt(i));
        if (!modifier) continue;
        // Any cost kind other than points counts as a percentage: 5 points and -20 percent give
        // points 5 and percent -20.
        if (modifier->GetCostKind() == CChar_Enhancement_Limitation::kCostKindPoints)
            sums.points += modifier->GetValue();
        else
            sums.percent += modifier->GetValue();
    }
}

}  // namespace

// Either list may be null; both feed one total, so limitations lower it only through negative
// values.
CostModifierSums SumCostModifiers(const CObArray* enhancements, const CObArray* limitations) {
    CostModifierSums sums;
    AddModifiers(enhancements, sums);
    AddModifiers(limitations, sums);
    return sums;
}

double CostPercentShare(double percent, double amount) {
    if (percent == 0.0) return 0.0;
    // The share is percent/100 of amount: 20 on 15 gives 3 before RoundByFirstDecimal.
    if (percent < kLowestCostPercent) percent = kLowestCostPercent;
    return RoundByFirstDecimal(percent / 100.0 * amount);
}

// The caller owns the new list, empty for a null input; null members are dropped, and a throwing
// copy frees the partial list before rethrowing.
CObArray* CopyModifierList(const CObArray* list) {
    auto* copy = new CObArray;
    if (!list) return copy;
    try {
        for (int i = 0; i < list->GetSize(); ++i) {
            const auto* modifier = static_cast<const CChar_Enhancement_Limitation*>(list->GetAt(i));
            if (modifier) AppendOwned(copy, new CChar_Enhancement_Limitation(*modifier));
        }
    } catch (...) {
        DeleteOwnedList(copy);
        throw;
    }
    return copy;
}
