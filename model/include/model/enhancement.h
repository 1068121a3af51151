// CChar_Enhancement_Limitation: one modifier of an item's cost, an enhancement (a value of
// 0 or more) or a limitation (a negative value), in points or in percent; and the one
// summing of modifier lists that every holder (advantage, super power, skill record)
// applies to its cost.
// Members and virtual operations are declared in their contract order.
#pragma once
#include "model/base_object.h"

class CObArray;

class CChar_Enhancement_Limitation : public CKWZBaseObject {
    DECLARE_SERIAL(CChar_Enhancement_Limitation)

public:
    static inline const char* const kVersion = "1.1";
    static constexpr LONG kSubVersion = 2;
    // The cost kind whose value counts in points; every other kind counts in percent.
    static constexpr LONG kCostKindPoints = 2;

    CChar_Enhancement_Limitation();
    // Copies every stored member; the display name starts empty.
    CChar_Enhancement_Limitation(const CChar_Enhancement_Limitation& other);
    CChar_Enhancement_Limitation& operator=(const CChar_Enhancement_Limitation&) = delete;
    ~CChar_Enhancement_Limitation() override;

    void Serialize(CArchive& ar) override;

    // Virtual slots, in contract order after CObject's five:
    CString GetObjectType() const override;     // 5: "ENH" for a value of 0 or more, else "LIM"
    virtual CString GetDatabaseDescription();  // 6: the name of the modifier's row, or empty

    // The description, or the database description when there is none; cached.
    CString GetDisplayName();
    // Same modifier: ID, description cut before its " (", table type and source.
    BOOL IsSameEnhLim(CChar_Enhancement_Limitation* other) const;

    LONG GetID() const { return m_lID; }
    void SetID(LONG id) { m_lID = id; }
    double GetValue() const { return m_dValue; }
    void SetValue(double value) { m_dValue = value; }
    CString GetDescription() const { return m_strDescription; }
    void SetDescription(CString description) { m_strDescription = description; }
    CString GetSource() const { return m_strSource; }
    void SetSource(CString source) { m_strSource = source; }
    CString GetTableType() const { return m_strTableType; }
    void SetTableType(CString type) { m_strTableType = type; }
    LONG GetCostKind() const { return m_lCostKind; }
    void SetCostKind(LONG kind) { m_lCostKind = kind; }
    LONG GetSubOption() const { return m_lSubOption; }
    void SetSubOption(LONG subOption) { m_lSubOption = subOption; }
    CString GetSubTable() const { return m_strSubTable; }
    void SetSubTable(CString subTable) { m_strSubTable = subTable; }
    CString GetSubOptionSource() const { return m_strSubOptionSource; }
    void SetSubOptionSource(CString source) { m_strSubOptionSource = source; }
    LONG GetSubVersion() const { return m_lSubVersion; }

protected:
    CString m_strVersion;
    LONG m_lSubVersion;  // above 1: the record stores the cost kind
    LONG m_lID;
    double m_dValue;     // points (cost kind 2) or percent; negative for a limitation
    CString m_strDescription;
    CString m_strSource;
    CString m_strTableType;  // "ENHANCEMENTS", "LIMITATIONS" or a table's own name
    LONG m_lCostKind;
    LONG m_lSubOption;
    CString m_strSubTable;
    CString m_strSubOptionSource;
    CString m_strDisplayName;  // cache, never stored
};

// The percentage of a cost that modifiers may take away at most.
inline constexpr double kLowestCostPercent = -75.0;

// What two modifier lists (enhancements, then limitations) add to a cost: the sum of the
// values of cost kind 2 in points, and the sum of all others in percent. Null lists and
// null elements add nothing.
struct CostModifierSums {
    double points = 0.0;
    double percent = 0.0;
};
CostModifierSums SumCostModifiers(const CObArray* enhancements, const CObArray* limitations);

// The rounded share that a percent sum takes of an amount: RoundByFirstDecimal(percent /
// 100 x amount), with the percent limited to kLowestCostPercent; 0 when the percent is
// exactly 0.
double CostPercentShare(double percent, double amount);

// A new list holding a copy of each modifier of list, in order (null elements are left
// out); an empty list for a null one. The holders' copy constructors use it.
CObArray* CopyModifierList(const CObArray* list);
