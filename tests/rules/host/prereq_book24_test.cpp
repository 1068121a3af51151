// The prerequisite table of the book #24 spells as the host meets them (through the
// loaded library, the questions answered from a script): spells without rows, the order
// of a spell's questions, rows made of the chain rules, Flying Carpet's check, Trace
// Teleport's one requirement of three spells, and the rows that read counts, sets and
// disadvantages.
#include <functional>
#include <string>
#include <vector>

#include "prereq_host_cases.h"

using namespace rulestest;

namespace {

class PrereqBook24 : public PrereqHost {
protected:
    static auto Spell24(LONG id, const CString& name) { return Spell(id, name, BOOK_24); }
};

// Spells of book #24, of the ID.
Owns Spells24(std::vector<LONG> ids) {
    return [=](Sheet& s) {
        for (LONG id : ids) s.Spell(id, BOOK_24);
    };
}

// Every row of the nine parts is visited for each candidate, and only its own rows act.
TEST_F(PrereqBook24, ASpellWithoutRowsPassesSilently) {
    for (LONG id : {80, 316, 317, 318})
        ExpectCases(Spell24(id, "Spell"), {{"nothing owned", kNothing, {}, 1, {}}});
}

TEST_F(PrereqBook24, AlterTerrainAsksForMageryFirstThenEachMissingSpellUntilTheFirstNo) {
    // Magery 3, then spells #30 56, #5 25, #5 13, #5 34 and #5 44, made of its chain rules.
    auto threeOfFive = [](Sheet& s) {
        s.Spell(56, BOOK_30);
        s.Spell(13);
        s.Spell(44);
    };
    const std::vector<std::string> three(3, "Alter Terrain");
    ExpectCases(Spell24(76, "Alter Terrain"), {
        {"no Magery, two spells missing, Yes to each", threeOfFive, {IDYES, IDYES, IDYES}, 1, three},
        {"No to the Magery question", threeOfFive, {IDNO}, 0, {"Alter Terrain"}},
        {"No to the last question", threeOfFive, {IDYES, IDYES, IDNO}, 0, three},
        {"everything owned", [&](Sheet& s) {
             s.Magery(3);
             threeOfFive(s);
             s.Spell(25);
             s.Spell(34);
         }, {}, 1, {}},
        {"Magery 2 is not enough", [&](Sheet& s) {
             s.Magery(2);
             threeOfFive(s);
             s.Spell(25);
             s.Spell(34);
         }, {}, 0, {"Alter Terrain"}},
    });
}

// Rows match the candidate by its ID alone and ask under their own name.
TEST_F(PrereqBook24, RowsMatchByIDAndAskUnderTheirOwnName) {
    ExpectCases(Spell24(144, "Some Other Name"), {
        {"nothing owned", kNothing, {IDYES, IDYES}, 1, {"Acid Ball", "Acid Ball"}},
        {"Magery 2 and Create Acid", [](Sheet& s) { s.Magery(2); s.Spell(140, BOOK_24); }, {}, 1, {}},
        {"Create Acid of book #5", [](Sheet& s) { s.Magery(2); s.Spell(140); }, {}, 0, {"Acid Ball"}},
    });
}

// The spells whose rows the chain rules give: Magery first, the spells in the rules' order.
TEST_F(PrereqBook24, RowsMadeOfTheChainRulesAskForTheirSpellsInOrder) {
    ExpectCases(Spell24(142, "Acid Jet"), {
        {"Magery 2 and both spells", [](Sheet& s) { s.Magery(2); s.Spell(87, BOOK_30); s.Spell(140, BOOK_24); }, {},
         1, {}},
        {"spell 140 lacking", [](Sheet& s) { s.Magery(2); s.Spell(87, BOOK_30); }, {}, 0, {"Acid Jet"}},
        // Spell 87 is asked for first: it is owned by the second question, which asks anyway.
        {"spell 87 given at the first question", [](Sheet& s) { s.Magery(2); }, {IDYES, IDYES}, 1,
         {"Acid Jet", "Acid Jet"}, [](Sheet& s, std::size_t n) { if (n == 0) s.Spell(87, BOOK_30); }},
    });
    ExpectCases(Spell24(66, "Communication"), {
        {"its four spells", [](Sheet& s) { for (LONG id : {164, 341, 332, 141}) s.Spell(id, BOOK_30); }, {}, 1, {}},
        {"none, Yes to each", kNothing, {IDYES, IDYES, IDYES, IDYES}, 1, std::vector<std::string>(4, "Communication")},
    });
    ExpectCases(Spell24(2, "Protozoan Control"), {
        {"spell 1 of book #5", [](Sheet& s) { s.Spell(1); }, {}, 1, {}},
        {"spell 1 of book #24", Spells24({1}), {}, 0, {"Protozoan Control"}},
    });
}

// Jump requires spell 266 of book #30, not the spell 326 its chain rule names; Lengthen
// Limb also requires the two spells listed under "Light Tread", asking as itself.
TEST_F(PrereqBook24, JumpAndLengthenLimbRequireWhatTheirRowsSay) {
    ExpectCases(Spell24(326, "Jump"), {
        {"spell 266 of book #30", [](Sheet& s) { s.Spell(266, BOOK_30); }, {}, 1, {}},
        {"spell 326 of book #30", [](Sheet& s) { s.Spell(326, BOOK_30); }, {}, 0, {"Jump"}},
    });
    ExpectCases(Spell24(57, "Lengthen Limb"), {
        {"Magery 3 and spell 11 of book #30", [](Sheet& s) { s.Magery(3); s.Spell(11, BOOK_30); }, {IDYES, IDYES},
         1, {"Lengthen Limb", "Lengthen Limb"}},
        {"all four", [](Sheet& s) {
             s.Magery(3);
             s.Spell(11, BOOK_30);
             s.Spell(266, BOOK_30);
             s.Spell(13);
         }, {}, 1, {}},
    });
}

TEST_F(PrereqBook24, FlyingCarpetNeedsSpell278OrElseMagery2AndThenSpell27) {
    ExpectCases(Spell24(332, "Flying Carpet"), {
        {"spell 278 of book #30 alone", [](Sheet& s) { s.Spell(278, BOOK_30); }, {}, 1, {}},
        // The look-up for spell 278 takes an entry of any kind.
        {"spell 278 held as a display-only default", [](Sheet& s) {
             File(s.character.GetSpells(), MakeSkill<CChar_Skill_Default_DisplayOnly>(BOOK_30, 278));
         }, {}, 1, {}},
        {"no Magery, spell 27 owned, Yes", [](Sheet& s) { s.Spell(27); }, {IDYES}, 1, {"Flying Carpet"}},
        {"no Magery, spell 27 owned, No", [](Sheet& s) { s.Spell(27); }, {IDNO}, 0, {"Flying Carpet"}},
        {"Magery 2, no spell 27", [](Sheet& s) { s.Magery(2); }, {}, 0, {"Flying Carpet"}},
        {"neither, Yes to both", kNothing, {IDYES, IDYES}, 1, {"Flying Carpet", "Flying Carpet"}},
        {"Magery 2 and spell 27", [](Sheet& s) { s.Magery(2); s.Spell(27); }, {}, 1, {}},
        {"spell 278 of book #24", [](Sheet& s) { s.Magery(1); s.Spell(278, BOOK_24); s.Spell(27); }, {}, 0,
         {"Flying Carpet"}},
    });
}

TEST_F(PrereqBook24, TraceTeleportIsOneRequirementOfThreeSpellsAskedOnce) {
    ExpectCases(Spell24(186, "Trace Teleport"), {
        {"spell 178 of book #24 alone", Spells24({178}), {}, 1, {}},
        {"spell 182 of book #24 alone", Spells24({182}), {}, 1, {}},
        {"spell 280 of book #30 alone", [](Sheet& s) { s.Spell(280, BOOK_30); }, {}, 1, {}},
        {"none, Yes", kNothing, {IDYES}, 1, {"Trace Teleport"}},
        {"none, No", kNothing, {IDNO}, 0, {"Trace Teleport"}},
        {"spell 280 of book #24", Spells24({280}), {}, 0, {"Trace Teleport"}},
    });
}

TEST_F(PrereqBook24, CountsAndSetsOfOwnedSpells) {
    auto shapeshifter = [](int entries) {
        return [=](Sheet& s) {
            s.Magery(3);
            s.Spell(37, BOOK_30);
            s.Spells("Animal", entries - 1);
        };
    };
    ExpectCases(Spell24(25, "Great Shapeshifting"), {
        {"ten entries", shapeshifter(10), {}, 1, {}},
        {"nine entries", shapeshifter(9), {IDYES}, 1, {"Great Shapeshifting"}},
    });
    ExpectCases(Spell24(146, "Essential Acid"), {
        {"the six other acid spells", Spells24({140, 141, 142, 143, 144, 145}), {}, 1, {}},
        {"five of them and itself", Spells24({141, 142, 143, 144, 145, 146}), {}, 1, {}},
        {"five of them", Spells24({140, 141, 142, 143, 144}), {}, 0, {"Essential Acid"}},
    });
}

// Divination, I Ching asks for the disadvantage before its four college counts: the
// player gets the college spells while that question is shown, and no count asks.
TEST_F(PrereqBook24, DivinationIChingAsksForItsDisadvantageFirst) {
    auto elements = [](Sheet& s) {
        for (const char* college : {"Elemental Earth", "Elemental Air", "Elemental Fire", "Elemental Water"})
            s.Spells(college, 2);
    };
    auto disadvantage = [](Sheet& s) { s.Disadvantage(LIST_DISAD, BOOK_5, 37); };
    ExpectCases(Spell24(233, "Divination, I Ching"), {
        {"the spells given at the disadvantage's question", disadvantage, {IDYES}, 1, {"Divination, I Ching"},
         [&](Sheet& s, std::size_t n) { if (n == 0) elements(s); }},
        {"No to the disadvantage's question", [&](Sheet& s) { disadvantage(s); elements(s); }, {IDNO}, 0,
         {"Divination, I Ching"}},
        {"two spells of each element", elements, {}, 1, {}},
        {"the disadvantage as a racial one", [&](Sheet& s) {
             s.Disadvantage(LIST_RACDISAD, BOOK_5, 37);
             elements(s);
         }, {}, 1, {}},
    });
}

TEST_F(PrereqBook24, BrightVisionTakesEitherAndSmallVisionNeedsBoth) {
    auto spell257 = [](Sheet& s) { s.Spell(257, BOOK_30); };
    auto lightDark = [](int count) { return [=](Sheet& s) { s.Spells("Light-Dark", count); }; };
    auto plus = [](Owns a, Owns b) { return [=](Sheet& s) { a(s); b(s); }; };
    auto disadvantage = [](LONG id) { return [=](Sheet& s) { s.Disadvantage(LIST_DISAD, BOOK_5, id); }; };
    ExpectCases(Spell24(262, "Bright Vision"), {
        {"spell 257 of book #30", spell257, {}, 1, {}},
        {"five Light-Dark spells", lightDark(5), {}, 1, {}},
        {"four Light-Dark spells", lightDark(4), {}, 0, {"Bright Vision"}},
        {"spell 257 and disadvantage 10", plus(spell257, disadvantage(10)), {}, 0, {"Bright Vision"}},
        {"spell 257 and disadvantage 7", plus(spell257, disadvantage(7)), {}, 1, {}},
    });
    const Owns both = plus(spell257, lightDark(5));
    ExpectCases(Spell24(261, "Small Vision"), {
        {"both", both, {}, 1, {}},
        {"spell 257 alone", spell257, {}, 0, {"Small Vision"}},
        {"five Light-Dark spells alone", lightDark(5), {}, 0, {"Small Vision"}},
        {"both and disadvantage 7", plus(both, disadvantage(7)), {}, 0, {"Small Vision"}},
        {"both and disadvantages 10 and 7, Yes to each", plus(both, plus(disadvantage(10), disadvantage(7))),
         {IDYES, IDYES}, 1, {"Small Vision", "Small Vision"}},
    });
}

// Spells whose required spells are unknown keep their Magery row alone.
TEST_F(PrereqBook24, SpellsWhoseRequiredSpellsAreUnknownAskOnlyForMagery) {
    ExpectCases(Spell24(362, "Walk Through Plants"), {{"nothing owned", kNothing, {}, 1, {}}});
    ExpectCases(Spell24(307, "Vigil"), {
        {"nothing owned", kNothing, {IDYES}, 1, {"Vigil"}},
        {"Magery 1", [](Sheet& s) { s.Magery(1); }, {}, 1, {}},
    });
}

}  // namespace
