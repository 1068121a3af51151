// The prerequisite tests, each as a row run for one candidate: what meets a requirement
// and what does not (then the row asks its question), by family: item presence; levels,
// Magery and values; college counts; spell-set counts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/spell_colleges.h"
#include "prereq_rows.h"
#include "rule_fixtures.h"
#include "support/message_recorder.h"

using namespace rulestest;
using enum PrereqInput;

namespace {

// Candidate ID that every row below is built for by default. A row built for another ID, such as
// 40, passes without asking, as the "another candidate's row" case shows.
constexpr LONG kCandidate = 39;

// Builds the exact text the recorder must capture for an unmet row. For example, a display name of
// "Enchant" yields "Enchant prerequisites have not been met!" followed by the fixed question
// lines.
CString Question(const CString& name) {
    return name + " prerequisites have not been met!\nCharacter cannot possess this skill!\n\nAdd Skill anyway?";
}

// A character, the host's owned list and a candidate, filled by a case.
struct World {
    // Starts default-constructed in each case; the attribute and list setters below fill it.
    CChar_Character character;
    // The host's list of entries, which most rows search; cases add to it only through Hold.
    OwnedList owned;
    // Default candidate: a Fireball spell of BOOK_5 carrying kCandidate, used whenever no trait is
    // set.
    std::unique_ptr<CChar_Skill_Base> skill = MakeSpell(BOOK_5, kCandidate, "Fireball");
    // Stays empty unless a case sets it; once set, Call passes the trait instead of the skill as
    // the candidate.
    std::unique_ptr<CChar_Ad_Disad> trait;

    // Owned-list entries.
    void Own(const CString& source, LONG id) { owned.Hold(MakeSpell(source, id)); }
    // Holds a plain skill entry on the owned list and sets its base level and bonus through the
    // pointer Hold returns. The level rows read these two values.
    void OwnSkill(const CString& source, LONG id, LONG level, LONG bonus = 0) {
        // The local name hides the member skill, so the candidate spell is left untouched.
        CChar_Skill_Base* skill = owned.Hold(MakeSkill(source, id));
        skill->SetBaseLevel(level);
        skill->SetBonus(bonus);
    }
    template <class Kind>
    void OwnKind(const CString& source, LONG id) {
        owned.Hold(MakeSkill<Kind>(source, id));
    }
    void OwnColleges(const CString& collegeText, int count = 1) {
        // Each college spell takes ID 1000 plus the list size at that moment. A case that holds
        // three in a row on an empty list gets 1000, 1001 and 1002, so the entries differ by ID.
        for (int i = 0; i < count; ++i) owned.Hold(MakeCollegeSpell(BOOK_5, 1000 + owned.GetSize(), collegeText));
    }
    // The character's lists.
    CChar_Ad_Disad* Advantage(const CString& listCode, const CString& source, LONG id, double points = 0) {
        // Returns the filed trait so that callers can then set its variant source and variant, as
        // the Magery cases do.
        return File(character.GetAdvantages(), MakeTrait(listCode, source, id, points));
    }
    void Magery(const CString& variantSource, LONG variant, double points, const CString& listCode = LIST_AD) {
        // Files a Magery trait on the character's advantages. Passing a racial list code makes it
        // fail every level, as the racial case shows.
        File(character.GetAdvantages(), MakeMagery(variantSource, variant, points, listCode));
    }
    void Disadvantage(const CString& listCode, const CString& source, LONG id) {
        File(character.GetDisadvantages(), MakeTrait(listCode, source, id));
    }
    // Same as OwnSkill, but files the skill on the character's own skill list; only rows scoped to
    // Skills read this list.
    void Skill(const CString& source, LONG id, LONG level, LONG bonus = 0) {
        CChar_Skill_Base* skill = File(character.GetSkills(), MakeSkill(source, id));
        skill->SetBaseLevel(level);
        skill->SetBonus(bonus);
    }

    // Fills the call's three candidate slots by kind. A trait goes in the third and fourth slots
    // with the last one null; otherwise the spell goes in the third and fifth with the fourth
    // null.
    PrereqCall Call() {
        if (trait) return {&owned, &character, trait.get(), trait.get(), nullptr};
        return {&owned, &character, skill.get(), nullptr, skill.get()};
    }
};

// One row check. "what" labels failures, "own" sets up the world and may be null for an empty one,
// and "met" is both the expected result and whether no question may appear.
struct Case {
    const char* what;
    std::function<void(World&)> own;
    PrereqRow row;
    bool met;
};

// Runs every case's row in a world of its own with the player answering No: a met
// requirement (or a row about another candidate) passes silently, an unmet one asks once,
// with the row's display name, and fails.
void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // A fresh World for each case, so no entries from an earlier case reach a later one.
        World world;
        if (c.own) c.own(world);
        // The recorder answers each message box with No. An unmet row therefore both records its
        // question and returns false.
        kwztest::MessageRecorder boxes({IDNO});
        EXPECT_EQ(RunPrereqRow(c.row, world.Call()), c.met) << c.what;
        // Checks the recorded texts and not only their count, so a wrong display name, or a second
        // box, fails the case.
        EXPECT_EQ(boxes.Texts(), c.met ? std::vector<CString>{} : std::vector<CString>{Question(c.row.displayName)})
            << c.what;
    }
}

