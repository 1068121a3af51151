// The character file: a stored character loads back member for member and stores the
// same bytes again; each version text from "2.1" to "2.12" reads exactly its groups and
// any other text the base part only; another magic is refused with one message and
// changes nothing; saving and loading files at a path.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "character_files.h"
#include "full_character.h"
#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/advantage_variants.h"
#include "model/armor.h"
#include "model/character.h"
#include "model/character_file.h"
#include "model/container.h"
#include "model/enhancement.h"
#include "model/martial_arts_style.h"
#include "model/note.h"
#include "model/skill_kinds.h"
#include "model/skill_record.h"
#include "model/spell.h"
#include "model/super_power.h"
#include "model/transport.h"
#include "model/transport_animal.h"
#include "model/weapons.h"
#include "platform/exceptions.h"
#include "support/archive_bytes.h"
#include "support/held_fifo.h"
#include "support/message_recorder.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

using kwztest::AsOrdinaryUser;
using modeltest::Bytes;
using modeltest::CharacterProbe;
using modeltest::FieldKind;

// The exact text of the message box shown for another magic; used by two tests.
const char* const kNotACharacterFile =
    "This is not a KWZDRASK character file!\nPlease convert this file before opening!";

// Compares two characters field by field according to each field's kind; lists and string arrays
// only by size, single skills only by ID and bonus. Deeper contents are checked by byte comparison
// and by the test's own checks.
void ExpectSameScalars(CharacterProbe& a, CharacterProbe& b) {
    for (const auto& bound : CharacterProbe::Fields()) {
        // Each failure names the field it is about.
        SCOPED_TRACE(bound.field.name);
        // Kinds not named in this switch are not compared.
        switch (bound.field.kind) {
            case FieldKind::kLong: EXPECT_EQ(a.Member<LONG>(bound), b.Member<LONG>(bound)); break;
            case FieldKind::kDouble: EXPECT_EQ(a.Member<double>(bound), b.Member<double>(bound)); break;
            case FieldKind::kText: EXPECT_EQ(a.Member<CString>(bound), b.Member<CString>(bound)); break;
            case FieldKind::kList:
                // Both lists are dereferenced without a check, so both characters must have every
                // list in place.
                EXPECT_EQ(a.Member<CObArray*>(bound)->GetSize(), b.Member<CObArray*>(bound)->GetSize());
                break;
            case FieldKind::kStrings:
                EXPECT_EQ(a.Member<CStringArray*>(bound)->GetSize(), b.Member<CStringArray*>(bound)->GetSize());
                break;
            case FieldKind::kSkill:
                EXPECT_EQ(a.Member<CChar_Skill_Base*>(bound)->GetID(), b.Member<CChar_Skill_Base*>(bound)->GetID());
                EXPECT_EQ(a.Member<CChar_Skill_Base*>(bound)->GetBonus(), b.Member<CChar_Skill_Base*>(bound)->GetBonus());
                break;
        }
    }
}

// Returns the runtime class name as a CString, so EXPECT_EQ against a C string compares text, not
// pointers.
CString ClassOf(const CObject* object) { return object->GetRuntimeClass()->m_lpszClassName; }

// ---- Storing and loading ----

