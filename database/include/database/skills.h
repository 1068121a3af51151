// The skill tables ([Skills], [Skills-Languages] and the user's skill sub-tables, one
// shape): recordsets, ITEM_Skill (also the base of the maneuver, super-power and spell
// records) and the table class.
#pragma once
#include "database/table_frame.h"
#include "platform/dao.h"

class RS_Skills : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Skills)
public:
    explicit RS_Skills(CDaoDatabase* database);
    ~RS_Skills() override;

    LONG m_Identifier;
    CString m_ID;
    CString m_Sub_ID;
    CString m_Skill_Group;
    LONG m_Category_Identifier;
    LONG m_Skill_Type_Identifier;
    CString m_Defaults;
    CString m_Page;
    LONG m_Style_Identifier;
    BOOL m_Tech_Level;
    CString m_Sub_Table;
    BOOL m_Can_Default;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// A further row shape of the game databases (the specialties of one skill); no
// deliverable creates it.
class RS_Skill_SubList : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Skill_SubList)
public:
    explicit RS_Skill_SubList(CDaoDatabase* database);
    ~RS_Skill_SubList() override;

    LONG m_Identifier;
    CString m_ID;
    CString m_Sub_ID;
    CString m_Skill_Group;
    LONG m_Category_Identifier;
    LONG m_Skill_Type_Identifier;
    CString m_Defaults;
    CString m_Page;
    LONG m_Style_Identifier;
    BOOL m_Tech_Level;
    CString m_Sub_Table;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// One skill row (never its description). The derived records reuse m_strDefaults and
// m_strTechLevel for columns of their own.
class ITEM_Skill : public CObject {
public:
    ITEM_Skill();
    ~ITEM_Skill() override;

    void SetIdentifier(LONG value) { m_lIdentifier = value; }
    void SetID(CString value) { m_strID = value; }
    void SetSubID(CString value) { m_strSubID = value; }
    void SetSkillGroup(CString value) { m_strSkillGroup = value; }
    void SetCategoryIdentifier(LONG value) { m_lCategoryIdentifier = value; }
    void SetSkillTypeIdentifier(LONG value) { m_lSkillTypeIdentifier = value; }
    void SetDefaults(CString value) { m_strDefaults = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetStyleIdentifier(LONG value) { m_lStyleIdentifier = value; }
    void SetTechLevel(CString value) { m_strTechLevel = value; }
    void SetSubTable(CString value) { m_strSubTable = value; }
    void SetCanDefault(LONG value) { m_lCanDefault = value; }
    void SetDatabase(CString value) { m_strDatabase = value; }

    LONG GetIdentifier() const { return m_lIdentifier; }
    CString GetID() const { return m_strID; }
    CString GetSubID() const { return m_strSubID; }
    CString GetSkillGroup() const { return m_strSkillGroup; }
    LONG GetCategoryIdentifier() const { return m_lCategoryIdentifier; }
    LONG GetSkillTypeIdentifier() const { return m_lSkillTypeIdentifier; }
    CString GetDefaults() const { return m_strDefaults; }
    CString GetPage() const { return m_strPage; }
    LONG GetStyleIdentifier() const { return m_lStyleIdentifier; }
    CString GetTechLevel() const { return m_strTechLevel; }
    CString GetSubTable() const { return m_strSubTable; }
    LONG GetCanDefault() const { return m_lCanDefault; }
    CString GetDatabase() const { return m_strDatabase; }

    // A yes/no column as the one-character text a record keeps: "1" set, "0" unset.
    static CString FlagText(BOOL flag);

    LONG m_lIdentifier;
    CString m_strID;
    CString m_strSubID;
    CString m_strSkillGroup;
    LONG m_lCategoryIdentifier;
    LONG m_lSkillTypeIdentifier;
    CString m_strDefaults;
    CString m_strPage;
    LONG m_lStyleIdentifier;
    CString m_strTechLevel;
    CString m_strSubTable;
    LONG m_lCanDefault;
    CString m_strDatabase;
};

// Every statement addresses the table the type code names ("SKILL" after construction,
// "LANGUAGES" or a sub-table's name). CREATE TABLE and DROP TABLE reach only a sub-table:
// a name holding "Skills-" that is none of the game's own tables ([Skills-Languages],
// [Skills-Maneuvers] ...); for any other name both statements are empty.
class TBL_Skills : public TBL_Table<TBL_Skills, RS_Skills, ITEM_Skill> {
public:
    TBL_Skills();
    ~TBL_Skills() override;

    void FillItem(const RS_Skills& row, ITEM_Skill& item);
    CString GetInsertSQL() override;
    CString GetUpdateSQL() override;
    std::vector<SqlColumn> InsertColumns() override;
    std::vector<SqlColumn> UpdateColumns() override;
    CString GetCreateTableSQL() override;
    CString GetDropTableSQL() override;
    // TRUE when the type code is "SKILL" and the name holds "Skills-" (case-sensitive).
    bool IsSubTable(CString tableName) override;

    void SetID(CString value) { m_strID = value; }
    void SetSkillGroup(CString value) { m_strSkillGroup = value; }
    void SetDefaults(CString value) { m_strDefaults = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetSubTable(CString value) { m_strSubTable = value; }
    void SetDescription(CString value) { m_strDescription = value; }

    LONG m_lIdentifier;
    CString m_strType;
    CString m_strDatabase;
    CString m_strID;
    CString m_strSkillGroup;
    LONG m_lCategoryIdentifier;
    LONG m_lSkillTypeIdentifier;
    CString m_strDefaults;
    CString m_strPage;
    LONG m_lStyleIdentifier;
    CString m_strSubTable;
    CString m_strDescription;
    CDaoRecordset* m_pRecordset;
};
