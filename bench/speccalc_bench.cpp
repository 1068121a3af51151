// Special calculations through the library's entry points, on characters of 100, 1,000 and
// 10,000 owned items, with the game database connection warm (the items' names are read
// from it once): the basic rulebook's advantages and disadvantages, skills (the racial
// skill rules and the basic rulebook's skill rules) and spells (every book's spell rules).
// An item that no row names runs every row of its tables and must take at most 10 µs
// (median) at 1,000 items; the rows that walk a whole list must grow with the items: ten
// times the items at most twelve times the time.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "model/spell_colleges.h"
#include "rule_bench_characters.h"
#include "rules/rule_databases.h"
#include "speccalc/speccalc_exports.h"

namespace {

using namespace rulestest;

// Every so many runs the character starts afresh (outside the timing), so that the notes
// the rules append do not pile up without end.
constexpr int kRunsPerCharacter = 4096;

// Runs process(character) for characters of state.range(0) items to which owns adds what
// the item's rows need.
void Run(benchmark::State& state, const std::function<int(CChar_Character*)>& process,
         const std::function<void(CChar_Character&)>& owns) {
    rulebench::CountBoxes();
    UseRuleGameDatabases();
    auto fresh = [&] {
        auto character = rulebench::CharacterOf(static_cast<int>(state.range(0)));
        if (owns) owns(*character);
        return character;
    };
    auto character = fresh();
    process(character.get());  // warms the connection
    rulebench::g_boxes = 0;
    int runs = 0;
    for (auto _ : state) {
        if (++runs == kRunsPerCharacter) {
            state.PauseTiming();
            character = fresh();
            runs = 0;
            state.ResumeTiming();
        }
        const int result = process(character.get());
        benchmark::DoNotOptimize(result);
    }
    if (rulebench::g_boxes != 0) state.SkipWithError("a message box was shown");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Processes the advantage or disadvantage.
void Process(benchmark::State& state, const std::function<std::unique_ptr<CChar_Ad_Disad>()>& makeItem,
             const std::function<void(CChar_Character&)>& owns = {}) {
    std::unique_ptr<CChar_Ad_Disad> item = makeItem();
    Run(
        state, [&](CChar_Character* character) { return speccalc_DoSpecialCalcAdProc(character, item.get(), 1, true); },
        owns);
}

// Processes the skill or spell, which the host holds.
void ProcessSkill(benchmark::State& state, std::unique_ptr<CChar_Skill_Base> skill,
                  const std::function<void(CChar_Character&)>& owns = {}) {
    Run(
        state, [&](CChar_Character* character) { return speccalc_DoSpecialCalcSkillProc(character, skill.get(), 1); },
        owns);
}

std::unique_ptr<CChar_Ad_Disad> Advantage(const CString& listCode, LONG id, double cost, LONG subOption = 0,
                                          const CString& subOptionSource = CString()) {
    auto item = MakeTrait(listCode, BOOK_5, id);
    item->SetDescription("Benchmark Item");
    item->SetCost(cost);
    item->SetSubOption(subOption);
    item->SetSubOptionSource(subOptionSource);
    return item;
}

// An advantage of book #5 that no row names: every row of the set runs and none matches.
void BM_SpecCalcAdvantageNoRowNames(benchmark::State& state) {
    Process(state, [] { return Advantage(LIST_AD, 999, 10.0); });
}

// Magical Aptitude at 15 points: every spell +1, one note.
void BM_SpecCalcSpellListBonusOverEverySpell(benchmark::State& state) {
    Process(state, [] { return Advantage(LIST_AD, 28, 15.0); });
}

// Magical Aptitude bound to Air: every spell +1 plus its elemental modifier.
void BM_SpecCalcElementalBonusOverEverySpell(benchmark::State& state) {
    Process(state, [] { return Advantage(LIST_AD, 28, 10.0, 6, BOOK_30); });
}

// Disadvantage 42 with sub-option 1: the move limit's walk over every skill, the last of
// them a combat skill that it penalises.
void BM_SpecCalcMoveLimitOverEverySkill(benchmark::State& state) {
    Process(
        state, [] { return Advantage(LIST_DISAD, 42, -15.0, 1, BOOK_5); },
        [](CChar_Character& character) {
            File(character.GetSkills(), MakeSkill(BOOK_5, 135, "Running"));
        });
}

// A skill of book #5 that no row names: the racial skill rules and every row of the book's
// skill rules run, and those that look for an owned item (the racial items, the move
// limit) walk the whole advantage or disadvantage list.
void BM_SpecCalcSkillNoRowNames(benchmark::State& state) { ProcessSkill(state, MakeSkill(BOOK_5, 1, "Skill")); }

// A spell while the character owns no advantage a spell row names: every row of the six
// spell sets walks the whole advantage list.
void BM_SpecCalcSpellNoRowNames(benchmark::State& state) { ProcessSkill(state, MakeSpell(BOOK_5, 1, "Spell")); }

// A spell while the character owns Magical Aptitude of an elemental variant, last in its
// advantage list: every row walks to it, three of them give the spell its bonus.
void BM_SpecCalcSpellOfElementalMagery(benchmark::State& state) {
    ProcessSkill(state, MakeCollegeSpell(BOOK_5, 1, "Elemental Water"), [](CChar_Character& character) {
        File(character.GetAdvantages(), MakeMagery(BOOK_30, 6, 16.0));
    });
}

// Languages (skill 99): its tenth goes to every skill 93 of the skill list, the last one
// of them last in the list, after Language Talent at the end of the advantage list.
void BM_SpecCalcLanguagesOverEverySkill(benchmark::State& state) {
    auto languages = MakeSkill(BOOK_5, 99, "Languages");
    languages->SetBaseLevel(14);
    ProcessSkill(state, std::move(languages), [](CChar_Character& character) {
        File(character.GetAdvantages(), MakeTrait(LIST_AD, BOOK_5, 22))->SetDescription("Language Talent (+1)");
        File(character.GetSkills(), MakeSkill(BOOK_5, 93, "Linguistics"));
    });
}

}  // namespace

BENCHMARK(BM_SpecCalcAdvantageNoRowNames)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpecCalcSpellListBonusOverEverySpell)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpecCalcElementalBonusOverEverySpell)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpecCalcMoveLimitOverEverySkill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpecCalcSkillNoRowNames)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpecCalcSpellNoRowNames)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpecCalcSpellOfElementalMagery)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpecCalcLanguagesOverEverySkill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
