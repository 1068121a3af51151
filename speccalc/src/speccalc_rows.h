// Special-calculation tables as data. A table is a constant array of rows that
// RunSpecCalcRules reads in order; a book has one table for each kind of item it has
// rules for (its rule set, hence the types' names, SpecCalcItemRuleSet and
// SpecCalcSkillRuleSet). Every row is one call of a primitive, or of an own rule of the
// book, with the constants of its row kind:
//
//   constexpr SpecCalcItemRow kRows[] = {
//       ApplySkillBonusRow{61, BOOK_5, 122, +1, LIST_AD},
//       ApplyReactionBonusRow{63, kItemDisplayNameBonus, LIST_DISAD},  // an amount read when the row runs
//       SpecCalcItemOwnRule{AddSecretTrueName},                        // an own rule of the book
//   };
//   constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book5{kRows};
//
// A row kind holds its primitive's arguments as named fields in the primitive's own
// order, and its Run passes them on with the call's character and item (or skill). Codes
// are references to the shared header's constants; a missing, surplus or mistyped
// argument does not compile (a real number where a whole one belongs is a narrowing, and
// the tables build with missing field initializers as errors), and an item row cannot
// stand in a skill table or the other way round.
//
// A row whose keys do not match changes nothing, so every row runs for every item; the
// order of the rows is part of the behaviour. Nothing resets a bonus or a note before a
// run. A new primitive joins by its row kind in the list of its side below.
#pragma once
#include <span>
#include <variant>

#include "books/book01_own_rules.h"
#include "books/book05_own_rules.h"
#include "books/book05_skill_rules.h"
#include "primitives/attribute_defence.h"
#include "primitives/racial_traits.h"
#include "primitives/reaction_checks.h"
#include "primitives/skill_side.h"
#include "primitives/skill_spell_bonus.h"
#include "primitives/spell_side.h"
#include "speccalc_call.h"

// An own rule: a function of the book's own that takes nothing but the call; it runs at
// its place in the table, so what it adds or re-runs is seen by the rows after it.
template <class Call>
struct SpecCalcOwnRule {
    void (*rule)(const Call& call);
    void Run(const Call& c) const { rule(c); }
};
using SpecCalcItemOwnRule = SpecCalcOwnRule<SpecCalcItemCall>;
using SpecCalcSkillOwnRule = SpecCalcOwnRule<SpecCalcSkillCall>;

// The rows of the advantage and disadvantage tables.
using SpecCalcItemRow = std::variant<
    // Skill and spell bonuses
    ApplySkillBonusRow, ApplySkillSpecialtyBonusRow, ApplySkillBonusFromDescRow, ApplyCategorySkillBonusRow,
    ApplySkillBonusUnlessHasItemRow, RaiseAdvantageLevelRow, ApplySpellListBonusRow, ApplyAllSpellsBonusRow,
    ApplyGroupSkillBonusByCostRow, ApplyGroupSkillBonusByLevelRow, ApplyNamedCollegeSpellBonusRow,
    ApplyCollegeGroupSpellBonusRow, ApplyCollegeSpellBonusRow,
    // Attributes, movement and defences
    ApplyBasicSpeedBonusRow, ApplyMoveBonusFromDescRow, ScaleMoveMultiplierRow, ApplyDodgeBonusRow,
    ApplyParryBonusRow, ApplyParryBonusByPointsRow, ApplyBlockBonusRow, ApplyPDBonusRow, ApplyDRBonusRow,
    ApplyRacialPDBonusRow, ApplyRacialDRBonusRow, ApplyHitPointBonusRow, ApplyFatigueBonusRow,
    ApplySpellFatigueBonusRow, ApplyNaturalPDBonusRow, ApplyNaturalDRBonusRow, AdjustLinkedAdvantageCostRow,
    AdjustLinkedAdvantageCost2Row,
    // Reaction and check modifiers
    ApplyReactionBonusRow, ApplyHealthCheckBonusRow, ApplyWillCheckBonusRow, ApplyFrightCheckBonusRow,
    ApplyHearingCheckBonusRow, ApplyPerceptionCheckBonusRow, ApplySmellTasteCheckBonusRow,
    ApplyMentalStunCheckBonusRow, ApplyPhysicalStunCheckBonusRow, ApplyCripplingInjuryCheckBonusRow,
    ApplyReactionBonusFromDescRow, ApplyHealthCheckBonusFromDescRow, ApplyWillCheckBonusFromDescRow,
    ApplyFrightCheckBonusFromDescRow, ApplyHearingCheckBonusFromDescRow, ApplyPerceptionCheckBonusFromDescRow,
    ApplySmellTasteCheckBonusFromDescRow, ApplyMentalStunCheckBonusFromDescRow,
    ApplyPhysicalStunCheckBonusFromDescRow, ApplyCripplingInjuryCheckBonusFromDescRow,
    ApplyReactionBonusBySubOptionRow,
    // Racial items
    ApplyRacialSkillCategoryBonusRow, ApplyRacialBasicSpeedRow,
    // Own rules of the books
    ApplyBonusToSkillSlotFromDescRow, RacialAttributeRow, SpecCalcItemOwnRule>;

// The rows of the skill and spell tables.
using SpecCalcSkillRow = std::variant<
    // Skills
    ApplySkillBonusIfHasAdvantageRow, ApplySkillBonusFromAdvantageDescRow, ApplySkillBonusIfHasAdvantageCostRow,
    ApplySkillOptionBonusIfHasAdvantageRow, ApplyAttributeShortfallPenaltyRow, ApplySkillBonusIfHasEitherItemRow,
    ApplySkillBonusFromMentalLevelRow, ApplyIQBandSkillBonusRow, ApplyMageryLevelSkillBonusRow,
    // Spells
    ApplySpellBonusIfHasAdvantageRow, ApplySpellElementBonusIfHasAdvantageRow,
    ApplySpellCollegeBonusIfHasAdvantageRow, ApplySpellBonusIfHasAdvantageLevelRow,
    ApplySpellGroupBonusIfHasAdvantageRow, ApplyAllSpellsBonusIfHasAdvantageRow, ApplySpellBonusFromMentalLevelRow,
    // Racial skill rules
    ApplyRacialSkillModifiersRow, ApplyRacialSkillCategoryBonusToSkillRow,
    // Own rules of the books
    SpecCalcSkillOwnRule>;

using SpecCalcItemRuleSet = std::span<const SpecCalcItemRow>;
using SpecCalcSkillRuleSet = std::span<const SpecCalcSkillRow>;

// Runs every row of rules, in order, for the call. Every table gives true.
bool RunSpecCalcRules(SpecCalcItemRuleSet rules, const SpecCalcItemCall& call);
bool RunSpecCalcRules(SpecCalcSkillRuleSet rules, const SpecCalcSkillCall& call);
