// Prerequisite tables as data. A table is a constant array of rows that RunPrereqTable
// reads in order. A row is one use of a prerequisite test with constant arguments: the
// candidate ID it is about, the requirement in named fields, the display name that the
// add-anyway question shows, and the list or value the requirement is tested against
// (the table's owned list, or a list or value read from the character when the row runs).
// Each test has a row maker named after it, which takes the test's arguments in the
// test's own order, the list as a PrereqInput and the candidate left out:
//
//   using enum PrereqInput;
//   constexpr PrereqRow kRows[] = {
//       PrereqMageryLevel(Advantages, 39, "Fireball", 1, true),
//       PrereqHasSkill(Owned, 39, BOOK_5, 33, "Fireball"),
//       PrereqSubTable(PrereqSpellRules_Book24_Part1),
//   };
//   constinit const PrereqTable PrereqSpellRules_Book5{kRows};  // in src/books/book05.cpp
//
// How a table runs:
// - A row whose candidate ID is not the candidate's passes at once, reading nothing. Two
//   tests narrow this further: a specialty row also needs the candidate's name text to
//   equal its display name, a trait-type row the candidate's list code to equal its type.
// - A test only decides whether its requirement is met. A met requirement passes
//   silently; for an unmet one the interpreter asks AskAddSkillAnyway(display name), and
//   the answer is the row's verdict (true on Yes). A row whose ask flag is off fails an
//   unmet requirement without a question.
// - Rows joined by OrNext are one requirement of alternatives (all for one candidate,
//   under one display name): it is met when any alternative is, and asks once when none is.
// - A special check (an own rule of a book, for one spell) asks inside itself, as often
//   as its rules say; a special requirement is an own rule that only decides, like the
//   tests above. A sub-table row runs a further table (a part of a long table) in place.
// - The first requirement that gives false ends the table with false, so later questions
//   are never shown; after the last row the table gives true, and so does an empty table.
//
// Nothing here changes the character, its lists or the candidate.
#pragma once
#include <span>

#include "platform/cstring.h"
#include "platform/wintypes.h"

class CChar_Ad_Disad;
class CChar_Character;
class CChar_Skill_Base;
class CObArray;
class CObject;

// What a table runs on: the host's three objects, the candidate also as the model's class
// it was told apart as (trait for an advantage, skill for a skill or spell, the other
// null). Nothing here is ever changed.
struct PrereqCall {
    CObArray* ownedList;  // the character's items of the candidate's own kind
    CChar_Character* character;
    CObject* candidate;
    CChar_Ad_Disad* trait;
    CChar_Skill_Base* skill;
};

// The list or value a row tests its requirement against, read when the row runs.
enum class PrereqInput : unsigned char {
    None,
    Owned,          // the table's ownedList
    Advantages,     // the character's advantages
    Disadvantages,  // the character's disadvantages
    Skills,         // the character's skills
    IQTotal,        // the IQ total
    DXTotal,        // the DX total
    IQPlusDXTotal,  // the sum of both
};

enum class PrereqJoin : unsigned char {
    And,     // a requirement of its own
    OrNext,  // an alternative to the next row (see above)
};

// The row kinds, what a row does: one per test, the two of the books' own rules, and the
// sub-table.
enum class PrereqKind : unsigned char {
    // Item presence.
    HasSkill,
    HasSkillEither,
    HasSkillEitherSource,
    HasSkillAtLevel,
    HasSkillForSpecialty,
    SkillInstances,
    SkillOrBoth,
    SkillAnyOfThree,
    HasSpellOrAdvantage,
    HasAdvantage,
    LacksAdDisad,
    HasAdvantageForType,
    HasAdvantageWithPoints,
    HasAdvantageEither,
    // Levels, Magery and values.
    MinimumValue,
    MageryLevel,
    SkillLevelCount,
    MinimumCount,
    // College counts.
    CollegeCount,
    TwoCollegeCounts,
    EitherCollegeCount,
    CombinedCollegeCount,
    HasSkillOrCollegeCount,
    HasAdvantageOrCollegeCount,
    CollegeSpread,
    // Spell-set counts (the set is the row's spellSet).
    SpellSetCount,
    // Own rules of the books (a test that only decides, a check that asks itself), and a
    // further table.
    SpecialRequirement,
    SpecialCheck,
    SubTable,
};
inline constexpr int kPrereqKindCount = static_cast<int>(PrereqKind::SubTable) + 1;

