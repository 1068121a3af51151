// The spell colleges and the elemental groups: the college table against the lists of the
// rules, abbreviations, group and relation tests, the counting by element and the
// elemental-affinity check with its summary.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/advantage.h"
#include "model/spell.h"
#include "model/spell_colleges.h"

namespace {

// ---- The college table ----

TEST(CollegeTable, TwentyFourCollegesWithOneBitEachInOrder) {
    // The 24 colleges in table order with their abbreviations; entry i must hold bit 1 << i.
    const struct {
        const char* name;
        const char* abbreviation;
    } expected[] = {
        {"Animal", "Anml"},
        {"Body Control", "BC"},
        {"Communication-Empathy", "CE"},
        {"Divination", "Div"},
        {"Elemental Air", "EA"},
        {"Elemental Earth", "EE"},
        {"Elemental Fire", "EF"},
        {"Elemental Water", "EW"},
        {"Enchantment", "Ench"},
        {"Food", "Food"},
        {"Gate", "Gate"},
        {"Healing", "Heal"},
        {"Illusion-Creation", "IC"},
        {"Knowledge", "Know"},
        {"Light-Dark", "LD"},
        {"Making-Breaking", "MB"},
        {"Meta-Spells", "MS"},
        {"Mind Control", "MC"},
        {"Movement", "Mv"},
        {"Necromantic", "Nec"},
        {"Plant", "Plnt"},
        {"Protection-Warning", "PW"},
        {"Sound", "Snd"},
        {"Technology", "Tech"},
    };
    // The expected list and the table must have the same length, checked at compile time.
    static_assert(sizeof(expected) / sizeof(expected[0]) == kSpellCollegeCount);
    for (int i = 0; i < kSpellCollegeCount; ++i) {
        EXPECT_EQ(kSpellColleges[i].name, expected[i].name) << i;
        EXPECT_EQ(kSpellColleges[i].bit, LONG(1) << i) << expected[i].name;
        EXPECT_EQ(kSpellColleges[i].abbreviation, expected[i].abbreviation) << expected[i].name;
        // CollegeAbbreviation of each full name must agree with the table's own abbreviation.
        EXPECT_EQ(CollegeAbbreviation(expected[i].name), expected[i].abbreviation);
    }
    EXPECT_EQ(kSpellColleges[0].bit, 0x1);
    // With 24 colleges the last bit is 1 << 23 = 0x800000, so all college bits fit in 0xFFFFFF.
    EXPECT_EQ(kSpellColleges[kSpellCollegeCount - 1].bit, 0x800000);
}

// The groups as the rules list them, college by college.
LONG Bits(std::initializer_list<const char*> names) {
    // ORs the bits of the table rows whose name matches. A name with no row adds nothing.
    LONG bits = 0;
    for (const char* name : names)
        for (const SpellCollegeRow& row : kSpellColleges)
            if (row.name == name) bits |= row.bit;
    return bits;
}

TEST(CollegeTable, TheFourElementalGroups) {
    // Meta-Spells sits in all four groups and Gate in both Air and Fire. Element numbers outside
    // the four give 0.
    EXPECT_EQ(ElementGroupColleges(ELEMENT_AIR), Bits({"Elemental Air", "Communication-Empathy", "Mind Control", "Knowledge",
                                                      "Protection-Warning", "Sound", "Meta-Spells", "Gate"}));
    EXPECT_EQ(ElementGroupColleges(ELEMENT_EARTH), Bits({"Elemental Earth", "Making-Breaking", "Enchantment", "Necromantic",
                                                        "Body Control", "Meta-Spells", "Technology"}));
    EXPECT_EQ(ElementGroupColleges(ELEMENT_FIRE), Bits({"Elemental Fire", "Illusion-Creation", "Light-Dark", "Movement",
                                                       "Meta-Spells", "Gate"}));
    EXPECT_EQ(ElementGroupColleges(ELEMENT_WATER),
              Bits({"Elemental Water", "Healing", "Animal", "Plant", "Meta-Spells", "Food"}));
    EXPECT_EQ(ElementGroupColleges(0), 0);
    EXPECT_EQ(ElementGroupColleges(5), 0);
    // Divination alone belongs to no group.
    LONG all = 0;
    // The union over the four elements is every college bit but Divination's.
    for (int element = ELEMENT_AIR; element <= ELEMENT_WATER; ++element) all |= ElementGroupColleges(element);
    EXPECT_EQ(all, 0xFFFFFF & ~COLLEGEBIT_DIVINATION);
}

TEST(CollegeAbbreviations, OfOneNameAndOfAList) {
    // Single-name lookup is exact and case-sensitive, and a slash-joined list is not a single
    // name.
    EXPECT_EQ(CollegeAbbreviation("Movement"), "Mv");
    EXPECT_EQ(CollegeAbbreviation("movement"), "");
    EXPECT_EQ(CollegeAbbreviation("Elemental Air/Movement"), "");
    // The list form splits at '/', looks up each part and joins the abbreviations, skipping
    // unknown parts: "Gate/Nowhere/Sound" gives Gate plus Snd.
    EXPECT_EQ(CollegeListAbbreviation("Elemental Air/Movement"), "EAMv");
    EXPECT_EQ(CollegeListAbbreviation("Healing"), "Heal");
    EXPECT_EQ(CollegeListAbbreviation("Nowhere"), "");
    EXPECT_EQ(CollegeListAbbreviation("Gate/Nowhere/Sound"), "GateSnd");
}

// ---- Groups, relations and counts ----

CChar_Skill_Spell* NewSpell(LONG colleges) {
    // Returns a heap spell with the given college bits; the caller owns it.
    auto* spell = new CChar_Skill_Spell;
    spell->AddCollege(colleges);
    return spell;
}

TEST(ElementGroups, GroupTestsOfOneSpell) {
    std::unique_ptr<CChar_Skill_Spell> gate(NewSpell(COLLEGEBIT_GATE));
    // Gate belongs to the Air and Fire groups only.
    EXPECT_TRUE(IsSpellInAirGroup(gate.get()));
    EXPECT_FALSE(IsSpellInEarthGroup(gate.get()));
    EXPECT_TRUE(IsSpellInFireGroup(gate.get()));
    EXPECT_FALSE(IsSpellInWaterGroup(gate.get()));
    std::unique_ptr<CChar_Skill_Spell> meta(NewSpell(COLLEGEBIT_META_SPELLS));
    EXPECT_TRUE(IsSpellInAirGroup(meta.get()) && IsSpellInEarthGroup(meta.get()) && IsSpellInFireGroup(meta.get()) &&
                IsSpellInWaterGroup(meta.get()));
    std::unique_ptr<CChar_Skill_Spell> divination(NewSpell(COLLEGEBIT_DIVINATION));
    EXPECT_FALSE(IsSpellInAirGroup(divination.get()) || IsSpellInEarthGroup(divination.get()) ||
                 IsSpellInFireGroup(divination.get()) || IsSpellInWaterGroup(divination.get()));
    // A null spell is in no group.
    EXPECT_FALSE(IsSpellInAirGroup(nullptr));
}

TEST(ElementGroups, RelationsOfEachElement) {
    // Indexed by the element constants with slot 0 left empty, so elemental[r.firstOther] is that
    // element's own college bit.
    const LONG elemental[] = {0, COLLEGEBIT_ELEMENTAL_AIR, COLLEGEBIT_ELEMENTAL_EARTH, COLLEGEBIT_ELEMENTAL_FIRE,
                              COLLEGEBIT_ELEMENTAL_WATER};
    const struct {
        int element, firstOther, secondOther, opposite;
    } relations[] = {{ELEMENT_AIR, ELEMENT_FIRE, ELEMENT_WATER, ELEMENT_EARTH},
                     {ELEMENT_EARTH, ELEMENT_WATER, ELEMENT_FIRE, ELEMENT_AIR},
                     {ELEMENT_FIRE, ELEMENT_AIR, ELEMENT_EARTH, ELEMENT_WATER},
                     {ELEMENT_WATER, ELEMENT_EARTH, ELEMENT_AIR, ELEMENT_FIRE}};
    // Each relation is tested with one spell that holds it and one that does not.
    for (const auto& r : relations) {
        std::unique_ptr<CChar_Skill_Spell> first(NewSpell(elemental[r.firstOther]));
        std::unique_ptr<CChar_Skill_Spell> second(NewSpell(elemental[r.secondOther]));
        std::unique_ptr<CChar_Skill_Spell> opposite(NewSpell(elemental[r.opposite]));
        EXPECT_TRUE(IsSpellOfFirstOtherElement(r.element, first.get())) << r.element;
        EXPECT_FALSE(IsSpellOfFirstOtherElement(r.element, second.get())) << r.element;
        EXPECT_TRUE(IsSpellOfSecondOtherElement(r.element, second.get())) << r.element;
        EXPECT_FALSE(IsSpellOfSecondOtherElement(r.element, opposite.get())) << r.element;
        EXPECT_TRUE(IsSpellOfOppositeElement(r.element, opposite.get())) << r.element;
        EXPECT_FALSE(IsSpellOfOppositeElement(r.element, first.get())) << r.element;
    }
    // A spell in every college still relates to nothing when the element number is outside the
    // four.
    std::unique_ptr<CChar_Skill_Spell> any(NewSpell(0xFFFFFF));
    EXPECT_FALSE(IsSpellOfFirstOtherElement(0, any.get()));
    EXPECT_FALSE(IsSpellOfSecondOtherElement(5, any.get()));
    EXPECT_FALSE(IsSpellOfOppositeElement(-1, any.get()));
}

TEST(ElementGroups, CountingAddsToTheFirstRelationThatHolds) {
    // Counting stops at the first relation that holds, asked in the order first other, second
    // other, opposite. A spell of the element's own group counts nowhere, as the Sound and
    // Meta-Spells rows show. Take Gate for Earth: the first other, Water, lacks Gate; the second
    // other, Fire, has it; so second becomes 1 and the opposite, Air, is never asked.
    const struct {
        const char* what;
        LONG colleges;
        int element;
        int first, second, opposite;
    } cases[] = {
        {"Gate for Earth: Fire, the second other, is asked before Air", COLLEGEBIT_GATE, ELEMENT_EARTH, 0, 1, 0},
        {"Gate for Water: Earth is not, Air is the second other", COLLEGEBIT_GATE, ELEMENT_WATER, 0, 1, 0},
        {"Meta-Spells is in every own group", COLLEGEBIT_META_SPELLS, ELEMENT_FIRE, 0, 0, 0},
        {"Divination is in no group", COLLEGEBIT_DIVINATION, ELEMENT_AIR, 0, 0, 0},
        {"own group", COLLEGEBIT_SOUND, ELEMENT_AIR, 0, 0, 0},
        {"opposite", COLLEGEBIT_TECHNOLOGY, ELEMENT_AIR, 0, 0, 1},
        {"first other", COLLEGEBIT_MOVEMENT, ELEMENT_AIR, 1, 0, 0},
        {"first and opposite: only the first counts", COLLEGEBIT_MOVEMENT | COLLEGEBIT_NECROMANTIC, ELEMENT_AIR, 1, 0, 0},
        {"no element", COLLEGEBIT_MOVEMENT, 5, 0, 0, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CChar_Skill_Spell> spell(NewSpell(c.colleges));
        int first = 0, second = 0, opposite = 0;
        CountSpellsByElement(spell.get(), c.element, &first, &second, &opposite);
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(second, c.second) << c.what;
        EXPECT_EQ(opposite, c.opposite) << c.what;
    }
    std::unique_ptr<CChar_Skill_Spell> movement(NewSpell(COLLEGEBIT_MOVEMENT));
    CountSpellsByElement(movement.get(), ELEMENT_AIR, nullptr, nullptr, nullptr);  // nowhere to count: nothing happens
}

// ---- The affinity check ----

// Owns lists of advantages and spells as a character does.
struct Lists {
    // Three owning lists. The destructor deletes every element, so everything added must come from
    // new.
    CObArray advantages, spells, further;
    ~Lists() {
        for (CObArray* list : {&advantages, &spells, &further}) CKWZBaseObject::DeleteArrayElements(list);
    }
    // Adds a Magical Aptitude advantage with a variant number and variant book. The defaults (book
    // #5, advantage 28, variant from book #30) are the form the tests treat as an elemental
    // affinity; a variant number then names the element.
    void Aptitude(LONG variant, const CString& book = BOOK_5, const CString& variantBook = BOOK_30, LONG id = 28) {
        auto* advantage = new CChar_Ad_Disad(id, 15, "Magical Aptitude", book, 0, "", LIST_AD);
        advantage->SetSubOption(variant);
        advantage->SetSubOptionSource(variantBook);
        advantages.Add(advantage);
    }
    void Spells(CObArray& list, LONG colleges, int count) {
        for (int i = 0; i < count; ++i) list.Add(NewSpell(colleges));
    }
};

TEST(ElementalAffinity, WithoutAnAffinityVariantTheCheckHolds) {
    Lists lists;
    lists.Spells(lists.spells, COLLEGEBIT_ELEMENTAL_FIRE, 5);
    ElementalAffinitySummary summary;
    // The -1 sentinel shows the summary is left untouched when no affinity is found.
    summary.total = -1;
    EXPECT_TRUE(ElementalAffinityCheckOfLists(&lists.advantages, &lists.spells, nullptr, &summary));
    EXPECT_EQ(summary.total, -1) << "no element, no counts";

    lists.Aptitude(5);                          // another variant of book #5's advantage 28
    lists.Aptitude(6, BOOK_5, BOOK_12);          // a variant of another book
    lists.Aptitude(6, BOOK_1);                   // advantage 28 of another book
    lists.Aptitude(6, BOOK_5, BOOK_30, 29);      // another advantage
    EXPECT_TRUE(ElementalAffinityCheckOfLists(&lists.advantages, &lists.spells, nullptr));
    // Null lists hold as well.
    EXPECT_TRUE(ElementalAffinityCheckOfLists(nullptr, nullptr, nullptr));
}

TEST(ElementalAffinity, TheFirstAffinityVariantNamesTheElement) {
    Lists lists;
    lists.Aptitude(5);  // does not stop the walk
    lists.Aptitude(7);  // Earth
    lists.Aptitude(6);  // Air, but too late
    lists.Spells(lists.spells, COLLEGEBIT_ELEMENTAL_EARTH, 3);
    lists.Spells(lists.spells, COLLEGEBIT_ELEMENTAL_WATER, 1);  // Earth's first other
    ElementalAffinitySummary summary;
    EXPECT_TRUE(ElementalAffinityCheckOfLists(&lists.advantages, &lists.spells, nullptr, &summary));
    EXPECT_EQ(summary.element, ELEMENT_EARTH);
    // The total counts all four spells, and the first other counts the one Water spell.
    EXPECT_EQ(summary.total, 4);
    EXPECT_EQ(summary.firstOther, 1);
}

// The limit is total / 4 in integer division: 7 spells give 1, 3 give 0, 8 give 2. The first-other
// count must not exceed it, and neither may second other plus opposite together. For example, 7
// spells with one Water and one Earth make 2 > 1 and fail.
TEST(ElementalAffinity, AtMostAQuarterInTheFirstOtherAndAQuarterInTheRest) {
    const struct {
        const char* what;
        int own, first, second, opposite, neutral;
        bool holds;
    } cases[] = {
        {"7 spells: the limit is 1", 4, 1, 1, 0, 1, true},
        {"7 spells, two of the first other", 3, 2, 0, 0, 2, false},
        {"7 spells, one second other and one opposite", 3, 0, 1, 1, 2, false},
        {"3 spells: the limit is 0", 2, 1, 0, 0, 0, false},
        {"3 spells of the own group", 3, 0, 0, 0, 0, true},
        {"8 spells: 2 and 2", 2, 2, 1, 1, 2, true},
        {"Divination counts in the total only", 0, 1, 0, 0, 3, true},
    };
    for (const auto& c : cases) {
        Lists lists;
        lists.Aptitude(6);  // Air: Fire first, Water second, Earth opposite
        lists.Spells(lists.spells, COLLEGEBIT_ELEMENTAL_AIR, c.own);
        lists.Spells(lists.spells, COLLEGEBIT_ELEMENTAL_FIRE, c.first);
        lists.Spells(lists.further, COLLEGEBIT_ELEMENTAL_WATER, c.second);  // further spells count alike
        lists.Spells(lists.further, COLLEGEBIT_ELEMENTAL_EARTH, c.opposite);
        lists.Spells(lists.spells, COLLEGEBIT_DIVINATION, c.neutral);
        ElementalAffinitySummary summary;
        EXPECT_EQ(ElementalAffinityCheckOfLists(&lists.advantages, &lists.spells, &lists.further, &summary), c.holds)
            << c.what;
        // The total counts every spell of both lists, own-group and Divination spells included.
        EXPECT_EQ(summary.total, c.own + c.first + c.second + c.opposite + c.neutral) << c.what;
        EXPECT_EQ(summary.firstOther, c.first) << c.what;
        EXPECT_EQ(summary.secondOther, c.second) << c.what;
        EXPECT_EQ(summary.opposite, c.opposite) << c.what;
    }
}

// Stands in for the character: the check reads only its two lists.
struct CharacterLists {
    CObArray* advantages;
    CObArray* spells;
    CObArray* GetAdvantages() { return advantages; }
    CObArray* GetSpells() { return spells; }
};

TEST(ElementalAffinity, TheCharacterFormReadsTheCharactersLists) {
    Lists lists;
    lists.Aptitude(9);  // Water: Earth is the first other
    lists.Spells(lists.spells, COLLEGEBIT_ELEMENTAL_EARTH, 1);
    CharacterLists character{&lists.advantages, &lists.spells};
    ElementalAffinitySummary summary;
    // One Earth spell under a Water affinity gives total 1, limit 1 / 4 = 0 and first other 1, so
    // the check fails. Three Water spells in the further list then raise the total to 4 and the
    // limit to 1.
    EXPECT_FALSE(ElementalAffinityCheck(&character, nullptr, &summary));
    EXPECT_EQ(summary.element, ELEMENT_WATER);
    lists.Spells(lists.further, COLLEGEBIT_ELEMENTAL_WATER, 3);
    EXPECT_TRUE(ElementalAffinityCheck(&character, &lists.further));
    // A null character makes the check hold.
    EXPECT_TRUE(ElementalAffinityCheck(static_cast<CharacterLists*>(nullptr), nullptr));
}

TEST(ElementalAffinity, TheSummaryShowsTheCountsAndTheLimit) {
    ElementalAffinitySummary summary;
    summary.element = ELEMENT_FIRE;
    summary.total = 7;
    summary.firstOther = 2;
    summary.secondOther = 1;
    summary.opposite = 3;
    const ElementalAffinityContent content = ElementalAffinitySummaryContent(summary);
    EXPECT_EQ(content.caption, "Fire Affinity");
    // For total 7 the quarter limit is 7 / 4 = 1. The fields read the total 7, the first other 2,
    // then 4 as second other 1 plus opposite 3, then two fields of 1.
    const std::vector<std::pair<int, std::string>> expected = {
        {1186, "7"}, {1182, "2"}, {1183, "4"}, {1185, "1"}, {1184, "1"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(content.fields[i].control, expected[i].first);
        EXPECT_EQ(content.fields[i].text, expected[i].second.c_str()) << content.fields[i].control;
    }
    // Element 0 gets the Air caption, just as element 1 does.
    const char* captions[] = {"Air Affinity", "Air Affinity", "Earth Affinity", "Fire Affinity", "Water Affinity"};
    for (int element = 0; element <= 4; ++element) {
        summary.element = element;
        EXPECT_EQ(ElementalAffinitySummaryContent(summary).caption, captions[element]) << element;
    }
}

}  // namespace