TEST(CharacterFile, AFullCharacterLoadsBackMemberForMemberAndStoresTheSameBytes) {
    kwztest::MessageRecorder boxes;
    CharacterProbe original;
    modeltest::FillCharacter(original);
    // FillCharacter fills the character as the checks below expect: two armor entries, four
    // weapons, a container at equipment index 1, two transports.
    const Bytes stored = modeltest::StoreOf(original);

    CharacterProbe loaded;
    // Zero bytes left means the loader read the file to its end.
    EXPECT_EQ(modeltest::LoadInto(loaded, stored), 0u);
    // Storing the loaded character gives back the same bytes, so everything written is read back
    // and stored again.
    EXPECT_EQ(modeltest::StoreOf(loaded), stored);
    ExpectSameScalars(original, loaded);
    // The stored version text is "2.12".
    EXPECT_EQ(loaded.Version(), "2.12");

    // The items come back as the classes they were, with what they own.
    const char* const armorClasses[] = {"CChar_Equipment_Armor", "CChar_Equipment_Barding"};
    ASSERT_EQ(loaded.GetArmorCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(ClassOf(loaded.GetArmorAt(i)), armorClasses[i]);
    const char* const weaponClasses[] = {"CChar_Equipment_StandardWeapon", "CChar_Equipment_MeleeWeapon",
                                         "CChar_Equipment_RangedWeapon", "CChar_Equipment_MeleeRangedWeapon"};
    ASSERT_EQ(loaded.GetWeapons()->GetSize(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ClassOf(loaded.GetWeapons()->GetAt(i)), weaponClasses[i]);
    // The container at index 1 holds three items; the third is itself a container holding one
    // item.
    auto* bag = static_cast<CChar_Equipment_Container*>(loaded.GetEquipment()->GetAt(1));
    ASSERT_EQ(ClassOf(bag), "CChar_Equipment_Container");
    ASSERT_EQ(bag->GetContentsCount(), 3);
    EXPECT_EQ(static_cast<const CChar_Equipment_Container*>(bag->GetContent(2))->GetContentsCount(), 1);
    ASSERT_EQ(loaded.GetTransports()->GetSize(), 2);
    // The cart keeps one entry in each of its own lists, so lists nested inside a transport are
    // restored.
    auto* cart = static_cast<CChar_Transportation*>(loaded.GetTransports()->GetAt(0));
    EXPECT_EQ(cart->GetName(), "Cart");
    EXPECT_EQ(cart->GetArmorCount(), 1);
    EXPECT_EQ(cart->GetBardingCount(), 1);
    EXPECT_EQ(cart->GetEquipmentCount(), 1);
    EXPECT_EQ(cart->GetWeaponCount(), 1);
    EXPECT_EQ(cart->GetNoteCount(), 1);
    EXPECT_EQ(ClassOf(loaded.GetTransports()->GetAt(1)), "CChar_Transportation_Animal");
    EXPECT_EQ(ClassOf(loaded.GetSkillAt(0)), "CChar_Skill_Heading");
    EXPECT_EQ(loaded.GetSkillCount(), 8);
    auto* style = static_cast<CChar_Martial_Arts_Style*>(loaded.GetMartialArtsStyleAt(0));
    EXPECT_EQ(style->GetPrimarySkillCount(), 1);
    EXPECT_EQ(style->GetManeuverCount(), 1);
    // Advantage 2 relates to an object that comes back as a skill with ID 3.
    auto* relationship = static_cast<CChar_Ad_Disad_Object_Relationship*>(loaded.GetAdvantageAt(2));
    ASSERT_NE(relationship->GetRelatedObject(), nullptr);
    EXPECT_EQ(static_cast<CChar_Skill_Base*>(relationship->GetRelatedObject())->GetID(), 3);
    EXPECT_EQ(static_cast<CChar_Note*>(loaded.GetNotes()->GetAt(0))->GetFirstNumber(), 7);
    ASSERT_EQ(loaded.GetPDNotes()->GetSize(), 1);
    EXPECT_EQ(loaded.GetPDNotes()->GetAt(0), "Thick Fur PD+1");
    EXPECT_EQ(boxes.Count(), 0u);
}

// A character that was never filled stores as a "2.12" file and loads back with every checked list
// present and empty.
TEST(CharacterFile, ANewCharacterStoresAsVersion212AndLoadsWithEmptyLists) {
    CharacterProbe fresh;
    const Bytes stored = modeltest::StoreOf(fresh);
    // The file opens with the magic record and the version text, as the trailing comment names
    // them.
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 9), kwztest::Hex("03 4B 57 5A 04 32 2E 31 32"));  // "KWZ", "2.12"
    CharacterProbe loaded;
    modeltest::LoadInto(loaded, stored);
    ExpectSameScalars(fresh, loaded);
    // Five lists are checked here; ExpectSameScalars has already compared every list's size.
    for (CObArray* list : {loaded.GetAdvantages(), loaded.GetSkills(), loaded.GetArmor(), loaded.GetTransports(),
                           loaded.GetFurtherList()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetSize(), 0);
    }
}