// An item a row requires (or forbids): its book, its ID and, for an advantage, its list
// code. Books and codes point at the constants of kwz_codes.h.
struct PrereqItem {
    const CString* source = nullptr;
    LONG id = 0;
    const CString* listCode = nullptr;
};

// A fixed set of spells: runs of IDs of one book each (a single spell is a run of one).
// A member is the pair: (book #30, 3) is no member of a set that holds (book #5, 3).
struct PrereqSpellRange {
    const CString* source;
    LONG first;
    LONG last;
};
struct PrereqSpellSet {
    const char* name;  // "A" .. "J"
    std::span<const PrereqSpellRange> members;
};

struct PrereqRow;
using PrereqTable = std::span<const PrereqRow>;
// An own rule of a book, its row's function: a special requirement's test (true when met)
// or a special check (true when the candidate may go on; it asks itself).
using PrereqRowFunction = bool (*)(const PrereqCall& call, const PrereqRow& row);

// One row. Each kind reads only the fields its row maker fills.
struct PrereqRow {
    PrereqKind kind = PrereqKind::SubTable;
    PrereqInput input = PrereqInput::None;        // the list tested, or the value of MinimumValue
    PrereqInput secondInput = PrereqInput::None;  // the advantages of the tests over two lists
    bool ask = true;                              // false: an unmet requirement fails without a question
    PrereqJoin join = PrereqJoin::And;
    LONG candidateId = 0;
    const char* displayName = "";         // kPrereqCandidatesName: the candidate's own display name
    const CString* candidateType = nullptr;  // the candidate's list code (HasAdvantageForType)
    // The required items in the test's order: the item; the alternatives of the either
    // and any-of-three tests; the first pair or both others of SkillOrBoth; the spell
    // first and the advantage second of HasSpellOrAdvantage; the advantage of
    // HasAdvantageOrCollegeCount; the three other summoning spells of a summoning check.
    PrereqItem items[3] = {};
    int level = 0;          // the Magery level, or a skill's minimum level
    int minimum = 0;        // MinimumValue's least value
    int minimumPoints = 0;  // HasAdvantageWithPoints' least total points
    int count = 0;          // a count of entries, instances, spells, set members
    int secondCount = 0;    // the second college's count
    const CString* college = nullptr;  // college names (kwz_codes.h)
    const CString* secondCollege = nullptr;
    int perCollegeCount = 0;   // CollegeSpread: the spells that make a college count,
    int collegeCount = 0;      //   the colleges required,
    LONG excludedCollege = 0;  //   and the college bit whose spells never make one count
    const PrereqSpellSet* spellSet = nullptr;
    PrereqRowFunction function = nullptr;  // SpecialRequirement, SpecialCheck
    const PrereqTable* subTable = nullptr;  // SubTable; a special check's further rows
};

// The display name of rows that ask under the candidate's own display name.
inline constexpr char kPrereqCandidatesName[] = "";

// Runs the rows of table in order, as the header says.
bool RunPrereqTable(PrereqTable table, const PrereqCall& call);
// Runs one row as a table of its own (special checks run their tests so).
bool RunPrereqRow(const PrereqRow& row, const PrereqCall& call);

// What the tests read of the call. A list or value the call cannot give (no character) is
// null or 0.
LONG PrereqCandidateId(const PrereqCall& call);  // the candidate's ID as its kind gives it
CObArray* PrereqListOf(const PrereqCall& call, PrereqInput input);
int PrereqValueOf(const PrereqCall& call, PrereqInput input);

// The add-anyway question: name + " prerequisites have not been met!", a line
// "Character cannot possess this skill!", an empty line and "Add Skill anyway?", in a
// Yes/No box with the stop icon. True when the player answers Yes.
bool AskAddSkillAnyway(CString name);

// ---- The spell sets of the set tests (prereq_spell_sets.cpp) ----
extern const PrereqSpellSet PrereqSpellSetA;
extern const PrereqSpellSet PrereqSpellSetB;
extern const PrereqSpellSet PrereqSpellSetC;
extern const PrereqSpellSet PrereqSpellSetD;
extern const PrereqSpellSet PrereqSpellSetE;
extern const PrereqSpellSet PrereqSpellSetF;
extern const PrereqSpellSet PrereqSpellSetG;
extern const PrereqSpellSet PrereqSpellSetH;
extern const PrereqSpellSet PrereqSpellSetI;
extern const PrereqSpellSet PrereqSpellSetJ;

