// CChar_Skill, the skill definition record that the character keeps in its list of skill
// records: one flat class with the fields of a skill, of a default, a cost with two
// lists of enhancements and limitations, skill-group bits and, for a spell, the texts of
// its row. It reads its row straight from the game database into a CSkillData, the
// record of one row of the skill, spell, super-power and maneuver tables, which the
// model's other direct readers use too (LoadMartialArtsStyleMembers).
// Members are declared in their contract order.
#pragma once
#include "model/base_object.h"
#include "platform/collections.h"

class CChar_Enhancement_Limitation;
class CRecordKey;

// One row of [Skills], [Spells], [Super Powers] or a maneuver table; which column lands
// in which member depends on the table (the readers' copy says so).
class CSkillData : public CObject {
public:
    CSkillData();
    ~CSkillData() override;
    CSkillData(const CSkillData&) = delete;
    CSkillData& operator=(const CSkillData&) = delete;

    void SetIdentifier(LONG value) { m_lIdentifier = value; }
    void SetID(CString value) { m_strID = value; }
    void SetSubID(CString value) { m_strSubID = value; }
    void SetSkillGroup(CString value) { m_strGroup = value; }
    void SetCollege(CString value) { m_strGroup = value; }
    void SetCategoryIdentifier(LONG value) { m_lCategoryIdentifier = value; }
    void SetSkillTypeIdentifier(LONG value) { m_lTypeIdentifier = value; }
    void SetDefaults(CString value) { m_strDefaults = value; }
    void SetPrerequisite(CString value) { m_strDefaults = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetStyleIdentifier(LONG value) { m_lStyleIdentifier = value; }
    void SetTechLevel(CString value) { m_strTechLevel = value; }
    void SetSpellClass(CString value) { m_strTechLevel = value; }
    void SetSubTable(CString value) { m_strSubTable = value; }
    void SetCanDefault(LONG value) { m_lCanDefault = value; }
    void SetCastingTime(CString value) { m_strExtra1 = value; }
    void SetBaseSkill(CString value) { m_strExtra1 = value; }
    void SetCastingCost(CString value) { m_strExtra2 = value; }
    void SetDefaultLevel(CString value) { m_strExtra2 = value; }
    void SetMaintanenceCost(CString value) { m_strExtra3 = value; }
    void SetNotes(CString value) { m_strExtra4 = value; }
    void SetDatabase(CString value) { m_strDatabase = value; }
    void SetPowerCost(CString value) { m_strPowerCost = value; }
    void SetBaseBonus(CString value) { m_strBaseBonus = value; }

    LONG GetIdentifier() const { return m_lIdentifier; }
    CString GetID() const { return m_strID; }
    CString GetSubID() const { return m_strSubID; }
    CString GetSkillGroup() const { return m_strGroup; }
    CString GetCollege() const { return m_strGroup; }
    LONG GetCategoryIdentifier() const { return m_lCategoryIdentifier; }
    LONG GetSkillTypeIdentifier() const { return m_lTypeIdentifier; }
    CString GetDefaults() const { return m_strDefaults; }
    CString GetPrerequisite() const { return m_strDefaults; }
    CString GetPage() const { return m_strPage; }
    LONG GetStyleIdentifier() const { return m_lStyleIdentifier; }
    CString GetTechLevel() const { return m_strTechLevel; }
    CString GetSpellClass() const { return m_strTechLevel; }
    CString GetSubTable() const { return m_strSubTable; }
    LONG GetCanDefault() const { return m_lCanDefault; }
    CString GetCastingTime() const { return m_strExtra1; }
    CString GetBaseSkill() const { return m_strExtra1; }
    CString GetCastingCost() const { return m_strExtra2; }
    CString GetDefaultLevel() const { return m_strExtra2; }
    CString GetMaintanenceCost() const { return m_strExtra3; }
    CString GetNotes() const { return m_strExtra4; }
    CString GetDatabase() const { return m_strDatabase; }
    CString GetPowerCost() const { return m_strPowerCost; }
    CString GetBaseBonus() const { return m_strBaseBonus; }

protected:
    LONG m_lIdentifier;
    CString m_strID;
    CString m_strSubID;
    CString m_strGroup;          // [Skill Group]; a spell's [College]
    LONG m_lCategoryIdentifier;
    LONG m_lTypeIdentifier;      // [Skill Type Identifier]; a maneuver's [Maneuver Type Identifier]
    CString m_strDefaults;       // [Defaults]; a spell's [Prerequisite]
    CString m_strPage;
    LONG m_lStyleIdentifier;
    CString m_strTechLevel;      // [Tech-Level] as one character; a spell's [Spell Class]
    CString m_strSubTable;
    LONG m_lCanDefault;
    CString m_strExtra1;         // a spell's [Casting Time]; a maneuver's [Base Skill]
    CString m_strExtra2;         // a spell's [Casting Cost]; a maneuver's [Default Level]
    CString m_strExtra3;         // a spell's [Maintanence Cost]
    CString m_strExtra4;         // a spell's [Notes]
    CString m_strDatabase;       // the key's database key
    CString m_strPowerCost;      // a super power's [Power Cost]
    CString m_strBaseBonus;      // a super power's [BaseBonus]
};

// Reads the row that key names (identifier and database key) into record, from the table
// of tableCode: the martial-arts codes read like the tables of their kind ("MAS-PRIMARY"
// .. "MAS-CINEMATIC" the skills, "MAS-MANEVUER" and "MAS-CINEMATIC_MANEUVER" the
// maneuvers). A database that cannot be opened shows "Failure to open Database: " + the
// file name and gives FALSE; a query that cannot run (a missing table, or a table code
// that cannot name one) gives FALSE without a message. Without a matching row the record
// keeps its empty values and the result is TRUE. Null arguments give FALSE.
BOOL LoadMartialArtsStyleMembers(CSkillData* record, CString tableCode, CRecordKey* key);

// The table code whose rows a table code reads: "MAS-PRIMARY" .. "MAS-CINEMATIC" read
// "SKILL", "MAS-MANEVUER" "MANEUVER" and "MAS-CINEMATIC_MANEUVER" "MANEUVER-CINEMATIC";
// any other code reads its own table.
CString MemberRowTableCode(CString tableCode);

class CChar_Skill : public CKWZBaseObject {
    DECLARE_SERIAL(CChar_Skill)

public:
    static inline const char* const kVersion = "1.7";

