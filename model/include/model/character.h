// CChar_Character: the character sheet. Attributes with their modifiers, character points,
// every item list, the bonus fields and check modifiers that the special-calculation
// rules fill, the bonus notes and the protection per hit location.
//
// The host creates the character and hands it to every rule library, which reads and
// changes it in place through the inline accessors below, compiled into each library.
// The members are therefore a layout shared in memory by the host and all libraries:
// they are declared in their contract order, with the Windows widths, and none may be
// added, removed, reordered or widened. The class adds no virtual operation of its own.
//
// The operations live in files of their own, in the model's character/ folder (the sheet
// itself, the trait and possession lists, the derived values and the protection per hit
// location), and the serial form in storage/character_serial.cpp.
#pragma once
#include <cstdint>

#include "kwz_wrapping.h"
#include "model/base_object.h"
#include "platform/collections.h"

class CChar_Ad_Disad;
class CChar_Equipment_Armor;
class CChar_Equipment_Base;
class CChar_Martial_Arts_Style;
class CChar_Note;
class CChar_Skill;
class CChar_Skill_Base;
class CChar_Skill_Heading;
class CChar_Transportation;

class CChar_Character : public CKWZBaseObject {
    DECLARE_SERIAL(CChar_Character)

public:
    static inline const char* const kMagic = "KWZ";
    static inline const char* const kVersion = "2.12";

    // Protection of one hit location: the best PD of the pieces that cover it, their
    // summed DR, the impaling PD (a difference against the PD; -100 = none yet) and the
    // summed impaling DR differences.
    struct LocationRecord {
        LONG pd;
        LONG dr;
        LONG impalingPD;
        LONG impalingDR;
    };
    static constexpr int kLocationRecordCount = 10;

    // Every member as its table gives it; the points available come from the profile's
    // "CHARACTER"/"STARTINGPOINTS" (default "200").
    CChar_Character();
    CChar_Character(const CChar_Character&) = delete;
    CChar_Character& operator=(const CChar_Character&) = delete;
    // Empties the all-skills view (it owns nothing), deletes every owned list with its
    // elements, the single skills and the PD and DR note arrays.
    ~CChar_Character() override;

    // The character file: the head, the base part and the version groups "2.1" .. "2.12".
    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // slot 5: "CHAR"

    // ---- Attributes ----
    // The totals add the modifier to the base value (wrapping at 32 bits, as the
    // original's LONG sums did).
    LONG GetST() const { return Total(m_lST, m_lSTModifier); }
    LONG GetDX() const { return Total(m_lDX, m_lDXModifier); }
    LONG GetIQ() const { return Total(m_lIQ, m_lIQModifier); }
    LONG GetHT() const { return Total(m_lHT, m_lHTModifier); }
    LONG GetBaseST() const { return m_lST; }
    void SetBaseST(LONG value) { m_lST = value; }
    LONG GetBaseDX() const { return m_lDX; }
    void SetBaseDX(LONG value) { m_lDX = value; }
    LONG GetBaseIQ() const { return m_lIQ; }
    void SetBaseIQ(LONG value) { m_lIQ = value; }
    LONG GetBaseHT() const { return m_lHT; }
    void SetBaseHT(LONG value) { m_lHT = value; }
    LONG GetSTModifier() const { return m_lSTModifier; }
    void SetSTModifier(LONG value) { m_lSTModifier = value; }
    LONG GetDXModifier() const { return m_lDXModifier; }
    void SetDXModifier(LONG value) { m_lDXModifier = value; }
    LONG GetIQModifier() const { return m_lIQModifier; }
    void SetIQModifier(LONG value) { m_lIQModifier = value; }
    LONG GetHTModifier() const { return m_lHTModifier; }
    void SetHTModifier(LONG value) { m_lHTModifier = value; }
    LONG GetSecondaryST() const { return m_lSecondaryST; }
    void SetSecondaryST(LONG value) { m_lSecondaryST = value; }
    LONG GetSecondarySTFlag() const { return m_lSecondarySTFlag; }
    void SetSecondarySTFlag(LONG value) { m_lSecondarySTFlag = value; }
    LONG GetSecondarySTKind() const { return m_lSecondarySTKind; }
    void SetSecondarySTKind(LONG value) { m_lSecondarySTKind = value; }
    LONG GetTechLevel() const { return m_lTechLevel; }
    void SetTechLevel(LONG value) { m_lTechLevel = value; }
    LONG GetMentalSkillBonusLevel() const { return m_lMentalSkillBonusLevel; }
    void SetMentalSkillBonusLevel(LONG value) { m_lMentalSkillBonusLevel = value; }

