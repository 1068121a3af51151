// CChar_Ad_Disad: an advantage's copies, stored form, cost and display name.
#include "model/advantage.h"


#include "KWZUtilities.h"
#include "database/advantages.h"
#include "kwz_wrapping.h"
#include "database/search_results.h"
#include "model/enhancement.h"
#include "storage/owned_list.h"
#include "storage/serial.h"
#include "traits/description_text.h"

// Registers the class with MFC serialization under schema 0, so an archive can recreate it from
// its runtime class.
IMPLEMENT_SERIAL(CChar_Ad_Disad, CKWZBaseObject, 0)

CChar_Ad_Disad::CChar_Ad_Disad()
    : m_strVersion(kVersion),
      m_lID(0),
      m_dCostAfterModifiers(0.0),
      m_dBaseCost(0.0),
      m_dCostPerLevel(0.0),
      m_dCostModifier(0.0),
      m_lLevel(0),
      m_lExtra(0),
      m_pEnhancements(nullptr),
      m_pLimitations(nullptr),
      m_lLinkedID(0),
      m_lSubOption(0),
      m_lTrailing(0) {
    // Both modifier lists must exist from construction on, since the adders and the count and item
    // accessors at the end dereference them without a null check.
    NewOwnedLists({&m_pEnhancements, &m_pLimitations});
}

// Delegating first puts the lists and zeroed costs in place; the cost after modifiers stays 0
// until RecalculateCost runs.
CChar_Ad_Disad::CChar_Ad_Disad(LONG id, double baseCost, CString description, CString source, LONG linkedID,
                               CString linkedSource, CString listCode)
    : CChar_Ad_Disad() {
    m_lID = id;
    m_dBaseCost = baseCost;
    m_strDescription = description;
    m_strSource = source;
    m_lLinkedID = linkedID;
    m_strLinkedSource = linkedSource;
    m_strTypeCode = listCode;
}

// The base part is default-constructed rather than copied, the cost modifier starts at 0, and the
// cost after modifiers comes from other's GetTotalPoints, not its stored field.
CChar_Ad_Disad::CChar_Ad_Disad(const CChar_Ad_Disad& other)
    : CKWZBaseObject(),
      m_strVersion(kVersion),
      m_lID(other.m_lID),
      m_dCostAfterModifiers(other.GetTotalPoints()),
      m_dBaseCost(other.m_dBaseCost),
      m_dCostPerLevel(other.m_dCostPerLevel),
      m_dCostModifier(0.0),
      m_strDescription(other.m_strDescription),
      m_strSource(other.m_strSource),
      m_lLevel(other.m_lLevel),
      m_lExtra(other.m_lExtra),
      m_pEnhancements(nullptr),
      m_pLimitations(nullptr),
      m_strTypeCode(other.m_strTypeCode),
      m_lLinkedID(other.m_lLinkedID),
      m_strLinkedSource(other.m_strLinkedSource),
      m_lSubOption(other.m_lSubOption),
      m_strSubTable(other.m_strSubTable),
      m_strSubOptionSource(other.m_strSubOptionSource),
      m_lTrailing(0) {
    // If the limitation copy throws, the enhancement list already built is deleted here, because
    // no destructor runs for an unfinished object.
    m_pEnhancements = CopyModifierList(other.m_pEnhancements);
    try {
        m_pLimitations = CopyModifierList(other.m_pLimitations);
    } catch (...) {
        DeleteOwnedList(m_pEnhancements);
        throw;
    }
}

CChar_Ad_Disad::~CChar_Ad_Disad() {
    DeleteOwnedList(m_pEnhancements);
    DeleteOwnedList(m_pLimitations);
}

namespace {

// The fields a version carries after the two modifier lists: the last field number read
// (fields 13 level, 14-16 variant row, 17 cost per level, 18 cost modifier). Versions
// before "1.3" carry none.
struct AdvantageVersion {
    const char* version;
    int lastField;
};
constexpr AdvantageVersion kAdvantageVersions[] = {{"1.3", 13}, {"1.4", 16}, {"1.5", 17}, {"1.6", 18}};

// Any string not in the table gives 12, so a load reads none of the trailing fields and they keep
// their prior values.
int LastFieldOf(const CString& version) {
    for (const AdvantageVersion& row : kAdvantageVersions)
        if (version == row.version) return row.lastField;
    return 12;
}

}  // namespace

