// The four weapon classes: stored members, the texts of their [Weapons] row, the marks
// and the bonus totals.
#include "model/weapons.h"

#include "KWZUtilities.h"
#include "database/search_results.h"
#include "database/weapons.h"
#include "storage/serial.h"

// These registrations follow the class hierarchy. The melee-and-ranged weapon derives from the
// ranged weapon, not from the melee weapon, so it reads its reach itself.
IMPLEMENT_SERIAL(CChar_Equipment_StandardWeapon, CChar_Equipment_Base, 0)
IMPLEMENT_SERIAL(CChar_Equipment_MeleeWeapon, CChar_Equipment_StandardWeapon, 0)
IMPLEMENT_SERIAL(CChar_Equipment_RangedWeapon, CChar_Equipment_StandardWeapon, 0)
IMPLEMENT_SERIAL(CChar_Equipment_MeleeRangedWeapon, CChar_Equipment_RangedWeapon, 0)

namespace {

// The weapon types whose quality adds to damage, and what each quality adds.
constexpr LONG kQualityDamageWeaponTypes[] = {1, 2, 3, 11, 13, 16};
struct QualityDamageRow {
    LONG quality;
    LONG bonus;
};
constexpr QualityDamageRow kQualityDamage[] = {{2, 1}, {3, 2}};

// Example: type 11 at quality 3 gets 2, and type 2 at quality 1 gets 0. A type missing from the
// list gets 0 at any quality.
LONG QualityDamageBonus(LONG weaponType, LONG quality) {
    bool takesQuality = false;
    for (LONG type : kQualityDamageWeaponTypes) takesQuality = takesQuality || type == weaponType;
    if (!takesQuality) return 0;
    for (const QualityDamageRow& row : kQualityDamage)
        if (row.quality == quality) return row.bonus;
    return 0;
}

}  // namespace

// ---- Standard weapon ----

CChar_Equipment_StandardWeapon::CChar_Equipment_StandardWeapon()
    : m_nWeaponVersion(kWeaponVersion), m_lWeaponType(0), m_lQuality(0), m_lPuissanceBonus(0), m_lAccuracyBonus(0) {}

// The version is set to the current one rather than copied. The four numbers are copied.
CChar_Equipment_StandardWeapon::CChar_Equipment_StandardWeapon(const CChar_Equipment_StandardWeapon& other)
    : CChar_Equipment_Base(other),
      m_nWeaponVersion(kWeaponVersion),
      m_lWeaponType(other.m_lWeaponType),
      m_lQuality(other.m_lQuality),
      m_lPuissanceBonus(other.m_lPuissanceBonus),
      m_lAccuracyBonus(other.m_lAccuracyBonus) {}

CChar_Equipment_StandardWeapon::~CChar_Equipment_StandardWeapon() = default;

// Every version stores the same four numbers.
void CChar_Equipment_StandardWeapon::Serialize(CArchive& ar) {
    CChar_Equipment_Base::Serialize(ar);
    // The version number is stored or read, but it does not change what follows.
    SerializeVersion(ar, m_nWeaponVersion, kWeaponVersion);
    if (ar.IsStoring())
        ar << m_lWeaponType << m_lQuality << m_lPuissanceBonus << m_lAccuracyBonus;
    else
        ar >> m_lWeaponType >> m_lQuality >> m_lPuissanceBonus >> m_lAccuracyBonus;
}

CString CChar_Equipment_StandardWeapon::GetObjectType() const { return TYPE_STANDARDWEAPON; }

// The result starts with the row's ID. Then the take hook copies whatever columns the subclass
// needs, and then the quality and bonus marks are appended. The description stays empty unless
// LookUpFirstRecord calls the lambda.
CString CChar_Equipment_StandardWeapon::DescribeWeapon(const std::function<void(const ITEM_Weapon&)>& take) {
    TBL_Weapons table;
    AimAtRow(table);
    CString description;
    LookUpFirstRecord<ITEM_Weapon>(table, [&](ITEM_Weapon& row) {
        description = row.GetID();
        take(row);
        description += FormatWeaponText();
    });
    return description;
}