    // ---- Points (a negative amount subtracts) ----
    void AddPointsSpent(double amount) { m_dPointsSpent += amount; }
    void AddPointsAvailable(double amount) { m_dPointsAvailable += amount; }
    double GetPointsSpent() const { return m_dPointsSpent; }
    double GetPointsAvailable() const { return m_dPointsAvailable; }

    // ---- Lists ----
    // The list pointers are never null. The element accessors answer null for an index
    // outside the list.
    CObArray* GetAdvantages() const { return m_pAdvantages; }
    CObArray* GetDisadvantages() const { return m_pDisadvantages; }
    int GetAdvantageCount() const { return m_pAdvantages->GetSize(); }
    CObject* GetAdvantageAt(int index) const { return ElementAt(m_pAdvantages, index); }
    int GetDisadvantageCount() const { return m_pDisadvantages->GetSize(); }
    CObject* GetDisadvantageAt(int index) const { return ElementAt(m_pDisadvantages, index); }
    CObArray* GetSkills() const { return m_pSkills; }
    int GetSkillCount() const { return m_pSkills->GetSize(); }
    CObject* GetSkillAt(int index) const { return ElementAt(m_pSkills, index); }
    CObArray* GetPointsItems() const { return m_pPointsItems; }
    CObArray* GetSuperAdvantages() const { return m_pSuperAdvantages; }
    CObArray* GetSuperDisadvantages() const { return m_pSuperDisadvantages; }
    CObArray* GetSpells() const { return m_pSpells; }
    int GetSpellCount() const { return m_pSpells->GetSize(); }
    CObject* GetSpellAt(int index) const { return ElementAt(m_pSpells, index); }
    CObArray* GetSkillRecords() const { return m_pSkillRecords; }
    CObArray* GetMartialArtsStyles() const { return m_pStyles; }
    int GetMartialArtsStyleCount() const { return m_pStyles->GetSize(); }
    CObject* GetMartialArtsStyleAt(int index) const { return ElementAt(m_pStyles, index); }
    CObArray* GetFurtherList() const { return m_pFurtherList; }
    CChar_Skill_Base* GetSkillSlotA() const { return m_pSkillA; }
    CChar_Skill_Base* GetSkillSlotB() const { return m_pSkillB; }
    CChar_Skill_Base* GetSkillSlotC() const { return m_pSkillC; }
    CChar_Skill_Base* GetSkillSlotD() const { return m_pSkillD; }
    CObArray* GetArmor() const { return m_pArmor; }
    int GetArmorCount() const { return m_pArmor->GetSize(); }
    CObject* GetArmorAt(int index) const { return ElementAt(m_pArmor, index); }
    CObArray* GetEquipment() const { return m_pEquipment; }
    CObArray* GetWeapons() const { return m_pWeapons; }
    CObArray* GetNotes() const { return m_pNotes; }
    CObArray* GetTransports() const { return m_pTransports; }
    CObArray* GetAllSkillsView() const { return m_pAllSkills; }

    // ---- Damage texts ----
    CString GetSwingDamage() const { return m_strSwingDamage; }
    CString GetThrustDamage() const { return m_strThrustDamage; }
    CString GetSecondSwingDamage() const { return m_strSecondSwingDamage; }
    CString GetSecondThrustDamage() const { return m_strSecondThrustDamage; }

