// Characters for the rule libraries' benchmarks: a large character built as a host builds
// it, its items spread over the lists the rules walk (advantages, disadvantages, skills,
// spells, a quarter each), every one of a book and ID that no rule names, so a benchmark
// adds the few items its rule needs where it wants them (at the end of a list makes every
// walk a whole one). Spells carry a college text, as spells read from a database do.
#pragma once
#include <memory>

#include "kwz_codes.h"
#include "platform/msgbox.h"
#include "rules/rule_fixtures.h"

namespace rulebench {

// A character of `items` filler items.
inline std::unique_ptr<CChar_Character> CharacterOf(int items) {
    auto character = std::make_unique<CChar_Character>();
    const char* const colleges[] = {"Knowledge", "Movement/Gate", "Healing", "Plant/Food"};
    for (LONG i = 0; i < items; ++i) {
        const LONG id = 10000 + i;
        switch (i % 4) {
            case 0: rulestest::File(character->GetAdvantages(), rulestest::MakeTrait(LIST_AD, SOURCE_USERDEFINED, id)); break;
            case 1:
                rulestest::File(character->GetDisadvantages(), rulestest::MakeTrait(LIST_DISAD, SOURCE_USERDEFINED, id));
                break;
            case 2: rulestest::File(character->GetSkills(), rulestest::MakeSkill(SOURCE_USERDEFINED, id)); break;
            case 3:
                rulestest::File(character->GetSpells(),
                                rulestest::MakeCollegeSpell(SOURCE_USERDEFINED, id, colleges[(i / 4) % 4]));
                break;
        }
    }
    return character;
}

// Message boxes answered as an unattended box answers them (No to a question), nothing
// shown; a rule that asks shows up in the benchmark's counters instead.
inline int g_boxes = 0;
inline void CountBoxes() {
    AfxSetMessageBoxHandler([](const CString&, UINT type) {
        ++g_boxes;
        return AfxDefaultMessageBoxAnswer(type);
    });
}

}  // namespace rulebench
