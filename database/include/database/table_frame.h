// The frame of the table classes: TBL_Base, the root through which the search processor
// drives every game table, and TBL_Table, the bodies every table class shares.
//
// A table object is at once the search criterion (identifier, type code, database key),
// the builder of its table's statements, the owner of one recordset and the factory of
// the table's result records (ITEM_*). Table objects are short-lived and not copied.
#pragma once
#include <memory>
#include <vector>

#include "platform/cobject.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

class CDaoDatabase;
class CDaoRecordset;

// One column that an INSERT or UPDATE of a table class sets: its name, which the
// statement puts between brackets, and its value as the statement writes it, a text
// literal between apostrophes or a bare number.
struct SqlColumn {
    const char* name;  // without brackets; a literal of the table class
    CString value;
};

class TBL_Base {
public:
    TBL_Base();
    TBL_Base(const TBL_Base&) = delete;
    TBL_Base& operator=(const TBL_Base&) = delete;

    // Virtual operations in slot order.
    virtual ~TBL_Base();
    // A new result record from the current row of the object's own recordset (null here).
    virtual CObject* CreateItem(CDaoRecordset* recordset);
    virtual CString GetSelectSQL();
    virtual CString GetInsertSQL();
    virtual CString GetUpdateSQL();
    virtual CString GetCreateTableSQL();
    virtual CString GetDropTableSQL();
    virtual void SetIdentifier(LONG identifier);
    virtual void SetType(CString typeCode);
    virtual void SetDatabase(CString databaseKey);
    // True when a table of the open database is one of this class's sub-tables.
    virtual bool IsSubTable(CString tableName);
    // The row filter; every table class accepts every row.
    virtual bool AcceptRecord(CDaoRecordset* recordset);
    virtual CString GetFilterSection();
    virtual CString GetDatabase();
    // Replaces the owned recordset by a new (closed) one on the open database (null here).
    virtual CDaoRecordset* CreateRecordset(CDaoDatabase* database);
    // Beyond the slots above, which keep their order: the columns and values that
    // GetInsertSQL and GetUpdateSQL set, in the statement's order, the one list each
    // statement is built from (none here, and none for a class or a state that builds no
    // statement).
    virtual std::vector<SqlColumn> InsertColumns();
    virtual std::vector<SqlColumn> UpdateColumns();

    // value with every apostrophe doubled, ready to stand inside an SQL text literal.
    static CString EscapeQuotes(CString value);
    // The bracketed table name of a table code (see GetGameTableName in table_names.h);
    // the empty text for a code that cannot stand between brackets.
    static CString GetTableName(CString typeCode);

protected:
    // The profile's era and spell-college filters ("TRUE" sets a flag; anything else not).
    void ReadEraFilter();
    void ReadCollegeFilter();

public:
    // Era filter flags.
    bool m_bMedieval;
    bool m_bSpace;
    bool m_bModern;
    bool m_bSpecial;
    bool m_bGeneral;
    // Spell-college filter flags.
    bool m_bAnimal;
    bool m_bBodyControl;
    bool m_bCommunicationEmpathy;
    bool m_bDivination;
    bool m_bElementalAir;
    bool m_bElementalEarth;
    bool m_bElementalFire;
    bool m_bElementalWater;
    bool m_bEnchantment;
    bool m_bFood;
    bool m_bGate;
    bool m_bHealing;
    bool m_bKnowledge;
    bool m_bLightDarkness;
    bool m_bMakingBreaking;
    bool m_bMetaSpells;
    bool m_bMindControl;
    bool m_bMovement;
    bool m_bNecromantic;
    bool m_bPlant;
    bool m_bSound;
    bool m_bIllusionCreation;
    bool m_bProtectionWarning;
    bool m_bTechnology;
    bool m_bAllColleges;
};

// "SELECT * FROM " + GetTableName(typeCode) + " WHERE [Identifier] = " + identifier; the
// empty text when the code names no usable table.
CString BuildSelectSQL(const CString& typeCode, LONG identifier);

// The one implementation of the slots every table class fills alike: the key setters,
// the database key, SELECT by identifier, the owned recordset and the making of result
// records. Table declares the members m_lIdentifier, m_strType, m_strDatabase and
// m_pRecordset itself (in its own member order) and deletes m_pRecordset in its
// destructor; Recordset is its RS_* class, and Item the ITEM_* class of its records,
// which Table fills from a row with FillItem(const Recordset&, Item&).
template <class Table, class Recordset, class Item>
class TBL_Table : public TBL_Base {
public:
    // The record is owned here until it is filled, so a copy that runs out of memory
    // frees it; only a whole record is handed over.
    CObject* CreateItem(CDaoRecordset* recordset) override {
        auto item = std::make_unique<Item>();
        Self().FillItem(static_cast<const Recordset&>(*recordset), *item);
        return item.release();
    }
    CString GetSelectSQL() override { return BuildSelectSQL(Self().m_strType, Self().m_lIdentifier); }
    void SetIdentifier(LONG identifier) override { Self().m_lIdentifier = identifier; }
    void SetType(CString typeCode) override { Self().m_strType = typeCode; }
    void SetDatabase(CString databaseKey) override { Self().m_strDatabase = databaseKey; }
    CString GetDatabase() override { return Self().m_strDatabase; }
    CDaoRecordset* CreateRecordset(CDaoDatabase* database) override {
        delete Self().m_pRecordset;
        Self().m_pRecordset = nullptr;
        Self().m_pRecordset = new Recordset(database);
        return Self().m_pRecordset;
    }

protected:
    TBL_Table() = default;

private:
    Table& Self() { return static_cast<Table&>(*this); }
};
