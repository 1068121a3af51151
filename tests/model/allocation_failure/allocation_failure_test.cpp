// Every allocation of an operation failing in turn: the copies of the model's items that
// own lists, the appends that file such copies, and the load of a character file. With
// the Nth allocation failing, for N = 1, 2, ... until the operation succeeds, each
// operation either succeeds with what it makes without failure, throws std::bad_alloc
// with the thing it changes as it was, or (a load) reports that memory ran out; and it
// leaves nothing allocated. The blocks are counted by this program's allocation
// functions, so a leak fails in any build, and the sanitizer build finds what a failure
// breaks besides.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "archive_helpers.h"
#include "bitmap_bytes.h"
#include "failing_allocations.h"
#include "full_character.h"
#include "item_sources.h"
#include "model/character.h"
#include "model/character_file.h"
#include "platform/exceptions.h"
#include "platform/winapp.h"

namespace allocfail {
namespace {

using modeltest::Bytes;
using modeltest::Store;

// What one run of an operation gave.
struct Outcome {
    enum class Kind { kMade, kThrew, kReported };
    Kind kind = Kind::kMade;
    Bytes made;             // kMade: the bytes of what the operation made or changed
    bool unchanged = true;  // kThrew: whether what the operation changes is as it was
    CString error;          // kReported: the error the operation reported
};

Outcome Made(Bytes bytes) {
    Outcome outcome;
    outcome.made = std::move(bytes);
    return outcome;
}
Outcome Threw(bool unchanged = true) {
    Outcome outcome;
    outcome.kind = Outcome::Kind::kThrew;
    outcome.unchanged = unchanged;
    return outcome;
}
Outcome Reported(const CString& error) {
    Outcome outcome;
    outcome.kind = Outcome::Kind::kReported;
    outcome.error = error;
    return outcome;
}

// A copy of source made by its copy constructor.
template <class T>
Outcome CopyOf(FailingAllocation& failing, const T& source) {
    std::optional<T> copy;
    if (!failing.Run([&] { copy.emplace(source); })) return Threw();
    return Made(Store(&*copy));
}

// Files a copy of item into owner with add(owner, item): owner afterwards, or whether it
// is as it was when the add failed. Owner and item are made before the count starts.
template <class Owner, class Item, class Add>
Outcome Filed(FailingAllocation& failing, Owner&& owner, Item&& item, Add add) {
    const Bytes before = Store(&owner);
    if (!failing.Run([&] { add(owner, item); })) return Threw(Store(&owner) == before);
    return Made(Store(&owner));
}

// The folder of this program's files: its profile, which names the folder as the picture
// folder, the transports' picture and the character file that the load reads.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kwz-allocation-failure-" + std::to_string(getpid()));
    return folder;
}
CString FileInFolder(const char* name) { return CString((Folder() / name).string().c_str()); }

void WriteFile(const CString& path, const std::vector<BYTE>& bytes) {
    std::ofstream(path.GetString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

constexpr const char* kCharacterFile = "character.kwz";

Outcome LoadFile(FailingAllocation& failing) {
    const CString path = FileInFolder(kCharacterFile);
    CString error;
    CChar_Character* loaded = nullptr;
    if (!failing.Run([&] { loaded = LoadCharacterFile(path, &error); })) return Threw();
    std::unique_ptr<CChar_Character> character(loaded);
    if (!character) return Reported(error);
    return Made(Store(character.get()));
}

// One operation: run makes its sources and targets unarmed and runs the operation itself
// with failing armed.
struct Operation {
    const char* what;
    Outcome (*run)(FailingAllocation& failing);
};

using StyleSelection = CChar_Skill_MartialArtsStyleSelection;

const Operation kOperations[] = {
    // Copies of the items that own lists.
    {"copy of an advantage", [](FailingAllocation& f) { return CopyOf(f, FilledAdvantage<CChar_Ad_Disad>(1)); }},
    {"copy of a Magery advantage",
     [](FailingAllocation& f) { return CopyOf(f, FilledAdvantage<CChar_Ad_Disad_Magery_Colleges>(28)); }},
    {"copy of a relationship advantage", [](FailingAllocation& f) { return CopyOf(f, Relationship()); }},
    {"copy of a skill record", [](FailingAllocation& f) { return CopyOf(f, SkillRecord()); }},
    {"copy of a super power", [](FailingAllocation& f) { return CopyOf(f, SuperPower()); }},
    {"copy of a skill placeholder",
     [](FailingAllocation& f) { return CopyOf(f, Placeholder(StyleSelection::kPrimarySkill)); }},
    {"copy of a maneuver placeholder",
     [](FailingAllocation& f) { return CopyOf(f, Placeholder(StyleSelection::kManeuver)); }},
    {"copy of a style", [](FailingAllocation& f) { return CopyOf(f, Style()); }},
    {"copy of a container", [](FailingAllocation& f) { return CopyOf(f, *Bag()); }},
    {"copy of a transport", [](FailingAllocation& f) { return CopyOf(f, Cart()); }},
    {"copy of an animal transport", [](FailingAllocation& f) { return CopyOf(f, Horse()); }},
    {"copy of a modifier list",
     [](FailingAllocation& f) {
         CChar_Enhancement_Limitation enhancement = Modifier(1, 50);
         CChar_Enhancement_Limitation limitation = Modifier(2, -20);
         CObArray list;
         list.Add(&enhancement);
         list.Add(&limitation);
         CObArray* copy = nullptr;
         if (!f.Run([&] { copy = CopyModifierList(&list); })) return Threw();
         Bytes bytes;
         for (int i = 0; i < copy->GetSize(); ++i) {
             const Bytes element = Store(copy->GetAt(i));
             bytes.insert(bytes.end(), element.begin(), element.end());
         }
         CKWZBaseObject::DeleteArrayElements(copy);
         delete copy;
         return Made(bytes);
     }},

    // Appends that file a copy, each into an owner that holds one of each already.
    {"enhancement of an advantage",
     [](FailingAllocation& f) {
         return Filed(f, FilledAdvantage<CChar_Ad_Disad>(1), Modifier(7, 5),
                      [](auto& o, auto& m) { o.AddEnhancement(&m); });
     }},
    {"limitation of an advantage",
     [](FailingAllocation& f) {
         return Filed(f, FilledAdvantage<CChar_Ad_Disad>(1), Modifier(7, -5),
                      [](auto& o, auto& m) { o.AddLimitation(&m); });
     }},
    {"enhancement of a skill record",
     [](FailingAllocation& f) {
         return Filed(f, SkillRecord(), Modifier(7, 5), [](auto& o, auto& m) { o.AddEnhancement(&m); });
     }},
    {"limitation of a skill record",
     [](FailingAllocation& f) {
         return Filed(f, SkillRecord(), Modifier(7, -5), [](auto& o, auto& m) { o.AddLimitation(&m); });
     }},
    {"enhancement of a super power",
     [](FailingAllocation& f) {
         return Filed(f, SuperPower(), Modifier(7, 5), [](auto& o, auto& m) { o.AddEnhancement(&m); });
     }},
    {"limitation of a super power",
     [](FailingAllocation& f) {
         return Filed(f, SuperPower(), Modifier(7, -5), [](auto& o, auto& m) { o.AddLimitation(&m); });
     }},
    {"skill of a placeholder",
     [](FailingAllocation& f) {
         return Filed(f, Placeholder(StyleSelection::kPrimarySkill), StyleSkill(),
                      [](auto& o, auto& s) { o.AddSkill(s.get()); });
     }},
    {"maneuver of a placeholder",
     [](FailingAllocation& f) {
         return Filed(f, Placeholder(StyleSelection::kManeuver), StyleManeuver(),
                      [](auto& o, auto& m) { o.AddManeuver(m.get()); });
     }},
    {"skill of a style",
     [](FailingAllocation& f) {
         return Filed(f, Style(), StyleSkill(), [](auto& o, auto& s) { o.AddPrimarySkill(s.get()); });
     }},
    {"maneuver of a style",
     [](FailingAllocation& f) {
         return Filed(f, Style(), StyleManeuver(), [](auto& o, auto& m) { o.AddCinematicManeuver(m.get()); });
     }},
    {"placeholder of a style",
     [](FailingAllocation& f) {
         return Filed(f, Style(), Placeholder(StyleSelection::kManeuver),
                      [](auto& o, auto& s) { o.AddStyleSelection(&s); });
     }},
    {"container in a container",
     [](FailingAllocation& f) { return Filed(f, *Bag(), Bag(), [](auto& o, auto& b) { o.AddContent(b.get()); }); }},
    {"armor of a transport",
     [](FailingAllocation& f) {
         return Filed(f, Cart(), FilledItem<CChar_Equipment_Armor>(120), [](auto& o, auto& a) { o.AddArmor(a.get()); });
     }},
    {"barding of a transport",
     [](FailingAllocation& f) {
         return Filed(f, Cart(), FilledItem<CChar_Equipment_Barding>(121),
                      [](auto& o, auto& b) { o.AddBarding(b.get()); });
     }},
    {"container of a transport",
     [](FailingAllocation& f) { return Filed(f, Cart(), Bag(), [](auto& o, auto& b) { o.AddEquipment(b.get()); }); }},
    {"weapon of a transport",
     [](FailingAllocation& f) {
         return Filed(f, Cart(), FilledItem<CChar_Equipment_MeleeRangedWeapon>(122),
                      [](auto& o, auto& w) { o.AddWeapon(w.get()); });
     }},
    {"note of a transport",
     [](FailingAllocation& f) { return Filed(f, Cart(), Note(), [](auto& o, auto& n) { o.AddNote(&n); }); }},
    {"advantage of a character",
     [](FailingAllocation& f) {
         return Filed(f, *Character(), Relationship(), [](auto& o, auto& a) { o.AddAdDisadCopy(LIST_RACAD, &a); });
     }},
    {"super advantage of a character",
     [](FailingAllocation& f) {
         return Filed(f, *Character(), FilledAdvantage<CChar_Ad_Disad_Magery_Colleges>(28),
                      [](auto& o, auto& a) { o.AddAdDisadCopy(LIST_SUPER_AD, &a); });
     }},
    {"heading of a character",
     [](FailingAllocation& f) {
         CChar_Skill_Heading heading;
         heading.SetHeadingText(Long("Combat"));
         return Filed(f, *Character(), heading, [](auto& o, auto& h) { o.AddSkillHeading(&h); });
     }},
    {"super power of a character",
     [](FailingAllocation& f) {
         return Filed(f, *Character(), SuperPower(), [](auto& o, auto& p) { o.AddSkillCopy(&p, "", -1); });
     }},
    {"spell of a character",
     [](FailingAllocation& f) {
         return Filed(f, *Character(), FilledSkill<CChar_Skill_Spell>(8),
                      [](auto& o, auto& s) { o.AddSkillCopy(s.get(), "", -1); });
     }},
    {"style of a character",
     [](FailingAllocation& f) {
         return Filed(f, *Character(), Style(), [](auto& o, auto& s) { o.AddMartialArtsStyle(&s); });
     }},
    {"style member of a character",
     [](FailingAllocation& f) {
         return Filed(f, *Character(), StyleSkill(),
                      [](auto& o, auto& s) { o.AddSkillCopy(s.get(), TABLE_MAS_PRIMARY, 0); });
     }},
    {"skill record of a character",
     [](FailingAllocation& f) {
         return Filed(f, *Character(), SkillRecord(), [](auto& o, auto& r) { o.AddCCharSkill(&r); });
     }},
    {"note of a character",
     [](FailingAllocation& f) { return Filed(f, *Character(), Note(), [](auto& o, auto& n) { o.AddNote(&n); }); }},
    {"armor of a character",
     [](FailingAllocation& f) {
         return Filed(f, *Character(), FilledItem<CChar_Equipment_Armor>(130),
                      [](auto& o, auto& a) { o.AddArmor(a.get()); });
     }},
    {"container of a character",
     [](FailingAllocation& f) {
         return Filed(f, *Character(), Bag(), [](auto& o, auto& b) { o.AddEquipment(b.get()); });
     }},
    {"weapon of a character",
     [](FailingAllocation& f) {
         return Filed(f, *Character(), FilledItem<CChar_Equipment_StandardWeapon>(131),
                      [](auto& o, auto& w) { o.AddWeapon(w.get()); });
     }},
    {"transport of a character",
     [](FailingAllocation& f) {
         return Filed(f, *Character(), Horse(), [](auto& o, auto& h) { o.AddTransportation(&h); });
     }},

    {"load of a character file", &LoadFile},
};

class AllocationFailure : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Folder());
        m_previousProfile = AfxGetApp()->GetProfilePath();
        AfxGetApp()->SetProfilePath(FileInFolder("profile.ini"));
        AfxGetApp()->WriteProfileString("FILE LOCATIONS", "PICTUREFILE", Folder().string().c_str());
        WriteFile(FileInFolder(kPicture), bmptest::Bmp(bmptest::Rgb24(3, 2)));
        // A small character with every kind of list and item (one or two of each), and a
        // distinct value in every other field.
        modeltest::CharacterProbe character;
        modeltest::FillCharacter(character);
        ASSERT_TRUE(SaveCharacterFile(character, FileInFolder(kCharacterFile)));
    }
    void TearDown() override {
        AfxGetApp()->SetProfilePath(m_previousProfile);
        std::error_code ignored;
        std::filesystem::remove_all(Folder(), ignored);
    }