// Each PD bonus text comes back in the order it was added, and the DR note array stays empty.
TEST(CharacterFile, NoteArraysKeepTheirTextsInOrder) {
    CharacterProbe c;
    for (const char* text : {"Thick Fur PD+1", "Shield PD+2", "Blessing PD+1"}) c.AddPDBonus(text);
    CharacterProbe loaded;
    modeltest::LoadInto(loaded, modeltest::StoreOf(c));
    ASSERT_EQ(loaded.GetPDNotes()->GetSize(), 3);
    EXPECT_EQ(loaded.GetPDNotes()->GetAt(0), "Thick Fur PD+1");
    EXPECT_EQ(loaded.GetPDNotes()->GetAt(1), "Shield PD+2");
    EXPECT_EQ(loaded.GetPDNotes()->GetAt(2), "Blessing PD+1");
    EXPECT_EQ(loaded.GetDRNotes()->GetSize(), 0);
}

// ---- Versions ----

struct VersionCase {
    // Test name, used for output and as the instance name.
    const char* name;
    // The version text written into the file.
    const char* version;
    int groupsWritten;  // what the file holds
    int groupsRead;     // what the character reads of it
};

// Cases are named by their text in test output.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class CharacterFileVersions : public testing::TestWithParam<VersionCase> {};

// Writes a file with groupsWritten groups and a second one cut to groupsRead groups; the size
// difference is how much the loader must leave unread. Example: "2.10 " writes 10 groups and reads
// none, so all 10 groups stay unread.
TEST_P(CharacterFileVersions, AFileReadsTheGroupsOfItsVersionTextAndNoOthers) {
    const VersionCase& c = GetParam();
    modeltest::FileOptions options;
    options.groupCount = c.groupsWritten;
    const Bytes file = modeltest::WriteCharacterFile(c.version, options);
    // The lambda is called at once to copy the options with groupsRead groups; this second file is
    // used only for its size.
    const Bytes unread = modeltest::WriteCharacterFile(c.version, [&] {
        modeltest::FileOptions read = options;
        read.groupCount = c.groupsRead;
        return read;
    }());

    CharacterProbe loaded;
    const size_t left = modeltest::LoadInto(loaded, file);
    EXPECT_EQ(left, file.size() - unread.size()) << "the groups the version does not name stay unread";
    modeltest::ExpectFieldsAsWritten(loaded, c.groupsRead);
    // Whatever version text the file held, the loaded character reports "2.12".
    EXPECT_EQ(loaded.Version(), "2.12");
    EXPECT_EQ(loaded.Magic(), "KWZ");
}