// ---- Item presence ----

TEST(PrereqItemTests, SkillMatchesNeedTheBookAndIdOfANonDisplayEntry) {
    // BOOK_5 #48 on the owned list. The cases show that the search goes past non-matching entries
    // and that book text must match in letter case. They also show that a default counts, while a
    // display-only default, a heading or a trait with the same book and ID does not.
    const PrereqRow has = PrereqHasSkill(Owned, kCandidate, BOOK_5, 48, "Enchant");
    ExpectCases({
        {"an empty list", nullptr, has, false},
        {"the skill", [](World& w) { w.Own(BOOK_5, 48); }, has, true},
        {"after other entries", [](World& w) { w.Own(BOOK_5, 47); w.Own(BOOK_30, 48); w.Own(BOOK_5, 48); }, has, true},
        {"another book", [](World& w) { w.Own(BOOK_30, 48); }, has, false},
        {"the book in other letter case", [](World& w) { w.Own("book05", 48); }, has, false},
        {"a display-only default", [](World& w) { w.OwnKind<CChar_Skill_Default_DisplayOnly>(BOOK_5, 48); }, has, false},
        {"a default", [](World& w) { w.OwnKind<CChar_Skill_Default>(BOOK_5, 48); }, has, true},
        {"a heading and a trait", [](World& w) { w.owned.Hold(std::make_unique<CChar_Skill_Heading>());
                                                 w.owned.Hold(MakeTrait(LIST_AD, BOOK_5, 48)); }, has, false},
        {"another candidate's row", nullptr, PrereqHasSkill(Owned, 40, BOOK_5, 48, "Enchant"), true},
        {"a row on the character's skills", [](World& w) { w.Skill(BOOK_5, 48, 10); },
         PrereqHasSkill(Skills, kCandidate, BOOK_5, 48, "Enchant"), true},
        {"either ID, the second", [](World& w) { w.Own(BOOK_5, 58); },
         PrereqHasSkillEither(Owned, kCandidate, BOOK_5, 48, 58, "Either"), true},
        {"either ID, of another book", [](World& w) { w.Own(BOOK_12, 58); },
         PrereqHasSkillEither(Owned, kCandidate, BOOK_5, 48, 58, "Either"), false},
        {"either pair, the second", [](World& w) { w.Own(BOOK_24, 9); },
         PrereqHasSkillEitherSource(Owned, kCandidate, BOOK_30, BOOK_24, 8, 9, "Pairs"), true},
        {"either pair, crossed", [](World& w) { w.Own(BOOK_24, 8); w.Own(BOOK_30, 9); },
         PrereqHasSkillEitherSource(Owned, kCandidate, BOOK_30, BOOK_24, 8, 9, "Pairs"), false},
        {"any of three, the third of the second's book", [](World& w) { w.Own(BOOK_24, 3); },
         PrereqSkillAnyOfThree(Owned, kCandidate, BOOK_5, BOOK_24, BOOK_24, 1, 2, 3, "Any"), true},
        {"any of three, none", [](World& w) { w.Own(BOOK_5, 2); w.Own(BOOK_5, 3); },
         PrereqSkillAnyOfThree(Owned, kCandidate, BOOK_5, BOOK_24, BOOK_24, 1, 2, 3, "Any"), false},
    });
}

TEST(PrereqItemTests, LevelsInstancesAndCombinationsOfSkills) {
    // Passes when the level shown, base plus bonus, reaches 12. Base 11 with bonus 1 gives 12 and
    // passes; base 11 alone fails. One instance high enough is enough, even after a lower one.
    const PrereqRow atLevel = PrereqHasSkillAtLevel(Owned, kCandidate, BOOK_5, 40, "Biochemistry", 12);
    // Counts entries of BOOK_5 #108 regardless of level; the case passes only once two are held.
    const PrereqRow instances = PrereqSkillInstances(Owned, kCandidate, BOOK_5, 108, "Conducting", 2);
    // Met by the first skill alone, or by the second and third together. The second alone fails;
    // the third plus the second passes in either order.
    const PrereqRow orBoth = PrereqSkillOrBoth(Owned, kCandidate, BOOK_30, BOOK_30, BOOK_24, 1, 2, 3, "Or both");
    ExpectCases({
        {"level 12", [](World& w) { w.OwnSkill(BOOK_5, 40, 12); }, atLevel, true},
        {"level 11 with a bonus of 1 (the level shown counts)", [](World& w) { w.OwnSkill(BOOK_5, 40, 11, 1); },
         atLevel, true},
        {"level 11", [](World& w) { w.OwnSkill(BOOK_5, 40, 11); }, atLevel, false},
        {"a lower instance, then a high enough one", [](World& w) { w.OwnSkill(BOOK_5, 40, 9); w.OwnSkill(BOOK_5, 40, 14); },
         atLevel, true},
        {"one instance of two", [](World& w) { w.OwnSkill(BOOK_5, 108, 10); }, instances, false},
        {"two instances", [](World& w) { w.OwnSkill(BOOK_5, 108, 10); w.OwnSkill(BOOK_5, 108, 12); }, instances, true},
        {"the first skill alone", [](World& w) { w.Own(BOOK_30, 1); }, orBoth, true},
        {"the second alone", [](World& w) { w.Own(BOOK_30, 2); }, orBoth, false},
        {"the third, then the second", [](World& w) { w.Own(BOOK_24, 3); w.Own(BOOK_30, 2); }, orBoth, true},
    });
}