    // ---- Bonus fields (plain reads and overwrites; the rules add and write back) ----
    double GetBasicSpeed() const { return m_dBasicSpeed; }
    double GetBasicSpeedBonus() const { return m_dBasicSpeedBonus; }
    void SetBasicSpeedBonus(double value) { m_dBasicSpeedBonus = value; }
    double GetMoveSpeedModifier() const { return m_dMoveSpeedModifier; }
    double GetMoveBonus() const { return m_dMoveBonus; }
    void SetMoveBonus(double value) { m_dMoveBonus = value; }
    double GetSkillSpeedBonus() const { return m_dSkillSpeedBonus; }
    void SetSkillSpeedBonus(double value) { m_dSkillSpeedBonus = value; }
    double GetMoveMultiplier() const { return m_dMoveMultiplier; }
    void SetMoveMultiplier(double value) { m_dMoveMultiplier = value; }
    double GetMoveLimit() const { return m_dMoveLimit; }  // -1.0: no limit
    void SetMoveLimit(double value) { m_dMoveLimit = value; }
    LONG GetLoadTableFlag() const { return m_lLoadTableFlag; }
    double GetCarriedWeight() const { return m_dCarriedWeight; }
    double GetSecondCarriedWeight() const { return m_dSecondCarriedWeight; }
    LONG GetBasicMove() const { return m_lBasicMove; }
    LONG GetDodgeBonus() const { return m_lDodgeBonus; }
    void SetDodgeBonus(LONG value) { m_lDodgeBonus = value; }
    LONG GetParryBonus() const { return m_lParryBonus; }
    void SetParryBonus(LONG value) { m_lParryBonus = value; }
    LONG GetBlockBonus() const { return m_lBlockBonus; }
    void SetBlockBonus(LONG value) { m_lBlockBonus = value; }
    LONG GetHitPointBonus() const { return m_lHitPointBonus; }
    void SetHitPointBonus(LONG value) { m_lHitPointBonus = value; }
    LONG GetFatigueBonus() const { return m_lFatigueBonus; }
    void SetFatigueBonus(LONG value) { m_lFatigueBonus = value; }
    LONG GetSpellFatigueBonus() const { return m_lSpellFatigueBonus; }
    void SetSpellFatigueBonus(LONG value) { m_lSpellFatigueBonus = value; }
    LONG GetDRBonus() const { return m_lDRBonus; }
    void SetDRBonus(LONG value) { m_lDRBonus = value; }
    LONG GetPDBonus() const { return m_lPDBonus; }
    void SetPDBonus(LONG value) { m_lPDBonus = value; }
    LONG GetReactionBonus() const { return m_lReactionModifier; }
    void SetReactionBonus(LONG value) { m_lReactionModifier = value; }
    LONG GetOppositeSexReactionBonus() const { return m_lOppositeSexReactionModifier; }
    void SetOppositeSexReactionBonus(LONG value) { m_lOppositeSexReactionModifier = value; }
    LONG GetHealthCheckBonus() const { return m_lHealthCheck; }
    void SetHealthCheckBonus(LONG value) { m_lHealthCheck = value; }
    LONG GetWillCheckBonus() const { return m_lWillCheck; }
    void SetWillCheckBonus(LONG value) { m_lWillCheck = value; }
    LONG GetFrightCheckBonus() const { return m_lFrightCheck; }
    void SetFrightCheckBonus(LONG value) { m_lFrightCheck = value; }
    LONG GetHearingCheckBonus() const { return m_lHearingCheck; }
    void SetHearingCheckBonus(LONG value) { m_lHearingCheck = value; }
    LONG GetPerceptionCheckBonus() const { return m_lPerceptionCheck; }
    void SetPerceptionCheckBonus(LONG value) { m_lPerceptionCheck = value; }
    LONG GetSmellTasteCheckBonus() const { return m_lSmellTasteCheck; }
    void SetSmellTasteCheckBonus(LONG value) { m_lSmellTasteCheck = value; }
    LONG GetMentalStunCheckBonus() const { return m_lMentalStunCheck; }
    void SetMentalStunCheckBonus(LONG value) { m_lMentalStunCheck = value; }
    LONG GetPhysicalStunCheckBonus() const { return m_lPhysicalStunCheck; }
    void SetPhysicalStunCheckBonus(LONG value) { m_lPhysicalStunCheck = value; }
    LONG GetCripplingInjuryCheckBonus() const { return m_lCripplingInjuryCheck; }
    void SetCripplingInjuryCheckBonus(LONG value) { m_lCripplingInjuryCheck = value; }