// ---- Row makers, one per test, in the test's argument order ----

namespace prereq_rows {
constexpr PrereqRow Row(PrereqKind kind, PrereqInput input, LONG candidateId, const char* displayName) {
    PrereqRow row;
    row.kind = kind;
    row.input = input;
    row.candidateId = candidateId;
    row.displayName = displayName;
    return row;
}
constexpr PrereqItem Item(const CString& source, LONG id) { return {&source, id, nullptr}; }
constexpr PrereqItem Trait(const CString& source, LONG id, const CString& listCode) { return {&source, id, &listCode}; }
}  // namespace prereq_rows

// Item presence. A skill match is an entry that is no heading ("SH") or display-only
// default ("DSDO") with the pair's book and ID; an advantage match is an entry with the
// book, ID and list code.

// A skill match of (requiredSource, requiredId).
constexpr PrereqRow PrereqHasSkill(PrereqInput list, LONG candidateId, const CString& requiredSource, LONG requiredId,
                                   const char* displayName) {
    PrereqRow row = prereq_rows::Row(PrereqKind::HasSkill, list, candidateId, displayName);
    row.items[0] = prereq_rows::Item(requiredSource, requiredId);
    return row;
}

// A skill match of either ID of one book.
constexpr PrereqRow PrereqHasSkillEither(PrereqInput list, LONG candidateId, const CString& requiredSource,
                                         LONG firstId, LONG secondId, const char* displayName) {
    PrereqRow row = prereq_rows::Row(PrereqKind::HasSkillEither, list, candidateId, displayName);
    row.items[0] = prereq_rows::Item(requiredSource, firstId);
    row.items[1] = prereq_rows::Item(requiredSource, secondId);
    return row;
}

// A skill match of either pair.
constexpr PrereqRow PrereqHasSkillEitherSource(PrereqInput list, LONG candidateId, const CString& firstSource,
                                               const CString& secondSource, LONG firstId, LONG secondId,
                                               const char* displayName) {
    PrereqRow row = prereq_rows::Row(PrereqKind::HasSkillEitherSource, list, candidateId, displayName);
    row.items[0] = prereq_rows::Item(firstSource, firstId);
    row.items[1] = prereq_rows::Item(secondSource, secondId);
    return row;
}

// A skill match whose level, bonus included, is at least minimumLevel.
constexpr PrereqRow PrereqHasSkillAtLevel(PrereqInput list, LONG candidateId, const CString& requiredSource,
                                          LONG requiredId, const char* displayName, int minimumLevel) {
    PrereqRow row = prereq_rows::Row(PrereqKind::HasSkillAtLevel, list, candidateId, displayName);
    row.items[0] = prereq_rows::Item(requiredSource, requiredId);
    row.level = minimumLevel;
    return row;
}

// As PrereqHasSkill, for the candidate whose name text is displayName (a specialty).
constexpr PrereqRow PrereqHasSkillForSpecialty(PrereqInput list, LONG candidateId, const CString& requiredSource,
                                               LONG requiredId, const char* displayName) {
    PrereqRow row = prereq_rows::Row(PrereqKind::HasSkillForSpecialty, list, candidateId, displayName);
    row.items[0] = prereq_rows::Item(requiredSource, requiredId);
    return row;
}

// At least count skill matches (several specialties of one skill each count).
constexpr PrereqRow PrereqSkillInstances(PrereqInput list, LONG candidateId, const CString& requiredSource,
                                         LONG requiredId, const char* displayName, int count) {
    PrereqRow row = prereq_rows::Row(PrereqKind::SkillInstances, list, candidateId, displayName);
    row.items[0] = prereq_rows::Item(requiredSource, requiredId);
    row.count = count;
    return row;
}

// A skill match of the first pair, or of both the second and the third.
constexpr PrereqRow PrereqSkillOrBoth(PrereqInput list, LONG candidateId, const CString& firstSource,
                                      const CString& secondSource, const CString& thirdSource, LONG firstId,
                                      LONG secondId, LONG thirdId, const char* displayName) {
    PrereqRow row = prereq_rows::Row(PrereqKind::SkillOrBoth, list, candidateId, displayName);
    row.items[0] = prereq_rows::Item(firstSource, firstId);
    row.items[1] = prereq_rows::Item(secondSource, secondId);
    row.items[2] = prereq_rows::Item(thirdSource, thirdId);
    return row;
}

