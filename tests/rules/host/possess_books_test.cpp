// The possession tables of every source book through the loaded library, as the host
// meets them: a character built with the host's own model, the candidate handed to an
// entry point with the list of its own kind, and every refusal read from the recorded
// message boxes: its exact text, the stop icon, and exactly one box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_library.h"
#include "rule_fixtures.h"
#include "support/message_recorder.h"

using namespace rulestest;

namespace {

// Every refusal in these tests must come as this box type; a box with another icon or other
// buttons fails ExpectRefused even when its text matches.
constexpr UINT kStopOk = MB_OK | MB_ICONSTOP;

// Each refusal text is the item's display name followed by a fixed tail that the fixtures define,
// so a case needs only the name.
CString AdDisadConflict(const char* name) { return CString(name) + kAdDisadConflict; }
CString SkillConflict(const char* name) { return CString(name) + kSkillConflict; }
CString LevelSkillConflict(const char* name) { return CString(name) + kLevelSkillConflict; }
CString AdDisadLevelConflict(const char* name) { return CString(name) + kAdDisadLevelConflict; }
// The text must match the box word for word, because ExpectRefused compares the whole string.
CString HealthTooLow(const char* name) {
    return CString(name) +
           " cannot be taken!\nCharacter's Health not high enough to possesses this Advantages/Disadvantages!";
}
// The quantity ends the second sentence. For example, Surpasses("Fat", "allowable Health") yields
// "Fat cannot be taken at this level!\nThis would surpass the Character's current allowable
// Health."
CString Surpasses(const char* name, const char* quantity) {
    return CString(name) + " cannot be taken at this level!\nThis would surpass the Character's current " + quantity +
           ".";
}

// Where the character holds an item.
enum class Where { Advantages, Disadvantages, Skills, Defaults, Spells };

// An item put on the character before the candidate is asked, so that the candidate's rules have
// something to check against.
struct Held {
    Where where;
    // Read only for Advantages and Disadvantages; the cases pass nullptr for skills, defaults and
    // spells.
    const CString* listCode;  // for a trait
    const CString* book;
    LONG id;
    // Set only on traits, for rules that depend on the level a cost stands for, such as Shyness at
    // -15 against Shyness at -10.
    double cost = 0.0;
};

// The candidate: a trait of a list code, or a skill ("SK") or spell ("SP") when listCode is null.
struct Candidate {
    // A null code sends Take down the skill path, and the spell flag then picks a spell over a
    // skill.
    const CString* listCode;
    const CString* book;
    LONG id;
    double cost = 0.0;
    bool spell = false;
};

// Binds the two possession entry points itself. Each test gets a new character and a new recorder,
// so boxes and holdings never carry over from one test to the next.
class PossessBooks : public ::testing::Test {
protected:
    void SetUp() override {
        // Asserting here stops the test before any call through an unbound pointer.
        ASSERT_TRUE(possessAd && possessSkill) << "the possession library's entry points are missing";
        // This is the baseline for every rule limited by Health. With no modifiers the HT total is
        // 10, the bound that the Reduced Hit Points steps count against.
        character.SetBaseHT(10);
    }

    // Files the item into the list the host keeps for its kind. Defaults go into the skills list
    // as CChar_Skill_Default, so the rules can tell them apart: Heraldry held at default does not
    // trigger the Non-Inconographic conflict.
    void Hold(const Held& item) {
        switch (item.where) {
            case Where::Advantages:
            case Where::Disadvantages: {
                auto trait = MakeTrait(*item.listCode, *item.book, item.id);
                trait->SetCost(item.cost);
                File(item.where == Where::Advantages ? character.GetAdvantages() : character.GetDisadvantages(),
                     std::move(trait));
                break;
            }
            case Where::Skills: File(character.GetSkills(), MakeSkill(*item.book, item.id)); break;
            case Where::Defaults:
                File(character.GetSkills(), MakeSkill<CChar_Skill_Default>(*item.book, item.id));
                break;
            case Where::Spells: File(character.GetSpells(), MakeSpell(*item.book, item.id)); break;
        }
    }

