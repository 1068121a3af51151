// The spells table ([Spells]): recordsets, result record and table class. Spells have
// no sub-tables.
#pragma once
#include "database/skills.h"

// Maps a spell row onto three classes: RS_Spells binds the columns of [Spells], ITEM_Spell carries
// one row as a result record, and TBL_Spells builds the statements and makes the records. For a
// search, TBL_Spells creates an RS_Spells on the open database, and TBL_Table::CreateItem turns
// each row into a new ITEM_Spell through FillItem, so the caller's array holds ITEM_Spell records.
// RS_Spells binds no [Description], so a found record never holds one, although the table object
// carries a description set through SetDescription.
class RS_Spells : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Spells)
public:
    explicit RS_Spells(CDaoDatabase* database);
    ~RS_Spells() override;

    LONG m_Identifier;
    CString m_ID;
    CString m_College;
    CString m_Spell_Class;
    LONG m_Category_Identifier;
    LONG m_Skill_Type_Identifier;
    CString m_Casting_Time;
    CString m_Casting_Cost;
    CString m_Maintanence_Cost;
    CString m_Notes;
    CString m_Prerequisite;
    CString m_Page;
    LONG m_Style_Identifier;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// A further row shape of the game databases (a spell list entry); no deliverable
// creates it.
class RS_Base_List_Spell_Items : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Base_List_Spell_Items)
public:
    explicit RS_Base_List_Spell_Items(CDaoDatabase* database);
    ~RS_Base_List_Spell_Items() override;

    LONG m_Identifier;
    CString m_ID;
    CString m_College;
    LONG m_Category_Identifier;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// A spell row. Two columns live in members of the skill record: [Prerequisite] in
// m_strDefaults and [Spell Class] in m_strTechLevel.
class ITEM_Spell : public ITEM_Skill {
public:
    ITEM_Spell();
    ~ITEM_Spell() override;

    void SetCastingTime(CString value) { m_strCastingTime = value; }
    void SetCastingCost(CString value) { m_strCastingCost = value; }
    void SetMaintanenceCost(CString value) { m_strMaintanenceCost = value; }
    void SetNotes(CString value) { m_strNotes = value; }
    void SetCollege(CString value) { m_strCollege = value; }
    // Writes the skill record's m_strDefaults, so code that treats a spell as an ITEM_Skill gets
    // the prerequisite from GetDefaults and the spell class from GetTechLevel.
    void SetPrerequisite(CString value) { m_strDefaults = value; }
    void SetSpellClass(CString value) { m_strTechLevel = value; }

    CString GetCastingTime() const { return m_strCastingTime; }
    CString GetCastingCost() const { return m_strCastingCost; }
    CString GetMaintanenceCost() const { return m_strMaintanenceCost; }
    CString GetNotes() const { return m_strNotes; }
    CString GetCollege() const { return m_strCollege; }
    CString GetPrerequisite() const { return m_strDefaults; }
    CString GetSpellClass() const { return m_strTechLevel; }

    // The spell's own columns, for which ITEM_Skill has no member.
    CString m_strCastingTime;
    CString m_strCastingCost;
    CString m_strMaintanenceCost;
    CString m_strNotes;
    CString m_strCollege;
};

// SELECT follows the type code ("SPELLS" after construction); INSERT and UPDATE always
// write [Spells].
class TBL_Spells : public TBL_Table<TBL_Spells, RS_Spells, ITEM_Spell> {
public:
    TBL_Spells();
    ~TBL_Spells() override;

    // CreateItem passes the object's own recordset, cast to RS_Spells, and a new ITEM_Spell that
    // it owns until this returns, so a throw here frees the record.
    void FillItem(const RS_Spells& row, ITEM_Spell& item);
    CString GetInsertSQL() override;
    CString GetUpdateSQL() override;
    // Each list gives the column names and their values in the form the statement writes them, a
    // text literal between apostrophes or a bare number, and GetInsertSQL or GetUpdateSQL builds
    // its statement from that list.
    std::vector<SqlColumn> InsertColumns() override;
    std::vector<SqlColumn> UpdateColumns() override;

    void SetID(CString value) { m_strID = value; }
    void SetCollege(CString value) { m_strCollege = value; }
    void SetSpellClass(CString value) { m_strSpellClass = value; }
    void SetCastingTime(CString value) { m_strCastingTime = value; }
    void SetCastingCost(CString value) { m_strCastingCost = value; }
    void SetMaintanenceCost(CString value) { m_strMaintanenceCost = value; }
    void SetNotes(CString value) { m_strNotes = value; }
    void SetPrerequisite(CString value) { m_strPrerequisite = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetDescription(CString value) { m_strDescription = value; }

    LONG m_lIdentifier;
    CString m_strType;
    CString m_strDatabase;
    CString m_strID;
    CString m_strCollege;
    // Unlike ITEM_Spell, the table object keeps the spell class and the prerequisite in members of
    // their own.
    CString m_strSpellClass;
    // This member and the other two identifiers have no setter, so callers assign the public
    // members directly.
    LONG m_lCategoryIdentifier;
    LONG m_lSkillTypeIdentifier;
    CString m_strCastingTime;
    CString m_strCastingCost;
    CString m_strMaintanenceCost;
    CString m_strNotes;
    CString m_strPrerequisite;
    CString m_strPage;
    LONG m_lStyleIdentifier;
    CString m_strDescription;
    // Owned: CreateRecordset deletes the previous recordset before it makes a new RS_Spells, and
    // the destructor must delete the last one.
    CDaoRecordset* m_pRecordset;
};
