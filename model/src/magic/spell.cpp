// CChar_Skill_Spell: the spell's copies, stored form, level, colleges and the look-up of
// its [Spells] row.
#include "model/spell.h"

#include "KWZUtilities.h"
#include "database/search_results.h"
#include "database/spells.h"
#include "model/spell_colleges.h"
#include "storage/serial.h"

IMPLEMENT_SERIAL(CChar_Skill_Spell, CChar_Skill_Base, 0)

CChar_Skill_Spell::CChar_Skill_Spell() : m_nSpellVersion(kSpellVersion), m_lColleges(0) {}

// The version is set to the current kSpellVersion rather than copied from other, since storing
// always writes the current version.
CChar_Skill_Spell::CChar_Skill_Spell(const CChar_Skill_Spell& other)
    : CChar_Skill_Base(other),
      m_nSpellVersion(kSpellVersion),
      m_lColleges(other.m_lColleges),
      m_strCollegeText(other.m_strCollegeText),
      m_strCollegeAbbreviations(other.m_strCollegeAbbreviations),
      m_strCastingCost(other.m_strCastingCost),
      m_strCastingTime(other.m_strCastingTime),
      m_strMaintanenceCost(other.m_strMaintanenceCost),
      m_strNotes(other.m_strNotes) {}

CChar_Skill_Spell::~CChar_Skill_Spell() = default;

// Every version stores the college bits after the version; the texts are never stored.
void CChar_Skill_Spell::Serialize(CArchive& ar) {
    // The order is base fields, then version, then college bits. Reading must follow the order in
    // which they were written, or every later field is misread.
    CChar_Skill_Base::Serialize(ar);
    SerializeVersion(ar, m_nSpellVersion, kSpellVersion);
    if (ar.IsStoring())
        ar << m_lColleges;
    else
        ar >> m_lColleges;
}

CString CChar_Skill_Spell::GetObjectType() const { return TYPE_SPELL; }

// A spell's points are never doubled or quadrupled by the mental-skill bonus.
void CChar_Skill_Spell::CalculateLevel(int /*bonusLevel*/, int ST, int DX, int IQ, int HT) {
    // The bonus is replaced by 0 before the base calculation, whatever the caller passed.
    CChar_Skill_Base::CalculateLevel(0, ST, DX, IQ, HT);
}

// AimAtRow points the table at this spell's row. The lambda runs only for the first matching
// record, so when nothing matches the name comes back empty and the texts, groups and college bits
// stay as they were.
CString CChar_Skill_Spell::GetDatabaseDescription() {
    TBL_Spells table;
    AimAtRow(table);
    CString name;
    LookUpFirstRecord<ITEM_Spell>(table, [&](const ITEM_Spell& row) {
        name = row.GetID();
        m_strCollegeText = row.GetCollege();
        m_strCollegeAbbreviations = GetCollegeAbbreviations(m_strCollegeText);
        m_strCastingCost = row.GetCastingCost();
        m_strCastingTime = row.GetCastingTime();
        m_strMaintanenceCost = row.GetMaintanenceCost();
        m_strNotes = row.GetNotes();
        AddGroup(SKILLGROUP_SPELL);
        // This must follow the college text assignment above, because the bits are parsed from
        // that text.
        ParseColleges(m_strCollegeText);
    });
    return name;
}

BOOL CChar_Skill_Spell::IsSameSkill(CChar_Skill_Spell* other) const { return other && IsSameIdentity(other); }

void CChar_Skill_Spell::ParseColleges(CString text) {
    // Bits already set, for instance read by Serialize, are kept and the text is not parsed. Each
    // college whose name occurs anywhere in the text adds its bit.
    if (m_lColleges != 0) return;
    for (const SpellCollegeRow& row : kSpellColleges)
        if (StringIn(row.name, text)) m_lColleges |= row.bit;
}

CString CChar_Skill_Spell::GetCollegeAbbreviations(CString collegeText) {
    return JoinCollegeAbbreviations(collegeText, ", ");
}

CString CChar_Skill_Spell::GetCollegeAbbreviation(CString collegeName) { return CollegeAbbreviation(collegeName); }

// With adjusted set, the stored [Spells] text is rewritten for the spell's level. Otherwise it is
// returned exactly as read from the row.
CString CChar_Skill_Spell::GetCastingCost(bool adjusted) const {
    return adjusted ? FormatCostText(m_strCastingCost) : m_strCastingCost;
}

CString CChar_Skill_Spell::GetMaintanenceCost(bool adjusted) const {
    return adjusted ? FormatCostText(m_strMaintanenceCost) : m_strMaintanenceCost;
}

CString CChar_Skill_Spell::GetCastingTime(bool adjusted) const {
    return adjusted ? FormatTimeText(m_strCastingTime) : m_strCastingTime;
}
