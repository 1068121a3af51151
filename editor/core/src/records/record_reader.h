// Reading one record of the user-defined database into the fields the editor shows,
// through the table class and result record of its kind.
#pragma once
#include "editor/layout/record_layouts.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

struct RecordRead {
    FieldValues values;  // every field the kind has, converted for display; the rest empty
    LONG equipType = 0;  // [Equip-Type Identifier] of equipment and weapons
};

// Looks record identifier up in table (a table code, or a sub-table's name) with the
// search processor. True when the first row found has a non-empty [ID]; a database that
// cannot be opened has been reported by the search processor then. read comes in new.
bool ReadRecord(RecordKind kind, const CString& table, LONG identifier, RecordRead& read);