    // ---- Check values: the sum, 0 when it is below 0 ----
    // The IQ-based checks take 10 instead of the IQ total when useTen is true.
    int GetHealthCheckRoll() const { return CheckRoll(GetHT(), m_lHealthCheck); }
    int GetWillCheckRoll(bool useTen) const { return CheckRoll(IQOrTen(useTen), m_lWillCheck); }
    int GetFrightCheckRoll(bool useTen) const { return CheckRoll(IQOrTen(useTen), m_lFrightCheck); }
    int GetHearingCheckRoll(bool useTen) const { return CheckRoll(IQOrTen(useTen), m_lHearingCheck); }
    int GetPerceptionCheckRoll(bool useTen) const { return CheckRoll(IQOrTen(useTen), m_lPerceptionCheck); }
    int GetSmellTasteCheckRoll(bool useTen) const { return CheckRoll(IQOrTen(useTen), m_lSmellTasteCheck); }
    int GetMentalStunCheckRoll(bool useTen) const { return CheckRoll(IQOrTen(useTen), m_lMentalStunCheck); }
    int GetPhysicalStunCheckRoll() const { return CheckRoll(GetHT(), m_lPhysicalStunCheck); }
    int GetCripplingInjuryCheckRoll() const { return CheckRoll(GetHT(), m_lCripplingInjuryCheck); }

    // ---- Bonus notes ----
    // Appends amount + " to " + what + " from " + from; the amount in decimal with "+"
    // before it when it is 0 or more. The bonus notes are never emptied by the model.
    void AddBonusMessage(LONG amount, CString what, CString from);
    const CStringArray& GetBonusMessages() const { return m_bonusMessages; }
    // Append a PD or DR note text (TRUE); remove one (an index outside changes nothing).
    BOOL AddPDBonus(CString text);
    BOOL AddDRBonus(CString text);
    void RemovePDBonus(int index);
    void RemoveDRBonus(int index);
    CStringArray* GetPDNotes() const { return m_pPDNotes; }
    CStringArray* GetDRNotes() const { return m_pDRNotes; }
    bool IsOptionSwitchOn() const { return m_nOptionSwitch != 0; }
    int GetOptionSwitch() const { return m_nOptionSwitch; }
    void SetOptionSwitch(int value) { m_nOptionSwitch = value; }

    // ---- Protection per hit location ----
    // The record at index (0 to 9), or null outside.
    const LocationRecord* GetLocationRecord(int index) const {
        return index >= 0 && index < kLocationRecordCount ? &m_locations[index] : nullptr;
    }
    const CStringArray& GetLocationTextsA() const { return m_locationTextsA; }
    const CStringArray& GetLocationTextsB() const { return m_locationTextsB; }

    // ---- Trait lists: filing copies, charging and refunding points ----
    // Every add files a copy (the caller keeps its object) and answers TRUE only when
    // something was filed; every remove deletes the element, and an index outside the
    // list changes nothing.
    BOOL AddAdDisadCopy(CString listCode, CChar_Ad_Disad* item);
    BOOL AddAdDisad(CString listCode, LONG id, double cost, CString description, CString source, LONG linkedID,
                    CString linkedSource, LONG level);
    BOOL AddSkillCopy(CChar_Skill_Base* item, CString listCode, int styleIndex);
    BOOL AddSkillHeading(CChar_Skill_Heading* heading);
    BOOL AddCCharSkill(CChar_Skill* record);
    BOOL AddMartialArtsStyle(CChar_Martial_Arts_Style* style);
    BOOL AddNote(CChar_Note* note);
    void RemoveAdvantage(int index);
    void RemoveDisadvantage(int index);
    void RemoveSkill(int index);
    void RemoveSpell(int index);
    void RemoveCCharSkill(int index);
    void RemovePointsItem(int index);
    void RemoveMartialArtsStyle(int index);
    void RemoveNote(int index);
    bool HasAdvantage(CChar_Ad_Disad* item) const;
    bool HasDisadvantage(CChar_Ad_Disad* item) const;
    bool HasSkill(CChar_Skill_Base* item) const;
    CChar_Skill_Base* FindSkill(LONG id, CString source, CString typeCode) const;
    CChar_Skill_Base* FindSkillWithOption(LONG id, CString source, CString typeCode, LONG option,
                                          CString optionSubTable, CString optionSource) const;