    CString m_previousProfile;
};

TEST_F(AllocationFailure, EveryAllocationOfAnOperationMayFail) {
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.what);
        {
            FailingAllocation warm(0);  // what is built on first use is not counted
            operation.run(warm);
        }
        FailingAllocation clean(0);
        const Outcome expected = operation.run(clean);
        ASSERT_EQ(expected.kind, Outcome::Kind::kMade) << "fails with no allocation failing";
        const long allocations = clean.Counted();
        ASSERT_GT(allocations, 0);
        for (long n = 1; n <= allocations + 1; ++n) {
            // What the run came to, kept without allocating, so that its outcome is gone
            // before the blocks are counted.
            Outcome::Kind kind;
            bool madeAsExpected = false;
            bool unchanged = false;
            char error[256] = "";
            const long before = LiveBlocks();
            FailingAllocation failing(n);
            {
                const Outcome outcome = operation.run(failing);
                kind = outcome.kind;
                madeAsExpected = outcome.made == expected.made;
                unchanged = outcome.unchanged;
                std::snprintf(error, sizeof error, "%s", outcome.error.GetString());
            }
            const long left = LiveBlocks() - before;
            const std::string at =
                "with allocation " + std::to_string(n) + " of " + std::to_string(allocations) + " failing";
            EXPECT_EQ(left, 0) << "blocks left " << at;
            switch (kind) {
                case Outcome::Kind::kMade:
                    EXPECT_TRUE(madeAsExpected) << "made something else " << at;
                    break;
                case Outcome::Kind::kThrew:
                    EXPECT_TRUE(failing.Failed()) << "threw std::bad_alloc " << at << ", which never came";
                    EXPECT_TRUE(unchanged) << "changed what it failed to change " << at;
                    break;
                case Outcome::Kind::kReported:
                    EXPECT_EQ(CString(error), CMemoryException().GetErrorMessage()) << at;
                    break;
            }
            if (n == allocations + 1) {
                EXPECT_EQ(kind, Outcome::Kind::kMade) << at;
                EXPECT_FALSE(failing.Failed()) << "made more allocations than without failure";
            }
        }
    }
}

}  // namespace
}  // namespace allocfail
