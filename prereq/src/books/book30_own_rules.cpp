// The own rules of book #30's spell table, its special checks: what each requires beyond
// its row (the further rows that run when a first alternative fails, Curse Missile's
// spells) and the functions that decide. Their rows are made in book30.h.
#include "book30.h"
#include "model/advantage.h"
#include "model/spell.h"
#include "prereq_entries.h"

namespace {

using enum PrereqInput;

constexpr PrereqRow kBeastSeeker[] = {
    PrereqHasSkill(Owned, 2, BOOK_5, 2, "Beast Seeker"),
    PrereqSpellSetCountA(Owned, 2, "Beast Seeker", 2),
};
constexpr PrereqRow kNeutralizePoison[] = {
    PrereqMageryLevel(Advantages, 133, "Neutralize Poison", 3, true),
};
constexpr PrereqRow kLockmaster[] = {
    PrereqMageryLevel(Advantages, 272, "Lockmaster", 2, true),
    PrereqHasSkill(Owned, 272, BOOK_30, 266, "Lockmaster"),
};
constexpr PrereqRow kTeleport[] = {
    PrereqCollegeSpread(Owned, 280, "Teleport", 1, 10, 0),
    PrereqMinimumValue(280, "Teleport", 15, IQTotal),
};
constexpr PrereqRow kEtherealBody[] = {
    PrereqMageryLevel(Advantages, 284, "Ethereal Body", 3, true),
    PrereqHasSkill(Owned, 284, BOOK_30, 66, "Ethereal Body"),
};
constexpr PrereqRow kSenseSpirit[] = {
    PrereqMageryLevel(Advantages, 286, "Sense Spirit", 1, true),
    PrereqHasSkill(Owned, 286, BOOK_5, 6, "Sense Spirit"),
};

// Spell 226 of book #5 stands among the elemental spells of this list; kept so.
constexpr PrereqSpellRange kCurseMissile[] = {
    {&BOOK_5, 13, 15}, {&BOOK_5, 17, 17}, {&BOOK_5, 226, 226}, {&BOOK_5, 22, 24},
};

bool Owns(const PrereqCall& call, const PrereqItem& spell) { return PrereqListHoldsItem(call.ownedList, spell); }

}  // namespace

namespace book30 {

constinit const PrereqTable kBeastSeekerRows{kBeastSeeker};
constinit const PrereqTable kNeutralizePoisonRows{kNeutralizePoison};
constinit const PrereqTable kLockmasterRows{kLockmaster};
constinit const PrereqTable kTeleportRows{kTeleport};
constinit const PrereqTable kEtherealBodyRows{kEtherealBody};
constinit const PrereqTable kSenseSpiritRows{kSenseSpirit};
constinit const PrereqSpellSet kCurseMissileSpells{"Curse Missile", kCurseMissile};

// Each further row asks on its own, so a character lacking both may be asked twice for the
// one spell; deliberate, as book #30's rules have it (as with PrereqOwnedSpellOr's checks).
bool CollegeSpellsOrFurtherRows(const PrereqCall& call, const PrereqRow& row) {
    return prereq_tests::CollegeCount(call, row) || RunPrereqTable(*row.subTable, call);
}

// The Magery row asks its own question; whatever the answer, the check then asks again
// unless Magery (or a Yes) and spell 117 are both there, and that second answer decides,
// also after a No to the first. Deliberate, as book #30's rules have it.
bool NeutralizePoison(const PrereqCall& call, const PrereqRow& row) {
    if (Owns(call, row.items[0])) return true;
    const bool magery = RunPrereqTable(*row.subTable, call);
    if (magery && Owns(call, row.items[1])) return true;
    return AskAddSkillAnyway(row.displayName);
}

bool ExorcismMet(const PrereqCall& call, const PrereqRow& row) {
    if (Owns(call, row.items[0]) || Owns(call, row.items[1])) return true;
    const PrereqItem& advantage = row.items[2];
    PrereqEntries advantages(PrereqListOf(call, row.secondInput));
    for (int i = 0; i < advantages.Size(); ++i) {
        const CChar_Ad_Disad* trait = advantages.Trait(i);
        if (trait && trait->GetID() == advantage.id && trait->GetSource() == *advantage.source) return true;
    }
    return false;
}

// One spell counts for every element its college text names, whatever its book.
bool LibranomancyMet(const PrereqCall& call, const PrereqRow& row) {
    using enum prereq_tests::Element;
    const prereq_tests::ElementalCounts spells = prereq_tests::CountElementalSpells(PrereqListOf(call, row.input));
    const bool fiveOfEach = spells[Air] >= 5 && spells[Earth] >= 5 && spells[Fire] >= 5 && spells[Water] >= 5;
    return fiveOfEach || (spells[Fire] >= 7 && spells[Air] >= 7);
}

bool SeeInvisibleMet(const PrereqCall& call, const PrereqRow& row) {
    return Owns(call, row.items[0]) || (Owns(call, row.items[1]) && Owns(call, row.items[2]));
}

}  // namespace book30