TEST(PrereqItemTests, ASpecialtyRowConcernsTheCandidateOfItsNameAlone) {
    // The row applies only to a candidate named exactly "Engineering: Mining", compared in letter
    // case.
    const PrereqRow mining = PrereqHasSkillForSpecialty(Owned, kCandidate, BOOK_5, 75, "Engineering: Mining");
    // Each of these names differs from the specialty in suffix, presence of a specialty or letter
    // case, so the row passes without any box.
    for (const char* name : {"Engineering: Vehicles", "Engineering", "engineering: mining"}) {
        World world;
        world.skill->SetName(name);
        kwztest::MessageRecorder boxes({IDNO});
        EXPECT_TRUE(RunPrereqRow(mining, world.Call())) << name;
        // Checks the count only, because a met row must show nothing at all.
        EXPECT_EQ(boxes.Count(), 0u);
    }
    ExpectCases({
        {"the specialty without the skill", [](World& w) { w.skill->SetName("Engineering: Mining"); }, mining, false},
        {"the specialty with the skill", [](World& w) { w.skill->SetName("Engineering: Mining"); w.Own(BOOK_5, 75); },
         mining, true},
    });
}

TEST(PrereqItemTests, AdvantagesMatchByBookIdAndListCode) {
    // Book, ID and list code must all match: a racial copy of the same advantage fails.
    const PrereqRow has = PrereqHasAdvantage(Advantages, kCandidate, BOOK_32, 4, "Mountain Heart", LIST_AD);
    // Met while the plain disadvantage is absent; its racial form, having another list code, does
    // not trip it.
    const PrereqRow lacks = PrereqLacksAdDisad(Disadvantages, kCandidate, BOOK_5, 37, "Scroll", LIST_DISAD);
    const PrereqRow spellOrAd =
        PrereqHasSpellOrAdvantage(Owned, Advantages, kCandidate, BOOK_5, BOOK_5, 11, 9, "Beast-Soother", LIST_AD);
    // Needs at least 10 points on the advantage: 10 passes, 9.5 fails.
    const PrereqRow points = PrereqHasAdvantageWithPoints(Advantages, kCandidate, BOOK_5, 28, "Points", 10, LIST_AD);
    // Either ID meets the row, but only under the plain advantage list code.
    const PrereqRow either = PrereqHasAdvantageEither(Advantages, kCandidate, BOOK_5, 3, 4, "Either", LIST_AD);
    ExpectCases({
        {"the advantage", [](World& w) { w.Advantage(LIST_AD, BOOK_32, 4); }, has, true},
        {"the advantage as a racial one", [](World& w) { w.Advantage(LIST_RACAD, BOOK_32, 4); }, has, false},
        {"the advantage of another book", [](World& w) { w.Advantage(LIST_AD, BOOK_5, 4); }, has, false},
        {"no disadvantage", nullptr, lacks, true},
        {"the forbidden disadvantage", [](World& w) { w.Disadvantage(LIST_DISAD, BOOK_5, 37); }, lacks, false},
        {"the racial form of it", [](World& w) { w.Disadvantage(LIST_RACDISAD, BOOK_5, 37); }, lacks, true},
        {"the spell, no advantages", [](World& w) { w.Own(BOOK_5, 11); }, spellOrAd, true},
        {"the advantage, no spell", [](World& w) { w.Advantage(LIST_AD, BOOK_5, 9); }, spellOrAd, true},
        {"the advantage as a racial one", [](World& w) { w.Advantage(LIST_RACAD, BOOK_5, 9); }, spellOrAd, false},
        {"a skill, not a spell, of the pair", [](World& w) { w.OwnSkill(BOOK_5, 11, 10); }, spellOrAd, false},
        {"10 points of 10", [](World& w) { w.Advantage(LIST_AD, BOOK_5, 28, 10); }, points, true},
        {"9.5 points of 10", [](World& w) { w.Advantage(LIST_AD, BOOK_5, 28, 9.5); }, points, false},
        {"the second advantage", [](World& w) { w.Advantage(LIST_AD, BOOK_5, 4); }, either, true},
        {"the second, racial", [](World& w) { w.Advantage(LIST_RACAD, BOOK_5, 4); }, either, false},
    });
}

