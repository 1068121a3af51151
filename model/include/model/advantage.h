// CChar_Ad_Disad: one advantage, disadvantage or racial trait of a character, with its
// cost, its level and two owned lists of cost modifiers. The character files it by its
// list code; the rule libraries read it through the inline accessors below, compiled
// into each of them, so the members and the virtual operations are declared in their
// contract order and every accessor a library reads stays inline.
#pragma once
#include "model/base_object.h"

class CChar_Enhancement_Limitation;

class CChar_Ad_Disad : public CKWZBaseObject {
    DECLARE_SERIAL(CChar_Ad_Disad)

public:
    static inline const char* const kVersion = "1.6";

    CChar_Ad_Disad();
    // The advantage a rule grants: these members set, everything else as by default.
    CChar_Ad_Disad(LONG id, double baseCost, CString description, CString source, LONG linkedID,
                   CString linkedSource, CString listCode);
    // A copy with copies of the modifiers. Its cost modifier is 0 and its cost after
    // modifiers the original's total points, so the total points stay the same.
    CChar_Ad_Disad(const CChar_Ad_Disad& other);
    CChar_Ad_Disad& operator=(const CChar_Ad_Disad&) = delete;
    ~CChar_Ad_Disad() override;

    void Serialize(CArchive& ar) override;

    // Virtual slots, in contract order after CObject's five:
    CString GetObjectType() const override;  // 5: "ADDISAD"
    virtual CString GetDisplayName();        // 6: the description or database name, with the level

    // Cost after modifiers := base cost + point modifiers, then the percent modifiers'
    // share of that (at most -75 %), rounded up in magnitude to the next half point.
    void RecalculateCost();
    // Same advantage: ID, description cut before its " (" and source code.
    BOOL IsSameAdDisad(CChar_Ad_Disad* other) const;
    // The [ID] text of the advantage's row (or of its variant row), or empty.
    CString LookupDatabaseText();

    // Append a copy of the modifier (a null one is ignored); the cost is not recomputed.
    void AddEnhancement(CChar_Enhancement_Limitation* enhancement);
    void AddLimitation(CChar_Enhancement_Limitation* limitation);
    int GetEnhancementCount() const;
    CObject* GetEnhancementAt(int index) const;
    int GetLimitationCount() const;
    CObject* GetLimitationAt(int index) const;

    // Read by the character and the rule libraries.
    double GetTotalPoints() const { return m_dCostAfterModifiers + m_dCostModifier; }
    // Base cost / cost per level, truncated toward zero; 0 without a cost per level (and
    // for a quotient no int can hold, such as not-a-number).
    int GetNumberOfLevels() const {
        if (m_dCostPerLevel == 0.0) return 0;
        const double levels = m_dBaseCost / m_dCostPerLevel;
        if (!(levels > -2147483649.0 && levels < 2147483648.0)) return 0;
        return static_cast<int>(levels);
    }

    LONG GetID() const { return m_lID; }
    void SetID(LONG id) { m_lID = id; }
    double GetCost() const { return m_dBaseCost; }
    void SetCost(double cost) { m_dBaseCost = cost; }
    double GetCostAfterModifiers() const { return m_dCostAfterModifiers; }
    double GetCostPerLevel() const { return m_dCostPerLevel; }
    void SetCostPerLevel(double cost) { m_dCostPerLevel = cost; }
    double GetCostModifier() const { return m_dCostModifier; }
    void SetCostModifier(double modifier) { m_dCostModifier = modifier; }
    CString GetDescription() const { return m_strDescription; }
    void SetDescription(CString description) { m_strDescription = description; }
    CString GetSource() const { return m_strSource; }
    void SetSource(CString source) { m_strSource = source; }
    LONG GetLevel() const { return m_lLevel; }
    void SetLevel(LONG level) { m_lLevel = level; }
    LONG GetExtraLong() const { return m_lExtra; }
    void SetExtraLong(LONG value) { m_lExtra = value; }
    CString GetTypeCode() const { return m_strTypeCode; }
    void SetTypeCode(CString listCode) { m_strTypeCode = listCode; }
    LONG GetLinkedID() const { return m_lLinkedID; }
    void SetLinkedID(LONG id) { m_lLinkedID = id; }
    CString GetLinkedSource() const { return m_strLinkedSource; }
    void SetLinkedSource(CString source) { m_strLinkedSource = source; }
    LONG GetSubOption() const { return m_lSubOption; }
    void SetSubOption(LONG subOption) { m_lSubOption = subOption; }
    CString GetSubTable() const { return m_strSubTable; }
    void SetSubTable(CString subTable) { m_strSubTable = subTable; }
    CString GetSubOptionSource() const { return m_strSubOptionSource; }
    void SetSubOptionSource(CString source) { m_strSubOptionSource = source; }

protected:
    CString m_strVersion;
    LONG m_lID;
    double m_dCostAfterModifiers;  // as the last RecalculateCost (or the file) left it
    double m_dBaseCost;
    double m_dCostPerLevel;
    double m_dCostModifier;        // added to the total points; the rules set it
    CString m_strDescription;      // name and bonus, such as Charisma (+1)
    CString m_strSource;
    LONG m_lLevel;
    LONG m_lExtra;                 // stored and copied only
    CObArray* m_pEnhancements;     // owned CChar_Enhancement_Limitation objects
    CObArray* m_pLimitations;      // owned CChar_Enhancement_Limitation objects
    CString m_strTypeCode;         // list code: "AD", "RACAD", "DISAD", "RACDISAD", "SUPER-AD", "SUPER-DISAD"
    LONG m_lLinkedID;
    CString m_strLinkedSource;
    LONG m_lSubOption;             // variant row; 0 = none
    CString m_strSubTable;
    CString m_strSubOptionSource;
    CString m_strDisplayName;      // cache, never stored
    LONG m_lTrailing;              // 0 after every construction, never stored
};
