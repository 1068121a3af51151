// CChar_Skill_Default and its display-only line (model/skill_kinds.h, one file per kind):
// a skill used at its default.
#include "model/skill_kinds.h"
#include "platform/archive.h"
#include "skills/skill_arithmetic.h"
#include "storage/serial.h"

// Adds a default to the skill, either another skill or an attribute, whose points and modifier set
// the level. CalculateLevel borrows the base level rule by putting the default points into
// m_dPoints for that call and restoring the skill's own points afterwards. It then subtracts the
// modifier, lets AttributeDefault replace the level for an attribute default, and adds the step
// that the own points reach. GetLevel adds the modifier and the bonus back. The display-only kind
// differs only in its type, its own version and a "#" placed before the name.
IMPLEMENT_SERIAL(CChar_Skill_Default, CChar_Skill_Base, 0)
IMPLEMENT_SERIAL(CChar_Skill_Default_DisplayOnly, CChar_Skill_Default, 0)

namespace {

// The attribute defaults, tested in this order; the names are compared exactly.
enum Attribute { kST, kDX, kIQ, kHT };
struct AttributeDefaultRow {
    const char* name;
    Attribute attribute;
};
// AttributeDefault uses each row's attribute as an index into its totals array {ST, DX, IQ, HT},
// so the enum must keep that same order.
const AttributeDefaultRow kAttributeDefaults[] = {{"DX", kDX}, {"ST", kST}, {"IQ", kIQ}, {"HT", kHT}};

}  // namespace

CChar_Skill_Default::CChar_Skill_Default()
    : m_nDefaultVersion(kDefaultVersion),
      m_lDefaultID(0),
      m_lDefaultModifier(0),
      m_dDefaultPoints(0),
      m_strDefaultType(TABLE_SKILL),
      m_lDefaultOption(0) {}

CChar_Skill_Default::CChar_Skill_Default(const CChar_Skill_Default& other)
    : CChar_Skill_Base(other),
      m_nDefaultVersion(kDefaultVersion),
      m_lDefaultID(other.m_lDefaultID),
      m_strDefaultName(other.m_strDefaultName),
      m_lDefaultModifier(other.m_lDefaultModifier),
      m_dDefaultPoints(other.m_dDefaultPoints),
      m_strDefaultSource(other.m_strDefaultSource),
      m_strDefaultType(other.m_strDefaultType),
      m_lDefaultOption(other.m_lDefaultOption),
      m_strDefaultOptionSubTable(other.m_strDefaultOptionSubTable),
      m_strDefaultOptionSource(other.m_strDefaultOptionSource) {}

CChar_Skill_Default::~CChar_Skill_Default() = default;

// Version 2 added the default's option fields.
void CChar_Skill_Default::Serialize(CArchive& ar) {
    CChar_Skill_Base::Serialize(ar);
    // When loading, the option fields are read only when the stored version is above 1. Loading a
    // version-1 object therefore keeps whatever values those fields held before the load.
    const int stored = SerializeVersion(ar, m_nDefaultVersion, kDefaultVersion);
    if (ar.IsStoring()) {
        ar << m_lDefaultID << m_strDefaultName << m_lDefaultModifier << m_dDefaultPoints << m_strDefaultSource
           << m_strDefaultType << m_lDefaultOption << m_strDefaultOptionSubTable << m_strDefaultOptionSource;
    } else {
        ar >> m_lDefaultID >> m_strDefaultName >> m_lDefaultModifier >> m_dDefaultPoints >> m_strDefaultSource >>
            m_strDefaultType;
        if (stored > 1) ar >> m_lDefaultOption >> m_strDefaultOptionSubTable >> m_strDefaultOptionSource;
    }
}

CString CChar_Skill_Default::GetObjectType() const { return TYPE_SKILL_DEFAULT; }

bool CChar_Skill_Default::AttributeDefault(int ST, int DX, int IQ, int HT, LONG& total) const {
    // Only a default ID of -1 can be an attribute default. Any other ID, or a name that matches no
    // row, returns false and leaves total as it was.
    if (m_lDefaultID != -1) return false;
    const int totals[] = {ST, DX, IQ, HT};
    for (const AttributeDefaultRow& row : kAttributeDefaults)
        if (m_strDefaultName == row.name) {
            total = totals[row.attribute];
            return true;
        }
    return false;
}