TEST(PrereqItemTests, ATraitTypeRowConcernsCandidatesOfItsListCodeAlone) {
    // Candidate ID 3 with both list codes set to racial. A candidate with the plain advantage code
    // is passed without a question. A racial candidate must find trait #62 of BOOK_1 on the owned
    // list.
    const PrereqRow row = PrereqHasAdvantageForType(Owned, 3, BOOK_1, 62, "Broadcast", LIST_RACAD, LIST_RACAD);
    ExpectCases({
        {"an advantage candidate", [](World& w) { w.trait = MakeTrait(LIST_AD, BOOK_1, 3); }, row, true},
        {"a racial candidate without the trait", [](World& w) { w.trait = MakeTrait(LIST_RACAD, BOOK_1, 3); }, row,
         false},
        {"a racial candidate with it", [](World& w) {
             w.trait = MakeTrait(LIST_RACAD, BOOK_1, 3);
             w.owned.Hold(MakeTrait(LIST_RACAD, BOOK_1, 62));
         }, row, true},
    });
}

// ---- Levels, Magery and values ----

TEST(PrereqValueTests, AttributeTotalsAndEntryCounts) {
    // Stores base IQ one below the target and adds a modifier of 1, so the total must include the
    // modifier to pass. For example, attributes(12, 8) gives base 11 plus 1, which is 12. DX is
    // stored as given.
    auto attributes = [](LONG iq, LONG dx) {
        return [=](World& w) {
            w.character.SetBaseIQ(iq - 1);
            w.character.SetIQModifier(1);
            w.character.SetBaseDX(dx);
        };
    };
    // IQ total and DX total are checked on their own and also as a sum. 12 plus 13 gives 25, which
    // meets a minimum of 25. The minimum count takes every owned entry: four college spells plus
    // one skill make 5.
    ExpectCases({
        {"IQ 12 of 12", attributes(12, 8), PrereqMinimumValue(kCandidate, "Seeker", 12, IQTotal), true},
        {"IQ 11 of 12", attributes(11, 20), PrereqMinimumValue(kCandidate, "Seeker", 12, IQTotal), false},
        {"DX 11 of 12", attributes(20, 11), PrereqMinimumValue(kCandidate, "EOD", 12, DXTotal), false},
        {"IQ + DX 25 of 25", attributes(12, 13), PrereqMinimumValue(kCandidate, "Sum", 25, IQPlusDXTotal), true},
        {"five entries of 5", [](World& w) { w.OwnColleges("Plant", 4); w.OwnSkill(BOOK_5, 1, 10); },
         PrereqMinimumCount(Owned, kCandidate, "Count", 5), true},
        {"four entries of 5", [](World& w) { w.OwnColleges("Plant", 4); },
         PrereqMinimumCount(Owned, kCandidate, "Count", 5), false},
    });
}

TEST(PrereqValueTests, SkillLevelCountsTakeTheComputedLevelWithoutTheBonus) {
    // Needs three skills at level 10 or above, counting the base level and not the bonus. Unlike
    // the at-level row, base 9 with bonus 1 does not count, so 10, 9+1 and 12 give only two.
    const PrereqRow row = PrereqSkillLevelCount(Skills, kCandidate, BOOK_5, 100, "Gift of Letters", 10, 3);
    ExpectCases({
        {"three at 10", [](World& w) { for (int i = 0; i < 3; ++i) w.Skill(BOOK_5, 100, 10); }, row, true},
        {"two at 10 and one at 9 with a bonus of 1", [](World& w) {
             w.Skill(BOOK_5, 100, 10);
             w.Skill(BOOK_5, 100, 9, 1);
             w.Skill(BOOK_5, 100, 12);
         }, row, false},
        {"two", [](World& w) { w.Skill(BOOK_5, 100, 10); w.Skill(BOOK_5, 100, 11); }, row, false},
    });
}