    // ---- Possession lists (armor, equipment and weapons merge with an equal piece) ----
    BOOL AddArmor(CChar_Equipment_Armor* armor);
    BOOL AddEquipment(CChar_Equipment_Base* item);
    BOOL AddWeapon(CChar_Equipment_Base* weapon);
    BOOL AddTransportation(CChar_Transportation* transport);
    void RemoveArmor(int index);
    void RemoveEquipment(int index);
    void RemoveWeapon(int index);
    void RemoveTransportation(int index);

    // ---- Derived values ----
    void UpdateMentalSkillBonusLevel();
    void UpdateLoadTableFlag();
    void CalculateBasicMove();
    void RecalculateCarriedWeight();
    int GetEncumbranceLevel() const;
    int GetSecondEncumbranceLevel() const;
    double CalculateMove(bool withSkillSpeed) const;
    double CalculateMoveAllCarried(bool withSkillSpeed) const;
    double CalculateSpeed(bool withSkillSpeed) const;
    CString GetMoveText(bool withSkillSpeed) const;
    CString GetMoveAllCarriedText(bool withSkillSpeed) const;
    CString GetSpeedText(bool withSkillSpeed) const;
    CString GetDodgeText(bool withSkillSpeed) const;
    void RecalculateLocationArmor();
    CString GetLocationNumbers(CString locationText) const;
    void MergeArmorIntoLocations(CString locationNumber, CString pd, CString dr, CString impalingPD,
                                 CString impalingDR);
    void CollectStyleSkills();
    void RecalculateLastStyle();

protected:
    static LONG Total(LONG value, LONG modifier) { return WrappingSum(value, modifier); }
    static int CheckRoll(int64_t base, int64_t modifier) {
        const int64_t sum = base + modifier;
        return sum < 0 ? 0 : (sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum));
    }
    LONG IQOrTen(bool useTen) const { return useTen ? 10 : GetIQ(); }
    static CObject* ElementAt(const CObArray* list, int index) {
        return index >= 0 && index < list->GetSize() ? list->GetAt(index) : nullptr;
    }
    // The ten location records at their reset values.
    void ResetLocationRecords();
    // Deletes the owned lists with their elements, the single skills, the PD and DR note
    // arrays and the all-skills view (not its elements); any of them may be null.
    void DeleteOwnedMembers();
    // Points bookkeeping of the trait lists.
    void Charge(double points);
    void Refund(double points);

    // Members in contract order (the numbers are the members' places in the sheet).
    CString m_strMagic;                  // 1 "KWZ"
    CString m_strVersion;                // 2 "2.12"
    double m_dPointsSpent;               // 3
    double m_dPointsAvailable;           // 4
    LONG m_lST;                          // 5
    LONG m_lSecondaryST;                 // 6
    LONG m_lSecondarySTFlag;             // 7
    LONG m_lSecondarySTKind;             // 8
    LONG m_lDX;                          // 9
    LONG m_lIQ;                          // 10
    LONG m_lHT;                          // 11
    LONG m_lHostNumbers12[4];            // 12-15 host-only
    LONG m_lSTModifier;                  // 16
    LONG m_lDXModifier;                  // 17
    LONG m_lIQModifier;                  // 18
    LONG m_lHTModifier;                  // 19
    LONG m_lHostNumbers20[4];            // 20-23 host-only
    LONG m_lHostNumbers24[4];            // 24-27 host-only
    CString m_strHostTexts28[4];         // 28-31 host-only
    CString m_strHostText32;             // 32 host-only
    CString m_strHostTexts33[3];         // 33-35 host-only
    LONG m_lHostNumber36;                // 36 host-only
    CString m_strHostTexts37[5];         // 37-41 host-only
    LONG m_lTechLevel;                   // 42
    CString m_strHostText43;             // 43 host-only
    double m_dHostNumbers44[2];          // 44, 45 host-only
    CObArray* m_pAdvantages;             // 46 "AD", "RACAD"
    CObArray* m_pDisadvantages;          // 47 "DISAD", "RACDISAD"
    CObArray* m_pSkills;                 // 48 skill-list entries and "SH" headings
    CObArray* m_pPointsItems;            // 49
    CObArray* m_pSuperAdvantages;        // 50
    CObArray* m_pSuperDisadvantages;     // 51
    CObArray* m_pSpells;                 // 52
    CObArray* m_pSkillRecords;           // 53 CChar_Skill
    CObArray* m_pStyles;                 // 54 CChar_Martial_Arts_Style
    CObArray* m_pFurtherList;            // 55 host-only
    CChar_Skill_Base* m_pSkillA;         // 56
    CObArray* m_pArmor;                  // 57
    CObArray* m_pEquipment;              // 58
    CObArray* m_pWeapons;                // 59
    CObArray* m_pNotes;                  // 60
    CObArray* m_pTransports;             // 61
    CString m_strSwingDamage;            // 62 "1d"
    CString m_strThrustDamage;           // 63 "1d-2"
    CString m_strSecondSwingDamage;      // 64 "1d"
    CString m_strSecondThrustDamage;     // 65 "1d-2"
    double m_dBasicSpeed;                // 66 5.0
    double m_dBasicSpeedBonus;           // 67
    double m_dMoveSpeedModifier;         // 68 host-only addend of move and speed
    double m_dMoveBonus;                 // 69
    double m_dSkillSpeedBonus;           // 70
    double m_dMoveMultiplier;            // 71 1.0
    double m_dMoveLimit;                 // 72 -1.0: no limit
    LONG m_lLoadTableFlag;               // 73
    double m_dCarriedWeight;             // 74
    double m_dSecondCarriedWeight;       // 75
    double m_dExtraWeight;               // 76
    double m_dExtraWeightFirst;          // 77
    double m_dExtraWeightSecond;         // 78
    LONG m_lBasicMove;                   // 79 5
    LONG m_lDodgeBonus;                  // 80
    CChar_Skill_Base* m_pSkillB;         // 81 host-only
    LONG m_lHostNumber82;                // 82 host-only
    LONG m_lParryBonus;                  // 83
    CChar_Skill_Base* m_pSkillC;         // 84 host-only
    LONG m_lHostNumber85;                // 85 host-only
    LONG m_lBlockBonus;                  // 86
    LONG m_lMentalSkillBonusLevel;       // 87 0, 1 or 2
    LONG m_lHitPointBonus;               // 88
    LONG m_lFatigueBonus;                // 89
    LONG m_lSpellFatigueBonus;           // 90
    LONG m_lDRBonus;                     // 91
    LONG m_lPDBonus;                     // 92
    CChar_Skill_Base* m_pSkillD;         // 93 host-only
    LONG m_lHostNumber94;                // 94 host-only
    CStringArray* m_pPDNotes;            // 95
    CStringArray* m_pDRNotes;            // 96
    int m_nOptionSwitch;                 // 97 host-only
    LONG m_lReactionModifier;            // 98
    LONG m_lOppositeSexReactionModifier; // 99
    LONG m_lHealthCheck;                 // 100
    LONG m_lWillCheck;                   // 101
    LONG m_lFrightCheck;                 // 102
    LONG m_lHearingCheck;                // 103
    LONG m_lPerceptionCheck;             // 104
    LONG m_lSmellTasteCheck;             // 105
    LONG m_lMentalStunCheck;             // 106
    LONG m_lPhysicalStunCheck;           // 107
    LONG m_lCripplingInjuryCheck;        // 108
    CObArray* m_pAllSkills;              // 109 not owning; never stored
    LocationRecord m_locations[kLocationRecordCount];  // 110-119 never stored
    CStringArray m_locationTextsA;       // 120 never stored
    CStringArray m_locationTextsB;       // 121 never stored
    CStringArray m_bonusMessages;        // 122 never stored
};
