// The possession library's two entry points on characters of 100, 1,000 and 10,000
// items, each with a candidate that is allowed after its rows have read the character.
// Beside each owned item a row looks for, the character holds at the end of the list a
// near miss (the item's ID and list code from another book), so every row walks its
// whole list. A check of a 1,000-item character must take at most 10 µs (median), and
// ten times the items at most twelve times the time.
//   AcuteVision     an advantage of the basic rulebook: three rows search the
//                   disadvantages, and all 463 Magical Aptitude rows run for it
//   MagicalAptitude the advantage held already in the same variant: the 21 rows of its
//                   variant search the advantages
//   Shyness         a disadvantage at the cost whose twelve rows search the skills
//   Diplomacy       a skill whose two rows search the disadvantages
#include <benchmark/benchmark.h>

#include <memory>

#include "possess/possess_exports.h"
#include "rule_bench_characters.h"

namespace {

using namespace rulestest;

template <class Candidate, class Check>
void Run(benchmark::State& state, std::unique_ptr<CChar_Character> character, const Candidate& candidate,
         Check check) {
    rulebench::g_boxes = 0;
    for (auto _ : state) {
        const int verdict = check(*character, candidate);
        if (verdict != 1) state.SkipWithError("refused");
        benchmark::DoNotOptimize(verdict);
    }
    if (rulebench::g_boxes != 0) state.SkipWithError("a box was shown");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

std::unique_ptr<CChar_Character> Character(const benchmark::State& state) {
    rulebench::CountBoxes();
    return rulebench::CharacterOf(static_cast<int>(state.range(0)));
}

int TakeAdvantage(CChar_Character& character, const std::unique_ptr<CChar_Ad_Disad>& candidate) {
    return possess_DoPossessAdChecking(character.GetAdvantages(), &character, candidate.get(), 1);
}
int TakeDisadvantage(CChar_Character& character, const std::unique_ptr<CChar_Ad_Disad>& candidate) {
    return possess_DoPossessAdChecking(character.GetDisadvantages(), &character, candidate.get(), 1);
}
int TakeSkill(CChar_Character& character, const std::unique_ptr<CChar_Skill_Base>& candidate) {
    return possess_DoPossessSkillChecking(&character, candidate.get(), 1);
}

void BM_PossessAd_AcuteVision(benchmark::State& state) {
    auto character = Character(state);
    File(character->GetDisadvantages(), MakeTrait(LIST_DISAD, SOURCE_USERDEFINED, 7));
    File(character->GetDisadvantages(), MakeTrait(LIST_DISAD, SOURCE_USERDEFINED, 10));
    File(character->GetDisadvantages(), MakeTrait(LIST_RACDISAD, BOOK_34, 1));
    Run(state, std::move(character), MakeTrait(LIST_AD, BOOK_5, 5), TakeAdvantage);
}

void BM_PossessAd_MagicalAptitude(benchmark::State& state) {
    auto character = Character(state);
    File(character->GetAdvantages(), MakeMagery(BOOK_12, 3, 15));
    Run(state, std::move(character), MakeMagery(BOOK_12, 3, 15), TakeAdvantage);
}

void BM_PossessDisad_Shyness(benchmark::State& state) {
    auto character = Character(state);
    for (LONG id : {2, 18, 38, 51, 62, 96, 104, 126, 136, 141, 160, 165})
        File(character->GetSkills(), MakeSkill(SOURCE_USERDEFINED, id));
    auto shyness = MakeTrait(LIST_DISAD, BOOK_5, 66);
    shyness->SetCost(-15.0);
    Run(state, std::move(character), std::move(shyness), TakeDisadvantage);
}

void BM_PossessSkill_Diplomacy(benchmark::State& state) {
    auto character = Character(state);
    File(character->GetDisadvantages(), MakeTrait(LIST_RACDISAD, BOOK_5, 72));
    File(character->GetDisadvantages(), MakeTrait(LIST_DISAD, BOOK_5, 66, -10.0));
    Run(state, std::move(character), MakeSkill(BOOK_5, 51), TakeSkill);
}

}  // namespace

// Five runs of each, reported as their mean, median and spread.
#define KWZ_POSSESS_BENCHMARK(name)                                                                       \
    BENCHMARK(name)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(5)       \
        ->ReportAggregatesOnly()
KWZ_POSSESS_BENCHMARK(BM_PossessAd_AcuteVision);
KWZ_POSSESS_BENCHMARK(BM_PossessAd_MagicalAptitude);
KWZ_POSSESS_BENCHMARK(BM_PossessDisad_Shyness);
KWZ_POSSESS_BENCHMARK(BM_PossessSkill_Diplomacy);