// The level of the default points less the modifier (or the attribute total of an
// attribute default), plus the step that the skill's own points reach.
void CChar_Skill_Default::CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) {
    const double ownPoints = m_dPoints;
    m_dPoints = m_dDefaultPoints;
    // Inside this call m_dPoints holds the default points, so the base level comes from them. The
    // call also sets m_lBonus to 0.
    CChar_Skill_Base::CalculateLevel(bonusLevel, ST, DX, IQ, HT);
    m_dPoints = ownPoints;
    m_lLevel = WrappingDifference(m_lLevel, m_lDefaultModifier);
    // For an attribute default, this overwrites the level with the attribute total, discarding
    // both the level from the default points and the subtracted modifier. For any other default
    // the level is left unchanged.
    AttributeDefault(ST, DX, IQ, HT, m_lLevel);
    // The step uses the skill's own points as stored, with no bonus-level doubling, and the
    // undecoded difficulty code. Example: if the level rule gives 11 for the default points and
    // the modifier is 2, the level drops to 9. Own points of 2 reach step 3, a step every code
    // shares, so m_lLevel becomes 12.
    m_lLevel = WrappingSum(m_lLevel, GetStepNumber(GetDifficultyCode(), m_dPoints));
}

// Continuing that example, with a bonus of 0 the result is 12 + 0 + 2 = 14. The modifier
// subtracted in CalculateLevel comes back here.
LONG CChar_Skill_Default::GetLevel() const { return WrappingSum(WrappingSum(m_lLevel, m_lBonus), m_lDefaultModifier); }

CString CChar_Skill_Default::DefaultSuffix() const { return "  (" + m_strDefaultName + ")"; }

CString CChar_Skill_Default::GetDisplayName() {
    // The suffix is the default's name in parentheses after two spaces. An example is "Climbing
    // (DX)".
    if (m_strDisplayName.IsEmpty()) m_strDisplayName = NameOrDescription() + DefaultSuffix();
    return m_strDisplayName;
}

BOOL CChar_Skill_Default::IsSameSkill(CChar_Skill_Default* other) const {
    // This test compares the default's option fields as well as its ID and source. The maneuver's
    // own test compares only the ID and source.
    return IsSameIdentity(other) && m_strDefaultSource == other->m_strDefaultSource &&
           m_lDefaultID == other->m_lDefaultID && m_strDefaultOptionSubTable == other->m_strDefaultOptionSubTable &&
           m_strDefaultOptionSource == other->m_strDefaultOptionSource && m_lDefaultOption == other->m_lDefaultOption;
}

CChar_Skill_Default_DisplayOnly::CChar_Skill_Default_DisplayOnly() : m_nDisplayOnlyVersion(kDisplayOnlyVersion) {}

CChar_Skill_Default_DisplayOnly::CChar_Skill_Default_DisplayOnly(const CChar_Skill_Default_DisplayOnly& other)
    : CChar_Skill_Default(other), m_nDisplayOnlyVersion(kDisplayOnlyVersion) {}

CChar_Skill_Default_DisplayOnly::~CChar_Skill_Default_DisplayOnly() = default;

void CChar_Skill_Default_DisplayOnly::Serialize(CArchive& ar) {
    CChar_Skill_Default::Serialize(ar);
    SerializeVersion(ar, m_nDisplayOnlyVersion, kDisplayOnlyVersion);
}

CString CChar_Skill_Default_DisplayOnly::GetObjectType() const { return TYPE_SKILL_DEFAULT_DISPLAYONLY; }

CString CChar_Skill_Default_DisplayOnly::GetDisplayName() {
    // With an empty cache, the call below first stores the name plus suffix in the same
    // m_strDisplayName. This line then replaces it with the "#" form, which later calls return
    // unchanged.
    if (m_strDisplayName.IsEmpty()) m_strDisplayName = "#" + CChar_Skill_Default::GetDisplayName();
    return m_strDisplayName;
}
