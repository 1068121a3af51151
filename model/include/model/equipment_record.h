// CChar_Equipment, the flat equipment record: one item of any kind (weapon, armor or
// plain equipment, told apart by a category number) that derives from CObject directly
// and reads its row straight from the game database into a CEquipmentData. The archive
// creates it when a character file holds one; the host uses it. CRecordKey, the key of
// every direct database reader, is the model's own (its readers make one per look-up).
// Members are declared in their contract order.
#pragma once
#include "platform/cobject.h"
#include "platform/cstring.h"

class CRecordKey;

// One row of [Armor], [Equipment] or [Weapons]; some members hold an armor column or a
// weapon column, by the table read.
class CEquipmentData : public CObject {
public:
    CEquipmentData();
    ~CEquipmentData() override;
    CEquipmentData(const CEquipmentData&) = delete;
    CEquipmentData& operator=(const CEquipmentData&) = delete;

    void SetIdentifier(LONG value) { m_lIdentifier = value; }
    void SetID(CString value) { m_strID = value; }
    void SetCategoryIdentifier(LONG value) { m_lCategoryIdentifier = value; }
    void SetCost(CString value) { m_strCost = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetStyleIdentifier(LONG value) { m_lStyleIdentifier = value; }
    void SetPDOrSS(CString value) { m_strPDOrSS = value; }
    void SetDROrACC(CString value) { m_strDROrACC = value; }
    void SetImpalingPD(CString value) { m_strImpalingPD = value; }
    void SetImpalingDR(CString value) { m_strImpalingDR = value; }
    void SetWeight(CString value) { m_strWeight = value; }
    void SetTechLevel(LONG value) { m_lTechLevel = value; }
    void SetEquipTypeIdentifier(LONG value) { m_lEquipTypeIdentifier = value; }
    void SetCoversOrDamage(CString value) { m_strCoversOrDamage = value; }
    void SetLegality(LONG value) { m_lLegality = value; }
    void SetReach(CString value) { m_strReach = value; }
    void SetHalfDamage(CString value) { m_strHalfDamage = value; }
    void SetMaximumDamage(CString value) { m_strMaximumDamage = value; }
    void SetMinimumStrength(CString value) { m_strMinimumStrength = value; }
    void SetRateOfFire(CString value) { m_strRateOfFire = value; }
    void SetNumberOfShots(CString value) { m_strNumberOfShots = value; }
    void SetRecoil(CString value) { m_strRecoil = value; }
    void SetSubTable(CString value) { m_strSubTable = value; }
    void SetDatabase(CString value) { m_strDatabase = value; }
    void SetDescription(CString value) { m_strDescription = value; }
    void SetAddMultiple(LONG value) { m_lAddMultiple = value; }
    void SetWeaponTypeIdentifier(LONG value) { m_lWeaponTypeIdentifier = value; }

    LONG GetIdentifier() const { return m_lIdentifier; }
    CString GetID() const { return m_strID; }
    LONG GetCategoryIdentifier() const { return m_lCategoryIdentifier; }
    CString GetCost() const { return m_strCost; }
    CString GetPage() const { return m_strPage; }
    LONG GetStyleIdentifier() const { return m_lStyleIdentifier; }
    CString GetPDOrSS() const { return m_strPDOrSS; }
    CString GetDROrACC() const { return m_strDROrACC; }
    CString GetImpalingPD() const { return m_strImpalingPD; }
    CString GetImpalingDR() const { return m_strImpalingDR; }
    CString GetWeight() const { return m_strWeight; }
    LONG GetTechLevel() const { return m_lTechLevel; }
    LONG GetEquipTypeIdentifier() const { return m_lEquipTypeIdentifier; }
    CString GetCoversOrDamage() const { return m_strCoversOrDamage; }
    LONG GetLegality() const { return m_lLegality; }
    CString GetReach() const { return m_strReach; }
    CString GetHalfDamage() const { return m_strHalfDamage; }
    CString GetMaximumDamage() const { return m_strMaximumDamage; }
    CString GetMinimumStrength() const { return m_strMinimumStrength; }
    CString GetRateOfFire() const { return m_strRateOfFire; }
    CString GetNumberOfShots() const { return m_strNumberOfShots; }
    CString GetRecoil() const { return m_strRecoil; }
    CString GetSubTable() const { return m_strSubTable; }
    CString GetDatabase() const { return m_strDatabase; }
    CString GetDescription() const { return m_strDescription; }
    LONG GetAddMultiple() const { return m_lAddMultiple; }
    LONG GetWeaponTypeIdentifier() const { return m_lWeaponTypeIdentifier; }

protected:
    LONG m_lIdentifier;
    CString m_strID;
    LONG m_lCategoryIdentifier;
    CString m_strCost;
    CString m_strPage;
    LONG m_lStyleIdentifier;
    CString m_strPDOrSS;          // armor [PD]; weapons [SS]
    CString m_strDROrACC;         // armor [DR]; weapons [ACC]
    CString m_strImpalingPD;      // armor [Impaling PD]
    CString m_strImpalingDR;      // armor [Impaling DR]
    CString m_strWeight;
    LONG m_lTechLevel;
    LONG m_lEquipTypeIdentifier;
    CString m_strCoversOrDamage;  // armor [Covers]; weapons [Damage]
    LONG m_lLegality;
    CString m_strReach;
    CString m_strHalfDamage;
    CString m_strMaximumDamage;
    CString m_strMinimumStrength;
    CString m_strRateOfFire;
    CString m_strNumberOfShots;
    CString m_strRecoil;
    CString m_strSubTable;
    CString m_strDatabase;        // the key's database key
    CString m_strDescription;
    CString m_strFurther[9];      // never filled
    LONG m_lAddMultiple;
    LONG m_lWeaponTypeIdentifier;
};

class CChar_Equipment : public CObject {
    DECLARE_SERIAL(CChar_Equipment)

public:
    static inline const char* const kVersion = "1.3";

