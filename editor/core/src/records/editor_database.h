// Opening the user-defined database that the profile names ("DATABASE"/"USERDEFINED",
// inside the profile's database folder), for the editor's own reads.
#pragma once
#include "platform/dao.h"

// True when it is open on database; false, and nothing shown, when it cannot be opened.
bool OpenEditorDatabase(CDaoDatabase& database);

// Whether it can be opened now; nothing is shown.
bool EditorDatabaseOpens();