// "2.1" through "2.12" read every group they hold; "2.0", the empty text, look-alikes with a blank
// or a leading zero, and the later "2.13" read only the base part.
INSTANTIATE_TEST_SUITE_P(
    EveryVersionText, CharacterFileVersions,
    testing::Values(VersionCase{"V2_1", "2.1", 1, 1}, VersionCase{"V2_2", "2.2", 2, 2},
                    VersionCase{"V2_3", "2.3", 3, 3}, VersionCase{"V2_4", "2.4", 4, 4},
                    VersionCase{"V2_5", "2.5", 5, 5}, VersionCase{"V2_6", "2.6", 6, 6},
                    VersionCase{"V2_7", "2.7", 7, 7}, VersionCase{"V2_8", "2.8", 8, 8},
                    VersionCase{"V2_9", "2.9", 9, 9}, VersionCase{"V2_10", "2.10", 10, 10},
                    VersionCase{"V2_11", "2.11", 11, 11}, VersionCase{"V2_12", "2.12", 12, 12},
                    // No version group: older files and texts that only look like a version.
                    VersionCase{"V2_0", "2.0", 0, 0}, VersionCase{"Empty", "", 0, 0},
                    VersionCase{"V2_10Blank", "2.10 ", 10, 0}, VersionCase{"V2_01", "2.01", 1, 0},
                    // A later version carries the groups this one knows and more: the base part is read.
                    VersionCase{"V2_13", "2.13", 12, 0}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

// A written current-version file comes back byte for byte, so the test writer and the character
// write the same format.
TEST(CharacterFile, AWrittenFileOfTheCurrentVersionStoresBackByteForByte) {
    const Bytes file = modeltest::WriteCharacterFile("2.12");
    CharacterProbe loaded;
    modeltest::LoadInto(loaded, file);
    EXPECT_EQ(modeltest::StoreOf(loaded), file);
}

// A "2.1" file loads, stores as "2.12" with every group, and that stored file is then read to its
// end.
TEST(CharacterFile, AnOldFileIsStoredAgainWithEveryGroup) {
    CharacterProbe loaded;
    modeltest::LoadInto(loaded, modeltest::WriteCharacterFile("2.1"));
    const Bytes stored = modeltest::StoreOf(loaded);
    CharacterProbe again;
    EXPECT_EQ(modeltest::LoadInto(again, stored), 0u);
    // Only group 1 had written values, so only its fields are expected as written.
    modeltest::ExpectFieldsAsWritten(again, 1);
    // Bytes 4 to 8 follow the four magic bytes and hold the version text.
    EXPECT_EQ(Bytes(stored.begin() + 4, stored.begin() + 9), kwztest::Hex("04 32 2E 31 32"));  // "2.12"
}

// ---- Another magic ----

TEST(CharacterFile, AnotherMagicShowsTheMessageOnceAndReadsNothingMore) {
    kwztest::MessageRecorder boxes;
    modeltest::FileOptions options;
    options.magic = "ZWK";
    const Bytes file = modeltest::WriteCharacterFile("2.12", options);

    CharacterProbe character;
    // A value set before the load that the load must not touch.
    character.SetBaseST(15);
    const size_t left = modeltest::LoadInto(character, file);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, kNotACharacterFile);
    // The message box uses the stop icon.
    EXPECT_EQ(boxes[0].type, MB_ICONSTOP);
    // Only the four magic bytes are read.
    EXPECT_EQ(left, file.size() - 4) << "only the magic is read";
    EXPECT_EQ(character.GetBaseST(), 15);
    EXPECT_EQ(character.Version(), "2.12");

    // The character is still a character: stored, it is a character file.
    const Bytes stored = modeltest::StoreOf(character);
    // The character stores with its own magic again, not the one from the file it failed to load.
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 4), kwztest::Hex("03 4B 57 5A"));
}

// ---- Files at a path ----

