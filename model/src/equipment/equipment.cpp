// CChar_Equipment_Base: stored members, the row lookup through the equipment table and
// the display name; and the quality and bonus marks of the equipment family.
#include "model/equipment.h"

#include <iterator>

#include "KWZUtilities.h"
#include "database/equipment.h"
#include "database/search_results.h"
#include "storage/serial.h"

// The base item of the equipment family stores twelve fields behind a version number. It finds its
// database row by pointing a table at its identifier, or at its alternative identifier when one is
// set. The display name is the custom name, or else the row's description, and it is cached after
// the first successful call. IsSameItem supplies the identity test used when lists merge equal
// items. The free functions turn a quality code or a bonus into the text marks that armor
// descriptions append.
IMPLEMENT_SERIAL(CChar_Equipment_Base, CKWZBaseObject, 0)

CChar_Equipment_Base::CChar_Equipment_Base()
    : m_nVersion(kVersion),
      m_lID(0),
      m_lQuantity(0),
      m_lCarriedCount(0),
      m_dWeight(0.0),
      m_lLoadExclusion(0),
      m_lAlternativeID(0) {}

// The base object is default-constructed and the version reset to the current one. The cached
// display name is not copied, so a copy recomputes its name.
CChar_Equipment_Base::CChar_Equipment_Base(const CChar_Equipment_Base& other)
    : CKWZBaseObject(),
      m_nVersion(kVersion),
      m_lID(other.m_lID),
      m_lQuantity(other.m_lQuantity),
      m_lCarriedCount(other.m_lCarriedCount),
      m_dWeight(other.m_dWeight),
      m_strCustomName(other.m_strCustomName),
      m_strSource(other.m_strSource),
      m_strExtraText(other.m_strExtraText),
      m_lLoadExclusion(other.m_lLoadExclusion),
      m_lAlternativeID(other.m_lAlternativeID),
      m_strAlternativeType(other.m_strAlternativeType),
      m_strAlternativeDatabase(other.m_strAlternativeDatabase) {}

CChar_Equipment_Base::~CChar_Equipment_Base() = default;

// Every version stores all twelve fields.
void CChar_Equipment_Base::Serialize(CArchive& ar) {
    CKWZBaseObject::Serialize(ar);
    SerializeVersion(ar, m_nVersion, kVersion);
    if (ar.IsStoring()) {
        ar << m_lID << m_lQuantity << m_lCarriedCount << m_dWeight << m_strCustomName << m_strSource
           << m_strExtraText << m_lLoadExclusion << m_lAlternativeID << m_strAlternativeType
           << m_strAlternativeDatabase;
    } else {
        ar >> m_lID >> m_lQuantity >> m_lCarriedCount >> m_dWeight >> m_strCustomName >> m_strSource >>
            m_strExtraText >> m_lLoadExclusion >> m_lAlternativeID >> m_strAlternativeType >>
            m_strAlternativeDatabase;
    }
}

CString CChar_Equipment_Base::GetObjectType() const { return TYPE_EQUIPMENT; }

// An alternative ID, when nonzero, replaces the database, identifier and type, including any
// ownType given. An empty ownType leaves the table's type untouched.
void CChar_Equipment_Base::AimAtRow(TBL_Base& table, const CString& ownType) const {
    table.SetIdentifier(m_lID);
    table.SetDatabase(m_strSource);
    if (!ownType.IsEmpty()) table.SetType(ownType);
    if (m_lAlternativeID != 0) {
        table.SetDatabase(m_strAlternativeDatabase);
        table.SetIdentifier(m_lAlternativeID);
        table.SetType(m_strAlternativeType);
    }
}

CString CChar_Equipment_Base::GetDescription() {
    TBL_Equipment table;
    AimAtRow(table);
    CString description;
    // The description is the row's ID text; it stays empty when no row is found.
    LookUpFirstRecord<ITEM_Equipment>(table, [&](ITEM_Equipment& row) { description = row.GetID(); });
    return description;
}

// Only the identity fields are compared. Quantity, carried count, weight, extra text and load
// exclusion may differ, and transport lists merge such items by adding their quantities.
BOOL CChar_Equipment_Base::IsSameItem(const CChar_Equipment_Base* other) const {
    return other && m_lID == other->m_lID && m_strCustomName == other->m_strCustomName &&
           m_strSource == other->m_strSource && m_lAlternativeID == other->m_lAlternativeID &&
           m_strAlternativeType == other->m_strAlternativeType &&
           m_strAlternativeDatabase == other->m_strAlternativeDatabase;
}

double CChar_Equipment_Base::GetWeight() const { return m_dWeight; }

CString CChar_Equipment_Base::GetName() {
    // An empty cache triggers a new lookup. If the custom name and the description are both empty,
    // every call repeats the lookup.
    if (m_strDisplayName.IsEmpty()) {
        const CString description = GetDescription();
        m_strDisplayName = m_strCustomName.IsEmpty() ? description : m_strCustomName;
    }
    return m_strDisplayName;
}

namespace {

struct QualityRow {
    LONG quality;
    const char* mark;
};
// Quality codes missing from this table, such as 0, have no mark.
constexpr QualityRow kQualityMarks[] = {
    {1, ", cheap quality"},
    {2, ", fine quality"},
    {3, ", very fine quality"},
};

}  // namespace

// For example, 2 gives ", fine quality" and 4 gives an empty string.
CString EquipmentQualityMark(LONG quality) {
    for (const QualityRow& row : kQualityMarks)
        if (row.quality == quality) return row.mark;
    return CString();
}

CString EquipmentBonusMark(LONG bonus, const char* unit) {
    // For example, a bonus of 2 with unit "pd" becomes " (+2 pd)"; zero adds nothing.
    if (bonus == 0) return CString();
    // A negative bonus shows its own minus sign instead of the "+".
    return CString(" (") + (bonus > 0 ? "+" : "") + LongtoString(bonus, 0) + " " + unit + ")";
}
