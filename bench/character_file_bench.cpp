// Storing and loading characters of 100, 1,000 and 10,000 items. The time must grow in
// step with the items: ten times the items may cost at most twelve times the time.
// Items are spread over the lists the way a large character holds them (advantages,
// skills, spells, armor, equipment, containers with contents, weapons, notes), and
// every load ends by deleting the character, as the host does with the old one.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/armor.h"
#include "model/character.h"
#include "model/character_file.h"
#include "model/container.h"
#include "model/note.h"
#include "model/skill.h"
#include "model/spell.h"
#include "model/weapons.h"
#include "platform/file.h"
#include "platform/msgbox.h"

namespace {

template <class T>
T* Equipment(LONG id) {
    auto* item = new T;
    item->SetID(id);
    item->SetSource(BOOK_5);
    item->SetQuantity(1);
    item->SetCarriedCount(1);
    item->SetWeight(1.5);
    item->SetCustomName("Item");
    return item;
}

template <class T>
T* SkillItem(LONG id) {
    auto* skill = new T;
    skill->SetID(id);
    skill->SetSource(BOOK_5);
    skill->SetPoints(2);
    skill->SetName("Skill");
    return skill;
}

// A character holding `items` items, filed straight into its lists (distinct items, so
// nothing would merge anyway).
std::unique_ptr<CChar_Character> CharacterOf(int items) {
    auto character = std::make_unique<CChar_Character>();
    for (LONG i = 0; i < items; ++i) {
        switch (i % 8) {
            case 0: {
                auto* advantage = new CChar_Ad_Disad(i, 10, "Advantage", BOOK_5, 0, "", LIST_AD);
                character->GetAdvantages()->Add(advantage);
                break;
            }
            case 1: character->GetSkills()->Add(SkillItem<CChar_Skill_Base>(i)); break;
            case 2: character->GetSpells()->Add(SkillItem<CChar_Skill_Spell>(i)); break;
            case 3: character->GetArmor()->Add(Equipment<CChar_Equipment_Armor>(i)); break;
            case 4: character->GetEquipment()->Add(Equipment<CChar_Equipment_Base>(i)); break;
            case 5: {
                auto* bag = Equipment<CChar_Equipment_Container>(i);
                std::unique_ptr<CChar_Equipment_Base> content(Equipment<CChar_Equipment_Base>(i + 1));
                bag->AddContent(content.get());
                character->GetEquipment()->Add(bag);
                break;
            }
            case 6: character->GetWeapons()->Add(Equipment<CChar_Equipment_MeleeWeapon>(i)); break;
            case 7: {
                auto* note = new CChar_Note;
                note->SetText("A note of the character's story.");
                character->GetNotes()->Add(note);
                break;
            }
        }
    }
    return character;
}

void Silence() {
    AfxSetMessageBoxHandler([](const CString&, UINT type) { return AfxDefaultMessageBoxAnswer(type); });
}

// Both directions run over one memory file that lives across the iterations, as a file
// on disk would: the time is the archive's and the model's, not that of growing a fresh
// buffer of the file's size each time.
void BM_StoreCharacter(benchmark::State& state) {
    Silence();
    std::unique_ptr<CChar_Character> character = CharacterOf(static_cast<int>(state.range(0)));
    CMemFile file;
    for (auto _ : state) {
        file.SetLength(0);
        file.SeekToBegin();
        StoreCharacter(*character, file);
        benchmark::DoNotOptimize(file.GetBytes().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["file_bytes"] = static_cast<double>(file.GetLength());
}

void BM_LoadCharacter(benchmark::State& state) {
    Silence();
    CMemFile file(StoreCharacterToBytes(*CharacterOf(static_cast<int>(state.range(0)))));
    for (auto _ : state) {
        file.SeekToBegin();
        std::unique_ptr<CChar_Character> loaded(LoadCharacter(file));
        if (!loaded) state.SkipWithError("the character did not load");
        benchmark::DoNotOptimize(loaded.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_StoreCharacter)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCharacter)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
