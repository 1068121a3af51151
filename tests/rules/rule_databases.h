// The game databases of the books that the rule tests' items come from, made once per
// test program and kept until it ends. Model objects look their display names up there
// (display names are the what and from of bonus notes); with the databases in place a
// rule that shows a name asks nothing. Their rows are the shared fixture rows
// (tests/fixtures/game_rows.sql, identifiers 1 to 9), so the tests' own items keep the
// names and groups they are given, and the spells below, whose rows give them their
// college abbreviations when they are read (GetDisplayName).
#pragma once
#include <string>

#include "kwz_codes.h"
#include "platform/winapp.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace rulestest {

// Spells of book #5 with rows: 150 "Minor Healing" (Healing, "Heal") and 151 "Sense Foes"
// (Communication-Empathy and Healing).
constexpr LONG kHealingSpellId = 150;
constexpr LONG kEmpathyHealingSpellId = 151;
inline const char* const kRuleSpellRows = R"(
INSERT INTO [Spells] ([Identifier],[ID],[College],[Spell Class],[Category Identifier],[Skill Type Identifier],[Casting Time],[Casting Cost],[Maintanence Cost],[Notes],[Prerequisite],[Page],[Style Identifier],[Description]) VALUES (150,'Minor Healing','Healing','Regular',1,5,'1 sec','1 to 3','','','Magery 1','M50',1,'Heals a little.');
INSERT INTO [Spells] ([Identifier],[ID],[College],[Spell Class],[Category Identifier],[Skill Type Identifier],[Casting Time],[Casting Cost],[Maintanence Cost],[Notes],[Prerequisite],[Page],[Style Identifier],[Description]) VALUES (151,'Sense Foes','Communication-Empathy/Healing','Regular',1,5,'1 sec','1','','','Magery 1','M30',1,'Feels who means harm.');
)";

// Points the program's profile at the databases, making them on first use. One file
// serves every book the rules name (key derivation is slow on purpose: one file is made
// and opened once per test program).
inline void UseRuleGameDatabases() {
    static kwztest::TempDir folder;
    static const std::string profile = [] {
        std::string path = kwztest::MakeGameDatabases(folder.Path(), {{BOOK_5, kRuleSpellRows}});
        const CString file = BOOK_5 + ".mdb";
        for (const CString* book : {&BOOK_1, &BOOK_6, &BOOK_12, &BOOK_14, &BOOK_24, &BOOK_30, &BOOK_34, &BOOK_37,
                                    &BOOK_45, &BOOK_47})
            AfxGetApp()->WriteProfileString("DATABASE", *book, file);
        return path;
    }();
    AfxGetApp()->SetProfilePath(profile.c_str());
}

// Points the program's profile at one that names no database: every look-up of a display
// name then shows the model's "Failure to open Database" boxes (fast: nothing to open), for
// tests whose items are named by their descriptions and that record those boxes.
inline void UseNoGameDatabases() {
    static kwztest::TempDir folder;
    AfxGetApp()->SetProfilePath(folder.File("profile.ini").c_str());
}

}  // namespace rulestest
