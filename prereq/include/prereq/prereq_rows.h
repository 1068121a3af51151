// Prerequisite tables as data. A table is a constant array of rows that RunPrereqTable
// reads in order; every row is one call of a prerequisite test (or of a special check)
// with constant arguments: the ID of the candidate the row is about, the requirement
// (books, IDs, list codes, levels, counts, college names) and the display name that the
// add-anyway question shows. A test's row maker puts those arguments in the slots below
// in the test's own argument order, and its applier hands them back to the test.
//
// The row convention every test follows: a row whose candidate ID is not the candidate's
// passes at once, reading nothing; a met requirement passes silently; an unmet one asks
// AskAddSkillAnyway(displayName) and gives the answer (true on Yes). The first row that
// gives false ends the table with false; after the last row the table gives true, and so
// does an empty table. Rows joined by PrereqJoin::OrNext form one requirement of
// alternatives: a true skips the rest of the group, a false goes on to the next
// alternative, and only the group's last row ends the table with its false. A book's
// table is its rows (with the row maker of each row's test, e.g. a has-skill row):
//
//   constexpr PrereqRow kRows[] = {
//       HasSkillRow(64, BOOK_5, 25, "Air Jet"),
//       PrereqSubTableRow(PrereqSpellRules_Book24_Part1),
//   };
//   constinit const PrereqTable PrereqSpellRules_Book5{kRows};  // in src/books/book05.cpp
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
    CObArray* ownedList;         // the character's items of the candidate's own kind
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

struct PrereqRow;
using PrereqTable = std::span<const PrereqRow>;
// Applies one row: true when the candidate may go on (not concerned, met, or Yes).
using PrereqRowTest = bool (*)(const PrereqCall& call, const PrereqRow& row);

struct PrereqRow {
    PrereqRowTest test = nullptr;
    PrereqInput input = PrereqInput::Owned;
    LONG candidateId = 0;
    const char* displayName = "";
    const CString* sources[3] = {};  // required books (kwz_codes.h), in the test's order
    LONG ids[3] = {};                // required IDs, in the test's order
    int numbers[2] = {};             // levels, counts, minimums, in the test's order
    const CString* codes[2] = {};    // list codes and college names (kwz_codes.h), in order
    bool ask = true;                 // false: an unmet requirement fails without a question
    PrereqJoin join = PrereqJoin::And;
    const PrereqTable* subTable = nullptr;
};

// Runs the rows of table in order, as the row convention says.
bool RunPrereqTable(PrereqTable table, const PrereqCall& call);

// What the tests read of the call.
LONG PrereqCandidateId(const PrereqCall& call);  // the candidate's ID as its kind gives it
CObArray* PrereqListOf(const PrereqCall& call, PrereqInput input);
int PrereqValueOf(const PrereqCall& call, PrereqInput input);

// The add-anyway question: name + " prerequisites have not been met!", a line
// "Character cannot possess this skill!", an empty line and "Add Skill anyway?", in a
// Yes/No box with the stop icon. True when the player answers Yes.
bool AskAddSkillAnyway(CString name);

namespace prereq_rows {
bool SubTable(const PrereqCall& call, const PrereqRow& row);
}  // namespace prereq_rows

// A step that runs a whole further table (a part of a long table) with the same call;
// its false ends this table too.
constexpr PrereqRow PrereqSubTableRow(const PrereqTable& table) {
    PrereqRow row;
    row.test = prereq_rows::SubTable;
    row.input = PrereqInput::None;
    row.subTable = &table;
    return row;
}

// The row as an alternative to the row after it.
constexpr PrereqRow OrNext(PrereqRow row) {
    row.join = PrereqJoin::OrNext;
    return row;
}
