// The flat equipment record: its copy, its stored form, its description and row texts,
// its weight and its bonuses.
#include "model/equipment_record.h"

#include "KWZUtilities.h"
#include "kwz_codes.h"
#include "model/code_tables.h"
#include "model/equipment.h"
#include "records/record_key.h"
#include "skills/skill_arithmetic.h"
#include "storage/serial.h"

// Registers the class for MFC's archive creation with schema 0. The stored version string read in
// Serialize decides which fields are read, not the schema.
IMPLEMENT_SERIAL(CChar_Equipment, CObject, 0)

namespace {

// The stored versions that carry fields after the first ten, and how many: the
// alternative lookup (3), the bonuses, weight reduction and quality (6 more), the
// weapon type (1 more).
struct VersionFields {
    const char* version;
    int groups;
};
// Groups add up: a version reads its own group and every group before it, so "1.2" reads the
// alternative lookup and the bonuses. A new stored field needs a new row here and must go at the
// end of both the storing and the loading chains.
constexpr VersionFields kVersionFields[] = {{"1.1", 1}, {"1.2", 2}, {"1.3", 3}};

// Only an exact match counts. Any version string not listed, including an older one, reads only
// the fields before the first group.
int GroupsOf(const CString& version) {
    for (const VersionFields& row : kVersionFields)
        if (version == row.version) return row.groups;
    return 0;
}

// Categories by what the record reads of its row.
constexpr LONG kFirstWeaponCategory = 1;
constexpr LONG kLastWeaponCategory = 4;
constexpr LONG kArmorCategory = 5;
constexpr LONG kHeavyArmorCategory = 7;  // barding: also lighter when fine
constexpr LONG kFineQuality = 2;
constexpr LONG kVeryFineQuality = 3;
// Fine armor loses this fraction of its weight before the weight reduction is applied (see
// GetWeight).
constexpr double kFineArmorLightening = 0.1;

// The weapon types whose fine make hits harder.
constexpr LONG kQualityDamageWeaponTypes[] = {1, 2, 3, 11, 13, 16};

// An armor row's impaling text as a difference against its plain value, or "0".
CString ImpalingDifference(const CString& impaling, const CString& plain) {
    // An empty impaling text is shown as no difference at all.
    if (impaling.IsEmpty()) return "0";
    return LongtoString(WrappingDifference(StringtoLong(impaling), StringtoLong(plain)), 0);
}

// A protection text raised by a positive bonus.
CString WithBonus(const CString& value, LONG bonus) {
    // A zero or negative bonus leaves the row's text as it is. A positive one is added to the
    // number, so "3" with a bonus of 2 becomes "5".
    if (bonus <= 0) return value;
    return LongtoString(WrappingSum(StringtoLong(value), bonus), 0);
}

}  // namespace

CChar_Equipment::CChar_Equipment()
    : m_strVersion(kVersion),
      m_lID(0),
      m_lQuantity(0),
      m_lCarriedCount(0),
      m_dWeight(0.0),
      m_lCategory(0),
      m_lExtraFlag(0),
      m_lPuissanceBonus(0),
      m_lAccuracyBonus(0),
      m_lPDBonus(0),
      m_lDRBonus(0),
      m_dWeightReduction(0.0),
      m_lQuality(0),
      m_lWeaponType(0),
      m_lAlternativeID(0) {}

// The version is reset to the current one instead of copied. The cached description and row texts
// are not copied, so the copy fills them again on its first GetDescription call.
CChar_Equipment::CChar_Equipment(const CChar_Equipment& other)
    : CObject(),
      m_strVersion(kVersion),
      m_lID(other.m_lID),
      m_lQuantity(other.m_lQuantity),
      m_lCarriedCount(other.m_lCarriedCount),
      m_dWeight(other.m_dWeight),
      m_strCustomName(other.m_strCustomName),
      m_lCategory(other.m_lCategory),
      m_strDatabase(other.m_strDatabase),
      m_strExtraText(other.m_strExtraText),
      m_lExtraFlag(other.m_lExtraFlag),
      m_lPuissanceBonus(other.m_lPuissanceBonus),
      m_lAccuracyBonus(other.m_lAccuracyBonus),
      m_lPDBonus(other.m_lPDBonus),
      m_lDRBonus(other.m_lDRBonus),
      m_dWeightReduction(other.m_dWeightReduction),
      m_lQuality(other.m_lQuality),
      m_lWeaponType(other.m_lWeaponType),
      m_lAlternativeID(other.m_lAlternativeID),
      m_strAlternativeTable(other.m_strAlternativeTable),
      m_strAlternativeDatabase(other.m_strAlternativeDatabase) {}

