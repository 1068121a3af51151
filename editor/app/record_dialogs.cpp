// The record dialogs' runner. The program has no record dialog of its own yet: every
// request ends as a cancelled dialog, which changes nothing.
#include "record_dialogs.h"

RecordDialogResult CQtRecordDialogs::RunRecordDialog(const RecordDialogRequest&) { return RecordDialogResult{}; }