    CChar_Equipment();
    // Copies every stored member; the description and the row texts start empty.
    CChar_Equipment(const CChar_Equipment& other);
    CChar_Equipment& operator=(const CChar_Equipment&) = delete;
    ~CChar_Equipment() override;

    void Serialize(CArchive& ar) override;

    // The custom name or the row's [ID], then the quality, bonus and weight-reduction
    // marks; built once (a record with a custom name still reads its row once).
    CString GetDescription();
    // Reads the row (the alternative one when the alternative ID is set) and returns its
    // [ID]; fills the weapon or armor texts by the record's category.
    CString LookUpDescription(LONG identifier, CString tableType, CString databaseKey);
    // Reads the row that key names from the table of tableType ("ARMOR", "EQUIPMENT",
    // "WEAPONS", or a sub-table type such as "ARMOR-Barding", read with its main table's
    // columns). A database that cannot be opened shows "Failure to open Database: " + the
    // file name and gives FALSE; a query that cannot run (a missing table, or a table
    // type that cannot name one) gives FALSE without a message; any other table type
    // reads nothing and gives TRUE. Null arguments give FALSE.
    BOOL LoadFromDatabase(CEquipmentData* record, CString tableType, CRecordKey* key);
    // Same ID, custom name, database key, alternative ID, bonuses, quality and weight
    // reduction.
    BOOL IsSameEquipment(const CChar_Equipment* other) const;
    // The weight of one piece: fine armor (category 5 or 7) is a tenth lighter, and any
    // record lighter by its weight reduction.
    double GetWeight() const;
    LONG GetTotalDamageBonus() const;
    LONG GetTotalAccuracyBonus() const;
    // 1 for fine and 2 for very fine weapons of the types that hit harder for it.
    LONG GetQualityDamageBonus() const;
    LONG GetQualityAccuracyBonus() const;
    // "-1" for every record; not the type-code slot of the model's other classes, which
    // this record does not have.
    CString GetObjectType() const;

    double GetBaseWeight() const { return m_dWeight; }
    CString GetExtraText() const { return m_strExtraText; }
    LONG GetExtraFlag() const { return m_lExtraFlag; }
    double GetWeightReduction() const { return m_dWeightReduction; }
    LONG GetPDBonus() const { return m_lPDBonus; }
    LONG GetDRBonus() const { return m_lDRBonus; }