CChar_Equipment::~CChar_Equipment() = default;

// Version "1.1" added the alternative lookup, "1.2" the bonuses, weight reduction and
// quality, "1.3" the weapon type, each after the fields before it.
void CChar_Equipment::Serialize(CArchive& ar) {
    // On load, the version returned here decides which field groups follow the base fields.
    const CString stored = SerializeVersion(ar, m_strVersion, kVersion);
    if (ar.IsStoring()) {
        // This order must match the loading order below, group by group. Weight reduction sits
        // between the accuracy and PD bonuses in both.
        ar << m_lID << m_lQuantity << m_lCarriedCount << m_dWeight << m_strCustomName << m_lCategory << m_strDatabase
           << m_strExtraText << m_lExtraFlag << m_lAlternativeID << m_strAlternativeTable << m_strAlternativeDatabase
           << m_lPuissanceBonus << m_lAccuracyBonus << m_dWeightReduction << m_lPDBonus << m_lDRBonus << m_lQuality
           << m_lWeaponType;
        return;
    }
    ar >> m_lID >> m_lQuantity >> m_lCarriedCount >> m_dWeight >> m_strCustomName >> m_lCategory >> m_strDatabase >>
        m_strExtraText >> m_lExtraFlag;
    const int groups = GroupsOf(stored);
    if (groups >= 1) ar >> m_lAlternativeID >> m_strAlternativeTable >> m_strAlternativeDatabase;
    if (groups >= 2)
        ar >> m_lPuissanceBonus >> m_lAccuracyBonus >> m_dWeightReduction >> m_lPDBonus >> m_lDRBonus >> m_lQuality;
    if (groups >= 3) ar >> m_lWeaponType;
}

CString CChar_Equipment::GetObjectType() const { return TYPE_EQUIPMENT_RECORD; }

CString CChar_Equipment::FormatMarks() const {
    CString marks = EquipmentQualityMark(m_lQuality);
    marks += EquipmentBonusMark(m_lPDBonus, "pd");
    marks += EquipmentBonusMark(m_lDRBonus, "dr");
    marks += EquipmentBonusMark(m_lAccuracyBonus, "acc");
    marks += EquipmentBonusMark(m_lPuissanceBonus, "puis");
    // The fraction is shown as a whole percent, so 0.25 gives " (-25% wr)".
    if (m_dWeightReduction != 0.0) marks += " (-" + DoubletoString(m_dWeightReduction * 100, 0, 1, 0) + "% wr)";
    return marks;
}

CString CChar_Equipment::GetDescription() {
    // Only a non-empty text counts as cached. An empty result is rebuilt on every call.
    if (!m_strDescription.IsEmpty()) return m_strDescription;
    // The lookup runs in either case: it fills the row texts.
    const CString rowName = LookUpDescription(m_lID, EquipmentTableName(m_lCategory), m_strDatabase);
    m_strDescription = (m_strCustomName.IsEmpty() ? rowName : m_strCustomName) + FormatMarks();
    return m_strDescription;
}

