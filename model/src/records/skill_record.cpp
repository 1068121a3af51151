// The skill definition record: its copy, its stored form, its name and texts read from
// its row, its cost after modifiers and its skill-group bits.
#include "model/skill_record.h"

#include "kwz_codes.h"
#include "model/enhancement.h"
#include "model/skill_groups.h"
#include "model/spell_colleges.h"
#include "records/record_key.h"
#include "storage/owned_list.h"
#include "storage/serial.h"

// Registers the class for serialization with schema 0; the stored form carries its own version
// text, which Serialize reads.
IMPLEMENT_SERIAL(CChar_Skill, CKWZBaseObject, 0)

namespace {

// The stored versions that carry the fields after the modifier lists, and how many of
// those fields each carries (qualifier text, default type, group bits).
struct VersionFields {
    const char* version;
    int trailingFields;
};
// A stored version names how many trailing fields follow the lists, in the fixed order qualifier,
// default type, group bits: "1.6" reads the qualifier and the default type but not the group bits.
constexpr VersionFields kVersionFields[] = {{"1.5", 1}, {"1.6", 2}, {"1.7", 3}};

// A version not in the table, including any older one, reads no trailing fields, so they keep
// their constructor values.
int TrailingFieldsOf(const CString& version) {
    for (const VersionFields& row : kVersionFields)
        if (version == row.version) return row.trailingFields;
    return 0;
}

// An index out of range, negative included, gives null. The list itself must not be null.
CChar_Enhancement_Limitation* ModifierAt(const CObArray* list, int index) {
    return index >= 0 && index < list->GetSize() ? static_cast<CChar_Enhancement_Limitation*>(list->GetAt(index))
                                                 : nullptr;
}

// The list owns a new copy and the caller keeps the argument. A null modifier leaves the list
// unchanged and gives FALSE.
BOOL AppendModifierCopy(CObArray* list, CChar_Enhancement_Limitation* modifier) {
    if (!modifier) return FALSE;
    AppendOwned(list, new CChar_Enhancement_Limitation(*modifier));
    return TRUE;
}

}  // namespace

// A new record carries the current version and defaults to the skill table.
CChar_Skill::CChar_Skill()
    : m_strVersion(kVersion),
      m_lID(0),
      m_dTotalCost(0.0),
      m_dBaseCost(0.0),
      m_lLevel(0),
      m_lSkillType(0),
      m_lBonus(0),
      m_lSecondGroups(0),
      m_pEnhancements(nullptr),
      m_pLimitations(nullptr),
      m_dCostModifier(0.0),
      m_lExtra(0),
      m_lGroups(0),
      m_lDefaultID(0),
      m_lDefaultModifier(0),
      m_dDefaultPoints(0.0),
      m_strDefaultType(TABLE_SKILL),
      m_lDefaultOption(0) {
    // Both modifier lists exist from construction on; the destructor deletes them.
    NewOwnedLists({&m_pEnhancements, &m_pLimitations});
}

// The cached display name and the spell texts are not copied, so a copy reads them from its row
// again. The version is reset to the current one.
CChar_Skill::CChar_Skill(const CChar_Skill& other)
    : CKWZBaseObject(),
      m_strVersion(kVersion),
      m_lID(other.m_lID),
      m_dTotalCost(other.m_dTotalCost),
      m_dBaseCost(other.m_dBaseCost),
      m_lLevel(other.m_lLevel),
      m_strName(other.m_strName),
      m_lSkillType(other.m_lSkillType),
      m_lBonus(other.m_lBonus),
      m_strSource(other.m_strSource),
      m_lSecondGroups(other.m_lSecondGroups),
      m_pEnhancements(nullptr),
      m_pLimitations(nullptr),
      m_dCostModifier(other.m_dCostModifier),
      m_lExtra(other.m_lExtra),
      m_strTableCode(other.m_strTableCode),
      m_lGroups(other.m_lGroups),
      m_lDefaultID(other.m_lDefaultID),
      m_strDefaultName(other.m_strDefaultName),
      m_lDefaultModifier(other.m_lDefaultModifier),
      m_dDefaultPoints(other.m_dDefaultPoints),
      m_strDefaultSource(other.m_strDefaultSource),
      m_strDefaultType(other.m_strDefaultType),
      m_lDefaultOption(other.m_lDefaultOption),
      m_strDefaultOptionSubTable(other.m_strDefaultOptionSubTable),
      m_strDefaultOptionSource(other.m_strDefaultOptionSource),
      m_strQualifier(other.m_strQualifier) {
    // The lists are copied after the texts, so that a text that fails to copy leaves none.
    m_pEnhancements = CopyModifierList(other.m_pEnhancements);
    // A constructor that throws runs no destructor, so the enhancements copied above must be freed
    // here before rethrowing.
    try {
        m_pLimitations = CopyModifierList(other.m_pLimitations);
    } catch (...) {
        DeleteOwnedList(m_pEnhancements);
        throw;
    }
}

CChar_Skill::~CChar_Skill() {
    DeleteOwnedList(m_pEnhancements);
    DeleteOwnedList(m_pLimitations);
}

CString CChar_Skill::GetObjectType() const { return TYPE_SKILL_RECORD; }

