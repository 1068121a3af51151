// The row kinds as data: for each kind its name, the evaluator that decides its rows'
// requirement (none for special checks and sub-tables, which give a verdict of their
// own) and the fields its rows must fill. The interpreter reads the evaluators; the
// structural check of the tables reads the fields.
#pragma once
#include "prereq_rows.h"

// Fields a row of a kind must fill.
enum PrereqField : unsigned {
    PREREQ_CANDIDATE = 1u << 0,         // candidateId and displayName (every kind but sub-tables)
    PREREQ_LIST = 1u << 1,              // input names a list
    PREREQ_VALUE = 1u << 2,             // input names a value
    PREREQ_SECOND_LIST = 1u << 3,       // secondInput names a list
    PREREQ_ITEM = 1u << 4,              // items[0]: a book and an ID
    PREREQ_SECOND_ITEM = 1u << 5,       // items[1]
    PREREQ_THIRD_ITEM = 1u << 6,        // items[2]
    PREREQ_ITEM_CODE = 1u << 7,         // items[0].listCode
    PREREQ_SECOND_ITEM_CODE = 1u << 8,  // items[1].listCode
    PREREQ_CANDIDATE_TYPE = 1u << 9,
    PREREQ_LEVEL = 1u << 10,
    PREREQ_MINIMUM = 1u << 11,
    PREREQ_MINIMUM_POINTS = 1u << 12,
    PREREQ_COUNT = 1u << 13,
    PREREQ_SECOND_COUNT = 1u << 14,
    PREREQ_COLLEGE = 1u << 15,
    PREREQ_SECOND_COLLEGE = 1u << 16,
    PREREQ_SPREAD = 1u << 17,           // perCollegeCount and collegeCount
    PREREQ_SPELL_SET = 1u << 18,
    PREREQ_FUNCTION = 1u << 19,
    PREREQ_SUB_TABLE = 1u << 20,
};

struct PrereqKindInfo {
    PrereqKind kind;
    const char* name;
    PrereqRowFunction met;  // null: the row gives its own verdict
    unsigned fields;        // PrereqField bits
};

// The kind's description; every kind has one.
const PrereqKindInfo& PrereqKindInfoOf(PrereqKind kind);