    CChar_Skill();
    // Copies every member from the ID to the qualifier text, the unstored ones included,
    // with copies of the modifiers; the display name and the spell texts start empty.
    CChar_Skill(const CChar_Skill& other);
    CChar_Skill& operator=(const CChar_Skill&) = delete;
    ~CChar_Skill() override;

    void Serialize(CArchive& ar) override;

    // Slot 5: TYPE_SKILL_RECORD, a text no other type code equals; the character files
    // these records through their own add operation.
    CString GetObjectType() const override;

    // The name when set, else the [ID] of the record's row; a record with a name of its
    // own still reads its row once (group bits, spell texts) unless its ID is -1. Cached
    // once not empty.
    CString GetDisplayName();
    // Reads the row and returns its [ID] text; fills the group bits and, for "SPELLS",
    // the college and the cost and time texts. Empty when nothing could be read.
    CString LookUpDescription(LONG identifier, CString tableCode, CString sourceCode);
    // The one row reader of the direct database readers (LoadMartialArtsStyleMembers).
    BOOL LoadFromDatabase(CSkillData* record, CString tableCode, CRecordKey* key);

    // total cost := point modifiers + base cost + cost modifier, then the share of the
    // percent modifiers (at most -75 %), rounded up in magnitude to the next half point.
    void RecalculateCost();
    // Append a copy of the modifier; FALSE, adding nothing, for a null one.
    BOOL AddEnhancement(CChar_Enhancement_Limitation* enhancement);
    BOOL AddLimitation(CChar_Enhancement_Limitation* limitation);
    int GetEnhancementCount() const { return m_pEnhancements->GetSize(); }
    int GetLimitationCount() const { return m_pLimitations->GetSize(); }
    // The modifier at index, or null outside the list.
    CChar_Enhancement_Limitation* GetEnhancementAt(int index) const;
    CChar_Enhancement_Limitation* GetLimitationAt(int index) const;

    void AddGroup(LONG bit) { m_lGroups |= bit; }
    // When any of the bits is set, all of them are flipped.
    void RemoveGroup(LONG bit) {
        if (m_lGroups & bit) m_lGroups ^= bit;
    }
    bool IsInGroup(LONG bit) const { return (m_lGroups & bit) != 0; }
    // While no group bit is set: the bit of every group code of the record table ("ANIMAL"
    // .. "SPELL") that occurs in the text.
    void ParseGroups(CString groupText);
    // Same ID, name, source code, table code and qualifier text.
    BOOL IsSameSkill(CChar_Skill* other) const;