// Version "1.5" added the qualifier text, "1.6" the default type, "1.7" the group bits,
// each after the modifier lists.
void CChar_Skill::Serialize(CArchive& ar) {
    // Saving writes every trailing field, so a saved record always has the current layout. Loading
    // reads the trailing fields only as far as the version read back allows. The two sides must
    // keep the same order.
    CKWZBaseObject::Serialize(ar);
    const CString stored = SerializeVersion(ar, m_strVersion, kVersion);
    if (ar.IsStoring()) {
        ar << m_lID << m_dTotalCost << m_dBaseCost << m_lLevel << m_strName << m_lSkillType << m_lBonus << m_strSource
           << m_strTableCode << m_dCostModifier << m_lExtra << m_lDefaultID << m_strDefaultName << m_lDefaultModifier
           << m_dDefaultPoints << m_strDefaultSource;
        WriteOwned(ar, m_pEnhancements);
        WriteOwned(ar, m_pLimitations);
        ar << m_strQualifier << m_strDefaultType << m_lGroups;
        return;
    }
    ar >> m_lID >> m_dTotalCost >> m_dBaseCost >> m_lLevel >> m_strName >> m_lSkillType >> m_lBonus >> m_strSource >>
        m_strTableCode >> m_dCostModifier >> m_lExtra >> m_lDefaultID >> m_strDefaultName >> m_lDefaultModifier >>
        m_dDefaultPoints >> m_strDefaultSource;
    // Only modifier objects are accepted in either list.
    const CRuntimeClass* modifier = RUNTIME_CLASS(CChar_Enhancement_Limitation);
    ReadOwnedList(ar, m_pEnhancements, {modifier});
    ReadOwnedList(ar, m_pLimitations, {modifier});
    // For example, stored "1.5" gives 1: only the qualifier is read, the default type stays the
    // skill table and the group bits stay 0, which lets ParseGroups fill them later.
    const int trailing = TrailingFieldsOf(stored);
    if (trailing >= 1) ar >> m_strQualifier;
    if (trailing >= 2) ar >> m_strDefaultType;
    if (trailing >= 3) ar >> m_lGroups;
}

// The name is cached once found. A record with no name of its own takes the ID text of its row. A
// failed lookup gives an empty text that is not cached, so the next call tries again.
CString CChar_Skill::GetDisplayName() {
    if (!m_strDisplayName.IsEmpty()) return m_strDisplayName;
    if (m_strName.IsEmpty()) {
        m_strDisplayName = LookUpDescription(m_lID, m_strTableCode, m_strSource);
    } else {
        m_strDisplayName = m_strName;
        // The row still fills the group bits and a spell's texts.
        if (m_lID != -1) LookUpDescription(m_lID, m_strTableCode, m_strSource);
    }
    return m_strDisplayName;
}

// A row that fails to load changes nothing here and gives an empty text.
CString CChar_Skill::LookUpDescription(LONG identifier, CString tableCode, CString sourceCode) {
    CRecordKey key;
    key.SetIdentifier(identifier);
    key.SetDatabase(sourceCode);
    CSkillData row;
    if (!LoadFromDatabase(&row, tableCode, &key)) return CString();
    ParseGroups(row.GetSkillGroup());
    // Only spell rows carry a college and casting texts; other tables leave these fields as they
    // were.
    if (tableCode == TABLE_SPELLS) {
        m_strCollegeText = row.GetCollege();
        m_strCollegeAbbreviations = CollegeListAbbreviation(m_strCollegeText);
        m_strCastingCost = row.GetCastingCost();
        m_strCastingTime = row.GetCastingTime();
        m_strMaintenanceCost = row.GetMaintanenceCost();
        m_strNotes = row.GetNotes();
    }
    return row.GetID();
}

BOOL CChar_Skill::LoadFromDatabase(CSkillData* record, CString tableCode, CRecordKey* key) {
    return LoadMartialArtsStyleMembers(record, tableCode, key);
}

// Fixed points, base cost and the cost modifier are summed first, and the percent share is taken
// of that sum: base 10, modifier 0 and 5 points give 15, and the percent share of 15 is then
// added.
void CChar_Skill::RecalculateCost() {
    const CostModifierSums sums = SumCostModifiers(m_pEnhancements, m_pLimitations);
    m_dTotalCost = sums.points + m_dBaseCost + m_dCostModifier;
    m_dTotalCost += CostPercentShare(sums.percent, m_dTotalCost);
}

BOOL CChar_Skill::AddEnhancement(CChar_Enhancement_Limitation* enhancement) {
    return AppendModifierCopy(m_pEnhancements, enhancement);
}

BOOL CChar_Skill::AddLimitation(CChar_Enhancement_Limitation* limitation) {
    return AppendModifierCopy(m_pLimitations, limitation);
}

CChar_Enhancement_Limitation* CChar_Skill::GetEnhancementAt(int index) const {
    return ModifierAt(m_pEnhancements, index);
}

CChar_Enhancement_Limitation* CChar_Skill::GetLimitationAt(int index) const {
    return ModifierAt(m_pLimitations, index);
}

// Group bits are parsed only while none are set, so bits loaded from a version "1.7" record or
// from an earlier parse are kept.
void CChar_Skill::ParseGroups(CString groupText) {
    if (m_lGroups != 0) return;
    m_lGroups |= SkillGroupBitsIn(groupText, kSkillGroupsOfRecords);
}

// Only the identity fields are compared; cost, level, bonus and the modifiers may differ between
// records that count as the same skill.
BOOL CChar_Skill::IsSameSkill(CChar_Skill* other) const {
    return other && m_lID == other->m_lID && m_strName == other->m_strName && m_strSource == other->m_strSource &&
           m_strTableCode == other->m_strTableCode && m_strQualifier == other->m_strQualifier;
}
