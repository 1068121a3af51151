// The prerequisite tests, one evaluator per test: each decides whether a row's
// requirement is met for the call, reading the list or value the row names, and asks
// nothing (the interpreter asks for an unmet requirement). The concern test on the
// candidate is the interpreter's too. Grouped by family, one file each.
#pragma once
#include <array>

#include "prereq_rows.h"

namespace prereq_tests {

// Item presence (prereq_presence.cpp).
bool HasAnySkill(const PrereqCall& call, const PrereqRow& row);  // a skill match of any item the row names
bool HasSkillAtLevel(const PrereqCall& call, const PrereqRow& row);
bool SkillInstances(const PrereqCall& call, const PrereqRow& row);
bool SkillOrBoth(const PrereqCall& call, const PrereqRow& row);
bool HasSpellOrAdvantage(const PrereqCall& call, const PrereqRow& row);
bool HasAnyAdvantage(const PrereqCall& call, const PrereqRow& row);  // a trait match of any item the row names
bool LacksAdDisad(const PrereqCall& call, const PrereqRow& row);
bool HasAdvantageWithPoints(const PrereqCall& call, const PrereqRow& row);

// Levels, Magery and values (prereq_levels.cpp; the Magery table is the model's,
// magery_levels.h).
bool MinimumValue(const PrereqCall& call, const PrereqRow& row);
bool MageryLevel(const PrereqCall& call, const PrereqRow& row);
bool SkillLevelCount(const PrereqCall& call, const PrereqRow& row);
bool MinimumCount(const PrereqCall& call, const PrereqRow& row);

// College counts (prereq_colleges.cpp).
bool CollegeCount(const PrereqCall& call, const PrereqRow& row);
bool TwoCollegeCounts(const PrereqCall& call, const PrereqRow& row);
bool EitherCollegeCount(const PrereqCall& call, const PrereqRow& row);
bool CombinedCollegeCount(const PrereqCall& call, const PrereqRow& row);
bool HasSkillOrCollegeCount(const PrereqCall& call, const PrereqRow& row);
bool HasAdvantageOrCollegeCount(const PrereqCall& call, const PrereqRow& row);
bool CollegeSpread(const PrereqCall& call, const PrereqRow& row);

// The spells of each elemental college in a list, by their college texts: a spell counts
// for every element its text names, whatever its book.
enum Element { Air, Earth, Fire, Water };
using ElementalCounts = std::array<int, 4>;
ElementalCounts CountElementalSpells(CObArray* list);

// Spell-set counts (prereq_spell_sets.cpp).
bool SpellSetCount(const PrereqCall& call, const PrereqRow& row);

// An own rule of a book that only decides: the row's function.
bool SpecialRequirement(const PrereqCall& call, const PrereqRow& row);

}  // namespace prereq_tests

// Whether an advantage entry earns the Magery level by its total points (the model's
// Magery table, magery_levels.h; prereq_magery.cpp).
class CChar_Ad_Disad;
bool PrereqEarnsMagery(const CChar_Ad_Disad& advantage, int level);
