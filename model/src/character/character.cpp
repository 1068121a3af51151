// CChar_Character (model/character.h), the sheet itself: construction with the starting
// values, destruction of what it owns, and the bonus notes that the special-calculation
// rules append. The class's other operations are in the files beside this one; its serial
// form is storage/character_serial.cpp.
#include "model/character.h"

#include "KWZUtilities.h"
#include "kwz_codes.h"
#include "model/skill.h"
#include "platform/archive.h"
#include "platform/winapp.h"
#include "storage/owned_list.h"

IMPLEMENT_SERIAL(CChar_Character, CKWZBaseObject, 0)

namespace {

// The reset values of the location records: every record (0, 0, -100, 0) but the second,
// which starts with DR 2.
constexpr CChar_Character::LocationRecord kResetLocation = {0, 0, -100, 0};
constexpr CChar_Character::LocationRecord kResetSecondLocation = {0, 2, -100, 0};

// The points a new character may spend: the running program's profile entry, read as
// the converters read numbers.
double StartingPoints() {
    return StringtoDouble(
        AfxGetApp()->GetProfileString(PROFILE_CHARACTER, PROFILE_STARTINGPOINTS, PROFILE_STARTINGPOINTS_DEFAULT));
}

}  // namespace

CChar_Character::CChar_Character()
    : m_strMagic(kMagic),
      m_strVersion(kVersion),
      m_dPointsSpent(0.0),
      m_dPointsAvailable(StartingPoints()),
      m_lST(10),
      m_lSecondaryST(0),
      m_lSecondarySTFlag(0),
      m_lSecondarySTKind(0),
      m_lDX(10),
      m_lIQ(10),
      m_lHT(10),
      m_lHostNumbers12{},
      m_lSTModifier(0),
      m_lDXModifier(0),
      m_lIQModifier(0),
      m_lHTModifier(0),
      m_lHostNumbers20{},
      m_lHostNumbers24{},
      m_lHostNumber36(0),
      m_lTechLevel(7),
      m_dHostNumbers44{},
      m_pAdvantages(nullptr),
      m_pDisadvantages(nullptr),
      m_pSkills(nullptr),
      m_pPointsItems(nullptr),
      m_pSuperAdvantages(nullptr),
      m_pSuperDisadvantages(nullptr),
      m_pSpells(nullptr),
      m_pSkillRecords(nullptr),
      m_pStyles(nullptr),
      m_pFurtherList(nullptr),
      m_pSkillA(nullptr),
      m_pArmor(nullptr),
      m_pEquipment(nullptr),
      m_pWeapons(nullptr),
      m_pNotes(nullptr),
      m_pTransports(nullptr),
      m_strSwingDamage("1d"),
      m_strThrustDamage("1d-2"),
      m_strSecondSwingDamage("1d"),
      m_strSecondThrustDamage("1d-2"),
      m_dBasicSpeed(5.0),
      m_dBasicSpeedBonus(0.0),
      m_dMoveSpeedModifier(0.0),
      m_dMoveBonus(0.0),
      m_dSkillSpeedBonus(0.0),
      m_dMoveMultiplier(1.0),
      m_dMoveLimit(-1.0),
      m_lLoadTableFlag(0),
      m_dCarriedWeight(0.0),
      m_dSecondCarriedWeight(0.0),
      m_dExtraWeight(0.0),
      m_dExtraWeightFirst(0.0),
      m_dExtraWeightSecond(0.0),
      m_lBasicMove(5),
      m_lDodgeBonus(0),
      m_pSkillB(nullptr),
      m_lHostNumber82(0),
      m_lParryBonus(0),
      m_pSkillC(nullptr),
      m_lHostNumber85(0),
      m_lBlockBonus(0),
      m_lMentalSkillBonusLevel(0),
      m_lHitPointBonus(0),
      m_lFatigueBonus(0),
      m_lSpellFatigueBonus(0),
      m_lDRBonus(0),
      m_lPDBonus(0),
      m_pSkillD(nullptr),
      m_lHostNumber94(0),
      m_pPDNotes(nullptr),
      m_pDRNotes(nullptr),
      m_nOptionSwitch(0),
      m_lReactionModifier(0),
      m_lOppositeSexReactionModifier(0),
      m_lHealthCheck(0),
      m_lWillCheck(0),
      m_lFrightCheck(0),
      m_lHearingCheck(0),
      m_lPerceptionCheck(0),
      m_lSmellTasteCheck(0),
      m_lMentalStunCheck(0),
      m_lPhysicalStunCheck(0),
      m_lCripplingInjuryCheck(0),
      m_pAllSkills(nullptr),
      m_locations{} {
    // What the character owns is made here, not in the initializers, so that when one
    // part cannot be made the parts made are deleted: no destructor runs for a
    // constructor that fails.
    try {
        NewOwnedLists({&m_pAdvantages, &m_pDisadvantages, &m_pSkills, &m_pPointsItems, &m_pSuperAdvantages,
                       &m_pSuperDisadvantages, &m_pSpells, &m_pSkillRecords, &m_pStyles, &m_pFurtherList, &m_pArmor,
                       &m_pEquipment, &m_pWeapons, &m_pNotes, &m_pTransports, &m_pAllSkills});
        m_pSkillA = new CChar_Skill_Base;
        m_pSkillB = new CChar_Skill_Base;
        m_pSkillC = new CChar_Skill_Base;
        m_pSkillD = new CChar_Skill_Base;
        m_pPDNotes = new CStringArray;
        m_pDRNotes = new CStringArray;
    } catch (...) {
        DeleteOwnedMembers();
        throw;
    }
    ResetLocationRecords();
}