    // The host's accessors.
    CString GetVersion() const { return m_strVersion; }
    LONG GetID() const { return m_lID; }
    void SetID(LONG id) { m_lID = id; }
    LONG GetQuantity() const { return m_lQuantity; }
    void SetQuantity(LONG quantity) { m_lQuantity = quantity; }
    LONG GetCarriedCount() const { return m_lCarriedCount; }
    void SetCarriedCount(LONG count) { m_lCarriedCount = count; }
    void SetWeight(double weight) { m_dWeight = weight; }
    CString GetCustomName() const { return m_strCustomName; }
    void SetCustomName(CString name) { m_strCustomName = name; }
    LONG GetCategory() const { return m_lCategory; }
    void SetCategory(LONG category) { m_lCategory = category; }
    CString GetDatabase() const { return m_strDatabase; }
    void SetDatabase(CString databaseKey) { m_strDatabase = databaseKey; }
    void SetExtraText(CString text) { m_strExtraText = text; }
    void SetExtraFlag(LONG flag) { m_lExtraFlag = flag; }
    LONG GetPuissanceBonus() const { return m_lPuissanceBonus; }
    void SetPuissanceBonus(LONG bonus) { m_lPuissanceBonus = bonus; }
    LONG GetAccuracyBonus() const { return m_lAccuracyBonus; }
    void SetAccuracyBonus(LONG bonus) { m_lAccuracyBonus = bonus; }
    void SetPDBonus(LONG bonus) { m_lPDBonus = bonus; }
    void SetDRBonus(LONG bonus) { m_lDRBonus = bonus; }
    void SetWeightReduction(double fraction) { m_dWeightReduction = fraction; }
    LONG GetQuality() const { return m_lQuality; }
    void SetQuality(LONG quality) { m_lQuality = quality; }
    LONG GetWeaponType() const { return m_lWeaponType; }
    void SetWeaponType(LONG type) { m_lWeaponType = type; }
    LONG GetAlternativeID() const { return m_lAlternativeID; }
    CString GetAlternativeTable() const { return m_strAlternativeTable; }
    CString GetAlternativeDatabase() const { return m_strAlternativeDatabase; }
    // When id is not 0, the row is read with this identifier, table type and database key.
    void SetAlternativeLookup(LONG id, CString tableType, CString databaseKey) {
        m_lAlternativeID = id;
        m_strAlternativeTable = tableType;
        m_strAlternativeDatabase = databaseKey;
    }

    // The texts of the row, filled by the first description.
    CString GetReach() const { return m_strReach; }
    CString GetMinimumStrength() const { return m_strMinimumStrength; }
    CString GetRowDescription() const { return m_strRowDescription; }
    CString GetDamage() const { return m_strDamage; }
    CString GetSSOrPD() const { return m_strSSOrPD; }
    CString GetACCOrDR() const { return m_strACCOrDR; }
    CString GetHalfDamage() const { return m_strHalfDamage; }
    CString GetMaximumDamage() const { return m_strMaximumDamage; }
    CString GetRateOfFire() const { return m_strRateOfFire; }
    CString GetNumberOfShots() const { return m_strNumberOfShots; }
    CString GetRecoil() const { return m_strRecoil; }
    CString GetCovers() const { return m_strCovers; }
    CString GetImpalingPD() const { return m_strImpalingPD; }
    CString GetImpalingDR() const { return m_strImpalingDR; }

protected:
    // The marks after the name: quality, then the bonuses and the weight reduction.
    CString FormatMarks() const;

    CString m_strVersion;
    LONG m_lID;
    LONG m_lQuantity;          // kept, copied and stored only
    LONG m_lCarriedCount;      // kept, copied and stored only
    double m_dWeight;
    CString m_strCustomName;
    LONG m_lCategory;          // 1-4 weapons, 5 armor, 6 equipment
    CString m_strDatabase;
    CString m_strExtraText;    // kept, copied and stored only
    LONG m_lExtraFlag;         // kept, copied and stored only
    LONG m_lPuissanceBonus;
    LONG m_lAccuracyBonus;
    LONG m_lPDBonus;
    LONG m_lDRBonus;
    double m_dWeightReduction;
    LONG m_lQuality;           // 1 cheap, 2 fine, 3 very fine
    LONG m_lWeaponType;
    LONG m_lAlternativeID;
    CString m_strAlternativeTable;
    CString m_strAlternativeDatabase;
    // Filled from the database; never stored or copied.
    CString m_strDescription;
    CString m_strReach;
    CString m_strMinimumStrength;
    CString m_strRowDescription;
    CString m_strDamage;
    CString m_strSSOrPD;
    CString m_strACCOrDR;
    CString m_strHalfDamage;
    CString m_strMaximumDamage;
    CString m_strRateOfFire;
    CString m_strNumberOfShots;
    CString m_strRecoil;
    CString m_strCovers;
    CString m_strImpalingPD;
    CString m_strImpalingDR;
};