// This shared column copy is used directly by the melee weapon and through TakeRangedTexts by the
// two ranged classes.
void CChar_Equipment_StandardWeapon::TakeCommonTexts(const ITEM_Weapon& row) {
    m_strMinST = row.GetMinST();
    m_strSpecial = row.GetSpecial();
    m_strDamage = row.GetDamage();
}

// A standard weapon has no combat texts.
CString CChar_Equipment_StandardWeapon::GetDescription() {
    return DescribeWeapon([](const ITEM_Weapon&) {});
}

// The marks always appear in this order: quality, then accuracy, then puissance.
CString CChar_Equipment_StandardWeapon::FormatWeaponText() const {
    return EquipmentQualityMark(m_lQuality) + EquipmentBonusMark(m_lAccuracyBonus, "acc") +
           EquipmentBonusMark(m_lPuissanceBonus, "puis");
}

LONG CChar_Equipment_StandardWeapon::GetTotalDamageBonus() const {
    // Example: puissance 1 on weapon type 2 at quality 3 gives 1 + 2 = 3.
    return m_lPuissanceBonus + QualityDamageBonus(m_lWeaponType, m_lQuality);
}

LONG CChar_Equipment_StandardWeapon::GetTotalAccuracyBonus() const { return m_lAccuracyBonus; }

BOOL CChar_Equipment_StandardWeapon::IsSameWeaponAs(const CChar_Equipment_StandardWeapon* other) const {
    // A null other compares unequal. Weapon type and the texts read from the row are not part of
    // the comparison.
    return other && m_lID == other->m_lID && m_strCustomName == other->m_strCustomName &&
           m_lPuissanceBonus == other->m_lPuissanceBonus && m_lAccuracyBonus == other->m_lAccuracyBonus &&
           m_lQuality == other->m_lQuality && m_strSource == other->m_strSource &&
           m_lAlternativeID == other->m_lAlternativeID && m_strAlternativeType == other->m_strAlternativeType &&
           m_strAlternativeDatabase == other->m_strAlternativeDatabase;
}

BOOL CChar_Equipment_StandardWeapon::IsSameWeapon(const CChar_Equipment_StandardWeapon* other) const {
    // The parameter is the base class, so weapons of any of the four classes can be compared;
    // their object types are not checked.
    return IsSameWeaponAs(other);
}

// ---- Melee weapon ----

CChar_Equipment_MeleeWeapon::CChar_Equipment_MeleeWeapon() : m_nMeleeVersion(kMeleeVersion) {}

CChar_Equipment_MeleeWeapon::CChar_Equipment_MeleeWeapon(const CChar_Equipment_MeleeWeapon& other)
    : CChar_Equipment_StandardWeapon(other), m_nMeleeVersion(kMeleeVersion) {}

CChar_Equipment_MeleeWeapon::~CChar_Equipment_MeleeWeapon() = default;

void CChar_Equipment_MeleeWeapon::Serialize(CArchive& ar) {
    CChar_Equipment_StandardWeapon::Serialize(ar);
    // Only the version number is added. m_strReach is not stored; it is refilled from the row by
    // GetDescription.
    SerializeVersion(ar, m_nMeleeVersion, kMeleeVersion);
}

CString CChar_Equipment_MeleeWeapon::GetObjectType() const { return TYPE_MELEEWEAPON; }

CString CChar_Equipment_MeleeWeapon::GetDescription() {
    return DescribeWeapon([this](const ITEM_Weapon& row) {
        // The reach is taken here because the shared column copy does not include it.
        m_strReach = row.GetReach();
        TakeCommonTexts(row);
    });
}