CChar_Character::~CChar_Character() { DeleteOwnedMembers(); }

void CChar_Character::DeleteOwnedMembers() {
    if (m_pAllSkills) m_pAllSkills->RemoveAll();  // a view: its elements belong to the other lists
    delete m_pAllSkills;
    for (CObArray** list : {&m_pAdvantages, &m_pDisadvantages, &m_pSkills, &m_pPointsItems, &m_pSuperAdvantages,
                            &m_pSuperDisadvantages, &m_pSpells, &m_pSkillRecords, &m_pStyles, &m_pFurtherList,
                            &m_pArmor, &m_pEquipment, &m_pWeapons, &m_pNotes, &m_pTransports})
        DeleteOwnedList(*list);
    delete m_pSkillA;
    delete m_pSkillB;
    delete m_pSkillC;
    delete m_pSkillD;
    delete m_pPDNotes;
    delete m_pDRNotes;
}

CString CChar_Character::GetObjectType() const { return TYPE_CHARACTER; }

void CChar_Character::ResetLocationRecords() {
    for (LocationRecord& record : m_locations) record = kResetLocation;
    m_locations[1] = kResetSecondLocation;
}

void CChar_Character::Charge(double points) {
    m_dPointsAvailable -= points;
    m_dPointsSpent += points;
}

void CChar_Character::Refund(double points) {
    m_dPointsAvailable += points;
    m_dPointsSpent -= points;
}

void CChar_Character::AddBonusMessage(LONG amount, CString what, CString from) {
    CString text = LongtoString(amount, 0);
    if (amount >= 0) text = "+" + text;
    m_bonusMessages.Add(text + " to " + what + " from " + from);
}

BOOL CChar_Character::AddPDBonus(CString text) {
    m_pPDNotes->Add(text);
    return TRUE;
}

BOOL CChar_Character::AddDRBonus(CString text) {
    m_pDRNotes->Add(text);
    return TRUE;
}

void CChar_Character::RemovePDBonus(int index) {
    if (index >= 0 && index < m_pPDNotes->GetSize()) m_pPDNotes->RemoveAt(index);
}

void CChar_Character::RemoveDRBonus(int index) {
    if (index >= 0 && index < m_pDRNotes->GetSize()) m_pDRNotes->RemoveAt(index);
}
