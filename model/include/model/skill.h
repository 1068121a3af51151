// CChar_Skill_Base: a skill the character knows, and the root of the skill family
// (defaults, languages, maneuvers, rituals, martial-arts members, super powers, spells).
// The host and every rule library share this class's member layout and virtual-slot
// order: members and virtual operations are declared in their contract order.
#pragma once
#include "model/base_object.h"
#include "model/skill_groups.h"

class TBL_Base;

class CChar_Skill_Base : public CKWZBaseObject {
    DECLARE_SERIAL(CChar_Skill_Base)

public:
    static constexpr int kVersion = 1;

    CChar_Skill_Base();
    // Copies every stored member and the flag; the display name starts empty.
    CChar_Skill_Base(const CChar_Skill_Base& other);
    CChar_Skill_Base& operator=(const CChar_Skill_Base&) = delete;
    ~CChar_Skill_Base() override;

    void Serialize(CArchive& ar) override;

    // Virtual slots, in contract order after CObject's five:
    CString GetObjectType() const override;                               // 5: "SK"
    virtual void CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT);  // 6
    virtual int GetRelativeLevel(int bonusLevel) const;                    // 7
    virtual int GetLevelStep(int bonusLevel) const;                        // 8
    virtual LONG GetLevel() const;                                         // 9: level + bonus
    virtual void RecalculateCost();                                        // 10: points := cost
    virtual CString GetDisplayName();                                      // 11
    virtual CString GetDatabaseDescription();                              // 12

    // Same skill: ID, name (every "Language: " removed from both), source, option,
    // option sub-table and option source.
    BOOL IsSameSkill(CChar_Skill_Base* other) const;

    // The difficulty code of the skill type ("PE" .. "SPC", "NONE" outside 1..29).
    CString GetDifficultyCode() const;
    // The working code and controlling attribute of the skill's difficulty code, and the
    // effective points: points comes in as the points to count and goes out multiplied
    // for a mental skill by the mental-skill bonus level (x2 at 1, x4 at 2). attribute
    // is left alone when the code names no attribute.
    void GetEffectivePoints(int bonusLevel, int ST, int DX, int IQ, int HT, CString& code,
                            int& attribute, double& points) const;
    // Level relative to the controlling attribute, by working code and effective points.
    static int GetLevelOffset(CString code, double points);
    // Number of the points step reached, by working code and effective points.
    static int GetStepNumber(CString code, double points);

    void ParseGroups(CString text);
    void AddGroup(LONG bit) { m_lGroups |= bit; }
    // Clears the bits. (Flipping them, as a single-bit removal may be read, would set
    // the clear ones of several bits.)
    void RemoveGroup(LONG bit) { m_lGroups &= ~bit; }
    BOOL IsInGroup(LONG bit) const { return (m_lGroups & bit) != 0; }

    LONG GetID() const { return m_lID; }
    void SetID(LONG id) { m_lID = id; }
    double GetPoints() const { return m_dPoints; }
    void SetPoints(double points) { m_dPoints = points; }
    double GetCost() const { return m_dCost; }
    void SetCost(double cost) { m_dCost = cost; }
    LONG GetBaseLevel() const { return m_lLevel; }
    void SetBaseLevel(LONG level) { m_lLevel = level; }
    CString GetName() const { return m_strName; }
    void SetName(CString name) { m_strName = name; }
    LONG GetSkillType() const { return m_lSkillType; }
    void SetSkillType(LONG type) { m_lSkillType = type; }
    LONG GetBonus() const { return m_lBonus; }
    void SetBonus(LONG bonus) { m_lBonus = bonus; }
    CString GetSource() const { return m_strSource; }
    void SetSource(CString source) { m_strSource = source; }
    LONG GetGroups() const { return m_lGroups; }
    void SetGroups(LONG groups) { m_lGroups = groups; }
    LONG GetOption() const { return m_lOption; }
    void SetOption(LONG option) { m_lOption = option; }
    CString GetOptionSubTable() const { return m_strOptionSubTable; }
    void SetOptionSubTable(CString subTable) { m_strOptionSubTable = subTable; }
    CString GetOptionSource() const { return m_strOptionSource; }
    void SetOptionSource(CString source) { m_strOptionSource = source; }

protected:
    // The base's level from the skill's own points (level := 0 and bonus := 0 first).
    void CalculateBaseLevel(int bonusLevel, int ST, int DX, int IQ, int HT);
    // Fills the display-name cache once, from the name or else from the database
    // description, and returns a copy of it. The kinds build on this.
    CString NameOrDescription();
    // Sets the table object's identifier and database key to the skill's, or to its
    // option's row (identifier, database key and sub-table) when it has an option.
    void AimAtRow(TBL_Base& table) const;
    // The identity every kind compares: ID, exact name, source and the option fields.
    BOOL IsSameIdentity(const CChar_Skill_Base* other) const;

    int m_nVersion;
    LONG m_lID;  // -1: nothing to look up in the database
    double m_dPoints;
    double m_dCost;
    LONG m_lLevel;
    CString m_strName;
    LONG m_lSkillType;
    LONG m_lBonus;
    CString m_strSource;
    LONG m_lGroups;
    LONG m_lOption;
    CString m_strOptionSubTable;
    CString m_strOptionSource;
    CString m_strDisplayName;  // cache, never stored
    BYTE m_bFlag;              // copied, never stored
    LONG m_lTrailing;          // neither copied nor stored
};