    // Asks the library as the host does: a trait with the character's list of its own kind.
    int Take(CChar_Ad_Disad& trait) {
        // AD and RACAD go with the advantages, and every other code with the disadvantages. The
        // rules read the conflicting entries from the list handed in here.
        const CString code = trait.GetTypeCode();
        CObArray* own =
            code == LIST_AD || code == LIST_RACAD ? character.GetAdvantages() : character.GetDisadvantages();
        // The final 1 is the switch that turns the checks on.
        return possessAd(own, &character, &trait, 1);
    }
    int Take(CChar_Skill_Base& skill) { return possessSkill(&character, &skill, 1); }
    // The candidate is built for this call only and is never filed, so the character's lists hold
    // nothing but the Held items.
    int Take(const Candidate& c) {
        if (!c.listCode) {
            if (c.spell) return Take(*MakeSpell(*c.book, c.id));
            return Take(*MakeSkill(*c.book, c.id));
        }
        auto trait = MakeTrait(*c.listCode, *c.book, c.id);
        trait->SetCost(c.cost);
        return Take(*trait);
    }

    // Allowed, and no box shown.
    void ExpectAllowed(int verdict) {
        // The first box's text is streamed on failure, so the unexpected refusal can be read in
        // the log.
        EXPECT_EQ(verdict, 1);
        EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes[0].text : CString());
        // Clearing the recorder lets the next verdict in the same test count its boxes from zero.
        boxes.Clear();
    }
    // Refused with exactly one stop-icon OK box of that text.
    void ExpectRefused(int verdict, const CString& text) {
        EXPECT_EQ(verdict, 0);
        // This is an assert so that boxes[0] is never read when no box came. Exactly one box also
        // catches a candidate refused twice over.
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].text, text);
        EXPECT_EQ(boxes[0].type, kStopOk);
        boxes.Clear();
    }

    // Refused with that text, or allowed when the text is empty.
    void ExpectVerdict(int verdict, const CString& refusal) {
        // An empty refusal means allowed, so a case written with "" expects 1 and no box at all.
        if (refusal.IsEmpty())
            ExpectAllowed(verdict);
        else
            ExpectRefused(verdict, refusal);
    }

    // Skills and defaults share one list, so these four lists cover all five Where values.
    // Deleting what each list holds keeps one case's holdings away from the next.
    void ForgetEverything() {
        for (CObArray* list : {character.GetAdvantages(), character.GetDisadvantages(), character.GetSkills(),
                               character.GetSpells()})
            CKWZBaseObject::DeleteArrayElements(list);
    }

    // The bindings take kExports entries 0 and 1, so those must stay the trait possession and
    // skill possession exports, in that order.
    AdPossessFn possessAd = BindAs<AdPossessFn>(kExports[0].decoratedName);
    SkillPossessFn possessSkill = BindAs<SkillPossessFn>(kExports[1].decoratedName);
    // Built without scripted answers; it records every box the libraries show during the test.
    kwztest::MessageRecorder boxes;
    SpeedCharacter character;
};

struct Case {
    const char* what;
    Candidate candidate;
    std::vector<Held> held;
    // Compared as a whole string with the single box's text.
    CString refusal;  // empty: allowed
};

using enum Where;

