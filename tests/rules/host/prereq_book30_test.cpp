// The prerequisite table of the book #30 spells as the host meets them (through the
// loaded library, the questions answered from a script): the order of a spell's
// questions, the lists and values its rows read, and the ten special checks.
#include <string>
#include <vector>

#include "prereq_host_cases.h"

using namespace rulestest;

namespace {

class PrereqBook30 : public PrereqHost {
protected:
    static auto Spell30(LONG id, const CString& name) { return Spell(id, name, BOOK_30); }
};

// Every row of the six parts is visited, and none concerns a spell that no row names.
TEST_F(PrereqBook30, ASpellWithoutRowsPassesSilently) {
    ExpectCases(Spell30(13, "Spell"), {{"nothing owned", kNothing, {}, 1, {}}});
    ExpectCases(Spell30(347, "Spell"), {{"nothing owned", kNothing, {}, 1, {}}});
}

TEST_F(PrereqBook30, AlterVisageAsksForTheCollegeCountThenForTheSpells) {
    ExpectCases(Spell30(36, "Alter Visage"), {
        {"both met", [](Sheet& s) { s.Spells("Body Control", 8); s.Spell(146, BOOK_30); }, {}, 1, {}},
        {"both lacking, Yes to each", kNothing, {IDYES, IDYES}, 1, {"Alter Visage", "Alter Visage"}},
        {"both lacking, No to the first", kNothing, {IDNO}, 0, {"Alter Visage"}},
        {"seven spells of the college", [](Sheet& s) { s.Spells("Body Control", 7); s.Spell(11, BOOK_30); }, {}, 0,
         {"Alter Visage"}},
        // Both questions show one name. The player gets spell 11 while the first is shown:
        // had the spells been asked first, the college count would still ask.
        {"spell 11 given at the first question", kNothing, {IDYES}, 1, {"Alter Visage"},
         [](Sheet& s, std::size_t) { s.Spell(11, BOOK_30); }},
    });
}

TEST_F(PrereqBook30, ActivateRuinsLooksInTheSkillListNotInTheOwnedSpells) {
    auto with = [](std::function<void(Sheet&)> owns) {
        return [=](Sheet& s) {
            s.Magery(1);
            owns(s);
        };
    };
    ExpectCases(Spell30(213, "Activate Ruins"), {
        {"skill 1 at level 12", with([](Sheet& s) { s.Skill(1, 12, BOOK_30); }), {}, 1, {}},
        {"skill 1 at level 11", with([](Sheet& s) { s.Skill(1, 11, BOOK_30); }), {}, 0, {"Activate Ruins"}},
        {"spell 1 owned", with([](Sheet& s) { s.Spell(1, BOOK_30); }), {}, 0, {"Activate Ruins"}},
    });
}

// Spell 25 is asked for as "Curse Missile" by its Magery row and as "Curse Missle" by its
// check, whose spells are eight of book #5.
TEST_F(PrereqBook30, CurseMissileIsAskedUnderItsTwoNames) {
    ExpectCases(Spell30(25, "Curse Missile"), {
        {"neither, Yes to each", kNothing, {IDYES, IDYES}, 1, {"Curse Missile", "Curse Missle"}},
        {"neither, No to the first", kNothing, {IDNO}, 0, {"Curse Missile"}},
    });
    struct Owned {
        const CString* book;
        LONG id;
        bool meets;
    };
    const Owned owned[] = {
        {&BOOK_5, 13, true},   {&BOOK_5, 14, true},  {&BOOK_5, 15, true},  {&BOOK_5, 17, true},
        {&BOOK_5, 22, true},   {&BOOK_5, 23, true},  {&BOOK_5, 24, true},  {&BOOK_5, 226, true},
        {&BOOK_5, 16, false},  {&BOOK_5, 18, false}, {&BOOK_5, 19, false}, {&BOOK_5, 20, false},
        {&BOOK_5, 21, false},  {&BOOK_30, 13, false},
    };
    for (const Owned& o : owned) {
        const std::string what = std::string(*o.book) + " spell " + std::to_string(o.id);
        auto owns = [=](Sheet& s) {
            s.Magery(2);
            s.Spell(o.id, *o.book);
        };
        ExpectCases(Spell30(25, "Curse Missile"), {
            o.meets ? Case{what.c_str(), owns, {}, 1, {}} : Case{what.c_str(), owns, {}, 0, {"Curse Missle"}},
        });
    }
}

TEST_F(PrereqBook30, GreatWishAddsTheIQAndDXTotals) {
    auto attributes = [](LONG iq, LONG dx) {
        return [=](Sheet& s) {
            s.Magery(3);
            s.Spell(104, BOOK_30);
            s.character.SetBaseIQ(iq - 1);
            s.character.SetIQModifier(1);
            s.character.SetBaseDX(dx);
        };
    };
    ExpectCases(Spell30(105, "Great Wish"), {
        {"IQ 14 and DX 16", attributes(14, 16), {}, 1, {}},
        {"IQ 18 and DX 11", attributes(18, 11), {}, 0, {"Great Wish"}},
    });
}

TEST_F(PrereqBook30, WeatherDomeAsksForEachElementInTurnWhileTheAnswerIsYes) {
    const char* const elements[] = {"Elemental Air", "Elemental Earth", "Elemental Fire", "Elemental Water"};
    const std::vector<std::string> four(4, "Weather Dome");
    ExpectCases(Spell30(328, "Weather Dome"), {
        {"two of each", [&](Sheet& s) { for (const char* e : elements) s.Spells(e, 2); }, {}, 1, {}},
        {"two of Air and of Fire", [](Sheet& s) { s.Spells("Elemental Air", 2); s.Spells("Elemental Fire", 2); },
         {IDYES, IDYES}, 1, {"Weather Dome", "Weather Dome"}},
        {"none, No to the second", kNothing, {IDYES, IDNO}, 0, {"Weather Dome", "Weather Dome"}},
        // The questions show one name. At each the player gets two spells of the element
        // that should be asked about then; had an element been asked out of turn, a later
        // row would find its spells already given and ask nothing.
        {"each element given at its turn", kNothing, {IDYES, IDYES, IDYES, IDYES}, 1, four,
         [&](Sheet& s, std::size_t n) {
             if (n < 4) s.Spells(elements[n], 2);
         }},
    });
}

TEST_F(PrereqBook30, CopyAndScribeStopOnlyAtTheDisadvantageAsSuch) {
    auto copy = [](const CString& listCode) {
        return [=](Sheet& s) {
            s.Disadvantage(listCode, BOOK_5, 37);
            s.Spell(205, BOOK_30);
        };
    };
    ExpectCases(Spell30(210, "Copy"), {
        {"disadvantage 37", copy(LIST_DISAD), {}, 0, {"Copy"}},
        {"racial disadvantage 37", copy(LIST_RACDISAD), {}, 1, {}},
    });
    ExpectCases(Spell30(343, "Scribe"), {
        {"disadvantage 37, Yes, then its spells", [](Sheet& s) { s.Disadvantage(LIST_DISAD, BOOK_5, 37); },
         {IDYES, IDYES, IDYES}, 1, {"Scribe", "Scribe", "Scribe"}},
        {"racial disadvantage 37 and its spells", [](Sheet& s) {
             s.Disadvantage(LIST_RACDISAD, BOOK_5, 37);
             s.Spell(332, BOOK_30);
             s.Spell(275, BOOK_30);
         }, {}, 1, {}},
    });
}

// The checks that run further tests when their first alternative fails: each test asks
// on its own, and a No ends the check.
TEST_F(PrereqBook30, ChecksWithAFirstAlternativeOrFurtherTests) {
    ExpectCases(Spell30(2, "Beast Seeker"), {
        {"spell 67 of book #5", [](Sheet& s) { s.Spell(67); }, {}, 1, {}},
        {"spell 2 and two of set A", [](Sheet& s) { s.Spell(2); s.Spell(12); s.Spell(241, BOOK_24); }, {}, 1, {}},
        {"nothing, No to the first", kNothing, {IDNO}, 0, {"Beast Seeker"}},
        {"nothing, Yes to each", kNothing, {IDYES, IDYES}, 1, {"Beast Seeker", "Beast Seeker"}},
        {"spell 2 and one of set A", [](Sheet& s) { s.Spell(2); s.Spell(12); }, {}, 0, {"Beast Seeker"}},
    });
    ExpectCases(Spell30(272, "Lockmaster"), {
        {"spell 271", [](Sheet& s) { s.Spell(271, BOOK_30); }, {}, 1, {}},
        {"Magery 2 and spell 266", [](Sheet& s) { s.Magery(2); s.Spell(266, BOOK_30); }, {}, 1, {}},
        {"Magery 1 and spell 266", [](Sheet& s) { s.Magery(1); s.Spell(266, BOOK_30); }, {}, 0, {"Lockmaster"}},
        {"nothing, Yes to each", kNothing, {IDYES, IDYES}, 1, {"Lockmaster", "Lockmaster"}},
    });
    const char* const ten[] = {"Animal", "Body Control", "Divination", "Elemental Air", "Elemental Earth",
                               "Food", "Gate", "Healing", "Knowledge", "Sound"};
    auto colleges = [&](LONG iq) {
        return [=](Sheet& s) {
            for (const char* college : ten) s.Spells(college, 1);
            s.character.SetBaseIQ(iq);
        };
    };
    ExpectCases(Spell30(280, "Teleport"), {
        {"spell 279 and IQ 8", [](Sheet& s) { s.Spell(279, BOOK_30); s.character.SetBaseIQ(8); }, {}, 1, {}},
        {"ten colleges and IQ 15", colleges(15), {}, 1, {}},
        {"ten colleges and IQ 14", colleges(14), {}, 0, {"Teleport"}},
        {"nothing, Yes to each", kNothing, {IDYES, IDYES}, 1, {"Teleport", "Teleport"}},
    });
    ExpectCases(Spell30(284, "Ethereal Body"), {
        {"six Movement spells", [](Sheet& s) { s.Spells("Elemental Air/Movement", 6); }, {}, 1, {}},
        {"five, Magery 3 and spell 66", [](Sheet& s) {
             s.Spells("Movement", 5);
             s.Magery(3);
             s.Spell(66, BOOK_30);
         }, {}, 1, {}},
        {"five, Yes to each", [](Sheet& s) { s.Spells("Movement", 5); }, {IDYES, IDYES}, 1,
         {"Ethereal Body", "Ethereal Body"}},
    });
    ExpectCases(Spell30(286, "Sense Spirit"), {
        {"spell 285", [](Sheet& s) { s.Spell(285, BOOK_30); }, {}, 1, {}},
        {"Magery 1 and spell 6 of book #5", [](Sheet& s) { s.Magery(1); s.Spell(6); }, {}, 1, {}},
        {"spell 6 of book #30", [](Sheet& s) { s.Magery(1); s.Spell(6, BOOK_30); }, {}, 0, {"Sense Spirit"}},
    });
}

// The Magery test asks its own question; unless Magery (or a Yes) and spell 117 are both
// there, the check asks again, and that answer decides, also after a No to the first.
TEST_F(PrereqBook30, NeutralizePoisonAsksAgainAndItsOwnAnswerDecides) {
    auto owns = [](bool magery, bool spell117) {
        return [=](Sheet& s) {
            if (magery) s.Magery(3);
            if (spell117) s.Spell(117, BOOK_30);
        };
    };
    const std::vector<std::string> once{"Neutralize Poison"};
    const std::vector<std::string> twice{"Neutralize Poison", "Neutralize Poison"};
    ExpectCases(Spell30(133, "Neutralize Poison"), {
        {"spell 132", [](Sheet& s) { s.Spell(132, BOOK_30); }, {}, 1, {}},
        {"Magery 3 and spell 117", owns(true, true), {}, 1, {}},
        {"Magery 3 without 117, No", owns(true, false), {IDNO}, 0, once},
        {"Magery 3 without 117, Yes", owns(true, false), {IDYES}, 1, once},
        {"spell 117 without Magery, Yes", owns(false, true), {IDYES}, 1, once},
        {"spell 117 without Magery, No then Yes", owns(false, true), {IDNO, IDYES}, 1, twice},
        {"spell 117 without Magery, No then No", owns(false, true), {IDNO, IDNO}, 0, twice},
        {"neither, Yes then No", owns(false, false), {IDYES, IDNO}, 0, twice},
        {"Magery 2 and spell 117, Yes", [](Sheet& s) { s.Magery(2); s.Spell(117, BOOK_30); }, {IDYES}, 1, once},
    });
}

TEST_F(PrereqBook30, ChecksThatAskOnceUnderTheirName) {
    ExpectCases(Spell30(48, "Exorcism"), {
        {"spell 45", [](Sheet& s) { s.Spell(45, BOOK_30); }, {}, 1, {}},
        {"spell 40", [](Sheet& s) { s.Spell(40, BOOK_30); }, {}, 1, {}},
        {"advantage 12 of book #5", [](Sheet& s) { s.Advantage(LIST_AD, BOOK_5, 12); }, {}, 1, {}},
        {"racial advantage 12 of book #5", [](Sheet& s) { s.Advantage(LIST_RACAD, BOOK_5, 12); }, {}, 1, {}},
        {"advantage 12 of book #30", [](Sheet& s) { s.Advantage(LIST_AD, BOOK_30, 12); }, {}, 0, {"Exorcism"}},
        {"spell 45 of book #5", [](Sheet& s) { s.Spell(45); }, {}, 0, {"Exorcism"}},
    });
    auto elements = [](int air, int earth, int fire, int water) {
        return [=](Sheet& s) {
            s.Spell(161, BOOK_30);
            s.Spells("Elemental Air", air);
            s.Spells("Elemental Earth", earth);
            s.Spells("Elemental Fire", fire);
            s.Spells("Elemental Water", water);
        };
    };
    ExpectCases(Spell30(191, "Divination, Libranomancy"), {
        {"seven of Fire and of Air", elements(7, 0, 7, 0), {}, 1, {}},
        {"five of each element", elements(5, 5, 5, 5), {}, 1, {}},
        {"six, six, four and four", elements(6, 4, 6, 4), {}, 0, {"Divination, Libranomancy"}},
        {"seven spells of Fire and Air at once", [](Sheet& s) {
             s.Spell(161, BOOK_30);
             s.Spells("Elemental Fire/Elemental Air", 7);
         }, {}, 1, {}},
    });
    auto seen = [](std::vector<LONG> ids) {
        return [=](Sheet& s) {
            for (LONG id : ids) s.Spell(id, BOOK_30);
        };
    };
    ExpectCases(Spell30(201, "See Invisible"), {
        {"spell 196", seen({196}), {}, 1, {}},
        {"spells 199 and 197", seen({199, 197}), {}, 1, {}},
        {"spells 197 and 199", seen({197, 199}), {}, 1, {}},
        {"spell 199 alone", seen({199}), {}, 0, {"See Invisible"}},
        {"spell 197 alone", seen({197}), {}, 0, {"See Invisible"}},
    });
}

// A check's owned spell may be any entry of the list with its book and ID; a test's
// required spell may not be a display-only default.
TEST_F(PrereqBook30, ChecksTakeAnOwnedEntryWhateverItsType) {
    auto displayOnly = [](LONG id) {
        return [=](Sheet& s) { File(s.character.GetSpells(), MakeSkill<CChar_Skill_Default_DisplayOnly>(BOOK_30, id)); };
    };
    ExpectCases(Spell30(280, "Teleport"), {{"a display-only entry of 279", displayOnly(279), {}, 1, {}}});
    ExpectCases(Spell30(281, "Blink"), {{"a display-only entry of 280", displayOnly(280), {}, 0, {"Blink"}}});
}

}  // namespace
