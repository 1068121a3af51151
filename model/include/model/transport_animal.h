// CChar_Transportation_Animal ("T4L"): a transport that is an animal, a mount or a beast
// of burden. It adds the animal's strength and three further attributes, damage texts
// computed from its strength, a fixed load table, a move penalty by carried weight, and
// per-location protection built from the barding it wears.
#pragma once
#include "model/transport.h"

// The protection of one body location: the best PD of the pieces covering it, the sum of
// their DR, the PD adjustment against impaling attacks (-100 means none) and the sum of
// their impaling DR adjustments.
struct KWZLocationArmor {
    LONG m_lPD;
    LONG m_lDR;
    LONG m_lImpalingPD;
    LONG m_lImpalingDR;
};

class CChar_Transportation_Animal : public CChar_Transportation {
    DECLARE_SERIAL(CChar_Transportation_Animal)

public:
    static constexpr int kAnimalVersion = 2;
    static constexpr int kLocationCount = 8;
    static constexpr LONG kNoImpalingPD = -100;

    CChar_Transportation_Animal();
    // The transport copy, then every member of this level (the location records too).
    CChar_Transportation_Animal(const CChar_Transportation_Animal& other);
    CChar_Transportation_Animal& operator=(const CChar_Transportation_Animal&) = delete;
    ~CChar_Transportation_Animal() override;

    void Serialize(CArchive& ar) override;

    // Overridden slots (order as the transport's):
    CString GetObjectType() const override;  // "T4L"
    LONG GetNoneLoadMultiplier() const override;
    LONG GetLightLoadMultiplier() const override;
    LONG GetMediumLoadMultiplier() const override;
    LONG GetHeavyLoadMultiplier() const override;
    LONG GetExtraHeavyLoadMultiplier() const override;
    LONG GetNoneLoadNumber() const override;
    LONG GetLightLoadNumber() const override;
    LONG GetMediumLoadNumber() const override;
    LONG GetHeavyLoadNumber() const override;
    LONG GetExtraHeavyLoadNumber() const override;
    // Thrust, swing, reduced thrust (thrust less 2 adds) and strength damage from ST,
    // then the per-location protection.
    void RecalculateDamage() override;
    // The eight location records rebuilt from the worn barding.
    void RecalculateLocationArmor() override;

    // The load number of the first level whose limit (multiplier x ST) the carried
    // weight does not exceed; above them all, the move minus 1.
    LONG GetMovePenalty() const;
    LONG GetMovePenaltyWithExtraWeight(double extraWeight) const;

    // A "/"-separated list of covered locations mapped to the animal's locations.
    static CString MapCoveredLocations(CString covers);
    // The new impaling PD adjustment of a location: current c, the piece's adjustment a,
    // the piece's PD p, the location's PD before the piece o.
    static LONG MergeImpalingPD(LONG current, LONG adjustment, LONG newPD, LONG oldPD);

    LONG GetST() const { return m_lST; }
    LONG GetAttribute2() const { return m_lAttribute2; }
    LONG GetAttribute3() const { return m_lAttribute3; }
    LONG GetAttribute4() const { return m_lAttribute4; }
    LONG GetNumber6() const { return m_lNumber6; }
    CString GetAnimalText() const { return m_strAnimalText; }
    CString GetSwingDamage() const { return m_strSwingDamage; }
    CString GetThrustDamage() const { return m_strThrustDamage; }
    CString GetReducedThrustDamage() const { return m_strReducedThrustDamage; }
    CString GetStrengthDamage() const { return m_strStrengthDamage; }
    // Record 1 to 8; any other number gives a reset record.
    KWZLocationArmor GetLocationArmor(int record) const;
    int GetAnimalVersion() const { return m_nAnimalVersion; }

    void SetSwingDamage(CString dice) { m_strSwingDamage = dice; }
    void SetThrustDamage(CString dice) { m_strThrustDamage = dice; }
    void SetReducedThrustDamage(CString dice) { m_strReducedThrustDamage = dice; }
    void SetStrengthDamage(CString dice) { m_strStrengthDamage = dice; }
    // The host's setters.
    void SetST(LONG st) { m_lST = st; }
    void SetAttribute2(LONG value) { m_lAttribute2 = value; }
    void SetAttribute3(LONG value) { m_lAttribute3 = value; }
    void SetAttribute4(LONG value) { m_lAttribute4 = value; }
    void SetNumber6(LONG value) { m_lNumber6 = value; }
    void SetAnimalText(CString text) { m_strAnimalText = text; }

protected:
    void ResetLocationArmor();
    // Adds one piece's protection to the record that the location text selects.
    void MergeLocationProtection(const CString& location, const CString& pd, const CString& dr,
                                 const CString& impalingPD, const CString& impalingDR);

    CString m_strAnimalSpare;
    int m_nAnimalVersion;
    LONG m_lST;
    LONG m_lAttribute2;
    LONG m_lAttribute3;
    LONG m_lAttribute4;
    LONG m_lNumber6;
    CString m_strAnimalText;
    CString m_strSwingDamage;
    CString m_strThrustDamage;
    CString m_strReducedThrustDamage;
    CString m_strStrengthDamage;
    KWZLocationArmor m_locations[kLocationCount];
};