// Most rules come as a refused case followed by near misses that change one thing: the list code,
// the book, or default against learned. For example, Acute Vision is refused beside Bad Sight
// (DISAD 7 of #5), but allowed when that Bad Sight is racial or when ID 7 belongs to #12. This
// shows that the tables match on list code, book and ID together.
const Case kCases[] = {
    // Source book #1, the racial book.
    {"Enhanced Move beside #6's", {&LIST_RACAD, &BOOK_1, 20}, {{Advantages, &LIST_RACAD, &BOOK_6, 2}},
     AdDisadConflict("Enhanced Move")},
    {"an ordinary advantage 20 of #1", {&LIST_AD, &BOOK_1, 20}, {{Advantages, &LIST_RACAD, &BOOK_6, 2}}, ""},
    {"No Fine Manipulators beside both grips",
     {&LIST_RACDISAD, &BOOK_1, 13},
     {{Disadvantages, &LIST_RACDISAD, &BOOK_1, 36}, {Disadvantages, &LIST_RACDISAD, &BOOK_1, 37}},
     AdDisadConflict("No Fine Manipulators")},
    {"Non-Inconographic beside Heraldry", {&LIST_RACDISAD, &BOOK_1, 43}, {{Skills, nullptr, &BOOK_5, 79}},
     SkillConflict("Non-Inconographic")},
    {"Non-Inconographic beside Heraldry at default", {&LIST_RACDISAD, &BOOK_1, 43}, {{Defaults, nullptr, &BOOK_5, 79}},
     ""},
    {"Reduced Hit Points beside Extra Hit Points", {&LIST_RACDISAD, &BOOK_1, 18},
     {{Advantages, &LIST_RACAD, &BOOK_1, 26}}, AdDisadConflict("Reduced Hit Points")},
    // Source book #5, the basic rulebook.
    {"Acute Vision beside Bad Sight", {&LIST_AD, &BOOK_5, 5}, {{Disadvantages, &LIST_DISAD, &BOOK_5, 7}},
     AdDisadConflict("Acute Vision")},
    {"Acute Vision beside a racial Bad Sight", {&LIST_AD, &BOOK_5, 5}, {{Disadvantages, &LIST_RACDISAD, &BOOK_5, 7}},
     ""},
    {"Acute Vision beside a disadvantage 7 of #12", {&LIST_AD, &BOOK_5, 5}, {{Disadvantages, &LIST_DISAD, &BOOK_12, 7}},
     ""},
    {"Good Appearance twice", {&LIST_AD, &BOOK_5, 10}, {{Advantages, &LIST_AD, &BOOK_5, 10}},
     AdDisadConflict("Good Appearance")},
    {"Hard of Hearing beside Deafness", {&LIST_DISAD, &BOOK_5, 34}, {{Disadvantages, &LIST_DISAD, &BOOK_5, 19}},
     AdDisadConflict("Hard of Hearing")},
    {"Deafness beside Hard of Hearing", {&LIST_DISAD, &BOOK_5, 19}, {{Disadvantages, &LIST_DISAD, &BOOK_5, 34}},
     AdDisadConflict("Deafness")},
    {"Poverty beside Temporary Wealth", {&LIST_DISAD, &BOOK_5, 59}, {{Advantages, &LIST_AD, &BOOK_12, 87}},
     AdDisadConflict("Poverty")},
    {"No Taste/Smell beside Far-Tasting", {&LIST_DISAD, &BOOK_5, 49}, {{Spells, nullptr, &BOOK_24, 172}},
     SkillConflict("No Taste/Smell")},
    {"No Taste/Smell beside a spell 172 of #30", {&LIST_DISAD, &BOOK_5, 49}, {{Spells, nullptr, &BOOK_30, 172}}, ""},
    {"Gullibility beside Detect Lies", {&LIST_DISAD, &BOOK_5, 33}, {{Skills, nullptr, &BOOK_5, 49}},
     SkillConflict("Gullibility")},
    {"Shyness -15 beside skill 2", {&LIST_DISAD, &BOOK_5, 66, -15.0}, {{Skills, nullptr, &BOOK_5, 2}},
     LevelSkillConflict("Shyness")},
    {"Shyness -15 beside skill 1", {&LIST_DISAD, &BOOK_5, 66, -15.0}, {{Skills, nullptr, &BOOK_5, 1}}, ""},
    {"Shyness -15 beside skill 2 at default", {&LIST_DISAD, &BOOK_5, 66, -15.0}, {{Defaults, nullptr, &BOOK_5, 2}}, ""},
    {"Shyness -15 beside skill 2 of #12", {&LIST_DISAD, &BOOK_5, 66, -15.0}, {{Skills, nullptr, &BOOK_12, 2}}, ""},
    {"Shyness -10 beside skill 2", {&LIST_DISAD, &BOOK_5, 66, -10.0}, {{Skills, nullptr, &BOOK_5, 2}}, ""},
    {"Acting beside Shyness -15", {nullptr, &BOOK_5, 1}, {{Disadvantages, &LIST_DISAD, &BOOK_5, 66, -15.0}},
     AdDisadLevelConflict("Acting")},
    {"Acting beside Shyness -10", {nullptr, &BOOK_5, 1}, {{Disadvantages, &LIST_DISAD, &BOOK_5, 66, -10.0}}, ""},
    {"Diplomacy beside Stuttering and Shyness -15",
     {nullptr, &BOOK_5, 51},
     {{Disadvantages, &LIST_DISAD, &BOOK_5, 66, -15.0}, {Disadvantages, &LIST_DISAD, &BOOK_5, 72}},
     AdDisadConflict("Diplomacy")},
    {"Heraldry beside Non-Inconographic", {nullptr, &BOOK_5, 79}, {{Disadvantages, &LIST_RACDISAD, &BOOK_1, 43}},
     AdDisadConflict("Heraldry")},
    {"Heraldry beside a disadvantage 43 of #1", {nullptr, &BOOK_5, 79}, {{Disadvantages, &LIST_DISAD, &BOOK_1, 43}},
     ""},
    {"a spell of #5", {nullptr, &BOOK_5, 172, 0.0, true}, {{Disadvantages, &LIST_DISAD, &BOOK_5, 49}}, ""},
    // Source books #6 and #47.
    {"Enhanced Move +0.1 beside #1's", {&LIST_RACAD, &BOOK_6, 2}, {{Advantages, &LIST_RACAD, &BOOK_1, 20}},
     AdDisadConflict("Enhanced Move +0.1")},
    {"a disadvantage of #6", {&LIST_RACDISAD, &BOOK_6, 2}, {{Disadvantages, &LIST_RACDISAD, &BOOK_6, 2}}, ""},
    {"Body of Water beside its unswitchable form", {&LIST_RACAD, &BOOK_47, 9},
     {{Disadvantages, &LIST_RACDISAD, &BOOK_47, 5}}, AdDisadConflict("Body of Water")},
    {"Body of Water beside racial disadvantage 9", {&LIST_RACAD, &BOOK_47, 9},
     {{Disadvantages, &LIST_RACDISAD, &BOOK_47, 9}}, ""},
    {"Shadow Form Unswitchable beside Shadow Form", {&LIST_RACDISAD, &BOOK_47, 7},
     {{Advantages, &LIST_RACAD, &BOOK_47, 26}}, AdDisadConflict("Shadow Form Unswitchable")},
    // Source book #12.
    {"Temporary Wealth beside Poverty", {&LIST_AD, &BOOK_12, 87}, {{Disadvantages, &LIST_DISAD, &BOOK_5, 59}},
     AdDisadConflict("Temporary Wealth")},
    {"Indecisive beside Confused", {&LIST_DISAD, &BOOK_12, 56}, {{Disadvantages, &LIST_DISAD, &BOOK_12, 11}},
     AdDisadConflict("Indecisive")},
    {"Cartography beside Non-Inconographic", {nullptr, &BOOK_12, 103}, {{Disadvantages, &LIST_RACDISAD, &BOOK_1, 43}},
     AdDisadConflict("Cartography")},
    // Source books #14, #24, #30 and #34.
    {"Combat Reflexes of #14 beside the basic one", {&LIST_AD, &BOOK_14, 3}, {{Advantages, &LIST_AD, &BOOK_5, 13}},
     AdDisadConflict("Combat Reflexes")},
    {"Combat Reflexes of #14 beside an advantage 13 of #12", {&LIST_AD, &BOOK_14, 3},
     {{Advantages, &LIST_AD, &BOOK_12, 13}}, ""},
    {"a racial advantage 2 of #14", {&LIST_RACAD, &BOOK_14, 2}, {{Advantages, &LIST_AD, &BOOK_14, 3}}, ""},
    {"Far-Tasting beside No Taste/Smell", {nullptr, &BOOK_24, 172, 0.0, true},
     {{Disadvantages, &LIST_DISAD, &BOOK_5, 49}}, AdDisadConflict("Far-Tasting")},
    {"Far-Tasting beside a racial 49", {nullptr, &BOOK_24, 172, 0.0, true},
     {{Disadvantages, &LIST_RACDISAD, &BOOK_5, 49}}, ""},
    {"Rune Lore beside Non-Inconographic", {nullptr, &BOOK_30, 1}, {{Disadvantages, &LIST_RACDISAD, &BOOK_1, 43}},
     AdDisadConflict("Rune Lore")},
    {"Poor Vision beside Acute Vision", {&LIST_DISAD, &BOOK_34, 1}, {{Advantages, &LIST_AD, &BOOK_5, 5}},
     AdDisadConflict("Poor Vision")},
    // No book's rules.
    {"a user-defined advantage", {&LIST_AD, &SOURCE_USERDEFINED, 5}, {{Disadvantages, &LIST_DISAD, &BOOK_5, 7}}, ""},
    {"an advantage no row names", {&LIST_AD, &BOOK_5, 999}, {{Advantages, &LIST_AD, &BOOK_5, 999}}, ""},
};

