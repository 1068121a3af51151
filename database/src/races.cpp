// The race and profession tables: recordset columns, result records, and the statements
// of TBL_Race and TBL_Profession.
#include "database/races.h"

#include "KWZUtilities.h"
#include "kwz_codes.h"
#include "statement_text.h"

using namespace kwzdb;

// ---- RS_Race ----

IMPLEMENT_DYNAMIC(RS_Race, CDaoRecordset)

RS_Race::RS_Race(CDaoDatabase* database) : CDaoRecordset(database), m_Identifier(0), m_Category_Identifier(0) {
    // Eight columns, matching the DFX calls below. [Description] is not bound, although the
    // statements write it.
    m_nFields = 8;
    m_nDefaultType = dbOpenDynaset;
}

RS_Race::~RS_Race() = default;

CString RS_Race::GetDefaultDBName() { return CString(); }

// Open called without SQL reads [Races].
CString RS_Race::GetDefaultSQL() { return "[Races]"; }

void RS_Race::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Text(pFX, "[Cost]", m_Cost);
    DFX_Text(pFX, "[Stereotype]", m_Stereotype);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Text(pFX, "[KIT Filename]", m_KIT_Filename);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
}

// ---- RS_Profession ----

IMPLEMENT_DYNAMIC(RS_Profession, CDaoRecordset)

RS_Profession::RS_Profession(CDaoDatabase* database)
    : CDaoRecordset(database), m_Identifier(0), m_Category_Identifier(0) {
    // Thirteen columns, matching the DFX calls below. Unlike RS_Race, this includes [Description].
    m_nFields = 13;
    m_nDefaultType = dbOpenDynaset;
}

RS_Profession::~RS_Profession() = default;

CString RS_Profession::GetDefaultDBName() { return CString(); }

// Open called without SQL reads [Professions].
CString RS_Profession::GetDefaultSQL() { return "[Professions]"; }

void RS_Profession::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Text(pFX, "[Monthly Income]", m_Monthly_Income);
    DFX_Text(pFX, "[Stereotype]", m_Stereotype);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Text(pFX, "[Prerequisites]", m_Prerequisites);
    DFX_Text(pFX, "[Success Roll]", m_Success_Roll);
    DFX_Text(pFX, "[Critical Failure]", m_Critical_Failure);
    DFX_Text(pFX, "[18 Critical Failure]", m_18_Critical_Failure);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
    DFX_Text(pFX, "[KIT Filename]", m_KIT_Filename);
    DFX_Text(pFX, "[Description]", m_Description);
}

// ---- Result records ----

ITEM_Race::ITEM_Race() : m_lIdentifier(0), m_lCategoryIdentifier(0) {}
ITEM_Race::~ITEM_Race() = default;

ITEM_Profession::ITEM_Profession() : m_lIdentifier(0), m_lCategoryIdentifier(0) {}
ITEM_Profession::~ITEM_Profession() = default;

// ---- TBL_Race ----

namespace {

// INSERT INTO [Races] (...)VALUES(...), and the same for [Professions].
constexpr InsertLayout kRaceInsert{true, false};
// Races and professions use fixed table names, so m_strType does not decide where the statements
// write.
constexpr const char* kRacesTable = "[Races]";
constexpr const char* kProfessionsTable = "[Professions]";

// The race's cost: two places, a whole number without its fraction.
CString CostText(double cost) { return DoubletoString(cost, 2, 1, 0); }

}  // namespace

TBL_Race::TBL_Race()
    : m_lIdentifier(0), m_strType(TABLE_RACE), m_lCategoryIdentifier(0), m_dCost(0.0), m_pRecordset(nullptr) {}

// The table owns the recordset pointer and deletes it.
TBL_Race::~TBL_Race() { delete m_pRecordset; }

// Every bound column is copied. Description is never read, because RS_Race does not bind it.
void TBL_Race::FillItem(const RS_Race& row, ITEM_Race& item) {
    item.SetIdentifier(row.m_Identifier);
    item.SetID(row.m_ID);
    item.SetCategoryIdentifier(row.m_Category_Identifier);
    item.SetCost(row.m_Cost);
    item.SetPage(row.m_Page);
    item.SetStereotype(row.m_Stereotype);
    item.SetSubTable(row.m_Sub_Table);
    item.SetKITFilename(row.m_KIT_Filename);
    item.SetDatabase(m_strDatabase);
}

