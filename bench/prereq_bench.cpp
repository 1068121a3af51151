// Prerequisite checks of book #5, #30 and #24 spells through the library's entry point, on
// characters of 100, 1,000 and 10,000 items, every requirement met (no question): the
// whole table is read for each check and the required items stand at the end of their
// lists, so every walk is a whole one. A check of a 1,000-item character must take at
// most 10 µs (median), and ten times the items at most twelve times the time.
#include <benchmark/benchmark.h>

#include <functional>

#include "prereq/prereq_exports.h"
#include "rule_bench_characters.h"

namespace {

using namespace rulestest;

// Checks the spell (of book #5 unless source says) for a character of state.range(0) items
// with Magery 1, to which owns adds the spell's other requirements.
void CheckSpell(benchmark::State& state, LONG spellId, const std::function<void(CObArray* spells)>& owns,
                const CString& source = BOOK_5) {
    rulebench::CountBoxes();
    auto character = rulebench::CharacterOf(static_cast<int>(state.range(0)));
    File(character->GetAdvantages(), MakeMagery(BOOK_5, 1, 15));
    owns(character->GetSpells());
    auto spell = MakeSpell(source, spellId);
    rulebench::g_boxes = 0;
    for (auto _ : state) {
        const int verdict = preq_DoPrereqSkillProc(character->GetSpells(), character.get(), spell.get(), 1);
        if (verdict != 1) state.SkipWithError("refused");
        benchmark::DoNotOptimize(verdict);
    }
    if (rulebench::g_boxes != 0) state.SkipWithError("a question was asked");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Fireball: Magery 1 and spells 33 and 34.
void BM_PrereqFireball(benchmark::State& state) {
    CheckSpell(state, 39, [](CObArray* spells) {
        File(spells, MakeSpell(BOOK_5, 33));
        File(spells, MakeSpell(BOOK_5, 34));
    });
}

// Summon Air Elemental: Magery 1 and eight Air spells, so the check reads the college
// text of every spell.
void BM_PrereqSummonAirElemental(benchmark::State& state) {
    CheckSpell(state, 20, [](CObArray* spells) {
        for (LONG id = 0; id < 8; ++id) File(spells, MakeCollegeSpell(BOOK_30, 500 + id, "Elemental Air"));
    });
}

// Two spells of each elemental college.
void TwoOfEachElement(CObArray* spells) {
    for (const char* college : {"Elemental Air", "Elemental Earth", "Elemental Fire", "Elemental Water"})
        for (LONG i = 0; i < 2; ++i) File(spells, MakeCollegeSpell(BOOK_5, 500 + spells->GetSize(), college));
}

// Weather Dome of book #30: two spells of each elemental college, so each of its four rows
// walks the spells reading their college texts, behind the six parts of book #30's table.
void BM_PrereqWeatherDome(benchmark::State& state) { CheckSpell(state, 328, TwoOfEachElement, BOOK_30); }

// Divination, I Ching of book #24: no disadvantage 37 of book #5 and two spells of each
// elemental college, so its five rows walk the disadvantages and, four times, the spells
// reading their college texts, behind the nine parts of book #24's table.
void BM_PrereqDivinationIChing(benchmark::State& state) { CheckSpell(state, 233, TwoOfEachElement, BOOK_24); }

}  // namespace

BENCHMARK(BM_PrereqFireball)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrereqSummonAirElemental)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrereqWeatherDome)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrereqDivinationIChing)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