// Each case holds its items, asks about the candidate once, checks the verdict and boxes, and
// empties the character before the next case.
TEST_F(PossessBooks, EachTableRefusesWhatItsRowsNameAndNothingBeside) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        for (const Held& item : c.held) Hold(item);
        ExpectVerdict(Take(c.candidate), c.refusal);
        ForgetEverything();
    }
}

// The steps bracket the limit: at cost -10, HT 15 passes and 16 fails; at -20, HT 13 passes and 14
// fails. A cost of -15 passes even at HT 20.
TEST_F(PossessBooks, FatIsLimitedByTheHTTotalAtItsCost) {
    struct Step {
        double cost;
        LONG ht;
        bool allowed;
    };
    for (const Step& s : {Step{-10.0, 15, true}, Step{-10.0, 16, false}, Step{-20.0, 13, true}, Step{-20.0, 14, false},
                          Step{-15.0, 20, true}}) {
        SCOPED_TRACE(testing::Message() << "cost " << s.cost << ", HT " << s.ht);
        // With no modifiers on the character, the base HT is the HT total that the Fat rule reads.
        character.SetBaseHT(s.ht);
        auto fat = MakeTrait(LIST_DISAD, BOOK_5, 29);
        fat->SetCost(s.cost);
        ExpectVerdict(Take(*fat), s.allowed ? CString() : Surpasses("Fat", "allowable Health"));
    }
}