// The total points each advantage and variant needs for levels 1, 2 and 3: every one
// passes at its threshold and asks half a point below it.
TEST(PrereqValueTests, TheMageryTableAtEveryBoundary) {
    // One table row: the advantage, a variant source, the variants that share thresholds, and the
    // points needed, with points[0] for level 1 up to points[2] for level 3.
    struct Thresholds {
        // Pointers let the table hold the book constants by address inside an aggregate
        // initializer.
        const CString* source;
        LONG id;
        const CString* variantSource;
        std::vector<LONG> variants;
        double points[3];
    };
    // Variant 0 in the BOOK_12 #72 row stands for an advantage without a particular variant. The
    // row for BOOK_5 variant 1 needs 15, 25 and 35 points for levels 1 to 3.
    const Thresholds table[] = {
        {&BOOK_5, 28, &BOOK_5, {1}, {15, 25, 35}},
        {&BOOK_5, 28, &BOOK_30, {1, 2, 6, 7, 8, 9}, {10, 16, 22}},
        {&BOOK_5, 28, &BOOK_30, {3, 4, 5}, {8, 13, 18}},
        {&BOOK_5, 28, &BOOK_12, {4}, {10, 16, 22}},
        {&BOOK_5, 28, &BOOK_12, {1, 2, 3}, {8, 13, 18}},
        {&BOOK_5, 28, &BOOK_14, {1}, {70, 70, 70}},
        {&BOOK_5, 28, &BOOK_37, {1, 4}, {10, 16, 22}},
        {&BOOK_5, 28, &BOOK_37, {3, 6}, {6, 10, 14}},
        {&BOOK_5, 28, &BOOK_37, {2}, {8, 14, 20}},
        {&BOOK_5, 28, &BOOK_37, {5}, {8, 13, 18}},
        {&BOOK_5, 28, &BOOK_34, {1}, {50, 50, 50}},
        {&BOOK_5, 28, &BOOK_34, {2}, {65, 65, 65}},
        {&BOOK_5, 28, &BOOK_34, {3}, {85, 85, 85}},
        {&BOOK_5, 28, &BOOK_34, {4}, {105, 105, 105}},
        {&BOOK_12, 72, &BOOK_5, {0}, {10, 20, 30}},  // any variant
        {&BOOK_12, 59, &BOOK_12, {5}, {5, 10, 15}},
        {&BOOK_12, 59, &BOOK_12, {6}, {2, 4, 6}},
    };
    // Expands each table row into two cases per variant and level. For BOOK_5 variant 1 at level
    // 2, that is 25 points, which passes, and 24.5, which fails.
    for (const Thresholds& t : table)
        for (LONG variant : t.variants)
            for (int level = 1; level <= 3; ++level) {
                // The returned setup refers to t and variant by reference, so it must run within
                // this iteration, as the ExpectCases call below does.
                auto owns = [&](double points) {
                    return [&, points](World& w) {
                        CChar_Ad_Disad* trait = w.Advantage(LIST_AD, *t.source, t.id, points);
                        trait->SetSubOptionSource(*t.variantSource);
                        trait->SetSubOption(variant);
                    };
                };
                // Built with the question enabled, so each failing boundary must also record one
                // Magery question.
                const PrereqRow row = PrereqMageryLevel(Advantages, kCandidate, "Magery", level, true);
                // Label such as "book 28, variant book 1, level 2: ", where each book is written
                // as its own text; each case appends its side of the boundary.
                const std::string what = std::string(*t.source) + " " + std::to_string(t.id) + ", variant " +
                                         std::string(*t.variantSource) + " " + std::to_string(variant) +
                                         ", level " + std::to_string(level) + ": ";
                ExpectCases({
                    {(what + "at the threshold").c_str(), owns(t.points[level - 1]), row, true},
                    {(what + "half a point less").c_str(), owns(t.points[level - 1] - 0.5), row, false},
                });
            }
}

TEST(PrereqValueTests, MageryOfTheOtherAdvantagesAndOfLevelsWithoutThreshold) {
    // Builds the Magery row for any level, with the question enabled.
    auto magery = [](int level) { return PrereqMageryLevel(Advantages, kCandidate, "Magery", level, true); };
    // Files a BOOK_12 advantage with the given ID, points and variant. An empty variant source
    // with variant 0 means no particular variant.
    auto advantage = [](LONG id, double points, const CString& variantSource, LONG variant) {
        return [=](World& w) {
            CChar_Ad_Disad* trait = w.Advantage(LIST_AD, BOOK_12, id, points);
            trait->SetSubOptionSource(variantSource);
            trait->SetSubOption(variant);
        };
    };
    // Variant 5 of #34 passes even at 0 or negative points. An unlisted variant, a trait with no
    // variant, or a racial listing fails at any points. Advantage #72 needs 10 points per level,
    // so 20 points meets level 2 but not level 3.
    ExpectCases({
        {"#34 variant 5 at no points", [](World& w) { w.Magery(BOOK_34, 5, 0); }, magery(3), true},
        {"#34 variant 5 below no points", [](World& w) { w.Magery(BOOK_34, 5, -10); }, magery(1), true},
        // Levels beyond 3: the variants of books #14 and #34 keep their threshold up to
        // their own range; every other level needs no points.
        {"#14 variant 1 at level 4, 69.5 points", [](World& w) { w.Magery(BOOK_14, 1, 69.5); }, magery(4), false},
        {"#14 variant 1 at level 5", [](World& w) { w.Magery(BOOK_14, 1, 0); }, magery(5), true},
        {"#34 variant 1 at level 4, 49.5 points", [](World& w) { w.Magery(BOOK_34, 1, 49.5); }, magery(4), false},
        {"#34 variant 1 at level 5", [](World& w) { w.Magery(BOOK_34, 1, 0); }, magery(5), true},
        {"#34 variant 2 at level 5, 64.5 points", [](World& w) { w.Magery(BOOK_34, 2, 64.5); }, magery(5), false},
        {"#34 variant 2 at level 6", [](World& w) { w.Magery(BOOK_34, 2, 0); }, magery(6), true},
        {"#34 variant 3 at level 6, 84.5 points", [](World& w) { w.Magery(BOOK_34, 3, 84.5); }, magery(6), false},
        {"#34 variant 4 at level 7, 104.5 points", [](World& w) { w.Magery(BOOK_34, 4, 104.5); }, magery(7), false},
        {"#34 variant 4 at level 8", [](World& w) { w.Magery(BOOK_34, 4, 0); }, magery(8), true},
        {"#5 variant 1 at level 4 (no threshold)", [](World& w) { w.Magery(BOOK_5, 1, 0); }, magery(4), true},
        {"an unlisted variant", [](World& w) { w.Magery(BOOK_30, 10, 100); }, magery(1), false},
        {"no variant", [](World& w) { w.Advantage(LIST_AD, BOOK_5, 28, 100); }, magery(1), false},
        {"Magical Aptitude as a racial advantage", [](World& w) { w.Magery(BOOK_5, 1, 100, LIST_RACAD); }, magery(1),
         false},
        {"#12 advantage 72, 20 points, level 2", advantage(72, 20, "", 0), magery(2), true},
        {"#12 advantage 72, 20 points, level 3", advantage(72, 20, "", 0), magery(3), false},
        {"Clerical Magic variant 5 at 10 points", advantage(59, 10, BOOK_12, 5), magery(2), true},
        {"Clerical Magic variant 6 at 6 points", advantage(59, 6, BOOK_12, 6), magery(3), true},
        {"Clerical Magic variant 4", advantage(59, 100, BOOK_12, 4), magery(1), false},
        {"Clerical Magic of a variant of another book", advantage(59, 100, BOOK_30, 5), magery(1), false},
        {"a first entry too low, a second high enough", [](World& w) {
             // 14 points is below the 15 that BOOK_5 variant 1 needs for level 1, but the next
             // entry meets its own threshold of 10. Any single entry high enough meets the row.
             w.Magery(BOOK_5, 1, 14);
             w.Magery(BOOK_30, 1, 10);
         }, magery(1), true},
    });
}