BOOL CChar_Equipment_MeleeWeapon::IsSameMeleeWeapon(const CChar_Equipment_StandardWeapon* other) const {
    // This is the same comparison as IsSameWeaponAs; it does not check that other is a melee
    // weapon.
    return IsSameWeaponAs(other);
}

// ---- Ranged weapon ----

CChar_Equipment_RangedWeapon::CChar_Equipment_RangedWeapon() : m_nRangedVersion(kRangedVersion) {}

CChar_Equipment_RangedWeapon::CChar_Equipment_RangedWeapon(const CChar_Equipment_RangedWeapon& other)
    : CChar_Equipment_StandardWeapon(other), m_nRangedVersion(kRangedVersion) {}

CChar_Equipment_RangedWeapon::~CChar_Equipment_RangedWeapon() = default;

void CChar_Equipment_RangedWeapon::Serialize(CArchive& ar) {
    CChar_Equipment_StandardWeapon::Serialize(ar);
    SerializeVersion(ar, m_nRangedVersion, kRangedVersion);
}

CString CChar_Equipment_RangedWeapon::GetObjectType() const { return TYPE_RANGEDWEAPON; }

// The common texts are taken first, then the ranged columns. Like the reach, none of these texts
// is serialized.
void CChar_Equipment_RangedWeapon::TakeRangedTexts(const ITEM_Weapon& row) {
    TakeCommonTexts(row);
    m_strSS = row.GetSS();
    m_strACC = row.GetACC();
    m_strHalfDamage = row.GetHalfDam();
    m_strMaximumDamage = row.GetMaxDam();
    m_strRateOfFire = row.GetRateOfFire();
    m_strNumberOfShots = row.GetNumberOfShots();
    m_strRecoil = row.GetRecoil();
}

CString CChar_Equipment_RangedWeapon::GetDescription() {
    return DescribeWeapon([this](const ITEM_Weapon& row) { TakeRangedTexts(row); });
}

BOOL CChar_Equipment_RangedWeapon::IsSameRangedWeapon(const CChar_Equipment_StandardWeapon* other) const {
    // This is the same comparison as IsSameWeaponAs; it does not check that other is a ranged
    // weapon.
    return IsSameWeaponAs(other);
}

// ---- Melee-and-ranged weapon ----

CChar_Equipment_MeleeRangedWeapon::CChar_Equipment_MeleeRangedWeapon() : m_nMeleeRangedVersion(kMeleeRangedVersion) {}

CChar_Equipment_MeleeRangedWeapon::CChar_Equipment_MeleeRangedWeapon(const CChar_Equipment_MeleeRangedWeapon& other)
    : CChar_Equipment_RangedWeapon(other), m_nMeleeRangedVersion(kMeleeRangedVersion) {}

CChar_Equipment_MeleeRangedWeapon::~CChar_Equipment_MeleeRangedWeapon() = default;

void CChar_Equipment_MeleeRangedWeapon::Serialize(CArchive& ar) {
    CChar_Equipment_RangedWeapon::Serialize(ar);
    SerializeVersion(ar, m_nMeleeRangedVersion, kMeleeRangedVersion);
}

CString CChar_Equipment_MeleeRangedWeapon::GetObjectType() const { return TYPE_MELEERANGEDWEAPON; }

CString CChar_Equipment_MeleeRangedWeapon::GetDescription() {
    return DescribeWeapon([this](const ITEM_Weapon& row) {
        // The reach is set here because this class inherits the ranged behavior, not the melee
        // behavior, and TakeRangedTexts does not include the reach.
        m_strReach = row.GetReach();
        TakeRangedTexts(row);
    });
}

BOOL CChar_Equipment_MeleeRangedWeapon::IsSameMeleeRangedWeapon(const CChar_Equipment_StandardWeapon* other) const {
    // This is the same comparison as IsSameWeaponAs; the class of other is not checked.
    return IsSameWeaponAs(other);
}
