// Special-calculation tables of source book #5, the basic rulebook: its skills (and
// which of them follow the IQ band) and the spells of Magical Aptitude. Its advantages and
// disadvantages have files of their own.
#include "speccalc_rule_sets.h"

#include <array>
#include <cstddef>

namespace {

// clang-format off
// The skills, in the order the rows run. A row acts on its own skill ID only (the move
// limit on every skill); the rows of one skill add up. The skill speed (skill 135) is
// computed after the move limit has lowered the skill's bonus.
constexpr SpecCalcSkillRow kSkillRows[] = {
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 3, BOOK_1, 57, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 2, BOOK_5, 66, -5.0, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 2, BOOK_5, 66, -10.0, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 2, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 4, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 7, BOOK_5, 9, +4, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 9, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 14, BOOK_5, 61, +2, LIST_AD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 18, BOOK_5, 66, -5.0, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 18, BOOK_5, 66, -10.0, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 18, BOOK_5, 42, +2, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 18, BOOK_1, 10, +1, LIST_RACAD},
    ApplyIQBandSkillBonusRow{20},
    ApplyIQBandSkillBonusRow{25},
    ApplyAttributeShortfallPenaltyRow{26, kSTTotal, 13, "Strength"},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 186, BOOK_5, 1, +3, LIST_AD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 38, BOOK_5, 66, -5.0, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 38, BOOK_5, 66, -10.0, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 38, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 40, BOOK_5, 14, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 41, BOOK_5, 16, +3, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 41, BOOK_1, 102, +5, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 43, BOOK_5, 30, +3, LIST_AD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 51, BOOK_5, 66, -5.0, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 51, BOOK_5, 66, -10.0, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 51, BOOK_5, 42, +2, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 51, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 52, BOOK_5, 29, -3, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 52, BOOK_5, 67, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 53, BOOK_5, 14, -1, LIST_DISAD},
    SpecCalcSkillOwnRule{ApplyTechLevelSkillModifier},  // skill 64
    ApplySkillOptionBonusIfHasAdvantageRow{SpecCalcList::Advantages, 56, 2, BOOK_5, BOOK_5, 30, +3, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 58, BOOK_5, 30, +2, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 59, BOOK_5, 16, +3, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 59, BOOK_1, 102, +5, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 60, BOOK_5, 9, +4, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 61, BOOK_5, 13, +1, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 61, BOOK_14, 2, +2, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 61, BOOK_14, 3, +3, LIST_AD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 62, BOOK_5, 66, -5.0, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 62, BOOK_5, 66, -10.0, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 62, BOOK_5, 48, +3, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 62, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 65, BOOK_5, 9, +3, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 190, BOOK_1, 57, +1, LIST_RACAD},
    ApplyAttributeShortfallPenaltyRow{70, kDXTotal, 10, "Dexterity"},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 73, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasEitherItemRow{76, SpecCalcList::Disadvantages, 19, BOOK_5, LIST_DISAD,
                                          SpecCalcList::Disadvantages, 48, BOOK_5, LIST_DISAD, +3},
    ApplyIQBandSkillBonusRow{77},
    ApplyIQBandSkillBonusRow{78},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 82, BOOK_5, 9, +3, LIST_AD},
    ApplySkillBonusFromAdvantageDescRow{93, BOOK_5, 22, LIST_AD},
    SpecCalcSkillOwnRule{ApplySkillTenthBonus},  // skill 93
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 93, BOOK_5, 19, -3, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 96, BOOK_5, 66, -5.0, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 96, BOOK_5, 66, -10.0, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 96, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 98, BOOK_5, 19, +3, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 102, BOOK_5, 30, +3, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 103, BOOK_5, 16, +3, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 103, BOOK_1, 102, +5, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 104, BOOK_5, 66, -5.0, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 104, BOOK_5, 66, -10.0, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 104, BOOK_5, 14, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 104, BOOK_5, 33, -3, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 104, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusFromAdvantageDescRow{108, BOOK_5, 32, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 110, BOOK_5, 1, +3, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 116, BOOK_5, 42, +2, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 116, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 122, BOOK_5, 14, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 122, BOOK_5, 61, +1, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 122, BOOK_1, 57, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 126, BOOK_5, 66, -5.0, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 126, BOOK_5, 66, -10.0, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 126, BOOK_5, 42, +2, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 126, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 132, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 134, BOOK_5, 9, +4, LIST_AD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 136, BOOK_5, 66, -5.0, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 136, BOOK_5, 66, -10.0, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 136, BOOK_5, 42, +2, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 136, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 141, BOOK_5, 66, -5.0, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 141, BOOK_5, 66, -10.0, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 141, BOOK_5, 42, +2, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 141, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 142, BOOK_5, 29, -3, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 142, BOOK_5, 67, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 146, BOOK_5, 48, +3, LIST_DISAD},
    ApplySkillBonusFromAdvantageDescRow{147, BOOK_5, 32, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 147, BOOK_5, 42, +2, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 159, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 160, BOOK_5, 66, -5.0, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 160, BOOK_5, 66, -10.0, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 163, BOOK_5, 29, +5, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 163, BOOK_5, 55, +2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 164, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 165, BOOK_5, 66, -5.0, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Disadvantages, 165, BOOK_5, 66, -10.0, -2, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 165, BOOK_1, 10, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 171, BOOK_5, 14, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 171, BOOK_1, 100, +4, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 171, BOOK_1, 112, +1, LIST_RACAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 178, BOOK_5, 9, +4, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 182, BOOK_5, 9, +4, LIST_AD},
    SpecCalcSkillOwnRule{ApplyMoveLimitDisadToSkill},  // every skill
    SpecCalcSkillOwnRule{ApplySkillSpeedBonus},  // skill 135
    ApplySkillBonusFromMentalLevelRow{},
    SpecCalcSkillOwnRule{ApplyAllLanguagesBonus},  // skill 99
};