TEST(PrereqValueTests, ARowWithoutQuestionFailsSilently) {
    // An empty world, so neither row below can be met.
    World world;
    // The recorder would answer Yes; the test checks that no box is shown, so the answer is never
    // used.
    kwztest::MessageRecorder boxes({IDYES});
    // The last argument disables the question, so the row fails without asking.
    EXPECT_FALSE(RunPrereqRow(PrereqMageryLevel(Advantages, kCandidate, "Magery", 1, false), world.Call()));
    PrereqRow quiet = PrereqHasSkill(Owned, kCandidate, BOOK_5, 48, "Enchant");
    // The ask field can be turned off on any row, with the same silent failure.
    quiet.ask = false;
    EXPECT_FALSE(RunPrereqRow(quiet, world.Call()));
    EXPECT_EQ(boxes.Count(), 0u);
    // 15 points meets the BOOK_5 variant 1 threshold for level 1, so the same quiet row now
    // passes.
    world.Magery(BOOK_5, 1, 15);
    EXPECT_TRUE(RunPrereqRow(PrereqMageryLevel(Advantages, kCandidate, "Magery", 1, false), world.Call()));
}

// ---- College counts ----

TEST(PrereqCollegeTests, CountsOfOneOrTwoCollegesByTheCollegeText) {
    // Counts owned spells whose college text contains the college name, matching letter case. The
    // name may stand anywhere in a longer text, such as "Movement/Elemental Earth".
    const PrereqRow earth6 = PrereqCollegeCount(Owned, kCandidate, COLLEGE_ELEMENTAL_EARTH, "Earth", 6);
    // Both counts must be reached. One spell naming both colleges counts toward each, so four
    // "Elemental Air/Elemental Water" spells meet both.
    const PrereqRow two = PrereqTwoCollegeCounts(Owned, kCandidate, COLLEGE_ELEMENTAL_WATER, COLLEGE_ELEMENTAL_AIR,
                                                 "Clouds", 4, 4);
    // Reaching either count is enough.
    const PrereqRow either = PrereqEitherCollegeCount(Owned, kCandidate, COLLEGE_ELEMENTAL_WATER,
                                                      COLLEGE_ELEMENTAL_AIR, "Either", 4, 4);
    // Adds the two colleges' counts together. A spell of both adds to each, so two "Elemental
    // Fire/Movement" spells give 2 plus 2, which is 4.
    const PrereqRow combined = PrereqCombinedCollegeCount(Owned, kCandidate, COLLEGE_ELEMENTAL_FIRE, COLLEGE_MOVEMENT,
                                                          "Combined", 4);
    ExpectCases({
        {"six of six", [](World& w) { w.OwnColleges("Elemental Earth", 6); }, earth6, true},
        {"five of six", [](World& w) { w.OwnColleges("Elemental Earth", 5); }, earth6, false},
        {"names within longer texts", [](World& w) { w.OwnColleges("Elemental Earth/Movement", 3);
                                                     w.OwnColleges("Movement/Elemental Earth", 3); }, earth6, true},
        {"in other letter case", [](World& w) { w.OwnColleges("Elemental Earth", 5);
                                                // The lowercase text does not match, so only five of
                                                // the six count.
                                                w.OwnColleges("elemental earth"); }, earth6, false},
        {"an empty list", nullptr, earth6, false},
        {"four of each", [](World& w) { w.OwnColleges("Elemental Water", 4); w.OwnColleges("Elemental Air", 4); },
         two, true},
        {"spells of both count for both", [](World& w) { w.OwnColleges("Elemental Air/Elemental Water", 4); }, two,
         true},
        {"only the first reached", [](World& w) { w.OwnColleges("Elemental Water", 4); w.OwnColleges("Elemental Air", 3); },
         two, false},
        {"only the first reached, either", [](World& w) { w.OwnColleges("Elemental Water", 4); }, either, true},
        {"neither reached", [](World& w) { w.OwnColleges("Elemental Water", 3); w.OwnColleges("Elemental Air", 3); },
         either, false},
        {"two spells of both colleges count four", [](World& w) { w.OwnColleges("Elemental Fire/Movement", 2); },
         combined, true},
        {"three of one college", [](World& w) { w.OwnColleges("Elemental Fire", 3); }, combined, false},
    });
}

