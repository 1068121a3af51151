// Opening the user-defined database that the profile names ("DATABASE"/"USERDEFINED",
// inside the profile's database folder), for the editor's own reads, and whether it is
// sound enough to be written.
#pragma once
#include <optional>

#include "platform/cstring.h"
#include "platform/dao.h"

// True when it is open on database; false, and nothing shown, when it cannot be opened.
bool OpenEditorDatabase(CDaoDatabase& database);

// Whether it can be opened now; nothing is shown.
bool EditorDatabaseOpens();

// The engine's first line about damage of the user-defined database open on database
// (opened by OpenEditorDatabase); none when it is sound. The engine's quick check runs
// once for each connection the editor opens on the file: a connection found sound is
// not checked again while the file stays the one it opened. A check that fails gives its
// error as the line.
std::optional<CString> EditorDatabaseDamage(CDaoDatabase& database);