void CChar_Ad_Disad::Serialize(CArchive& ar) {
    CKWZBaseObject::Serialize(ar);
    const CString stored = SerializeVersion(ar, m_strVersion, kVersion);
    if (ar.IsStoring()) {
        ar << m_lID << m_dCostAfterModifiers << m_dBaseCost << m_strDescription << m_strSource << m_lLinkedID
           << m_strLinkedSource << m_strTypeCode << m_lExtra;
        WriteOwned(ar, m_pEnhancements);
        WriteOwned(ar, m_pLimitations);
        ar << m_lLevel << m_lSubOption << m_strSubTable << m_strSubOptionSource << m_dCostPerLevel << m_dCostModifier;
        return;
    }
    ar >> m_lID >> m_dCostAfterModifiers >> m_dBaseCost >> m_strDescription >> m_strSource >> m_lLinkedID >>
        m_strLinkedSource >> m_strTypeCode >> m_lExtra;
    ReadOwnedList(ar, m_pEnhancements, {RUNTIME_CLASS(CChar_Enhancement_Limitation)});
    ReadOwnedList(ar, m_pLimitations, {RUNTIME_CLASS(CChar_Enhancement_Limitation)});
    // Example: a record stored as "1.4" gives 16, so level and the variant row are read but cost
    // per level and cost modifier are not.
    const int last = LastFieldOf(stored);
    if (last >= 13) ar >> m_lLevel;
    if (last >= 16) ar >> m_lSubOption >> m_strSubTable >> m_strSubOptionSource;
    if (last >= 17) ar >> m_dCostPerLevel;
    if (last >= 18) ar >> m_dCostModifier;
}

CString CChar_Ad_Disad::GetObjectType() const { return TYPE_ADDISAD; }

// The cache takes the description, or the database name without one; a level is added
// to the bonus in the description's parentheses, rebuilt on every call.
CString CChar_Ad_Disad::GetDisplayName() {
    if (m_strDisplayName.IsEmpty()) {
        const CString databaseName = LookupDatabaseText();
        m_strDisplayName = m_strDescription.IsEmpty() ? databaseName : m_strDescription;
    }
    // Example: description "Ally (2)" with level 3 has open 5 and close 7, so name is "Ally",
    // bonus is "2", and the result is "Ally (+5)"; this replaces the cached name on each call.
    if (m_lLevel != 0) {
        const int open = m_strDescription.Find('(');
        const int close = m_strDescription.Find(')');
        const CString name = m_strDescription.Left(open - 1);
        const CString bonus = m_strDescription.Mid(open + 1, close - open - 1);
        // Levels and bonuses come from files and hosts: their sum wraps at 32 bits.
        const LONG total = WrappingSum(StringtoLong(bonus), m_lLevel);
        m_strDisplayName = name + " (+" + LongtoString(total, FALSE) + ")";
    }
    return m_strDisplayName;
}

void CChar_Ad_Disad::RecalculateCost() {
    const CostModifierSums sums = SumCostModifiers(m_pEnhancements, m_pLimitations);
    // Flat points go in first and the percentage applies to that sum: base 10, points 5 and
    // percent 20 give 15 plus CostPercentShare(20, 15), which is 3 before rounding if 20 is not
    // below the lowest percent.
    m_dCostAfterModifiers = m_dBaseCost + sums.points;
    if (sums.percent != 0.0) m_dCostAfterModifiers += CostPercentShare(sums.percent, m_dCostAfterModifiers);
}

BOOL CChar_Ad_Disad::IsSameAdDisad(CChar_Ad_Disad* other) const {
    if (!other) return FALSE;
    // Level, costs and modifiers are ignored, and so is text in parentheses: "Ally (12 or less)"
    // and "Ally (15 or less)" match when identifier and source agree.
    return m_lID == other->m_lID && CutBeforeParentheses(m_strDescription) == CutBeforeParentheses(other->m_strDescription) &&
           m_strSource == other->m_strSource;
}

CString CChar_Ad_Disad::LookupDatabaseText() {
    TBL_Advantages_Disadvantages table;
    table.SetIdentifier(m_lID);
    table.SetDatabase(m_strSource);
    table.SetType(m_strTypeCode);
    // A non-zero sub-option points the lookup at the variant row, replacing identifier, database
    // and type together; the result is the first row's GetID text, empty when none is found.
    if (m_lSubOption != 0) {
        table.SetDatabase(m_strSubOptionSource);
        table.SetIdentifier(m_lSubOption);
        table.SetType(m_strSubTable);
    }
    CString name;
    LookUpFirstRecord<ITEM_Ad_Disad>(table, [&](const ITEM_Ad_Disad& row) { name = row.GetID(); });
    return name;
}

namespace {

// Null modifiers are skipped; the list gets its own copy and the caller keeps the object passed
// in.
void AppendCopy(CObArray* list, CChar_Enhancement_Limitation* modifier) {
    if (modifier) AppendOwned(list, new CChar_Enhancement_Limitation(*modifier));
}

}  // namespace

void CChar_Ad_Disad::AddEnhancement(CChar_Enhancement_Limitation* enhancement) { AppendCopy(m_pEnhancements, enhancement); }
void CChar_Ad_Disad::AddLimitation(CChar_Enhancement_Limitation* limitation) { AppendCopy(m_pLimitations, limitation); }
// The index goes straight to CObArray without a range check.
int CChar_Ad_Disad::GetEnhancementCount() const { return m_pEnhancements->GetSize(); }
CObject* CChar_Ad_Disad::GetEnhancementAt(int index) const { return m_pEnhancements->GetAt(index); }
int CChar_Ad_Disad::GetLimitationCount() const { return m_pLimitations->GetSize(); }
CObject* CChar_Ad_Disad::GetLimitationAt(int index) const { return m_pLimitations->GetAt(index); }
