// The values of the result records a look-up gives, written as one text, so that a test
// can tell whether a look-up found what it finds without failure. The text goes into a
// string whose room the test reserves beforehand: writing it allocates nothing, and the
// allocations a test counts are the look-up's own.
#pragma once
#include <cstdio>
#include <string>

#include "database/advantages.h"
#include "database/armor.h"
#include "database/equipment.h"
#include "database/maneuvers.h"
#include "database/racial_enhlim.h"
#include "database/races.h"
#include "database/search_processor.h"
#include "database/skills.h"
#include "database/spells.h"
#include "database/weapons.h"
#include "platform/collections.h"

namespace allocfail {

// Appends values to a string, each followed by "|".
class RecordText {
public:
    // Holds only a reference to the caller's string, so that string must outlive the writer, and
    // every value goes straight into the room the test reserved for it.
    explicit RecordText(std::string& text) : m_text(text) {}

    RecordText& operator<<(LONG value) {
        char digits[16];
        // snprintf returns the length without its terminating null, so only the digits and the
        // separator are appended: 42 gives "42|", three characters.
        const int length = std::snprintf(digits, sizeof digits, "%d|", value);
        m_text.append(digits, static_cast<size_t>(length));
        return *this;
    }
    // The separator follows even an empty CString, so fields keep their places: an empty value
    // then "x" gives "|x|", which differs from "x" then an empty value, "x||".
    RecordText& operator<<(const CString& value) {
        m_text += value.str();
        m_text += '|';
        return *this;
    }
    // A newline ends each record, so the text of two records differs from that of one record
    // holding the same values run together.
    void EndRecord() { m_text += '\n'; }

private:
    std::string& m_text;
};

// The fields are written in a fixed order. A text is only ever compared with one made by these
// same functions, so the order needs to stay the same, not to match the table's columns.
inline void Write(RecordText& t, const ITEM_Ad_Disad& r) {
    t << r.m_lIdentifier << r.m_strID << r.m_strSubID << r.m_lCategoryIdentifier << r.m_strCost << r.m_strPage
      << r.m_lStyleIdentifier << r.m_strSubTable << r.m_strBaseBonus << r.m_lSort << r.m_strDatabase;
}

inline void Write(RecordText& t, const ITEM_Skill& r) {
    t << r.m_lIdentifier << r.m_strID << r.m_strSubID << r.m_strSkillGroup << r.m_lCategoryIdentifier
      << r.m_lSkillTypeIdentifier << r.m_strDefaults << r.m_strPage << r.m_lStyleIdentifier << r.m_strTechLevel
      << r.m_strSubTable << r.m_lCanDefault << r.m_strDatabase;
}
// The cast to the base picks the ITEM_Skill overload. Without it, this call would pick this same
// overload again and never end. The maneuver's own fields follow the skill's.
inline void Write(RecordText& t, const ITEM_Maneuver& r) {
    Write(t, static_cast<const ITEM_Skill&>(r));
    t << r.m_strBaseSkill << r.m_strDefaultLevel;
}
inline void Write(RecordText& t, const ITEM_Super_Power& r) {
    Write(t, static_cast<const ITEM_Skill&>(r));
    t << r.m_strPowerCost << r.m_strBaseBonus;
}
inline void Write(RecordText& t, const ITEM_Spell& r) {
    Write(t, static_cast<const ITEM_Skill&>(r));
    t << r.m_strCastingTime << r.m_strCastingCost << r.m_strMaintanenceCost << r.m_strNotes << r.m_strCollege;
}

inline void Write(RecordText& t, const ITEM_Race& r) {
    t << r.m_lIdentifier << r.m_strID << r.m_lCategoryIdentifier << r.m_strCost << r.m_strPage << r.m_strStereotype
      << r.m_strSubTable << r.m_strKITFilename << r.m_strDatabase;
}
inline void Write(RecordText& t, const ITEM_Profession& r) {
    t << r.m_lIdentifier << r.m_strID << r.m_lCategoryIdentifier << r.m_strMonthlyIncome << r.m_strPage
      << r.m_strStereotype << r.m_strPrerequisites << r.m_strSuccessRoll << r.m_strCriticalFailure
      << r.m_strCriticalFailure18 << r.m_strSubTable << r.m_strKITFilename << r.m_strDatabase;
}

inline void Write(RecordText& t, const ITEM_Racial_EnhLim& r) {
    t << r.m_lIdentifier << r.m_strID << r.m_strCost << r.m_lEnhLimIdentifier << r.m_lCategoryIdentifier
      << r.m_lStyleIdentifier << r.m_strSubID << r.m_strSubTable << r.m_strDatabase << r.m_lSort << r.m_lRemoveList;
}

inline void Write(RecordText& t, const ITEM_Equipment& r) {
    t << r.m_lIdentifier << r.m_strID << r.m_lCategoryIdentifier << r.m_strCost << r.m_strPage << r.m_lStyleIdentifier
      << r.m_strWeight << r.m_lTechLevel << r.m_lLegality << r.m_strSubTable << r.m_strDatabase << r.m_strSpecial
      << r.m_lAddMultiple << r.m_lEquipTypeIdentifier;
}
// As with the skill classes, the cast writes the equipment fields first, then the armor's own.
inline void Write(RecordText& t, const ITEM_Armor& r) {
    Write(t, static_cast<const ITEM_Equipment&>(r));
    t << r.m_strPD << r.m_strDR << r.m_strImpalingPD << r.m_strImpalingDR << r.m_strCovers;
}
// The weapon's own special text is written besides the equipment's, so a look-up that filled only
// one of the two would give another text.
inline void Write(RecordText& t, const ITEM_Weapon& r) {
    Write(t, static_cast<const ITEM_Equipment&>(r));
    t << r.m_strSS << r.m_strACC << r.m_strReach << r.m_strHalfDam << r.m_strMaxDam << r.m_strMinST
      << r.m_strRateOfFire << r.m_strNumberOfShots << r.m_strRecoil << r.m_strDamage << r.m_strWeaponSpecial
      << r.m_lWeaponTypeIdentifier;
}

// A sub-table listing gives records that carry only the table's name.
inline void Write(RecordText& t, const ITEM_Table_Name& r) { t << r.m_strTableName; }

// Every record of a result array, each of the class Item.
template <class Item>
void WriteRecords(RecordText& t, const CObArray& records) {
    for (int i = 0; i < records.GetSize(); ++i) {
        // The cast is unchecked, so Item must be the class of the records the look-up made, as
        // each entry of kLookUps pairs them.
        Write(t, *static_cast<const Item*>(records.GetAt(i)));
        t.EndRecord();
    }
}

}  // namespace allocfail
