// The character file in a program that links the model as a host does. The model is a
// static library, and a linker keeps only the object files a program refers to; this
// program names no item class itself, so it holds exactly what loading a character file
// brings in. A file naming every class the file format knows must load here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/character.h"
#include "model/character_file.h"
#include "platform/cobject.h"

namespace {

// Every class whose records a character file holds, by name only (naming a class's
// record here would bring it into this program).
const char* const kFileClasses[] = {
    "CKWZBaseObject",
    "CChar_Ad_Disad",
    "CChar_Ad_Disad_Magery_Colleges",
    "CChar_Ad_Disad_Object_Relationship",
    "CChar_Enhancement_Limitation",
    "CChar_Skill_Base",
    "CChar_Skill_Default",
    "CChar_Skill_Default_DisplayOnly",
    "CChar_Skill_DefaultLanguage",
    "CChar_Skill_Maneuver",
    "CChar_Skill_MartialArtsManeuver",
    "CChar_Skill_MartialArtsSkill",
    "CChar_Skill_Ritual",
    "CChar_Skill_Heading",
    "CChar_Skill_MartialArtsStyleSelection",
    "CChar_Skill_SuperPower",
    "CChar_Skill_Spell",
    "CChar_Skill",
    "CChar_Equipment_Base",
    "CChar_Equipment_Container",
    "CChar_Equipment_Armor",
    "CChar_Equipment_Barding",
    "CChar_Equipment_StandardWeapon",
    "CChar_Equipment_MeleeWeapon",
    "CChar_Equipment_RangedWeapon",
    "CChar_Equipment_MeleeRangedWeapon",
    "CChar_Martial_Arts_Style",
    "CChar_Transportation",
    "CChar_Transportation_Animal",
    "CChar_Equipment",
    "CChar_Note",
};

const std::string kEveryClassFile =
    std::string(KWZ_SOURCE_DIR) + "/fuzz/seeds/fuzz_character_file/every_class";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A class record carries the class name after its 2-byte length.
bool NamesClass(const std::string& file, const std::string& name) {
    const std::string record = std::string(1, static_cast<char>(name.size())) + '\0' + name;
    return file.find(record) != std::string::npos;
}

TEST(CharacterFileInAHost, EveryModelClassIsRegistered) {
    for (const char* name : kFileClasses) EXPECT_NE(CRuntimeClass::FromName(name), nullptr) << name;
    EXPECT_NE(CRuntimeClass::FromName("CChar_Character"), nullptr);
}

TEST(CharacterFileInAHost, AFileHoldingEveryClassLoads) {
    const std::string file = ReadFile(kEveryClassFile);
    ASSERT_FALSE(file.empty()) << kEveryClassFile;
    for (const char* name : kFileClasses) EXPECT_TRUE(NamesClass(file, name)) << "the file holds no " << name;

    CString error;
    std::unique_ptr<CChar_Character> character(LoadCharacterFile(kEveryClassFile.c_str(), &error));
    EXPECT_TRUE(character) << error.GetString();
}

}  // namespace
