// The spell colleges and the elemental groups: one college table, the element relations
// and the elemental-affinity check, each read by small look-ups.
#include "model/spell_colleges.h"

#include <cstdint>

#include "KWZUtilities.h"
#include "model/advantage.h"
#include "model/spell.h"

namespace {

// Each mask has one bit at the element's value. They are ORed into the element column of the
// college table below.
constexpr unsigned kAir = 1u << ELEMENT_AIR;
constexpr unsigned kEarth = 1u << ELEMENT_EARTH;
constexpr unsigned kFire = 1u << ELEMENT_FIRE;
constexpr unsigned kWater = 1u << ELEMENT_WATER;

}  // namespace

// Each row holds a name, a college bit, an abbreviation and the elements whose group includes the
// college. Gate belongs to two groups, Meta-Spells to all four and Divination to none.
const SpellCollegeRow kSpellColleges[kSpellCollegeCount] = {
    {COLLEGE_ANIMAL, COLLEGEBIT_ANIMAL, COLLEGEABBR_ANIMAL, kWater},
    {COLLEGE_BODY_CONTROL, COLLEGEBIT_BODY_CONTROL, COLLEGEABBR_BODY_CONTROL, kEarth},
    {COLLEGE_COMMUNICATION_EMPATHY, COLLEGEBIT_COMMUNICATION_EMPATHY, COLLEGEABBR_COMMUNICATION_EMPATHY, kAir},
    {COLLEGE_DIVINATION, COLLEGEBIT_DIVINATION, COLLEGEABBR_DIVINATION, 0},
    {COLLEGE_ELEMENTAL_AIR, COLLEGEBIT_ELEMENTAL_AIR, COLLEGEABBR_ELEMENTAL_AIR, kAir},
    {COLLEGE_ELEMENTAL_EARTH, COLLEGEBIT_ELEMENTAL_EARTH, COLLEGEABBR_ELEMENTAL_EARTH, kEarth},
    {COLLEGE_ELEMENTAL_FIRE, COLLEGEBIT_ELEMENTAL_FIRE, COLLEGEABBR_ELEMENTAL_FIRE, kFire},
    {COLLEGE_ELEMENTAL_WATER, COLLEGEBIT_ELEMENTAL_WATER, COLLEGEABBR_ELEMENTAL_WATER, kWater},
    {COLLEGE_ENCHANTMENT, COLLEGEBIT_ENCHANTMENT, COLLEGEABBR_ENCHANTMENT, kEarth},
    {COLLEGE_FOOD, COLLEGEBIT_FOOD, COLLEGEABBR_FOOD, kWater},
    {COLLEGE_GATE, COLLEGEBIT_GATE, COLLEGEABBR_GATE, kAir | kFire},
    {COLLEGE_HEALING, COLLEGEBIT_HEALING, COLLEGEABBR_HEALING, kWater},
    {COLLEGE_ILLUSION_CREATION, COLLEGEBIT_ILLUSION_CREATION, COLLEGEABBR_ILLUSION_CREATION, kFire},
    {COLLEGE_KNOWLEDGE, COLLEGEBIT_KNOWLEDGE, COLLEGEABBR_KNOWLEDGE, kAir},
    {COLLEGE_LIGHT_DARK, COLLEGEBIT_LIGHT_DARK, COLLEGEABBR_LIGHT_DARK, kFire},
    {COLLEGE_MAKING_BREAKING, COLLEGEBIT_MAKING_BREAKING, COLLEGEABBR_MAKING_BREAKING, kEarth},
    {COLLEGE_META_SPELLS, COLLEGEBIT_META_SPELLS, COLLEGEABBR_META_SPELLS, kAir | kEarth | kFire | kWater},
    {COLLEGE_MIND_CONTROL, COLLEGEBIT_MIND_CONTROL, COLLEGEABBR_MIND_CONTROL, kAir},
    {COLLEGE_MOVEMENT, COLLEGEBIT_MOVEMENT, COLLEGEABBR_MOVEMENT, kFire},
    {COLLEGE_NECROMANTIC, COLLEGEBIT_NECROMANTIC, COLLEGEABBR_NECROMANTIC, kEarth},
    {COLLEGE_PLANT, COLLEGEBIT_PLANT, COLLEGEABBR_PLANT, kWater},
    {COLLEGE_PROTECTION_WARNING, COLLEGEBIT_PROTECTION_WARNING, COLLEGEABBR_PROTECTION_WARNING, kAir},
    {COLLEGE_SOUND, COLLEGEBIT_SOUND, COLLEGEABBR_SOUND, kAir},
    {COLLEGE_TECHNOLOGY, COLLEGEBIT_TECHNOLOGY, COLLEGEABBR_TECHNOLOGY, kEarth},
};