TEST(PrereqCollegeTests, ARequiredSpellOrAdvantageBesideACount) {
    // Met by spell #14 of BOOK_5 or by four Elemental Earth spells. A display-only default with
    // that book and ID does not count as the spell.
    const PrereqRow spellOr =
        PrereqHasSkillOrCollegeCount(Owned, kCandidate, BOOK_5, 14, COLLEGE_ELEMENTAL_EARTH, "Stone to Earth", 4);
    // Met by the plain advantage #9 or by three Elemental Fire spells. Its racial form counts for
    // nothing.
    const PrereqRow adOr = PrereqHasAdvantageOrCollegeCount(Owned, Advantages, kCandidate, BOOK_5,
                                                            COLLEGE_ELEMENTAL_FIRE, 9, "Advantage or", 3, LIST_AD);
    ExpectCases({
        {"the spell alone", [](World& w) { w.Own(BOOK_5, 14); }, spellOr, true},
        {"four of the college", [](World& w) { w.OwnColleges("Elemental Earth", 4); }, spellOr, true},
        {"the spell's ID of another book and three of the college", [](World& w) {
             // Same ID but another book, so it is not the spell. Three college spells fall one
             // short of four.
             w.Own(BOOK_30, 14);
             w.OwnColleges("Elemental Earth", 3);
         }, spellOr, false},
        {"a display-only default of the pair", [](World& w) { w.OwnKind<CChar_Skill_Default_DisplayOnly>(BOOK_5, 14); },
         spellOr, false},
        {"the advantage, no spells", [](World& w) { w.Advantage(LIST_AD, BOOK_5, 9); }, adOr, true},
        {"the advantage as a racial one", [](World& w) { w.Advantage(LIST_RACAD, BOOK_5, 9); }, adOr, false},
        {"no advantage, three of the college", [](World& w) { w.OwnColleges("Elemental Fire", 3); }, adOr, true},
    });
}

// Ten colleges of the 23 counted; Technology is the 24th.
const char* const kTenColleges[] = {"Animal", "Body Control", "Divination", "Elemental Air", "Elemental Earth",
                                    "Food", "Gate", "Healing", "Knowledge", "Sound"};

TEST(PrereqCollegeTests, ASpreadCountsCollegesByTheirBits) {
    // Arguments after the name are spells needed per college, colleges needed, and a college bit.
    // Here it is one spell in each of ten colleges with no bit set. Technology spells add no
    // college.
    const PrereqRow spread = PrereqCollegeSpread(Owned, kCandidate, "Teleport", 1, 10, 0);
    const PrereqRow pairs = PrereqCollegeSpread(Owned, kCandidate, "Pairs", 2, 10, 0);
    // With the Enchantment bit set, Enchantment is not counted, and a college whose first spell is
    // also of Enchantment is not counted either.
    const PrereqRow enchant = PrereqCollegeSpread(Owned, kCandidate, "Enchant", 1, 10, COLLEGEBIT_ENCHANTMENT);
    // Holds spellsEach spells for each of the first count names of kTenColleges; count must be at
    // most 10.
    auto colleges = [](int count, int spellsEach = 1) {
        return [=](World& w) {
            for (int i = 0; i < count; ++i) w.OwnColleges(kTenColleges[i], spellsEach);
        };
    };
    ExpectCases({
        {"ten colleges", colleges(10), spread, true},
        {"nine colleges", colleges(9), spread, false},
        {"nine colleges and Technology", [&](World& w) { colleges(9)(w); w.OwnColleges("Technology", 3); }, spread,
         false},
        {"ten colleges in one spell", [](World& w) {
             // A single spell naming ten colleges counts toward each of them.
             w.OwnColleges("Animal/Body Control/Divination/Elemental Air/Elemental Earth/Food/Gate/Healing/Knowledge/"
                           "Sound");
         }, spread, true},
        {"one spell of each of ten colleges, two needed", colleges(10), pairs, false},
        {"two spells of each", colleges(10, 2), pairs, true},
        {"ten colleges besides Enchantment", colleges(10), enchant, true},
        {"Enchantment as the tenth college", [&](World& w) { colleges(9)(w); w.OwnColleges("Enchantment"); }, enchant,
         false},
        // The first spell of Protection-Warning is also of Enchantment: neither college
        // counts, and a later Protection-Warning spell does not make it count.
        {"a first spell of both, then one of Protection-Warning", [&](World& w) {
             // Nine plain colleges, so the tenth must come from one of the next two spells.
             colleges(9)(w);
             w.OwnColleges("Enchantment/Protection-Warning");
             w.OwnColleges("Protection-Warning");
         }, enchant, false},
        {"a first Protection-Warning spell without Enchantment", [&](World& w) {
             // Here the first Protection-Warning spell is not of Enchantment, so that college
             // counts as the tenth.
             colleges(9)(w);
             w.OwnColleges("Protection-Warning");
             w.OwnColleges("Enchantment/Protection-Warning");
         }, enchant, true},
    });
}

