// CChar_Skill_Spell: a spell the character knows. A skill of the skill family (type code
// "SP") whose level never takes the mental-skill bonus, with the spell's college bits and
// six texts of its [Spells] row: colleges, their abbreviations, casting cost, casting
// time, maintenance cost and notes. Costs and casting time can be shown adjusted to the
// spell's level. The rule libraries read the inline accessors below; the virtual slots
// are the skill base's.
#pragma once
#include "model/skill.h"

class CChar_Skill_Spell : public CChar_Skill_Base {
    DECLARE_SERIAL(CChar_Skill_Spell)

public:
    static constexpr int kSpellVersion = 1;

    CChar_Skill_Spell();
    // The skill base's copy with the college bits and all six texts.
    CChar_Skill_Spell(const CChar_Skill_Spell& other);
    ~CChar_Skill_Spell() override;

    void Serialize(CArchive& ar) override;

    // Virtual slots of the skill base; these three are overridden.
    CString GetObjectType() const override;  // "SP"
    // The skill base's level with the mental-skill bonus level taken as 0.
    void CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) override;
    // The [ID] text of the spell's row; fills the six texts, the SPELL group bit and,
    // while no college bit is set, the college bits. Empty (changing nothing) without a row.
    CString GetDatabaseDescription() override;

    // Same spell: ID, exact name, source and the option fields.
    BOOL IsSameSkill(CChar_Skill_Spell* other) const;

    LONG GetColleges() const { return m_lColleges; }
    void AddCollege(LONG bits) { m_lColleges |= bits; }
    // Clears exactly the given bits (several at once too); the others stay.
    void RemoveCollege(LONG bits) { m_lColleges &= ~bits; }
    // Whether the spell has any of the college bits.
    bool IsInCollege(LONG bits) const { return (m_lColleges & bits) != 0; }
    // Sets the bit of every college whose name occurs in the text, unless a college bit
    // is set already.
    void ParseColleges(CString text);

    // By reference: the prerequisite rules read it for every spell of a list, several times
    // a check.
    const CString& GetCollegeText() const { return m_strCollegeText; }
    CString GetCollegeAbbreviationText() const { return m_strCollegeAbbreviations; }
    CString GetNotes() const { return m_strNotes; }
    // The abbreviations of a "/"-separated college text, joined by ", ".
    static CString GetCollegeAbbreviations(CString collegeText);
    // The abbreviation of one college name, or empty.
    static CString GetCollegeAbbreviation(CString collegeName);

    // The texts as the row holds them, or adjusted to the spell's level.
    CString GetCastingCost(bool adjusted) const;
    CString GetMaintanenceCost(bool adjusted) const;
    CString GetCastingTime(bool adjusted) const;

    // A cost text less the cost reduction (never below 0), or with the reduction mark
    // when it cannot be computed; the cost words stay as they are.
    CString FormatCostText(CString cost) const;
    // A time text shortened by the time factor, moving to smaller units as it shrinks,
    // or with the time mark when it cannot be computed.
    CString FormatTimeText(CString time) const;

    // The adjustments of the spell's level (GetLevel): energy costs drop from 15 on,
    // casting times halve from 21 on.
    int GetCostReduction() const;
    CString GetCostReductionMark() const;
    double GetTimeFactor() const;
    int GetTimeHalvings() const;
    CString GetTimeReductionMark() const;

protected:
    int m_nSpellVersion;
    LONG m_lColleges;  // college bits 0x1 .. 0x800000
    CString m_strCollegeText;           // [College]: names separated by "/"
    CString m_strCollegeAbbreviations;  // their abbreviations, separated by ", "
    CString m_strCastingCost;           // [Casting Cost]
    CString m_strCastingTime;           // [Casting Time]: a number, a blank and a unit
    CString m_strMaintanenceCost;       // [Maintanence Cost]
    CString m_strNotes;                 // [Notes]
};