CString CChar_Equipment::LookUpDescription(LONG identifier, CString tableType, CString databaseKey) {
    CRecordKey key;
    key.SetIdentifier(identifier);
    key.SetDatabase(databaseKey);
    // A non-zero alternative identifier replaces the identifier, the database and the table type
    // passed in.
    if (m_lAlternativeID != 0) {
        key.SetIdentifier(m_lAlternativeID);
        key.SetDatabase(m_strAlternativeDatabase);
        tableType = m_strAlternativeTable;
    }
    CEquipmentData row;
    // If the load fails, the row texts keep whatever they held before and the caller gets an empty
    // name.
    if (!LoadFromDatabase(&row, tableType, &key)) return CString();
    // The record's own category picks the texts, whatever table the row came from.
    if (m_lCategory >= kFirstWeaponCategory && m_lCategory <= kLastWeaponCategory) {
        m_strReach = row.GetReach();
        m_strMinimumStrength = row.GetMinimumStrength();
        m_strRowDescription = row.GetDescription();
        m_strDamage = row.GetCoversOrDamage();
        m_strSSOrPD = row.GetPDOrSS();
        m_strACCOrDR = row.GetDROrACC();
        m_strHalfDamage = row.GetHalfDamage();
        m_strMaximumDamage = row.GetMaximumDamage();
        m_strRateOfFire = row.GetRateOfFire();
        m_strNumberOfShots = row.GetNumberOfShots();
        m_strRecoil = row.GetRecoil();
    } else if (m_lCategory == kArmorCategory) {
        m_strCovers = row.GetCoversOrDamage();
        const CString pd = row.GetPDOrSS();
        const CString dr = row.GetDROrACC();
        // The impaling differences are taken against the plain PD and DR, before the bonuses raise
        // them for display.
        m_strImpalingPD = ImpalingDifference(row.GetImpalingPD(), pd);
        m_strImpalingDR = ImpalingDifference(row.GetImpalingDR(), dr);
        m_strSSOrPD = WithBonus(pd, m_lPDBonus);
        m_strACCOrDR = WithBonus(dr, m_lDRBonus);
    }
    return row.GetID();
}

BOOL CChar_Equipment::IsSameEquipment(const CChar_Equipment* other) const {
    // A null pointer gives FALSE. Quantity, carried count, weight, extra text, weapon type and the
    // alternative table and database are not compared, so records that differ only in these count
    // as the same.
    return other && m_lID == other->m_lID && m_strCustomName == other->m_strCustomName &&
           m_strDatabase == other->m_strDatabase && m_lAlternativeID == other->m_lAlternativeID &&
           m_lPuissanceBonus == other->m_lPuissanceBonus && m_lAccuracyBonus == other->m_lAccuracyBonus &&
           m_lPDBonus == other->m_lPDBonus && m_lDRBonus == other->m_lDRBonus && m_lQuality == other->m_lQuality &&
           m_dWeightReduction == other->m_dWeightReduction;
}

double CChar_Equipment::GetWeight() const {
    double weight = m_dWeight;
    // Only fine quality lightens armor; very fine does not. For example, 20 of fine armor becomes
    // 18, and a reduction of 0.25 then leaves 13.5.
    if (m_lQuality == kFineQuality && (m_lCategory == kArmorCategory || m_lCategory == kHeavyArmorCategory))
        weight -= weight * kFineArmorLightening;
    return weight - weight * m_dWeightReduction;
}

LONG CChar_Equipment::GetQualityDamageBonus() const {
    bool hitsHarder = false;
    // Only the listed weapon types get a quality damage bonus: +1 for fine, +2 for very fine, 0
    // for anything else.
    for (LONG type : kQualityDamageWeaponTypes)
        if (type == m_lWeaponType) hitsHarder = true;
    if (!hitsHarder) return 0;
    if (m_lQuality == kFineQuality) return 1;
    if (m_lQuality == kVeryFineQuality) return 2;
    return 0;
}

// Quality adds nothing to accuracy, so the total accuracy bonus is the accuracy bonus alone.
LONG CChar_Equipment::GetQualityAccuracyBonus() const { return 0; }

// The quality damage bonus and the puissance bonus are combined through WrappingSum.
LONG CChar_Equipment::GetTotalDamageBonus() const { return WrappingSum(GetQualityDamageBonus(), m_lPuissanceBonus); }

LONG CChar_Equipment::GetTotalAccuracyBonus() const { return WrappingSum(GetQualityAccuracyBonus(), m_lAccuracyBonus); }