// A skill match of any of three pairs.
constexpr PrereqRow PrereqSkillAnyOfThree(PrereqInput list, LONG candidateId, const CString& firstSource,
                                          const CString& secondSource, const CString& thirdSource, LONG firstId,
                                          LONG secondId, LONG thirdId, const char* displayName) {
    PrereqRow row = PrereqSkillOrBoth(list, candidateId, firstSource, secondSource, thirdSource, firstId, secondId,
                                      thirdId, displayName);
    row.kind = PrereqKind::SkillAnyOfThree;
    return row;
}

// An advantage match in advantages, or else a spell ("SP") of the pair in list.
constexpr PrereqRow PrereqHasSpellOrAdvantage(PrereqInput list, PrereqInput advantages, LONG candidateId,
                                              const CString& spellSource, const CString& advantageSource,
                                              LONG spellId, LONG advantageId, const char* displayName,
                                              const CString& advantageType) {
    PrereqRow row = prereq_rows::Row(PrereqKind::HasSpellOrAdvantage, list, candidateId, displayName);
    row.secondInput = advantages;
    row.items[0] = prereq_rows::Item(spellSource, spellId);
    row.items[1] = prereq_rows::Trait(advantageSource, advantageId, advantageType);
    return row;
}

// An advantage match.
constexpr PrereqRow PrereqHasAdvantage(PrereqInput list, LONG candidateId, const CString& requiredSource,
                                       LONG requiredId, const char* displayName, const CString& requiredType) {
    PrereqRow row = prereq_rows::Row(PrereqKind::HasAdvantage, list, candidateId, displayName);
    row.items[0] = prereq_rows::Trait(requiredSource, requiredId, requiredType);
    return row;
}

// No advantage match: met while the forbidden trait is absent.
constexpr PrereqRow PrereqLacksAdDisad(PrereqInput list, LONG candidateId, const CString& requiredSource,
                                       LONG requiredId, const char* displayName, const CString& requiredType) {
    PrereqRow row = PrereqHasAdvantage(list, candidateId, requiredSource, requiredId, displayName, requiredType);
    row.kind = PrereqKind::LacksAdDisad;
    return row;
}

// An advantage match, for the candidate whose list code is candidateType.
constexpr PrereqRow PrereqHasAdvantageForType(PrereqInput list, LONG candidateId, const CString& requiredSource,
                                              LONG requiredId, const char* displayName,
                                              const CString& candidateType, const CString& requiredType) {
    PrereqRow row = PrereqHasAdvantage(list, candidateId, requiredSource, requiredId, displayName, requiredType);
    row.kind = PrereqKind::HasAdvantageForType;
    row.candidateType = &candidateType;
    return row;
}

// An advantage match whose total points are at least minimumPoints.
constexpr PrereqRow PrereqHasAdvantageWithPoints(PrereqInput list, LONG candidateId, const CString& requiredSource,
                                                 LONG requiredId, const char* displayName, int minimumPoints,
                                                 const CString& requiredType) {
    PrereqRow row = PrereqHasAdvantage(list, candidateId, requiredSource, requiredId, displayName, requiredType);
    row.kind = PrereqKind::HasAdvantageWithPoints;
    row.minimumPoints = minimumPoints;
    return row;
}

// An advantage match of either ID of one book and list code.
constexpr PrereqRow PrereqHasAdvantageEither(PrereqInput list, LONG candidateId, const CString& requiredSource,
                                             LONG firstId, LONG secondId, const char* displayName,
                                             const CString& requiredType) {
    PrereqRow row = prereq_rows::Row(PrereqKind::HasAdvantageEither, list, candidateId, displayName);
    row.items[0] = prereq_rows::Trait(requiredSource, firstId, requiredType);
    row.items[1] = prereq_rows::Trait(requiredSource, secondId, requiredType);
    return row;
}

// Levels, Magery and values.

// The value (IQTotal, DXTotal or IQPlusDXTotal) is at least minimum.
constexpr PrereqRow PrereqMinimumValue(LONG candidateId, const char* displayName, int minimum, PrereqInput value) {
    PrereqRow row = prereq_rows::Row(PrereqKind::MinimumValue, value, candidateId, displayName);
    row.minimum = minimum;
    return row;
}

// An advantage of list earns Magery of the level by its total points (the Magery table).
constexpr PrereqRow PrereqMageryLevel(PrereqInput list, LONG candidateId, const char* displayName, int level,
                                      bool ask) {
    PrereqRow row = prereq_rows::Row(PrereqKind::MageryLevel, list, candidateId, displayName);
    row.level = level;
    row.ask = ask;
    return row;
}

