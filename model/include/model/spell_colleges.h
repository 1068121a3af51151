// The spell colleges and the four elemental groups: the college table (name, bit,
// abbreviation and the elements whose group holds the college), the abbreviations of
// college texts, the group and relation tests of a spell, and the elemental-affinity
// check with the summary it gives when it fails. Free functions without state.
#pragma once
#include "kwz_codes.h"
#include "platform/collections.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

class CChar_Skill_Spell;

// College bits of a spell (CChar_Skill_Spell::IsInCollege) and of a Magery advantage.
constexpr LONG COLLEGEBIT_ANIMAL = 0x1;
constexpr LONG COLLEGEBIT_BODY_CONTROL = 0x2;
constexpr LONG COLLEGEBIT_COMMUNICATION_EMPATHY = 0x4;
constexpr LONG COLLEGEBIT_DIVINATION = 0x8;
constexpr LONG COLLEGEBIT_ELEMENTAL_AIR = 0x10;
constexpr LONG COLLEGEBIT_ELEMENTAL_EARTH = 0x20;
constexpr LONG COLLEGEBIT_ELEMENTAL_FIRE = 0x40;
constexpr LONG COLLEGEBIT_ELEMENTAL_WATER = 0x80;
constexpr LONG COLLEGEBIT_ENCHANTMENT = 0x100;
constexpr LONG COLLEGEBIT_FOOD = 0x200;
constexpr LONG COLLEGEBIT_GATE = 0x400;
constexpr LONG COLLEGEBIT_HEALING = 0x800;
constexpr LONG COLLEGEBIT_ILLUSION_CREATION = 0x1000;
constexpr LONG COLLEGEBIT_KNOWLEDGE = 0x2000;
constexpr LONG COLLEGEBIT_LIGHT_DARK = 0x4000;
constexpr LONG COLLEGEBIT_MAKING_BREAKING = 0x8000;
constexpr LONG COLLEGEBIT_META_SPELLS = 0x10000;
constexpr LONG COLLEGEBIT_MIND_CONTROL = 0x20000;
constexpr LONG COLLEGEBIT_MOVEMENT = 0x40000;
constexpr LONG COLLEGEBIT_NECROMANTIC = 0x80000;
constexpr LONG COLLEGEBIT_PLANT = 0x100000;
constexpr LONG COLLEGEBIT_PROTECTION_WARNING = 0x200000;
constexpr LONG COLLEGEBIT_SOUND = 0x400000;
constexpr LONG COLLEGEBIT_TECHNOLOGY = 0x800000;

// Elements by number.
enum SpellElement { ELEMENT_AIR = 1, ELEMENT_EARTH = 2, ELEMENT_FIRE = 3, ELEMENT_WATER = 4 };

// One college: its name, bit and abbreviation, and the elements whose group holds it
// (a mask of 1 << element).
struct SpellCollegeRow {
    const CString& name;
    LONG bit;
    const CString& abbreviation;
    unsigned elements;
};
inline constexpr int kSpellCollegeCount = 24;
extern const SpellCollegeRow kSpellColleges[kSpellCollegeCount];

// The college bits of the element's group (0 for a number outside 1 to 4).
LONG ElementGroupColleges(int element);

// The abbreviation of the college whose name equals the text exactly, or empty.
CString CollegeAbbreviation(CString collegeName);
// The abbreviations of a "/"-separated list of college names, joined without separator
// (Elemental Air/Movement gives EAMv).
CString CollegeListAbbreviation(CString collegeNames);
// The same joined by separator: the spell's abbreviation text uses ", ".
CString JoinCollegeAbbreviations(CString collegeNames, const CString& separator);

// Whether the spell has a college of the element's group; false for a null spell.
bool IsSpellInAirGroup(CChar_Skill_Spell* spell);
bool IsSpellInEarthGroup(CChar_Skill_Spell* spell);
bool IsSpellInFireGroup(CChar_Skill_Spell* spell);
bool IsSpellInWaterGroup(CChar_Skill_Spell* spell);

// The group tests of the element's first other, second other and opposite element;
// false for an element outside 1 to 4.
bool IsSpellOfFirstOtherElement(int element, CChar_Skill_Spell* spell);
bool IsSpellOfSecondOtherElement(int element, CChar_Skill_Spell* spell);
bool IsSpellOfOppositeElement(int element, CChar_Skill_Spell* spell);

// A spell outside the element's own group adds 1 to the count of the first of the
// element's first other, second other and opposite element whose group holds it. Null
// counts are left out.
void CountSpellsByElement(CChar_Skill_Spell* spell, int element, int* firstOther, int* secondOther, int* opposite);

// The counts of an elemental-affinity check.
struct ElementalAffinitySummary {
    int element = ELEMENT_AIR;
    int total = 0;
    int firstOther = 0;
    int secondOther = 0;
    int opposite = 0;
};

// The content of the summary a failed check gives: a caption and the texts of the
// summary's five fields, by the control number each has in the summary's layout.
struct ElementalAffinityContent {
    struct Field {
        int control;
        CString text;
    };
    CString caption;
    Field fields[5];
};
// "Air Affinity" .. "Water Affinity"; total (1186), first-other count (1182), second-other
// plus opposite count (1183), and the limit, a quarter of the total, twice (1185, 1184).
ElementalAffinityContent ElementalAffinitySummaryContent(const ElementalAffinitySummary& summary);

// The check over a character's advantage and spell lists and a list of further spells
// (any list may be null). The first advantage 28 of book #5 with variant 6, 7, 8 or 9 of
// book #30 names the element (Air, Earth, Fire, Water); without one the check holds. It
// holds when at most a quarter of all spells (rounded down) belong to the first other
// element, and at most a quarter to the second other and opposite elements together.
// When summary is given it receives the counts whenever an element was found; a failed
// check changes nothing else.
bool ElementalAffinityCheckOfLists(const CObArray* advantages, const CObArray* spells, const CObArray* furtherSpells,
                                   ElementalAffinitySummary* summary = nullptr);

// The check of a character (CChar_Character): reads its GetAdvantages() and GetSpells()
// lists. A template so that this header needs only the character's declaration at the
// place of the call; a null character passes.
class CChar_Character;
template <class Character = CChar_Character>
bool ElementalAffinityCheck(Character* character, CObArray* furtherSpells, ElementalAffinitySummary* summary = nullptr) {
    if (!character) return true;
    return ElementalAffinityCheckOfLists(character->GetAdvantages(), character->GetSpells(), furtherSpells, summary);
}