// One candidate is checked three times in order: at its minimum HT, one point below, and then
// below with the other healing advantage held.
TEST_F(PossessBooks, RapidHealingNeedsHealthAndItsConflictSpeaksFirst) {
    struct Step {
        const char* name;
        const CString* book;
        LONG id;
        LONG minimum;
        // The two healing advantages name each other, so each step holds the other one.
        const CString* conflictBook;  // the owned advantage whose conflict row stands first
        LONG conflictId;
    };
    // Rapid Healing (#5, 36) needs HT 10 and Very Rapid Healing (#12, 55) needs 12.
    for (const Step& s : {Step{"Rapid Healing", &BOOK_5, 36, 10, &BOOK_12, 55},
                          Step{"Very Rapid Healing", &BOOK_12, 55, 12, &BOOK_5, 36}}) {
        SCOPED_TRACE(s.name);
        auto healing = MakeTrait(LIST_AD, *s.book, s.id);
        character.SetBaseHT(s.minimum);
        ExpectAllowed(Take(*healing));
        // HT stays one below the minimum through the conflict check that follows. The conflict
        // text still comes, so the conflict row is checked before Health.
        character.SetBaseHT(s.minimum - 1);
        ExpectRefused(Take(*healing), HealthTooLow(s.name));
        Hold({Advantages, &LIST_AD, s.conflictBook, s.conflictId});
        ExpectRefused(Take(*healing), AdDisadConflict(s.name));
        ForgetEverything();
    }
}