// At least count skill matches whose computed level, without the bonus, is at least
// minimumLevel.
constexpr PrereqRow PrereqSkillLevelCount(PrereqInput list, LONG candidateId, const CString& requiredSource,
                                          LONG requiredId, const char* displayName, int minimumLevel, int count) {
    PrereqRow row = prereq_rows::Row(PrereqKind::SkillLevelCount, list, candidateId, displayName);
    row.items[0] = prereq_rows::Item(requiredSource, requiredId);
    row.level = minimumLevel;
    row.count = count;
    return row;
}

// The list holds at least count entries of any kind.
constexpr PrereqRow PrereqMinimumCount(PrereqInput list, LONG candidateId, const char* displayName, int count) {
    PrereqRow row = prereq_rows::Row(PrereqKind::MinimumCount, list, candidateId, displayName);
    row.count = count;
    return row;
}

// College counts. A spell belongs to a college when the college's name occurs in its
// college text (case counts); an entry that is no spell has no college.

// count spells of the college.
constexpr PrereqRow PrereqCollegeCount(PrereqInput list, LONG candidateId, const CString& college,
                                       const char* displayName, int count) {
    PrereqRow row = prereq_rows::Row(PrereqKind::CollegeCount, list, candidateId, displayName);
    row.college = &college;
    row.count = count;
    return row;
}

// firstCount spells of the first college and secondCount of the second; a spell of both
// counts for both.
constexpr PrereqRow PrereqTwoCollegeCounts(PrereqInput list, LONG candidateId, const CString& firstCollege,
                                           const CString& secondCollege, const char* displayName, int firstCount,
                                           int secondCount) {
    PrereqRow row = prereq_rows::Row(PrereqKind::TwoCollegeCounts, list, candidateId, displayName);
    row.college = &firstCollege;
    row.secondCollege = &secondCollege;
    row.count = firstCount;
    row.secondCount = secondCount;
    return row;
}

// As PrereqTwoCollegeCounts, met by either count.
constexpr PrereqRow PrereqEitherCollegeCount(PrereqInput list, LONG candidateId, const CString& firstCollege,
                                             const CString& secondCollege, const char* displayName, int firstCount,
                                             int secondCount) {
    PrereqRow row = PrereqTwoCollegeCounts(list, candidateId, firstCollege, secondCollege, displayName, firstCount,
                                           secondCount);
    row.kind = PrereqKind::EitherCollegeCount;
    return row;
}

// count spells of the two colleges together; a spell of both counts twice.
constexpr PrereqRow PrereqCombinedCollegeCount(PrereqInput list, LONG candidateId, const CString& firstCollege,
                                               const CString& secondCollege, const char* displayName, int count) {
    PrereqRow row = prereq_rows::Row(PrereqKind::CombinedCollegeCount, list, candidateId, displayName);
    row.college = &firstCollege;
    row.secondCollege = &secondCollege;
    row.count = count;
    return row;
}

// A skill match of the pair, or count spells of the college (the required spell itself
// ends the walk and is never counted).
constexpr PrereqRow PrereqHasSkillOrCollegeCount(PrereqInput list, LONG candidateId, const CString& requiredSource,
                                                 LONG requiredId, const CString& college, const char* displayName,
                                                 int count) {
    PrereqRow row = prereq_rows::Row(PrereqKind::HasSkillOrCollegeCount, list, candidateId, displayName);
    row.items[0] = prereq_rows::Item(requiredSource, requiredId);
    row.college = &college;
    row.count = count;
    return row;
}

// An advantage match in advantages, or else count spells of the college in list.
constexpr PrereqRow PrereqHasAdvantageOrCollegeCount(PrereqInput list, PrereqInput advantages, LONG candidateId,
                                                     const CString& requiredSource, const CString& college,
                                                     LONG requiredId, const char* displayName, int count,
                                                     const CString& requiredType) {
    PrereqRow row = prereq_rows::Row(PrereqKind::HasAdvantageOrCollegeCount, list, candidateId, displayName);
    row.secondInput = advantages;
    row.items[0] = prereq_rows::Trait(requiredSource, requiredId, requiredType);
    row.college = &college;
    row.count = count;
    return row;
}

