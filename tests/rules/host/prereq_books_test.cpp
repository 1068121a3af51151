// The prerequisite tables of books #1, #5 and #12 as the host meets them (through the
// loaded library, the questions answered from a script).
#include <string>
#include <vector>

#include "prereq_host_cases.h"

using namespace rulestest;

namespace {

class PrereqBooks : public PrereqHost {};

// Each row gives a label, a sheet setup, the scripted answers, the expected result and the names
// the questions are asked under. With nothing owned, three questions are asked, one each for
// Magery and the two spells. A No stops the asking, so "No to Magery" records one question and
// returns 0. Owning Magery and spell 33 leaves one question. Owning everything asks nothing. When
// spell 33 is filed under book #30 the row is still unmet and one question is asked.
TEST_F(PrereqBooks, FireballAsksForMageryAndItsTwoSpellsInOrderUntilTheFirstNo) {
    ExpectCases(Spell(39, "Fireball"), {
        {"all answered Yes", kNothing, {IDYES, IDYES, IDYES}, 1, {"Fireball", "Fireball", "Fireball"}},
        {"No to Magery", kNothing, {IDNO}, 0, {"Fireball"}},
        {"No to the last spell", kNothing, {IDYES, IDYES, IDNO}, 0, {"Fireball", "Fireball", "Fireball"}},
        {"Magery and spell 33 owned", [](Sheet& s) { s.Magery(BOOK_5, 1, 15); s.Spell(33); }, {IDYES}, 1,
         {"Fireball"}},
        {"everything owned", [](Sheet& s) { s.Magery(BOOK_5, 1, 15); s.Spell(34); s.Spell(33); }, {}, 1, {}},
        {"the spells of another book", [](Sheet& s) { s.Magery(BOOK_5, 1, 15); s.Spell(33, BOOK_30); s.Spell(34); },
         {}, 0, {"Fireball"}},
    });
}

TEST_F(PrereqBooks, ASummoningSpellNeedsSpellsOfItsElementAloneOrWithAnotherSummoning) {
    // air builds a setup with Magery of book #5 variant 1 at 15 points, the given number of
    // Elemental Air spells and, unless summoning is 0, one more spell by id.
    auto air = [](int spells, LONG summoning) {
        return [=](Sheet& s) {
            s.Magery(BOOK_5, 1, 15);
            s.Spells("Elemental Air", spells);
            if (summoning) s.Spell(summoning);
        };
    };
    // Eight Air spells pass alone, and four pass with a second summoning spell. Spell 89 counts as
    // that second spell, but 92 does not, and neither does spell 20, which is the candidate
    // itself. Seven alone fail. Eight without Magery also fail. In every failing row the question
    // is asked once and no answer is scripted.
    ExpectCases(Spell(20, "Summon Air Elemental"), {
        {"eight Air spells", air(8, 0), {}, 1, {}},
        {"four Air spells and Summon Fire Elemental", air(4, 89), {}, 1, {}},
        {"seven Air spells alone", air(7, 0), {}, 0, {"Summon Air Elemental"}},
        {"three Air spells and Summon Earth Elemental", air(3, 92), {}, 0, {"Summon Air Elemental"}},
        {"four Air spells and itself", air(4, 20), {}, 0, {"Summon Air Elemental"}},
        {"no Magery, eight Air spells", [](Sheet& s) { s.Spells("Elemental Air", 8); }, {}, 0,
         {"Summon Air Elemental"}},
    });
    // The four elements are covered by three calls, the middle one naming Air and Earth together.
    // Two spells in Water, Air and Fire with no Earth fail.
    ExpectCases(Spell(76, "Find Weakness"), {
        {"the four elements", [](Sheet& s) {
             s.Spells("Elemental Water", 1);
             s.Spells("Elemental Air/Elemental Earth", 1);
             s.Spells("Elemental Fire", 1);
         }, {}, 1, {}},
        {"three elements", [](Sheet& s) { s.Spells("Elemental Water/Elemental Air/Elemental Fire", 2); }, {}, 0,
         {"Find Weakness"}},
    });
}

// The Magery rows of the spells: Fireball asks for level 1, Create Air Elemental for 2;
// each boundary passes at its threshold and asks half a point below it.
TEST_F(PrereqBooks, MageryThresholdsOfEveryVariantAtTheirBoundaries) {
    // Each Threshold names a Magery variant by source book and number, with the points that reach
    // Magery level 1 and level 2 under it.
    struct Threshold {
        const CString* variantSource;
        LONG variant;
        double level1;
        double level2;
    };
    // Some variants give both levels at the same points, such as 70 and 70 for book #14. For
    // example, book #5 variant 1 passes Fireball at 15 points and asks at 14.5.
    const Threshold thresholds[] = {
        {&BOOK_5, 1, 15, 25},  {&BOOK_30, 1, 10, 16}, {&BOOK_30, 3, 8, 13},  {&BOOK_12, 4, 10, 16},
        {&BOOK_12, 2, 8, 13},  {&BOOK_14, 1, 70, 70}, {&BOOK_37, 4, 10, 16}, {&BOOK_37, 6, 6, 10},
        {&BOOK_37, 2, 8, 14},  {&BOOK_37, 5, 8, 13},  {&BOOK_34, 1, 50, 50}, {&BOOK_34, 2, 65, 65},
        {&BOOK_34, 3, 85, 85}, {&BOOK_34, 4, 105, 105},
    };
    for (const Threshold& t : thresholds) {
        // The spell argument is filed unconditionally, as 0 for Fireball and 21 for Create Air
        // Elemental. Spells 33 and 34 are always owned, so only the Magery row can decide the
        // result.
        auto magery = [&](double points, LONG spell) {
            return [=](Sheet& s) {
                s.Magery(*t.variantSource, t.variant, points);
                s.Spell(spell);
                s.Spell(33);
                s.Spell(34);
            };
        };
        // The same four cases run once per variant, so the trace names the book and variant of a
        // failure.
        SCOPED_TRACE(std::string(*t.variantSource) + " variant " + std::to_string(t.variant));
        ExpectCases(Spell(39, "Fireball"), {
            {"level 1 at the threshold", magery(t.level1, 0), {}, 1, {}},
            {"level 1 just below", magery(t.level1 - 0.5, 0), {}, 0, {"Fireball"}},
        });
        ExpectCases(Spell(22, "Create Air Elemental"), {
            {"level 2 at the threshold", magery(t.level2, 21), {}, 1, {}},
            {"level 2 just below", magery(t.level2 - 0.5, 21), {}, 0, {"Create Air Elemental"}},
        });
    }
}

TEST_F(PrereqBooks, RacialEntriesCountOnlyWhereTheRowsNameThem) {
    // Magery filed on the racial list at 50 points doesn't meet Fireball's row, even with both
    // spells owned.
    ExpectCases(Spell(39, "Fireball"), {
        {"Magical Aptitude as a racial advantage", [](Sheet& s) {
             s.Magery(BOOK_5, 1, 50, LIST_RACAD);
             s.Spell(33);
             s.Spell(34);
         }, {}, 0, {"Fireball"}},
    });
    // Beast-Soother is met by spell 11 or by advantage 9 of book #5, but only from the ordinary
    // advantage list.
    ExpectCases(Spell(1, "Beast-Soother"), {
        {"spell 11", [](Sheet& s) { s.Spell(11); }, {}, 1, {}},
        {"advantage 9", [](Sheet& s) { s.Advantage(LIST_AD, BOOK_5, 9); }, {}, 1, {}},
        {"advantage 9 as a racial one", [](Sheet& s) { s.Advantage(LIST_RACAD, BOOK_5, 9); }, {}, 0,
         {"Beast-Soother"}},
    });
    // The reverse case: this row names racial advantage 71 of book #1, so the ordinary advantage
    // fails.
    ExpectCases(Skill(BOOK_12, 64, "Sonar Imaging"), {
        {"racial advantage 71 of book #1", [](Sheet& s) { s.Advantage(LIST_RACAD, BOOK_1, 71); }, {}, 1, {}},
        {"advantage 71 of book #1", [](Sheet& s) { s.Advantage(LIST_AD, BOOK_1, 71); }, {}, 0, {"Sonar Imaging"}},
    });
    // The racial book's rows concern racial candidates alone.
    ExpectCases(Trait(LIST_AD, 3), {{"an advantage 3 of book #1", kNothing, {}, 1, {}}});
    // Racial advantage 3 asks under "Broadcast" unless racial advantage 62 of book #1 is held. The
    // same id on the ordinary list passes with nothing held.
    ExpectCases(Trait(LIST_RACAD, 3), {
        {"racial advantage 3 without 62", kNothing, {}, 0, {"Broadcast"}},
        {"with 62", [](Sheet& s) { s.Advantage(LIST_RACAD, BOOK_1, 62); }, {}, 1, {}},
    });
    // Racial 96 needs racial disadvantage 13 of book #1. The ordinary disadvantage 13 fails, and
    // the question then uses the trait's display name.
    ExpectCases(Trait(LIST_RACAD, 96), {
        {"racial disadvantage 13", [](Sheet& s) { s.Disadvantage(LIST_RACDISAD, BOOK_1, 13); }, {}, 1, {}},
        {"disadvantage 13", [](Sheet& s) { s.Disadvantage(LIST_DISAD, BOOK_1, 13); }, {}, 0,
         {"Increased Strength No Fine Manipulators"}},
    });
}

TEST_F(PrereqBooks, CollegeSpreadsAndSpellSets) {
    const char* const nine[] = {"Animal", "Body Control", "Divination", "Elemental Air", "Elemental Earth",
                                "Food", "Gate", "Healing", "Knowledge"};
    // enchant gives Magery at 25 points and one spell in each of the nine colleges, then two
    // spells in the tenth. With Technology or Enchantment as the tenth the row fails, so neither
    // counts toward the ten colleges.
    auto enchant = [&](const char* tenth) {
        return [=](Sheet& s) {
            s.Magery(BOOK_5, 1, 25);
            for (const char* college : nine) s.Spells(college, 1);
            s.Spells(tenth, 2);
        };
    };
    ExpectCases(Spell(48, "Enchant"), {
        {"ten colleges besides Enchantment", enchant("Sound"), {}, 1, {}},
        {"Technology as the tenth", enchant("Technology"), {}, 0, {"Enchant"}},
        {"Enchantment as the tenth", enchant("Enchantment"), {}, 0, {"Enchant"}},
    });
    // seeker gives Magery at 15, IQ 12 and two spells by id. Holding spell 12 twice passes, and 40
    // with 12 passes. 40 with 41 fails, so one member alone is not enough. The IQ 11 row builds
    // seeker(12, 40) and then lowers IQ, which fails.
    auto seeker = [](LONG first, LONG second) {
        return [=](Sheet& s) {
            s.Magery(BOOK_5, 1, 15);
            s.character.SetBaseIQ(12);
            s.Spell(first);
            s.Spell(second);
        };
    };
    ExpectCases(Spell(67, "Seeker"), {
        {"one member of set A held twice", seeker(12, 12), {}, 1, {}},
        {"two members", seeker(40, 12), {}, 1, {}},
        {"one member", seeker(40, 41), {}, 0, {"Seeker"}},
        {"IQ 11", [&](Sheet& s) { seeker(12, 40)(s); s.character.SetBaseIQ(11); }, {}, 0, {"Seeker"}},
    });
}

TEST_F(PrereqBooks, SkillsOfTheBasicRulebook) {
    // Every specialty is skill 58 of book #5 and differs only by display name, so the name chooses
    // the row. Mining passes with skill 75 but not with 103 alone. Vehicles fails with nothing
    // owned. Robotics has no row and passes.
    auto named = [](const CString& name) { return Skill(BOOK_5, 58, name); };
    ExpectCases(named("Engineering: Mining"), {
        {"skill 75", [](Sheet& s) { s.Skill(75); }, {}, 1, {}},
        {"skill 103 only", [](Sheet& s) { s.Skill(103); }, {}, 0, {"Engineering: Mining"}},
    });
    ExpectCases(named("Engineering: Vehicles"), {{"nothing", kNothing, {}, 0, {"Engineering: Vehicles"}}});
    ExpectCases(named("Engineering: Robotics"), {{"a specialty without a row", kNothing, {}, 1, {}}});
    ExpectCases(Skill(BOOK_5, 175, "Underwater Demolition"), {
        {"skills 138 and 58", [](Sheet& s) { s.Skill(138); s.Skill(58); }, {}, 1, {}},
        {"skill 48 alone", [](Sheet& s) { s.Skill(48); }, {}, 0, {"Underwater Demolition"}},
    });
    // Skill 119 at 15 together with skill 102 at 14 still leaves the row unmet.
    ExpectCases(Skill(BOOK_5, 112, "Nuclear Physics"), {
        {"119 at 15 and 102 at 14", [](Sheet& s) { s.Skill(119, 15); s.Skill(102, 14); }, {}, 0, {"Nuclear Physics"}},
    });
    ExpectCases(Skill(BOOK_5, 43, "Computer Programming"), {
        {"a display-only default of skill 42", [](Sheet& s) {
             // A display-only default of skill 42, filed straight into the skill list, doesn't
             // count as owning skill 42.
             File(s.character.GetSkills(), MakeSkill<CChar_Skill_Default_DisplayOnly>(BOOK_5, 42));
         }, {}, 0, {"Computer Programming"}},
    });
}

TEST_F(PrereqBooks, SkillsOfBook12) {
    // Conducting needs skill 96 and skill 108 entered twice. One entry of 108 fails.
    ExpectCases(Skill(BOOK_12, 8, "Conducting"), {
        {"one entry of skill 108", [](Sheet& s) { s.Skill(96); s.Skill(108); }, {}, 0, {"Conducting"}},
        {"two entries", [](Sheet& s) { s.Skill(96); s.Skill(108); s.Skill(108); }, {}, 1, {}},
    });
    ExpectCases(Skill(BOOK_12, 83, "Explosive Ordnance Disposal"), {
        {"DX 12", [](Sheet& s) { s.character.SetBaseDX(12); }, {}, 1, {}},
        {"DX 11", [](Sheet& s) { s.character.SetBaseDX(11); }, {}, 0, {"Explosive Ordnance Disposal"}},
    });
    // Disadvantage 37 of book #5 blocks Speed Reading, and the row is met when it is absent.
    ExpectCases(Skill(BOOK_12, 116, "Speed Reading"), {
        {"disadvantage 37", [](Sheet& s) { s.Disadvantage(LIST_DISAD, BOOK_5, 37); }, {}, 0, {"Speed Reading"}},
        {"no disadvantage", kNothing, {}, 1, {}},
    });
    ExpectCases(Skill(BOOK_12, 45, "Mountain Heart"), {
        {"both answered Yes", kNothing, {IDYES, IDYES}, 1, {"Mountain Heart", "Mountain Heart"}},
    });
}

// The rows of skill 114 ask under the candidate's display name. The display name also
// looks the skill's row up, and there is no game database here: those boxes come first.
TEST_F(PrereqBooks, Book12Skill114AsksUnderItsOwnDisplayName) {
    Sheet sheet;
    sheet.Skill(102, 15);
    auto skill = MakeSkill(BOOK_12, 114, "Temporal Engineering");
    // The recorder keeps every box the call shows. Its arguments answer each question Yes, which
    // is why the result is 1.
    kwztest::MessageRecorder boxes({}, IDYES);
    EXPECT_EQ(prereqSkill(sheet.character.GetSkills(), &sheet.character, skill.get(), 1), 1);
    std::vector<CString> questions;
    // Only boxes of type 0x14 are kept as questions, so other boxes shown during the row lookup
    // are left out.
    for (const auto& box : boxes.Boxes())
        if (box.type == 0x14u) questions.push_back(box.text);
    const CString question =
        "Temporal Engineering prerequisites have not been met!\nCharacter cannot possess this skill!\n\nAdd Skill anyway?";
    // Both questions are expected under "Temporal Engineering", the name given to MakeSkill.
    EXPECT_EQ(questions, (std::vector<CString>{question, question}));
}

}  // namespace
