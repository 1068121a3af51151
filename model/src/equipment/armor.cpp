// Armor and barding: stored members, the protection texts of the row and the marks.
#include "model/armor.h"

#include "KWZUtilities.h"
#include "database/armor.h"
#include "database/search_results.h"
#include "storage/serial.h"

// Armor and barding items store a few fields of their own after the base item's fields, build a
// description from their table row, and report a reduced weight. DescribeFrom fills the protection
// texts (PD, DR, impaling PD and DR, covers) as a side effect, so those members hold whatever the
// last description call left there. Barding reuses armor's stored form, copy and description. It
// adds only its own version and points the row lookup at the barding table.
IMPLEMENT_SERIAL(CChar_Equipment_Armor, CChar_Equipment_Base, 0)
IMPLEMENT_SERIAL(CChar_Equipment_Barding, CChar_Equipment_Armor, 0)

CChar_Equipment_Armor::CChar_Equipment_Armor()
    : m_nArmorVersion(kArmorVersion), m_lPDBonus(0), m_lDRBonus(0), m_dWeightReduction(0.0), m_lWorn(0), m_lQuality(0) {}

// m_lWorn is not copied as a raw value: it becomes 1 or 0 from other.IsWorn(). The armor version
// is reset to the current one.
CChar_Equipment_Armor::CChar_Equipment_Armor(const CChar_Equipment_Armor& other)
    : CChar_Equipment_Base(other),
      m_nArmorVersion(kArmorVersion),
      m_lPDBonus(other.m_lPDBonus),
      m_lDRBonus(other.m_lDRBonus),
      m_dWeightReduction(other.m_dWeightReduction),
      m_lWorn(other.IsWorn() ? 1 : 0),
      m_lQuality(other.m_lQuality) {}

CChar_Equipment_Armor::~CChar_Equipment_Armor() = default;

// Version 2 added the quality.
void CChar_Equipment_Armor::Serialize(CArchive& ar) {
    CChar_Equipment_Base::Serialize(ar);
    // The version read from the file decides whether the quality follows. When an older file is
    // loaded, m_lQuality keeps its previous value, which is 0 for a newly constructed armor.
    const int stored = SerializeVersion(ar, m_nArmorVersion, kArmorVersion);
    if (ar.IsStoring()) {
        // This order must match the read order below. Quality is written last, so a reader of an
        // older version can stop before it.
        ar << m_lWorn << m_lPDBonus << m_lDRBonus << m_dWeightReduction << m_lQuality;
    } else {
        ar >> m_lWorn >> m_lPDBonus >> m_lDRBonus >> m_dWeightReduction;
        if (stored > 1) ar >> m_lQuality;
    }
}

CString CChar_Equipment_Armor::GetObjectType() const { return TYPE_ARMOR; }

CString CChar_Equipment_Armor::GetDescription() {
    TBL_Armor table;
    AimAtRow(table);
    return DescribeFrom(table);
}

CString CChar_Equipment_Armor::DescribeFrom(TBL_Armor& table) {
    CString description;
    // If the lambda is never called, the description stays empty and the protection texts keep
    // their earlier values.
    LookUpFirstRecord<ITEM_Armor>(table, [&](ITEM_Armor& row) {
        description = row.GetID();
        m_strCovers = row.GetCovers();
        m_strPD = row.GetPD();
        m_strDR = row.GetDR();
        m_strImpalingPD = row.GetImpalingPD();
        m_strImpalingDR = row.GetImpalingDR();
        // The impaling texts are adjustments to the row's own PD and DR.
        m_strImpalingPD =
            m_strImpalingPD.IsEmpty() ? CString("0") : LongtoString(StringtoLong(m_strImpalingPD) - StringtoLong(m_strPD), 0);
        // For example, a row DR of "3" with an impaling DR of "5" becomes "2". An empty impaling
        // text becomes "0".
        m_strImpalingDR =
            m_strImpalingDR.IsEmpty() ? CString("0") : LongtoString(StringtoLong(m_strImpalingDR) - StringtoLong(m_strDR), 0);
        // The bonuses are added only after the impaling differences are taken, so those
        // differences stay relative to the row's own values. A negative bonus leaves the text
        // unchanged, though the bonus mark still shows it.
        if (m_lPDBonus > 0) m_strPD = LongtoString(StringtoLong(m_strPD) + m_lPDBonus, 0);
        if (m_lDRBonus > 0) m_strDR = LongtoString(StringtoLong(m_strDR) + m_lDRBonus, 0);
        description += FormatArmorText();
    });
    return description;
}

CString CChar_Equipment_Armor::FormatArmorText() const {
    CString text = EquipmentQualityMark(m_lQuality);
    text += EquipmentBonusMark(m_lPDBonus, "pd");
    text += EquipmentBonusMark(m_lDRBonus, "dr");
    // The fraction is multiplied by 100, so a reduction of 0.25 is shown as 25.
    if (m_dWeightReduction != 0.0) text += " (-" + DoubletoString(m_dWeightReduction * 100, 0, 1, 0) + "% wr)";
    return text;
}

double CChar_Equipment_Armor::GetWeight() const {
    if (m_dWeightReduction == 0.0) return m_dWeight;
    // For example, a weight of 10.0 with a reduction of 0.25 gives 7.5.
    return m_dWeight - m_dWeight * m_dWeightReduction;
}

// This compares the identity fields and the armor modifiers. Quantity, carried count, worn flag,
// weight and extra text are ignored, so two stacks that differ only in those fields count as the
// same armor.
BOOL CChar_Equipment_Armor::IsSameArmor(const CChar_Equipment_Armor* other) const {
    return other && m_lID == other->m_lID && m_strCustomName == other->m_strCustomName &&
           m_lPDBonus == other->m_lPDBonus && m_lDRBonus == other->m_lDRBonus &&
           m_dWeightReduction == other->m_dWeightReduction && m_lQuality == other->m_lQuality &&
           m_strSource == other->m_strSource && m_lAlternativeID == other->m_lAlternativeID &&
           m_strAlternativeType == other->m_strAlternativeType &&
           m_strAlternativeDatabase == other->m_strAlternativeDatabase;
}

CChar_Equipment_Barding::CChar_Equipment_Barding() : m_nBardingVersion(kBardingVersion) {}

CChar_Equipment_Barding::CChar_Equipment_Barding(const CChar_Equipment_Barding& other)
    : CChar_Equipment_Armor(other), m_nBardingVersion(kBardingVersion) {}

CChar_Equipment_Barding::~CChar_Equipment_Barding() = default;

void CChar_Equipment_Barding::Serialize(CArchive& ar) {
    CChar_Equipment_Armor::Serialize(ar);
    // Barding stores nothing beyond armor's data except its own version number.
    SerializeVersion(ar, m_nBardingVersion, kBardingVersion);
}

CString CChar_Equipment_Barding::GetObjectType() const { return TYPE_BARDING; }

CString CChar_Equipment_Barding::GetDescription() {
    TBL_Armor table;
    // TABLE_BARDING is the type used for the lookup. AimAtRow replaces it only when the item has
    // an alternative ID.
    AimAtRow(table, TABLE_BARDING);
    return DescribeFrom(table);
}
