// Special-calculation rule sets as data. A rule set is a constant array of rows that
// RunSpecCalcRules reads in order; every row is one call of a primitive (or of a rule of
// a rule set's own) with constant arguments. A primitive's row maker puts its arguments
// in the slots below in the primitive's own argument order, and its applier hands them
// back to the primitive, which tests the item against the row's keys and, when they
// match, changes the character in place and appends bonus notes. A row whose keys do not
// match changes nothing, so every row runs for every item; the order of the rows is part
// of the behaviour. Nothing resets a bonus or a note before a run. A book's rule set is
// its rows (with the row maker of each row's primitive, e.g. a skill-bonus row):
//
//   constexpr SpecCalcRow kRows[] = {
//       SkillBonusRow(100, BOOK_5, 171, 4, LIST_RACAD),
//       ...
//   };
//   constinit const SpecCalcRuleSet SpecCalcAdRules_Book1{kRows};  // in src/books/book01.cpp
#pragma once
#include <span>

#include "platform/cstring.h"
#include "platform/wintypes.h"

class CChar_Ad_Disad;
class CChar_Character;
class CChar_Skill_Base;
class CObArray;

// What a rule set runs on: the host's character and the item, told apart as the model's
// classes: an advantage or disadvantage (item; skill null) or a skill or spell (skill;
// item null). noNewItems travels from the advantage entry point to the rules that may
// add advantages to the character.
struct SpecCalcCall {
    CChar_Character* character;
    CChar_Ad_Disad* item;
    CChar_Skill_Base* skill;
    bool noNewItems;
};

// A list of the character's that a row passes to its primitive.
enum class SpecCalcList : unsigned char {
    None,
    Skills,
    Spells,
    Advantages,
    Disadvantages,
};

struct SpecCalcRow;
using SpecCalcRuleSet = std::span<const SpecCalcRow>;
using SpecCalcPrimitive = void (*)(const SpecCalcCall& call, const SpecCalcRow& row);

struct SpecCalcRow {
    SpecCalcPrimitive apply = nullptr;
    LONG itemId = 0;                    // the ID of the item (or skill, spell) the row is about
    const CString* typeCode = nullptr;  // the list code (or object type) the item must have
    SpecCalcList lists[2] = {};         // the character's lists the row passes, in order
    const CString* sources[3] = {};     // books (or the every-book wildcard), in order
    LONG ids[3] = {};                   // further IDs: skill, target, list, other... in order
    LONG numbers[4] = {};               // amounts, group bits, sub-options, elements... in order
    double reals[3] = {};               // costs, total points, divisors, factors... in order
    const CString* codes[3] = {};       // further list or type codes, in order
    const char* texts[2] = {};          // names, prefixes, sub-tables, abbreviations, in order
    bool flag = false;                  // a yes/no argument (a note flag)
};

// Runs every row of rules, in order, for the call. Every rule set gives true.
bool RunSpecCalcRules(SpecCalcRuleSet rules, const SpecCalcCall& call);

// The character's list a row names, or null.
CObArray* SpecCalcListOf(const SpecCalcCall& call, SpecCalcList list);