namespace {

// The other elements of each element, in the order the check asks them.
struct ElementRelation {
    int firstOther;
    int secondOther;
    int opposite;
};
// Rows are indexed by the element's value, which the row comments put at 1 for Air through 4 for
// Water. Callers check IsElement before indexing, so row 0 is never read.
constexpr ElementRelation kElementRelations[] = {
    {0, 0, 0},                                  // no element 0
    {ELEMENT_FIRE, ELEMENT_WATER, ELEMENT_EARTH},  // Air
    {ELEMENT_WATER, ELEMENT_FIRE, ELEMENT_AIR},    // Earth
    {ELEMENT_AIR, ELEMENT_EARTH, ELEMENT_WATER},   // Fire
    {ELEMENT_EARTH, ELEMENT_AIR, ELEMENT_FIRE},    // Water
};

bool IsElement(int element) { return element >= ELEMENT_AIR && element <= ELEMENT_WATER; }

// A null spell is in no group.
bool IsSpellInGroup(CChar_Skill_Spell* spell, int element) {
    return spell && spell->IsInCollege(ElementGroupColleges(element));
}

// The Magical Aptitude advantage whose variant names the affinity element: advantage 28
// of book #5 with a variant of book #30.
constexpr LONG kMagicalAptitudeID = 28;
struct AffinityVariant {
    LONG subOption;
    int element;
};
// Variants 6 to 9 of book #30 name Air, Earth, Fire and Water in turn. For example, variant 8
// gives Fire.
constexpr AffinityVariant kAffinityVariants[] = {
    {6, ELEMENT_AIR}, {7, ELEMENT_EARTH}, {8, ELEMENT_FIRE}, {9, ELEMENT_WATER}};

// The result is 0 unless the advantage is 28 of book #5 with a book #30 variant from 6 to 9.
int AffinityElementOf(const CChar_Ad_Disad& advantage) {
    if (advantage.GetID() != kMagicalAptitudeID || advantage.GetSource() != BOOK_5) return 0;
    if (advantage.GetSubOptionSource() != BOOK_30) return 0;
    for (const AffinityVariant& variant : kAffinityVariants)
        if (advantage.GetSubOption() == variant.subOption) return variant.element;
    return 0;
}

// The first advantage naming an element decides. Null entries are skipped, and a null list gives
// 0.
int AffinityElement(const CObArray* advantages) {
    if (!advantages) return 0;
    for (int i = 0; i < advantages->GetSize(); ++i) {
        const auto* advantage = static_cast<const CChar_Ad_Disad*>(advantages->GetAt(i));
        if (!advantage) continue;
        if (const int element = AffinityElementOf(*advantage)) return element;
    }
    return 0;
}

// The total counts every entry, null and non-spell ones included. Only spell entries are sorted by
// element, and it is the total that sets the limit.
void CountList(const CObArray* spells, ElementalAffinitySummary& summary) {
    if (!spells) return;
    summary.total += spells->GetSize();
    for (int i = 0; i < spells->GetSize(); ++i) {
        CObject* entry = spells->GetAt(i);
        if (!entry || !entry->IsKindOf(RUNTIME_CLASS(CChar_Skill_Spell))) continue;
        CountSpellsByElement(static_cast<CChar_Skill_Spell*>(entry), summary.element, &summary.firstOther,
                             &summary.secondOther, &summary.opposite);
    }
}

const char* const kAffinityCaptions[] = {"", "Air Affinity", "Earth Affinity", "Fire Affinity", "Water Affinity"};

}  // namespace

// For Air, this ORs the bits of Communication and Empathy, Elemental Air, Gate, Knowledge,
// Meta-Spells, Mind Control, Protection and Warning, and Sound. A value outside Air to Water gives
// 0.
LONG ElementGroupColleges(int element) {
    if (!IsElement(element)) return 0;
    LONG bits = 0;
    for (const SpellCollegeRow& row : kSpellColleges)
        if (row.elements & (1u << element)) bits |= row.bit;
    return bits;
}

// Only an exact name matches. An unknown name gives empty text.
CString CollegeAbbreviation(CString collegeName) {
    for (const SpellCollegeRow& row : kSpellColleges)
        if (row.name == collegeName) return row.abbreviation;
    return CString();
}