// Magical Aptitude at these total points, whatever its variant: every spell.
constexpr SpecCalcSkillRow kSpellRows[] = {
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 15.0, +1, LIST_AD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 25.0, +2, LIST_AD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 35.0, +3, LIST_AD},
};
// clang-format on

// The skills whose bonus follows the IQ band are those the skill rows give an IQ-band
// bonus (20, 25, 77 and 78), gathered when the library is built.
consteval std::size_t CountIQBandSkills() {
    // Counted at compile time: each row of kSkillRows that holds an ApplyIQBandSkillBonusRow adds
    // one, so the four such rows (skills 20, 25, 77 and 78) give 4.
    std::size_t count = 0;
    // holds_alternative yields a bool, which adds as 0 or 1; rows of any other kind add nothing.
    for (const SpecCalcSkillRow& row : kSkillRows) count += std::holds_alternative<ApplyIQBandSkillBonusRow>(row);
    // The result sizes kIQBandSkills' array, so it must be a constant; being consteval, it can
    // only run while compiling.
    return count;
}
// Built once, at compile time, by a lambda that is called right away. It must test rows exactly as
// CountIQBandSkills does. If it picked up more rows than were counted, ids[count++] would write
// past the end, and the build would fail, since constant evaluation rejects that write.
constexpr auto kIQBandSkills = [] {
    // Starts as all zeros and is filled in full by the loop, because the sizes match.
    std::array<LONG, CountIQBandSkills()> ids{};
    // Fills in table order, so ids ends up as {20, 25, 77, 78}, the order of the IQ-band rows in
    // kSkillRows.
    std::size_t count = 0;
    // get_if returns null for rows of any other kind, so only IQ-band rows add their skillId.
    for (const SpecCalcSkillRow& row : kSkillRows)
        if (const auto* band = std::get_if<ApplyIQBandSkillBonusRow>(&row)) ids[count++] = band->skillId;
    // The lambda's result, a std::array of LONG with four entries, becomes the constant
    // kIQBandSkills.
    return ids;
}();

}  // namespace

// The skill rules of book #5, built from kSkillRows. constinit makes this constant initialisation,
// so code in other files that reads it during their own static set-up finds it already filled in.
// Rows that share a skill ID add their effects together, in table order.
constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_Book5{kSkillRows};
// The spell rules of book #5: three rows that give every spell (EVERY_ID) +1, +2 or +3 when the
// character's Magical Aptitude (advantage 28 of book #5, list "AD") has 15, 25 or 35 total points.
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book5{kSpellRows};

// True only for a book #5 skill whose ID is one of the four in kIQBandSkills. ID 25 from BOOK_5
// gives true; ID 25 from any other book gives false at the source test; ID 26 from BOOK_5 gives
// false after the loop.
bool IsIQBandSkill(const CChar_Skill_Base& skill) {
    // The source is tested first, so a skill of another book with ID 20, 25, 77 or 78 is never
    // taken for an IQ-band skill.
    if (skill.GetSource() != BOOK_5) return false;
    // A linear search over the four IDs, stopping at the first match.
    for (LONG id : kIQBandSkills)
        if (skill.GetID() == id) return true;
    // No ID matched: the skill's bonus does not follow the IQ band.
    return false;
}