// ---- Spell-set counts ----

TEST(PrereqSpellSetTests, MembersAreBookAndIdPairsAndEveryEntryCounts) {
    // Each set is a list of book and ID pairs, and every owned entry that matches adds one. The
    // same member held twice counts twice, and a display-only default counts. A trait with a
    // member's book and ID does not. A matching ID under another book, as with (#30, 3) for set D,
    // is not a member.
    ExpectCases({
        {"B: 257 and 259", [](World& w) { w.Own(BOOK_30, 257); w.Own(BOOK_30, 259); },
         PrereqSpellSetCountB(Owned, kCandidate, "Alertness", 2), true},
        {"B: 258 alone", [](World& w) { w.Own(BOOK_30, 258); }, PrereqSpellSetCountB(Owned, kCandidate, "Alertness", 2),
         false},
        {"A: one member held twice", [](World& w) { w.Own(BOOK_5, 12); w.Own(BOOK_5, 12); },
         PrereqSpellSetCountA(Owned, kCandidate, "Seeker", 2), true},
        {"D: (#30, 3) is no member", [](World& w) { w.Own(BOOK_30, 3); },
         PrereqSpellSetCountD(Owned, kCandidate, "Rider", 1), false},
        {"D: (#24, 3) is", [](World& w) { w.Own(BOOK_24, 3); }, PrereqSpellSetCountD(Owned, kCandidate, "Rider", 1),
         true},
        {"H: members of three books together", [](World& w) { w.Own(BOOK_5, 13); w.Own(BOOK_30, 56); w.Own(BOOK_24, 253); },
         PrereqSpellSetCountH(Owned, kCandidate, "Animate Object", 3), true},
        {"F: 140 to 145", [](World& w) { for (LONG id = 140; id <= 145; ++id) w.Own(BOOK_24, id); },
         PrereqSpellSetCountF(Owned, kCandidate, "Essential Acid", 6), true},
        {"F: five of them", [](World& w) { for (LONG id = 141; id <= 145; ++id) w.Own(BOOK_24, id); },
         PrereqSpellSetCountF(Owned, kCandidate, "Essential Acid", 6), false},
        {"E: a display-only default counts as any entry", [](World& w) {
             w.OwnKind<CChar_Skill_Default_DisplayOnly>(BOOK_24, 132);
         }, PrereqSpellSetCountE(Owned, kCandidate, "Create", 1), true},
        {"J: a trait of a member's book and ID", [](World& w) { w.owned.Hold(MakeTrait(LIST_AD, BOOK_24, 131)); },
         PrereqSpellSetCountJ(Owned, kCandidate, "Icy Touch", 1), false},
    });
}

TEST(PrereqSpellSetTests, TheSetsHoldTheirMembers) {
    // Expected size of each set, counted over its ranges.
    struct Set {
        const PrereqSpellSet* set;
        int members;
    };
    // Lists ten sets in all, A to J.
    for (const Set& s : {Set{&PrereqSpellSetA, 8}, Set{&PrereqSpellSetB, 3}, Set{&PrereqSpellSetC, 13},
                         Set{&PrereqSpellSetD, 12}, Set{&PrereqSpellSetE, 20}, Set{&PrereqSpellSetF, 7},
                         Set{&PrereqSpellSetG, 4}, Set{&PrereqSpellSetH, 8}, Set{&PrereqSpellSetI, 3},
                         Set{&PrereqSpellSetJ, 9}}) {
        int members = 0;
        // Ranges are inclusive at both ends, so 140 to 145 holds 6 members.
        for (const PrereqSpellRange& range : s.set->members) {
            // Needs first not above last, so that each range adds a count of at least one.
            EXPECT_LE(range.first, range.last) << s.set->name;
            members += range.last - range.first + 1;
        }
        EXPECT_EQ(members, s.members) << s.set->name;
    }
}

}  // namespace
