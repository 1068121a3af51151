// The records about a record number that the main window can show, found in one query
// on the table: what Previous and Next step to, and whether each is enabled after the
// step.
//
// A record the window shows is a number n from 1 to 2147483647 whose look-up ("WHERE
// [Identifier] = n") finds, as its first row, a row whose [ID] is not empty. Other
// programs may store anything in [Identifier]: a number past 32 bits, a real, a text that
// only starts with digits; such rows name no record. Several rows may share a number, and
// then only the first counts, however many named ones follow it: the first in the order
// both the look-up and this query read them in (records/row_order.h).
#pragma once
#include "platform/cstring.h"
#include "platform/wintypes.h"

// Whether Previous and Next are enabled.
struct NavigationStates {
    bool previous = false;
    bool next = false;
};

struct RecordNeighbours {
    LONG from = 0;           // the number looked about
    LONG before = 0;         // the nearest record before it; 0 when there is none
    LONG after = 0;          // the nearest record after it; 0 when there is none
    bool at = false;         // from itself is a record
    bool twoBefore = false;  // more than one record lies before it
    bool twoAfter = false;   // more than one record lies after it

    // Whether StatesAt knows the states with record shown: from itself, none (0), or
    // either nearest record.
    bool Covers(LONG shown) const;
    // Previous and Next's states with record shown, one Covers knows: each is enabled
    // only toward a record.
    NavigationStates StatesAt(LONG shown) const;
};

// The records about from in table (a table code, or a sub-table's name) of the
// user-defined database. None when the table cannot be read (its display reports that).
RecordNeighbours FindRecordNeighbours(const CString& table, LONG from);
