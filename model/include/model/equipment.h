// CChar_Equipment_Base: the root of everything a character owns and carries (plain
// items "SE", armor and barding, weapons, containers). An item names its row of a game
// database and keeps what the user chose for it; its name text (and, in the subclasses,
// the row's statistics) is read from the database when first needed.
// The host and every rule library share this class's member layout and virtual-slot
// order: members and virtual operations are declared in their contract order.
#pragma once
#include "model/base_object.h"

class TBL_Base;

class CChar_Equipment_Base : public CKWZBaseObject {
    DECLARE_SERIAL(CChar_Equipment_Base)

public:
    static constexpr int kVersion = 1;

    CChar_Equipment_Base();
    // Copies every stored member; the display name starts empty.
    CChar_Equipment_Base(const CChar_Equipment_Base& other);
    CChar_Equipment_Base& operator=(const CChar_Equipment_Base&) = delete;
    ~CChar_Equipment_Base() override;

    void Serialize(CArchive& ar) override;

    // Virtual slots, in contract order after CObject's five:
    CString GetObjectType() const override;                                // 5: "SE"
    virtual CString GetDescription();                                       // 6: the row's [ID], or empty
    virtual BOOL IsSameItem(const CChar_Equipment_Base* other) const;       // 7
    virtual double GetWeight() const;                                       // 8: weight of one piece

    // The custom name when there is one, else the description; cached once not empty.
    // The description is asked for in either case, since it fills the texts that armor
    // and weapons take from their row.
    CString GetName();

    LONG GetID() const { return m_lID; }
    LONG GetQuantity() const { return m_lQuantity; }
    LONG GetCarriedCount() const { return m_lCarriedCount; }
    // The weight member itself (for armor: before its reduction).
    double GetBaseWeight() const { return m_dWeight; }
    CString GetCustomName() const { return m_strCustomName; }
    CString GetSource() const { return m_strSource; }
    CString GetExtraText() const { return m_strExtraText; }
    LONG GetLoadExclusionFlag() const { return m_lLoadExclusion; }
    LONG GetAlternativeID() const { return m_lAlternativeID; }
    CString GetAlternativeType() const { return m_strAlternativeType; }
    CString GetAlternativeDatabase() const { return m_strAlternativeDatabase; }
    int GetVersion() const { return m_nVersion; }

    void SetQuantity(LONG quantity) { m_lQuantity = quantity; }
    void SetCarriedCount(LONG count) { m_lCarriedCount = count; }
    // The host's setters.
    void SetID(LONG id) { m_lID = id; }
    void SetWeight(double weight) { m_dWeight = weight; }
    void SetCustomName(CString name) { m_strCustomName = name; }
    void SetSource(CString source) { m_strSource = source; }
    void SetExtraText(CString text) { m_strExtraText = text; }
    void SetLoadExclusionFlag(LONG flag) { m_lLoadExclusion = flag; }
    // When id is not 0, the row is read with this identifier, type code and database key.
    void SetAlternativeLookup(LONG id, CString typeCode, CString databaseKey) {
        m_lAlternativeID = id;
        m_strAlternativeType = typeCode;
        m_strAlternativeDatabase = databaseKey;
    }

protected:
    // Aims a table object at the item's row: identifier and database key; then the
    // table's own type code when one is given (barding); then, when the alternative ID is
    // set, the alternative database key, identifier and type in their place.
    void AimAtRow(TBL_Base& table, const CString& ownType = CString()) const;
    // Empties the display-name cache, so that the next GetName describes the item anew.
    void ForgetName() { m_strDisplayName.Empty(); }

    int m_nVersion;
    LONG m_lID;
    LONG m_lQuantity;
    LONG m_lCarriedCount;
    double m_dWeight;
    CString m_strCustomName;
    CString m_strSource;
    CString m_strExtraText;
    LONG m_lLoadExclusion;
    LONG m_lAlternativeID;
    CString m_strAlternativeType;
    CString m_strAlternativeDatabase;
    CString m_strDisplayName;  // cache; never stored, never copied
};

// The marks that armor and weapons append to their descriptions.
// ", cheap quality", ", fine quality", ", very fine quality" for 1, 2, 3; else empty.
CString EquipmentQualityMark(LONG quality);
// " (+<bonus> <unit>)" for a positive bonus, " (-<n> <unit>)" for a negative one, and
// empty for 0.
CString EquipmentBonusMark(LONG bonus, const char* unit);
