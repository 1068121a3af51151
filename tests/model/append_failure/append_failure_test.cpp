// Appending a copy to an owning list that cannot grow: the append fails with bad_alloc,
// the list keeps what it had, and nothing stays allocated once the owner is gone. Each
// case is counted with this program's allocation functions, so a leaked copy fails it in
// any build (and LeakSanitizer reports it in the sanitizer build).
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "failing_allocations.h"
#include "model/advantage.h"
#include "model/character.h"
#include "model/container.h"
#include "model/enhancement.h"
#include "model/equipment.h"
#include "model/martial_arts_style.h"
#include "model/note.h"
#include "model/skill_kinds.h"
#include "model/skill_record.h"
#include "model/super_power.h"
#include "model/transport.h"

namespace {

using appendfailure::LargeAllocationsFail;
using appendfailure::LiveBlocks;

// The copies appended here are far smaller than the failing size; a list's storage
// reaches it once the list holds this many elements, whatever its growth policy.
constexpr int kListFailsBy = static_cast<int>(appendfailure::kFailingSize / sizeof(CObject*)) + 1;

// Calls step up to `calls` times with large allocations failing; tells whether a call
// failed for lack of memory.
bool FailsWithin(int calls, const std::function<void()>& step) {
    LargeAllocationsFail failing;
    for (int i = 0; i < calls; ++i) {
        try {
            step();
        } catch (const std::bad_alloc&) {
            return true;
        }
    }
    return false;
}

// Appends through append until the list cannot grow.
bool AppendUntilFull(const std::function<void()>& append) { return FailsWithin(kListFailsBy, append); }
// Copies once, from a source whose list is too long to copy.
bool CopyFails(const std::function<void()>& copy) { return FailsWithin(1, copy); }

template <class Owner>
void FillBeyondLimit(Owner& owner, BOOL (Owner::*add)(CChar_Skill_MartialArtsSkill*)) {
    CChar_Skill_MartialArtsSkill skill;
    for (int i = 0; i < kListFailsBy; ++i) (owner.*add)(&skill);
}

CChar_Equipment_Base Item(LONG id) {
    CChar_Equipment_Base item;
    item.SetID(id);  // distinct items never merge, so each one is appended
    return item;
}

CChar_Martial_Arts_Style NamedStyle() {
    CChar_Martial_Arts_Style style;
    style.SetName("Kata");  // a named style looks nothing up for its members
    return style;
}

// One way to fill an owning list until it fails; run() sets up its owner, makes the
// list fail and frees the owner, and tells whether the failure came.
struct AppendCase {
    const char* what;
    std::function<bool()> run;
};

const AppendCase kCases[] = {
    {"super power enhancement",
     [] {
         CChar_Skill_SuperPower power;
         CChar_Enhancement_Limitation modifier;
         return AppendUntilFull([&] { power.AddEnhancement(&modifier); });
     }},
    {"super power limitation",
     [] {
         CChar_Skill_SuperPower power;
         CChar_Enhancement_Limitation modifier;
         return AppendUntilFull([&] { power.AddLimitation(&modifier); });
     }},
    {"copy of a super power (its limitations fail after its enhancements were copied)",
     [] {
         CChar_Skill_SuperPower power;
         CChar_Enhancement_Limitation modifier;
         power.AddEnhancement(&modifier);
         for (int i = 0; i < kListFailsBy; ++i) power.AddLimitation(&modifier);
         return CopyFails([&] { CChar_Skill_SuperPower copy(power); });
     }},
    {"advantage enhancement",
     [] {
         CChar_Ad_Disad advantage;
         CChar_Enhancement_Limitation modifier;
         return AppendUntilFull([&] { advantage.AddEnhancement(&modifier); });
     }},
    {"skill record limitation",
     [] {
         CChar_Skill record;
         CChar_Enhancement_Limitation modifier;
         return AppendUntilFull([&] { record.AddLimitation(&modifier); });
     }},
    {"style selection skill",
     [] {
         CChar_Skill_MartialArtsStyleSelection selection;
         CChar_Skill_MartialArtsSkill skill;
         return AppendUntilFull([&] { selection.AddSkill(&skill); });
     }},
    {"style selection maneuver",
     [] {
         CChar_Skill_MartialArtsStyleSelection selection;
         CChar_Skill_MartialArtsManeuver maneuver;
         return AppendUntilFull([&] { selection.AddManeuver(&maneuver); });
     }},
    {"copy of a style selection",
     [] {
         CChar_Skill_MartialArtsStyleSelection selection;
         selection.SetKind(CChar_Skill_MartialArtsStyleSelection::kPrimarySkill);
         FillBeyondLimit(selection, &CChar_Skill_MartialArtsStyleSelection::AddSkill);
         return CopyFails([&] { CChar_Skill_MartialArtsStyleSelection copy(selection); });
     }},
    {"style primary skill",
     [] {
         CChar_Martial_Arts_Style style = NamedStyle();
         CChar_Skill_MartialArtsSkill skill;
         return AppendUntilFull([&] { style.AddPrimarySkill(&skill); });
     }},
    {"style selection in a style",
     [] {
         CChar_Martial_Arts_Style style = NamedStyle();
         CChar_Skill_MartialArtsStyleSelection selection;
         return AppendUntilFull([&] { style.AddStyleSelection(&selection); });
     }},
    {"copy of a style",
     [] {
         CChar_Martial_Arts_Style style = NamedStyle();
         FillBeyondLimit(style, &CChar_Martial_Arts_Style::AddPrimarySkill);
         return CopyFails([&] { CChar_Martial_Arts_Style copy(style); });
     }},
    {"transport note",
     [] {
         CChar_Transportation cart;
         CChar_Note note;
         return AppendUntilFull([&] { cart.AddNote(&note); });
     }},
    {"transport equipment",
     [] {
         CChar_Transportation cart;
         LONG id = 0;
         return AppendUntilFull([&] {
             const CChar_Equipment_Base item = Item(++id);
             cart.AddEquipment(&item);
         });
     }},
    {"copy of a transport",
     [] {
         CChar_Transportation cart;
         CChar_Note note;
         for (int i = 0; i < kListFailsBy; ++i) cart.AddNote(&note);
         return CopyFails([&] { CChar_Transportation copy(cart); });
     }},
    {"copy of a container",
     [] {
         CChar_Equipment_Container box;
         for (LONG id = 1; id <= kListFailsBy; ++id) {
             const CChar_Equipment_Base item = Item(id);
             box.AddContent(&item);
         }
         return CopyFails([&] { CChar_Equipment_Container copy(box); });
     }},
    {"character note",
     [] {
         CChar_Character character;
         CChar_Note note;
         return AppendUntilFull([&] { character.AddNote(&note); });
     }},
    {"character equipment",
     [] {
         CChar_Character character;
         LONG id = 0;
         return AppendUntilFull([&] {
             CChar_Equipment_Base item = Item(++id);
             character.AddEquipment(&item);
         });
     }},
    {"character transport",
     [] {
         CChar_Character character;
         CChar_Transportation cart;
         return AppendUntilFull([&] { character.AddTransportation(&cart); });
     }},
};

TEST(AppendToFullList, FailsWithoutLeakingTheCopy) {
    for (const AppendCase& c : kCases) {
        c.run();  // once first, so that what is built on first use is not counted
        const long before = LiveBlocks();
        const bool failed = c.run();
        const long leaked = LiveBlocks() - before;
        EXPECT_TRUE(failed) << c.what << ": the list never failed to grow";
        EXPECT_EQ(leaked, 0) << c.what;
    }
}

}  // namespace