// The whole part of 5.75 is 5, and less one gives 4, so level 4 passes and level 5 is refused.
TEST_F(PossessBooks, ReducedMoveIsLimitedByTheWholeBasicSpeedLessOne) {
    character.SetBasicSpeed(5.75);
    auto move = MakeTrait(LIST_RACDISAD, BOOK_1, 19);
    move->SetDescription("Reduced Move");
    move->SetLevel(4);
    ExpectAllowed(Take(*move));
    move->SetLevel(5);
    ExpectRefused(Take(*move), Surpasses("Reduced Move", "Basic Speed"));
}

// The bonus is read from a "(...)" group in the description, and the level less that bonus must
// stay within the HT total of 10.
TEST_F(PossessBooks, ReducedHitPointsCountLevelsLessTheBonusOfTheDescription) {
    struct Step {
        LONG level;
        const char* description;
        bool allowed;
    };
    const Step steps[] = {
        {11, "Reduced Hit Points (+1)", true},  // 11 levels less the bonus 1: the HT total 10
        {12, "Reduced Hit Points (+1)", false},
        {10, "Reduced Hit Points", true},  // no bonus
        {11, "Reduced Hit Points", false},
        {11, "Reduced) Hit Points (+1", false},  // ")" before "(": no bonus
        {10, "Reduced) Hit Points (+1", true},
    };
    // One trait serves every step, with its level and description reset each time; it is never
    // filed.
    auto reduced = MakeTrait(LIST_RACDISAD, BOOK_1, 18);
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.level << " " << s.description);
        reduced->SetLevel(s.level);
        reduced->SetDescription(s.description);
        ExpectVerdict(Take(*reduced), s.allowed ? CString() : Surpasses("Reduced Hit Points", "Hit Point Total"));
    }
}

// The held trait is changed in place between checks, so the same candidate meets three states of
// one owned entry.
TEST_F(PossessBooks, ClericalMagicHoldsOneVariant) {
    auto owned = MakeTrait(LIST_AD, BOOK_12, 59);
    CChar_Ad_Disad* held = File(character.GetAdvantages(), std::move(owned));
    auto candidate = MakeTrait(LIST_AD, BOOK_12, 59);
    candidate->SetSubOption(3);
    held->SetSubOption(1);
    // The display name includes the candidate's sub-option, here "3 College".
    ExpectRefused(Take(*candidate), AdDisadConflict("Clerical Magic: 3 College"));
    held->SetSubOption(3);
    ExpectAllowed(Take(*candidate));
    held->SetSubOption(1);
    // The sub-option no longer matches, but the entry now belongs to another book, so it no longer
    // counts as the same trait.
    held->SetSource(BOOK_5);  // the same variant of a trait of another book
    ExpectAllowed(Take(*candidate));
}

// ---- Magical Aptitude: one of 22 variants ----

struct Variant {
    LONG number;
    const CString* source;
};

// Variant 1 of the basic rulebook plus 4, 9, 5 and 3 numbered variants of the other books gives 22
// in all.
std::vector<Variant> TheVariants() {
    std::vector<Variant> all{{1, &BOOK_5}};
    for (auto [source, count] : {std::pair{&BOOK_12, 4}, {&BOOK_30, 9}, {&BOOK_34, 5}, {&BOOK_14, 3}})
        for (LONG n = 1; n <= count; ++n) all.push_back({n, source});
    return all;
}

