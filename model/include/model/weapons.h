// The four weapon classes of the equipment family: the standard weapon ("SW", root of
// the branch), the melee weapon ("MW"), the ranged weapon ("RW") and the weapon usable
// both ways ("MRW", a ranged weapon with a reach). A weapon keeps what the user chose
// (type, quality, damage and accuracy bonuses) and takes its statistics from its row of
// [Weapons] when first described; those texts are never stored.
#pragma once
#include <functional>

#include "model/equipment.h"

class ITEM_Weapon;

class CChar_Equipment_StandardWeapon : public CChar_Equipment_Base {
    DECLARE_SERIAL(CChar_Equipment_StandardWeapon)

public:
    static constexpr int kWeaponVersion = 1;

    CChar_Equipment_StandardWeapon();
    // Copies the stored members; the texts start empty.
    CChar_Equipment_StandardWeapon(const CChar_Equipment_StandardWeapon& other);
    CChar_Equipment_StandardWeapon& operator=(const CChar_Equipment_StandardWeapon&) = delete;
    ~CChar_Equipment_StandardWeapon() override;

    void Serialize(CArchive& ar) override;

    // Virtual slots: the base's four, then IsSameWeapon.
    CString GetObjectType() const override;  // 5: "SW"
    CString GetDescription() override;       // 6: the row's [ID] and the marks
    virtual BOOL IsSameWeapon(const CChar_Equipment_StandardWeapon* other) const;  // 9

    // The quality, accuracy and puissance marks of the description.
    CString FormatWeaponText() const;
    // The puissance bonus, plus the quality's damage bonus for the weapon types that
    // take one; the accuracy bonus (quality adds nothing to accuracy).
    LONG GetTotalDamageBonus() const;
    LONG GetTotalAccuracyBonus() const;

    LONG GetWeaponType() const { return m_lWeaponType; }
    LONG GetQuality() const { return m_lQuality; }
    LONG GetPuissanceBonus() const { return m_lPuissanceBonus; }
    LONG GetAccuracyBonus() const { return m_lAccuracyBonus; }
    CString GetMinimumStrength() const { return m_strMinST; }
    CString GetFourthText() const { return m_strFourthText; }
    CString GetDamage() const { return m_strDamage; }
    CString GetSpecial() const { return m_strSpecial; }
    int GetWeaponVersion() const { return m_nWeaponVersion; }

    // The host's setters.
    void SetWeaponType(LONG type) { m_lWeaponType = type; }
    void SetQuality(LONG quality) { m_lQuality = quality; }
    void SetPuissanceBonus(LONG bonus) { m_lPuissanceBonus = bonus; }
    void SetAccuracyBonus(LONG bonus) { m_lAccuracyBonus = bonus; }

protected:
    // Looks the weapon's row up in [Weapons]: the description is the row's [ID] and the
    // marks, after take has copied what the class keeps of the row; empty without a row.
    CString DescribeWeapon(const std::function<void(const ITEM_Weapon&)>& take);
    // The texts the melee and the ranged weapons share: minimum strength, special, damage.
    void TakeCommonTexts(const ITEM_Weapon& row);
    // The one comparison behind the four comparison slots.
    BOOL IsSameWeaponAs(const CChar_Equipment_StandardWeapon* other) const;

    int m_nWeaponVersion;
    LONG m_lWeaponType;
    LONG m_lQuality;
    LONG m_lPuissanceBonus;
    LONG m_lAccuracyBonus;
    CString m_strMinST;
    CString m_strFourthText;  // nothing fills or reads it
    CString m_strDamage;
    CString m_strSpecial;
};

class CChar_Equipment_MeleeWeapon : public CChar_Equipment_StandardWeapon {
    DECLARE_SERIAL(CChar_Equipment_MeleeWeapon)

public:
    static constexpr int kMeleeVersion = 1;

    CChar_Equipment_MeleeWeapon();
    CChar_Equipment_MeleeWeapon(const CChar_Equipment_MeleeWeapon& other);
    CChar_Equipment_MeleeWeapon& operator=(const CChar_Equipment_MeleeWeapon&) = delete;
    ~CChar_Equipment_MeleeWeapon() override;

    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "MW"
    CString GetDescription() override;       // fills reach, minimum strength, special, damage
    virtual BOOL IsSameMeleeWeapon(const CChar_Equipment_StandardWeapon* other) const;  // 10

    CString GetReach() const { return m_strReach; }
    int GetMeleeVersion() const { return m_nMeleeVersion; }

protected:
    int m_nMeleeVersion;
    CString m_strReach;
};

class CChar_Equipment_RangedWeapon : public CChar_Equipment_StandardWeapon {
    DECLARE_SERIAL(CChar_Equipment_RangedWeapon)

public:
    static constexpr int kRangedVersion = 1;

    CChar_Equipment_RangedWeapon();
    CChar_Equipment_RangedWeapon(const CChar_Equipment_RangedWeapon& other);
    CChar_Equipment_RangedWeapon& operator=(const CChar_Equipment_RangedWeapon&) = delete;
    ~CChar_Equipment_RangedWeapon() override;

    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "RW"
    CString GetDescription() override;       // fills the common texts and the seven ranged ones
    virtual BOOL IsSameRangedWeapon(const CChar_Equipment_StandardWeapon* other) const;  // 10

    CString GetSS() const { return m_strSS; }
    CString GetACC() const { return m_strACC; }
    CString GetHalfDamage() const { return m_strHalfDamage; }
    CString GetMaximumDamage() const { return m_strMaximumDamage; }
    CString GetRateOfFire() const { return m_strRateOfFire; }
    CString GetNumberOfShots() const { return m_strNumberOfShots; }
    CString GetRecoil() const { return m_strRecoil; }
    int GetRangedVersion() const { return m_nRangedVersion; }

protected:
    // The common texts and the seven ranged ones.
    void TakeRangedTexts(const ITEM_Weapon& row);

    int m_nRangedVersion;
    CString m_strSS;
    CString m_strACC;
    CString m_strHalfDamage;
    CString m_strMaximumDamage;
    CString m_strRateOfFire;
    CString m_strNumberOfShots;
    CString m_strRecoil;
};

class CChar_Equipment_MeleeRangedWeapon : public CChar_Equipment_RangedWeapon {
    DECLARE_SERIAL(CChar_Equipment_MeleeRangedWeapon)

public:
    static constexpr int kMeleeRangedVersion = 1;

    CChar_Equipment_MeleeRangedWeapon();
    CChar_Equipment_MeleeRangedWeapon(const CChar_Equipment_MeleeRangedWeapon& other);
    CChar_Equipment_MeleeRangedWeapon& operator=(const CChar_Equipment_MeleeRangedWeapon&) = delete;
    ~CChar_Equipment_MeleeRangedWeapon() override;

    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "MRW"
    CString GetDescription() override;       // what the ranged weapon fills, and the reach
    virtual BOOL IsSameMeleeRangedWeapon(const CChar_Equipment_StandardWeapon* other) const;  // 11

    CString GetReach() const { return m_strReach; }
    int GetMeleeRangedVersion() const { return m_nMeleeRangedVersion; }

protected:
    int m_nMeleeRangedVersion;
    CString m_strReach;
};
