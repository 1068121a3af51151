// The seeds of the character-file fuzz target: small valid characters of several versions
// and one holding every class a character file may hold, made here. With KWZ_WRITE_CHARACTER_SEEDS set to a folder the test writes them there
// (fuzz/seeds/fuzz_character_file is their home). Either way it checks that every
// committed seed loads as a character, so the seeds stay valid files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "character_files.h"
#include "full_character.h"
#include "model/character_file.h"
#include "model/equipment_record.h"
#include "support/message_recorder.h"

namespace {

using modeltest::Bytes;
using modeltest::CharacterProbe;

// A character with one item of each possession kind and a few traits.
Bytes SmallCharacter() {
    CharacterProbe c;
    CChar_Ad_Disad advantage(1, 10, "Luck", BOOK_5, 0, "", LIST_AD);
    c.AddAdDisadCopy(LIST_AD, &advantage);
    c.AddSkillCopy(modeltest::FilledSkill<CChar_Skill_Base>(1, 2).get(), "", -1);
    c.AddArmor(modeltest::FilledItem<CChar_Equipment_Armor>(100, 1, 20).get());
    auto bag = modeltest::FilledItem<CChar_Equipment_Container>(100, 1, 3);
    bag->AddContent(modeltest::FilledItem<CChar_Equipment_MeleeWeapon>(2, 1, 3).get());
    c.AddEquipment(bag.get());
    CChar_Transportation_Animal horse;
    horse.SetName("Dapple");
    c.AddTransportation(&horse);
    c.AddPDBonus("Thick Fur PD+1");
    return modeltest::StoreOf(c);
}

// The full character, and in it the classes it does not hold yet: a style with a
// selection, a flat equipment record among the host's items, and a bare root object as
// what a relationship advantage relates to. So every class of the file format occurs.
Bytes EveryClassCharacter() {
    CharacterProbe c;
    modeltest::FillCharacter(c);
    CChar_Skill_MartialArtsStyleSelection selection;
    selection.AddSkill(modeltest::FilledSkill<CChar_Skill_MartialArtsSkill>(11, 1).get());
    selection.AddManeuver(modeltest::FilledSkill<CChar_Skill_MartialArtsManeuver>(12, 1).get());
    CChar_Martial_Arts_Style style;
    style.SetID(2);
    style.SetName("Hill Stance");
    style.SetSource(BOOK_5);
    style.AddStyleSelection(&selection);
    c.AddMartialArtsStyle(&style);
    auto* record = new CChar_Equipment;
    record->SetID(7);
    c.GetPointsItems()->Add(record);
    auto* relationship = new CChar_Ad_Disad_Object_Relationship;  // filed directly: a copy keeps only a skill
    relationship->SetID(41);
    relationship->SetRelatedObject(new CKWZBaseObject);
    c.GetAdvantages()->Add(relationship);
    return modeltest::StoreOf(c);
}

std::map<std::string, Bytes> Seeds() {
    CharacterProbe fresh;
    CharacterProbe full;
    modeltest::FillCharacter(full);
    return {
        {"new_2_12", modeltest::StoreOf(fresh)},
        {"small_2_12", SmallCharacter()},
        {"full_2_12", modeltest::StoreOf(full)},
        {"every_class", EveryClassCharacter()},
        {"written_2_1", modeltest::WriteCharacterFile("2.1")},
        {"written_2_6", modeltest::WriteCharacterFile("2.6")},
        {"written_2_10", modeltest::WriteCharacterFile("2.10")},
        {"written_2_0", modeltest::WriteCharacterFile("2.0")},
    };
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(CharacterFileSeeds, TheCommittedSeedsAreValidCharactersOfSeveralVersions) {
    kwztest::MessageRecorder boxes;
    const std::map<std::string, Bytes> seeds = Seeds();
    if (const char* folder = std::getenv("KWZ_WRITE_CHARACTER_SEEDS")) {
        std::filesystem::create_directories(folder);
        for (const auto& [name, bytes] : seeds)
            std::ofstream(std::filesystem::path(folder) / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const auto home = std::filesystem::path(KWZ_SOURCE_DIR) / "fuzz" / "seeds" / "fuzz_character_file";
    for (const auto& [name, made] : seeds) {
        SCOPED_TRACE(name);
        const Bytes committed = ReadFile(home / name);
        ASSERT_FALSE(committed.empty()) << "write the seeds with KWZ_WRITE_CHARACTER_SEEDS=" << home;
        CString error;
        std::unique_ptr<CChar_Character> loaded(LoadCharacterFromBytes(committed.data(), committed.size(), &error));
        EXPECT_TRUE(loaded) << error.GetString();
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

}  // namespace