// Text of the form A/B gives A's abbreviation, the separator, then B's abbreviation. An unknown
// piece adds nothing, but its separator is still added.
CString JoinCollegeAbbreviations(CString collegeNames, const CString& separator) {
    CString result;
    int slash;
    while ((slash = collegeNames.Find('/')) >= 0) {
        result += CollegeAbbreviation(collegeNames.Left(slash));
        result += separator;
        collegeNames = collegeNames.Mid(slash + 1);
    }
    result += CollegeAbbreviation(collegeNames);
    return result;
}

CString CollegeListAbbreviation(CString collegeNames) { return JoinCollegeAbbreviations(collegeNames, CString()); }

bool IsSpellInAirGroup(CChar_Skill_Spell* spell) { return IsSpellInGroup(spell, ELEMENT_AIR); }
bool IsSpellInEarthGroup(CChar_Skill_Spell* spell) { return IsSpellInGroup(spell, ELEMENT_EARTH); }
bool IsSpellInFireGroup(CChar_Skill_Spell* spell) { return IsSpellInGroup(spell, ELEMENT_FIRE); }
bool IsSpellInWaterGroup(CChar_Skill_Spell* spell) { return IsSpellInGroup(spell, ELEMENT_WATER); }

bool IsSpellOfFirstOtherElement(int element, CChar_Skill_Spell* spell) {
    return IsElement(element) && IsSpellInGroup(spell, kElementRelations[element].firstOther);
}

bool IsSpellOfSecondOtherElement(int element, CChar_Skill_Spell* spell) {
    return IsElement(element) && IsSpellInGroup(spell, kElementRelations[element].secondOther);
}

bool IsSpellOfOppositeElement(int element, CChar_Skill_Spell* spell) {
    return IsElement(element) && IsSpellInGroup(spell, kElementRelations[element].opposite);
}

// A spell in the affinity element's own group counts nowhere. Otherwise only the first relation it
// fits, checked in the order first other, second other, opposite, gets one count. For Air, a spell
// in both the Fire and Water groups adds to firstOther only. A null counter is skipped.
void CountSpellsByElement(CChar_Skill_Spell* spell, int element, int* firstOther, int* secondOther, int* opposite) {
    if (!IsElement(element) || !spell || IsSpellInGroup(spell, element)) return;
    int* count = nullptr;
    if (IsSpellOfFirstOtherElement(element, spell))
        count = firstOther;
    else if (IsSpellOfSecondOtherElement(element, spell))
        count = secondOther;
    else if (IsSpellOfOppositeElement(element, spell))
        count = opposite;
    if (count) ++*count;
}

// With no affinity advantage the check passes and summary is left untouched. Otherwise summary
// receives the counts whether or not the check passes.
bool ElementalAffinityCheckOfLists(const CObArray* advantages, const CObArray* spells, const CObArray* furtherSpells,
                                   ElementalAffinitySummary* summary) {
    const int element = AffinityElement(advantages);
    if (!element) return true;
    ElementalAffinitySummary counts;
    counts.element = element;
    CountList(spells, counts);
    CountList(furtherSpells, counts);
    if (summary) *summary = counts;
    // The limit is a quarter of all entries, rounded down. With 10 entries it is 2, and the check
    // passes when firstOther is at most 2 and secondOther plus opposite together are at most 2.
    const int limit = counts.total / 4;
    // The sum is taken in 64 bits: counts of two lists cannot overflow it.
    return counts.firstOther <= limit &&
           static_cast<int64_t>(counts.secondOther) + counts.opposite <= static_cast<int64_t>(limit);
}

ElementalAffinityContent ElementalAffinitySummaryContent(const ElementalAffinitySummary& summary) {
    ElementalAffinityContent content;
    // A summary with no valid element is captioned as Air.
    content.caption = IsElement(summary.element) ? kAffinityCaptions[summary.element] : kAffinityCaptions[ELEMENT_AIR];
    // Integer division comes before formatting, so a total of 10 shows a limit of 2. The same
    // limit text fills two of the fields.
    const CString limit = DoubletoString(summary.total / 4, 0, 1, 0);
    const LONG others = static_cast<LONG>(static_cast<unsigned>(summary.secondOther) + static_cast<unsigned>(summary.opposite));
    content.fields[0] = {1186, LongtoString(summary.total, 0)};
    content.fields[1] = {1182, LongtoString(summary.firstOther, 0)};
    content.fields[2] = {1183, LongtoString(others, 0)};
    content.fields[3] = {1185, limit};
    content.fields[4] = {1184, limit};
    return content;
}