std::string ReadAll(const std::string& path) {
    // Opened in binary mode so the bytes come back unchanged; a file that cannot be opened reads
    // as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

size_t EntriesIn(const std::string& folder) {
    // Counts every entry in the folder, subfolders included; the tests use it to catch a temporary
    // file left beside the target.
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(CharacterFileOnDisk, ASavedCharacterLoadsBackFromItsFile) {
    kwztest::TempDir dir;
    const CString path = dir.File("hero.kwz").c_str();
    CharacterProbe original;
    modeltest::FillCharacter(original);
    CString error;
    // The error text is printed if saving fails.
    ASSERT_TRUE(SaveCharacterFile(original, path, &error)) << error.GetString();
    const std::string written = ReadAll(path.GetString());
    const Bytes expected = modeltest::StoreOf(original);
    // The saved file holds exactly the bytes StoreOf gives, with nothing before or after them.
    EXPECT_EQ(Bytes(written.begin(), written.end()), expected) << "the file is the character's archive alone";

    // LoadCharacterFile hands over a character that the caller owns, or null.
    std::unique_ptr<CChar_Character> loaded(LoadCharacterFile(path, &error));
    ASSERT_TRUE(loaded) << error.GetString();
    EXPECT_EQ(modeltest::StoreOf(*loaded), expected);
    // Only hero.kwz remains in the folder.
    EXPECT_EQ(EntriesIn(dir.Path()), 1u) << "no temporary file is left";
}

TEST(CharacterFileOnDisk, SavingReplacesTheOldFile) {
    kwztest::TempDir dir;
    const std::string path = dir.File("hero.kwz");
    // The old file holds plain text, not a character, so the check below shows it was fully
    // replaced.
    std::ofstream(path) << "an older character";
    CharacterProbe character;
    ASSERT_TRUE(SaveCharacterFile(character, path.c_str()));
    const Bytes expected = modeltest::StoreOf(character);
    const std::string written = ReadAll(path);
    EXPECT_EQ(Bytes(written.begin(), written.end()), expected);
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

// An object the archive cannot store: a class without a serial record.
class CUnstorable : public CObject {};

// Covers three failures: a character that cannot be stored, a folder standing at the target path,
// and a target folder that does not exist.
TEST(CharacterFileOnDisk, AFailedSaveLeavesTheOldFileAsItWas) {
    kwztest::TempDir dir;
    const std::string path = dir.File("hero.kwz");
    std::ofstream(path) << "the old character";

    // The character cannot be stored: nothing reaches the disk.
    CharacterProbe unstorable;
    // The list takes the unstorable object, so storing the character fails before anything reaches
    // the disk.
    unstorable.GetFurtherList()->Add(new CUnstorable);
    CString error;
    EXPECT_FALSE(SaveCharacterFile(unstorable, path.c_str(), &error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_EQ(ReadAll(path), "the old character");
    // No temporary file is left beside the old one.
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);

    // The new file cannot take the old one's place (a folder stands there).
    const std::string folder = dir.File("party");
    std::filesystem::create_directory(folder);
    std::ofstream(folder + "/inside") << "kept";
    CharacterProbe character;
    // The folder and its contents must survive the failed save.
    EXPECT_FALSE(SaveCharacterFile(character, folder.c_str(), &error));
    EXPECT_EQ(ReadAll(folder + "/inside"), "kept");
    // Two entries: hero.kwz from the first step and the party folder.
    EXPECT_EQ(EntriesIn(dir.Path()), 2u) << "the temporary file is removed";

    // A folder that does not exist.
    EXPECT_FALSE(SaveCharacterFile(character, dir.File("missing/hero.kwz").c_str(), &error));
}

// A read-only file is left as it was, and the error text names the path and the system's text for
// EACCES.
TEST(CharacterFileOnDisk, AFileTheUserCannotWriteIsNotReplaced) {
    kwztest::TempDir dir;
    const std::string path = dir.File("hero.kwz");
    AsOrdinaryUser user(dir.Path());
    std::ofstream(path) << "a character kept read-only";
    // Mode 0444 lets nobody write the file.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    CharacterProbe character;
    CString error;
    EXPECT_FALSE(SaveCharacterFile(character, path.c_str(), &error));
    // The expected text is exactly "Cannot write ", the path, ": " and strerror(EACCES).
    EXPECT_EQ(error, CString("Cannot write ") + path.c_str() + ": " + std::strerror(EACCES));
    EXPECT_EQ(ReadAll(path), "a character kept read-only");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

// One link leads to an existing file and one to a file that does not exist yet; saving through
// either writes the target and leaves the link a link.
TEST(CharacterFileOnDisk, SavingThroughALinkWritesTheFileItLeadsTo) {
    kwztest::TempDir dir;
    std::filesystem::create_directory(dir.File("stored"));
    const std::string target = dir.File("stored/hero.kwz");
    std::ofstream(target) << "the old character";
    const std::string link = dir.File("hero.kwz");
    std::filesystem::create_symlink("stored/hero.kwz", link);
    const std::string dangling = dir.File("new.kwz");
    std::filesystem::create_symlink("stored/new.kwz", dangling);

    CharacterProbe character;
    const Bytes expected = modeltest::StoreOf(character);
    CString error;
    ASSERT_TRUE(SaveCharacterFile(character, link.c_str(), &error)) << error.GetString();
    // Saving through the link to a file that does not exist creates that file in stored.
    ASSERT_TRUE(SaveCharacterFile(character, dangling.c_str(), &error)) << error.GetString();
    for (const std::string& name : {link, dangling}) {
        EXPECT_TRUE(std::filesystem::is_symlink(name)) << name << " stays a link";
        const std::string written = ReadAll(name);
        EXPECT_EQ(Bytes(written.begin(), written.end()), expected) << name;
    }
    // stored holds just the two targets: the old hero.kwz and the newly made new.kwz.
    EXPECT_EQ(EntriesIn(dir.File("stored")), 2u) << "no temporary file is left beside the targets";
    // Three entries: the stored folder and the two links.
    EXPECT_EQ(EntriesIn(dir.Path()), 3u);
}

TEST(CharacterFileOnDisk, SavingKeepsTheOldFilesOwnerGroupAndMode) {
    // chown to another user needs the superuser, so the test is skipped for everyone else.
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another owner";
    kwztest::TempDir dir;
    const std::string path = dir.File("hero.kwz");
    std::ofstream(path) << "a character of another user";
    ASSERT_EQ(chown(path.c_str(), AsOrdinaryUser::kUser, AsOrdinaryUser::kGroup), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    CharacterProbe character;
    ASSERT_TRUE(SaveCharacterFile(character, path.c_str()));
    struct stat saved {};
    ASSERT_EQ(stat(path.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, AsOrdinaryUser::kUser);
    EXPECT_EQ(saved.st_gid, AsOrdinaryUser::kGroup);
    // The 07777 mask keeps the permission bits together with the setuid, setgid and sticky bits.
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
}

// A named pipe and a device are refused with the accessDenied message of CFileException; /dev/zero
// never ends, so reading it through would not return.
TEST(CharacterFileOnDisk, APipeOrADeviceIsRefusedAtOnce) {
    kwztest::TempDir dir;
    const kwztest::HeldFifo fifo(dir.File("pipe.kwz"));
    for (const std::string& path : {fifo.Path(), std::string("/dev/zero")}) {
        CString error;
        EXPECT_EQ(LoadCharacterFile(path.c_str(), &error), nullptr) << path;
        EXPECT_EQ(error, CFileException(CFileException::accessDenied, path.c_str()).GetErrorMessage());
    }
}

// A missing file, a cut file and a file with another magic each fail with an error text; only the
// other magic shows a message box.
TEST(CharacterFileOnDisk, LoadingReportsWhatIsWrongAndHandsOverNoCharacter) {
    kwztest::TempDir dir;
    kwztest::MessageRecorder boxes;
    CString error;
    EXPECT_EQ(LoadCharacterFile(dir.File("missing.kwz").c_str(), &error), nullptr);
    EXPECT_FALSE(error.IsEmpty());

    CharacterProbe character;
    const Bytes whole = modeltest::StoreOf(character);
    const std::string damaged = dir.File("damaged.kwz");
    // Writes only the first 200 bytes of a fresh character's file, so the load runs out of input.
    std::ofstream(damaged, std::ios::binary).write(reinterpret_cast<const char*>(whole.data()), 200);
    // Cleared before each load so that each check sees only the new error text.
    error.Empty();
    EXPECT_EQ(LoadCharacterFile(damaged.c_str(), &error), nullptr);
    // A damaged file reports the archive's end-of-file message after a fixed prefix.
    EXPECT_EQ(error, "The character file is damaged: " + CArchiveException(CArchiveException::endOfFile).GetErrorMessage());
    EXPECT_EQ(boxes.Count(), 0u);

    const std::string other = dir.File("other.kwz");
    // The bytes start like a magic record but hold a different magic.
    std::ofstream(other, std::ios::binary) << "\x03XYZ and more";
    error.Empty();
    EXPECT_EQ(LoadCharacterFile(other.c_str(), &error), nullptr);
    EXPECT_FALSE(error.IsEmpty());
    // The message box is shown here too, once, and the host's loader still hands over no
    // character.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, kNotACharacterFile);
}

}  // namespace