// collegeCount colleges with perCollegeCount spells each, by the spells' college bits;
// excludedCollege is a college bit, or 0.
constexpr PrereqRow PrereqCollegeSpread(PrereqInput list, LONG candidateId, const char* displayName,
                                        int perCollegeCount, int collegeCount, LONG excludedCollege) {
    PrereqRow row = prereq_rows::Row(PrereqKind::CollegeSpread, list, candidateId, displayName);
    row.perCollegeCount = perCollegeCount;
    row.collegeCount = collegeCount;
    row.excludedCollege = excludedCollege;
    return row;
}

// Spell-set counts: count entries whose (book, ID) is a member of the set; an entry held
// twice counts twice. PrereqSpellSetCountA(list, candidateId, displayName, count) tests
// set A, and so on to J.
namespace prereq_rows {
template <const PrereqSpellSet& set>
constexpr PrereqRow SpellSetCount(PrereqInput list, LONG candidateId, const char* displayName, int count) {
    PrereqRow row = Row(PrereqKind::SpellSetCount, list, candidateId, displayName);
    row.spellSet = &set;
    row.count = count;
    return row;
}
}  // namespace prereq_rows
inline constexpr auto PrereqSpellSetCountA = prereq_rows::SpellSetCount<PrereqSpellSetA>;
inline constexpr auto PrereqSpellSetCountB = prereq_rows::SpellSetCount<PrereqSpellSetB>;
inline constexpr auto PrereqSpellSetCountC = prereq_rows::SpellSetCount<PrereqSpellSetC>;
inline constexpr auto PrereqSpellSetCountD = prereq_rows::SpellSetCount<PrereqSpellSetD>;
inline constexpr auto PrereqSpellSetCountE = prereq_rows::SpellSetCount<PrereqSpellSetE>;
inline constexpr auto PrereqSpellSetCountF = prereq_rows::SpellSetCount<PrereqSpellSetF>;
inline constexpr auto PrereqSpellSetCountG = prereq_rows::SpellSetCount<PrereqSpellSetG>;
inline constexpr auto PrereqSpellSetCountH = prereq_rows::SpellSetCount<PrereqSpellSetH>;
inline constexpr auto PrereqSpellSetCountI = prereq_rows::SpellSetCount<PrereqSpellSetI>;
inline constexpr auto PrereqSpellSetCountJ = prereq_rows::SpellSetCount<PrereqSpellSetJ>;

// Own rules of the books, and sub-tables.

// An own rule that is a test: met decides, the table asks. The book's maker fills the
// fields met reads.
constexpr PrereqRow PrereqSpecialRequirement(LONG candidateId, const char* displayName, PrereqRowFunction met,
                                             PrereqInput list = PrereqInput::Owned) {
    PrereqRow row = prereq_rows::Row(PrereqKind::SpecialRequirement, list, candidateId, displayName);
    row.function = met;
    return row;
}

// An own rule that is a check and asks itself (it runs only for its candidate). Its
// further rows, if any, are a table the check may run with RunPrereqTable.
constexpr PrereqRow PrereqSpecialCheck(LONG candidateId, const char* displayName, PrereqRowFunction check,
                                       const PrereqTable* furtherRows = nullptr) {
    PrereqRow row = prereq_rows::Row(PrereqKind::SpecialCheck, PrereqInput::None, candidateId, displayName);
    row.function = check;
    row.subTable = furtherRows;
    return row;
}

// A special check whose first alternative is an owned spell: an entry of the owned list
// with the spell's book and ID, of any type code, passes silently; failing it, the further
// rows run, each asking its own question (so one candidate may be asked more than once).
bool PrereqOwnedSpellOrFurtherRows(const PrereqCall& call, const PrereqRow& row);
constexpr PrereqRow PrereqOwnedSpellOr(LONG candidateId, const char* displayName, const CString& source, LONG ownedId,
                                       const PrereqTable& furtherRows) {
    PrereqRow row = PrereqSpecialCheck(candidateId, displayName, PrereqOwnedSpellOrFurtherRows, &furtherRows);
    row.input = PrereqInput::Owned;
    row.items[0] = prereq_rows::Item(source, ownedId);
    return row;
}

// Runs a whole further table (a part of a long table) with the same call; its false ends
// this table too.
constexpr PrereqRow PrereqSubTable(const PrereqTable& table) {
    PrereqRow row;
    row.kind = PrereqKind::SubTable;
    row.subTable = &table;
    return row;
}

// The row as an alternative to the row after it.
constexpr PrereqRow OrNext(PrereqRow row) {
    row.join = PrereqJoin::OrNext;
    return row;
}
