// TBL_Base: the root's own slots, the profile filters read at construction, and the two
// shared helpers (apostrophe escaping and the table-name map).
#include "database/table_frame.h"

#include <iterator>

#include "database/table_names.h"
#include "platform/winapp.h"
#include "statement_text.h"

namespace {

// The profile value that turns a filter flag on; any other text (lower case too) leaves it off.
constexpr const char* kOn = "TRUE";
constexpr const char* kOff = "FALSE";

struct FilterFlag {
    const char* key;
    bool TBL_Base::*flag;
};

// Era keys of the profile, in the order they are read.
const FilterFlag kEraFlags[] = {
    {"MEDIEVAL", &TBL_Base::m_bMedieval},
    {"SPACE", &TBL_Base::m_bSpace},
    {"MODERN", &TBL_Base::m_bModern},
    {"SPECIAL", &TBL_Base::m_bSpecial},
    {"GENERAL", &TBL_Base::m_bGeneral},
};

// Keys of the profile section "SPELL COLLEGES", in the order they are read.
const FilterFlag kCollegeFlags[] = {
    {"ALL_SCHOOLS", &TBL_Base::m_bAllColleges},
    {"ANIMAL", &TBL_Base::m_bAnimal},
    {"BODY_CONTROL", &TBL_Base::m_bBodyControl},
    {"COMMUNICATION_EMPATHY", &TBL_Base::m_bCommunicationEmpathy},
    {"DIVINATION", &TBL_Base::m_bDivination},
    {"ELEMENTAL_AIR", &TBL_Base::m_bElementalAir},
    {"ELEMENTAL_EARTH", &TBL_Base::m_bElementalEarth},
    {"ELEMENTAL_FIRE", &TBL_Base::m_bElementalFire},
    {"ELEMENTAL_WATER", &TBL_Base::m_bElementalWater},
    {"ENCHANTMENT", &TBL_Base::m_bEnchantment},
    {"FOOD", &TBL_Base::m_bFood},
    {"GATE", &TBL_Base::m_bGate},
    {"HEALING", &TBL_Base::m_bHealing},
    {"KNOWLEDGE", &TBL_Base::m_bKnowledge},
    {"LIGHT-DARK", &TBL_Base::m_bLightDarkness},
    {"MAKING-BREAKING", &TBL_Base::m_bMakingBreaking},
    {"META-SPELLS", &TBL_Base::m_bMetaSpells},
    {"MIND_CONTROL", &TBL_Base::m_bMindControl},
    {"MOVEMENT", &TBL_Base::m_bMovement},
    {"NECROMANTIC", &TBL_Base::m_bNecromantic},
    {"PLANT", &TBL_Base::m_bPlant},
    {"SOUND", &TBL_Base::m_bSound},
    {"ILLUSION-CREATION", &TBL_Base::m_bIllusionCreation},
    {"PROTECTION-WARNING", &TBL_Base::m_bProtectionWarning},
    {"TECHNOLOGY", &TBL_Base::m_bTechnology},
};

constexpr const char* kEraSection = "All";
constexpr const char* kCollegeSection = "SPELL COLLEGES";

CString ProfileValue(const char* section, const char* key) {
    return AfxGetApp()->GetProfileString(section, key, kOff);
}

}  // namespace

TBL_Base::TBL_Base() {
    for (const FilterFlag& row : kEraFlags) this->*row.flag = false;
    ReadEraFilter();
    for (const FilterFlag& row : kCollegeFlags) this->*row.flag = false;
    ReadCollegeFilter();
}

TBL_Base::~TBL_Base() = default;

CObject* TBL_Base::CreateItem(CDaoRecordset*) { return nullptr; }
CString TBL_Base::GetSelectSQL() { return CString(); }
CString TBL_Base::GetInsertSQL() { return CString(); }
CString TBL_Base::GetUpdateSQL() { return CString(); }
CString TBL_Base::GetCreateTableSQL() { return CString(); }
CString TBL_Base::GetDropTableSQL() { return CString(); }
void TBL_Base::SetIdentifier(LONG) {}
void TBL_Base::SetType(CString) {}
void TBL_Base::SetDatabase(CString) {}
bool TBL_Base::IsSubTable(CString) { return false; }
bool TBL_Base::AcceptRecord(CDaoRecordset*) { return true; }
CString TBL_Base::GetFilterSection() { return kEraSection; }
CString TBL_Base::GetDatabase() { return CString(); }
CDaoRecordset* TBL_Base::CreateRecordset(CDaoDatabase*) { return nullptr; }
std::vector<SqlColumn> TBL_Base::InsertColumns() { return {}; }
std::vector<SqlColumn> TBL_Base::UpdateColumns() { return {}; }

// Each era flag is on when the "All" section says "TRUE" and the class's own filter
// section confirms it. While the root is being constructed GetFilterSection is the
// root's, so the second read asks "All" again.
void TBL_Base::ReadEraFilter() {
    CString values[std::size(kEraFlags)];
    for (size_t i = 0; i < std::size(kEraFlags); ++i) values[i] = ProfileValue(kEraSection, kEraFlags[i].key);
    for (size_t i = 0; i < std::size(kEraFlags); ++i) {
        if (values[i] == kOn) values[i] = ProfileValue(GetFilterSection(), kEraFlags[i].key);
        this->*kEraFlags[i].flag = values[i] == kOn;
    }
}

void TBL_Base::ReadCollegeFilter() {
    for (const FilterFlag& row : kCollegeFlags) this->*row.flag = ProfileValue(kCollegeSection, row.key) == kOn;
}

CString TBL_Base::EscapeQuotes(CString value) {
    value.Replace("'", "''");
    return value;
}

CString TBL_Base::GetTableName(CString typeCode) { return GetGameTableName(typeCode); }

CString BuildSelectSQL(const CString& typeCode, LONG identifier) {
    return kwzdb::SelectStatement(TBL_Base::GetTableName(typeCode), identifier);
}
