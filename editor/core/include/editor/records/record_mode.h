// Whether a record dialog adds a record or rewrites the one the main window shows: the
// main window hands it to the dialog, and the dialog's OK writes that way.
#pragma once

enum class RecordMode {
    Add,   // a new record, with the next free identifier
    Edit,  // the record shown, under its identifier
};