// The list code defaults to AD; passing RACAD shows whether the rules ignore racial entries.
std::unique_ptr<CChar_Ad_Disad> MagicalAptitude(const Variant& v, const CString& listCode = LIST_AD) {
    return MakeMagery(*v.source, v.number, 15.0, listCode);
}

// Every owned variant is tried against every candidate, 484 checks. A candidate passes only beside
// itself, except variant 1 of #30, which is refused even then.
TEST_F(PossessBooks, MagicalAptitudeRefusesEveryOtherVariantAndASecondFirstOfBook30) {
    const std::vector<Variant> variants = TheVariants();
    ASSERT_EQ(variants.size(), 22u);
    for (const Variant& owned : variants) {
        // Exactly one variant is held per outer pass, and ForgetEverything removes it before the
        // next.
        File(character.GetAdvantages(), MagicalAptitude(owned));
        for (const Variant& wanted : variants) {
            SCOPED_TRACE(testing::Message() << "owned " << owned.number << " " << *owned.source << ", candidate "
                                            << wanted.number << " " << *wanted.source);
            const bool same = owned.number == wanted.number && *owned.source == *wanted.source;
            const bool refusedTwice = wanted.number == 1 && *wanted.source == BOOK_30;
            ExpectVerdict(Take(*MagicalAptitude(wanted)),
                          same && !refusedTwice ? CString() : AdDisadConflict("Magical Aptitude"));
        }
        ForgetEverything();
    }
}

TEST_F(PossessBooks, MagicalAptitudeOutsideTheVariantsOrFiledElsewherePasses) {
    const std::vector<Variant> variants = TheVariants();
    const CString none;
    // Each of these lies outside the 22: 5 of #12 and 10 of #30 lie past their books' counts, and
    // the empty source and books #37 and #6 have no variants. Each passes even with all 22 held.
    const Variant outside[] = {{5, &BOOK_12}, {10, &BOOK_30}, {0, &none}, {1, &BOOK_37}, {1, &BOOK_6}};
    for (const Variant& owned : variants) File(character.GetAdvantages(), MagicalAptitude(owned));
    for (const Variant& wanted : outside) {
        SCOPED_TRACE(testing::Message() << wanted.number << " " << *wanted.source);
        ExpectAllowed(Take(*MagicalAptitude(wanted)));
    }
    // A racial candidate passes even though the same number and book as an AD entry would be
    // refused.
    ExpectAllowed(Take(*MagicalAptitude({2, &BOOK_12}, LIST_RACAD)));  // a racial candidate
    ForgetEverything();

    // Owned entries that are no Magical Aptitude of the basic rulebook filed under "AD".
    File(character.GetAdvantages(), MagicalAptitude({3, &BOOK_30}, LIST_RACAD));
    // Built as variant 3 of #30 and then moved to #12, where no variant 3 exists.
    CChar_Ad_Disad* ofAnotherBook = File(character.GetAdvantages(), MagicalAptitude({3, &BOOK_30}));
    ofAnotherBook->SetSource(BOOK_12);
    // Book #37 has no variants, so this entry never conflicts.
    File(character.GetAdvantages(), MagicalAptitude({1, &BOOK_37}));
    for (const Variant& wanted : variants) ExpectAllowed(Take(*MagicalAptitude(wanted)));
}

// Two held variants both conflict with the candidate, yet ExpectRefused requires a single box, so
// the refusal is shown only once.
TEST_F(PossessBooks, MagicalAptitudeBesideTwoConflictingVariantsShowsOneBox) {
    File(character.GetAdvantages(), MagicalAptitude({3, &BOOK_30}));
    File(character.GetAdvantages(), MagicalAptitude({2, &BOOK_14}));
    ExpectRefused(Take(*MagicalAptitude({1, &BOOK_12})), AdDisadConflict("Magical Aptitude"));
}

}  // namespace