    LONG GetID() const { return m_lID; }
    void SetID(LONG id) { m_lID = id; }
    double GetTotalCost() const { return m_dTotalCost; }
    double GetBaseCost() const { return m_dBaseCost; }
    void SetBaseCost(double cost) { m_dBaseCost = cost; }
    LONG GetLevel() const { return m_lLevel; }
    void SetLevel(LONG level) { m_lLevel = level; }
    CString GetName() const { return m_strName; }
    void SetName(CString name) { m_strName = name; }
    LONG GetSkillType() const { return m_lSkillType; }
    void SetSkillType(LONG type) { m_lSkillType = type; }
    LONG GetBonus() const { return m_lBonus; }
    void SetBonus(LONG bonus) { m_lBonus = bonus; }
    CString GetSource() const { return m_strSource; }
    void SetSource(CString source) { m_strSource = source; }
    LONG GetSecondGroups() const { return m_lSecondGroups; }
    void SetSecondGroups(LONG groups) { m_lSecondGroups = groups; }
    double GetCostModifier() const { return m_dCostModifier; }
    void SetCostModifier(double modifier) { m_dCostModifier = modifier; }
    LONG GetExtraLong() const { return m_lExtra; }
    void SetExtraLong(LONG value) { m_lExtra = value; }
    CString GetTableCode() const { return m_strTableCode; }
    void SetTableCode(CString code) { m_strTableCode = code; }
    LONG GetGroups() const { return m_lGroups; }
    void SetGroups(LONG groups) { m_lGroups = groups; }
    LONG GetDefaultID() const { return m_lDefaultID; }
    void SetDefaultID(LONG id) { m_lDefaultID = id; }
    CString GetDefaultName() const { return m_strDefaultName; }
    void SetDefaultName(CString name) { m_strDefaultName = name; }
    LONG GetDefaultModifier() const { return m_lDefaultModifier; }
    void SetDefaultModifier(LONG modifier) { m_lDefaultModifier = modifier; }
    double GetDefaultPoints() const { return m_dDefaultPoints; }
    void SetDefaultPoints(double points) { m_dDefaultPoints = points; }
    CString GetDefaultSource() const { return m_strDefaultSource; }
    void SetDefaultSource(CString source) { m_strDefaultSource = source; }
    CString GetDefaultType() const { return m_strDefaultType; }
    void SetDefaultType(CString type) { m_strDefaultType = type; }
    LONG GetDefaultOption() const { return m_lDefaultOption; }
    void SetDefaultOption(LONG option) { m_lDefaultOption = option; }
    CString GetDefaultOptionSubTable() const { return m_strDefaultOptionSubTable; }
    void SetDefaultOptionSubTable(CString subTable) { m_strDefaultOptionSubTable = subTable; }
    CString GetDefaultOptionSource() const { return m_strDefaultOptionSource; }
    void SetDefaultOptionSource(CString source) { m_strDefaultOptionSource = source; }
    CString GetQualifier() const { return m_strQualifier; }
    void SetQualifier(CString qualifier) { m_strQualifier = qualifier; }
    CString GetCollegeText() const { return m_strCollegeText; }
    CString GetCollegeAbbreviations() const { return m_strCollegeAbbreviations; }
    CString GetCastingCost() const { return m_strCastingCost; }
    CString GetCastingTime() const { return m_strCastingTime; }
    CString GetMaintenanceCost() const { return m_strMaintenanceCost; }
    CString GetNotes() const { return m_strNotes; }
    CString GetVersion() const { return m_strVersion; }

protected:
    CString m_strVersion;
    LONG m_lID;
    double m_dTotalCost;          // the points the character pays
    double m_dBaseCost;
    LONG m_lLevel;                // stored and copied only
    CString m_strName;
    LONG m_lSkillType;            // stored and copied only
    LONG m_lBonus;                // stored and copied only
    CString m_strSource;
    LONG m_lSecondGroups;         // copied, never stored
    CObArray* m_pEnhancements;    // owned CChar_Enhancement_Limitation objects
    CObArray* m_pLimitations;     // owned CChar_Enhancement_Limitation objects
    double m_dCostModifier;
    LONG m_lExtra;                // stored and copied only
    CString m_strTableCode;       // the table of the record's row
    LONG m_lGroups;
    LONG m_lDefaultID;
    CString m_strDefaultName;
    LONG m_lDefaultModifier;
    double m_dDefaultPoints;
    CString m_strDefaultSource;
    CString m_strDefaultType;
    LONG m_lDefaultOption;              // copied, never stored
    CString m_strDefaultOptionSubTable; // copied, never stored
    CString m_strDefaultOptionSource;   // copied, never stored
    CString m_strQualifier;             // stored from "1.5"
    CString m_strDisplayName;           // cache
    CString m_strCollegeText;           // spells: [College]
    CString m_strCollegeAbbreviations;  // spells: the colleges' abbreviations, joined
    CString m_strCastingCost;           // spells: [Casting Cost]
    CString m_strCastingTime;           // spells: [Casting Time]
    CString m_strMaintenanceCost;       // spells: [Maintanence Cost]
    CString m_strNotes;                 // spells: [Notes]
};