// The cost stands bare in INSERT and between apostrophes in UPDATE.
CString TBL_Race::GetInsertSQL() {
    // Races and professions share the kRaceInsert layout.
    return InsertStatement(kRacesTable, kRaceInsert, InsertColumns());
}

std::vector<SqlColumn> TBL_Race::InsertColumns() {
    return {
        {"Identifier", SqlNumber(m_lIdentifier)},
        {"ID", SqlText(m_strID)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"Cost", CostText(m_dCost)},
        {"Stereotype", SqlText(m_strStereotype)},
        {"Page", SqlText(m_strPage)},
        {"KIT Filename", SqlText(m_strKITFilename)},
        {"Description", SqlText(m_strDescription)},
    };
}

CString TBL_Race::GetUpdateSQL() {
    return UpdateStatement(kRacesTable, UpdateColumns(), m_lIdentifier);
}

std::vector<SqlColumn> TBL_Race::UpdateColumns() {
    return {
        {"ID", SqlText(m_strID)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"Cost", SqlText(CostText(m_dCost))},
        {"Stereotype", SqlText(m_strStereotype)},
        {"Page", SqlText(m_strPage)},
        {"KIT Filename", SqlText(m_strKITFilename)},
        {"Description", SqlText(m_strDescription)},
    };
}

// ---- TBL_Profession ----

TBL_Profession::TBL_Profession()
    : m_lIdentifier(0),
      m_strType(TABLE_PROFESSION),
      m_lCategoryIdentifier(0),
      m_lMonthlyIncome(0),
      m_pRecordset(nullptr) {}

// The table owns the recordset pointer and deletes it.
TBL_Profession::~TBL_Profession() { delete m_pRecordset; }

// Description is bound in RS_Profession but is not copied into the item.
void TBL_Profession::FillItem(const RS_Profession& row, ITEM_Profession& item) {
    item.SetIdentifier(row.m_Identifier);
    item.SetID(row.m_ID);
    item.SetCategoryIdentifier(row.m_Category_Identifier);
    item.SetMonthlyIncome(row.m_Monthly_Income);
    item.SetPage(row.m_Page);
    item.SetStereotype(row.m_Stereotype);
    item.SetPrerequisites(row.m_Prerequisites);
    item.SetSuccessRoll(row.m_Success_Roll);
    item.SetCriticalFailure(row.m_Critical_Failure);
    item.SetCriticalFailure18(row.m_18_Critical_Failure);
    item.SetSubTable(row.m_Sub_Table);
    item.SetKITFilename(row.m_KIT_Filename);
    item.SetDatabase(m_strDatabase);
}

// The monthly income stands bare in INSERT and between apostrophes in UPDATE.
CString TBL_Profession::GetInsertSQL() {
    // kRaceInsert is reused, so the professions INSERT has the same layout as the races one.
    return InsertStatement(kProfessionsTable, kRaceInsert, InsertColumns());
}

std::vector<SqlColumn> TBL_Profession::InsertColumns() {
    return {
        {"Identifier", SqlNumber(m_lIdentifier)},
        {"ID", SqlText(m_strID)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"Monthly Income", SqlNumber(m_lMonthlyIncome)},
        {"Stereotype", SqlText(m_strStereotype)},
        {"Page", SqlText(m_strPage)},
        {"KIT Filename", SqlText(m_strKITFilename)},
        {"Description", SqlText(m_strDescription)},
    };
}

CString TBL_Profession::GetUpdateSQL() {
    return UpdateStatement(kProfessionsTable, UpdateColumns(), m_lIdentifier);
}

std::vector<SqlColumn> TBL_Profession::UpdateColumns() {
    return {
        {"ID", SqlText(m_strID)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"Monthly Income", SqlText(SqlNumber(m_lMonthlyIncome))},
        {"Stereotype", SqlText(m_strStereotype)},
        {"Page", SqlText(m_strPage)},
        {"KIT Filename", SqlText(m_strKITFilename)},
        {"Description", SqlText(m_strDescription)},
    };
}
