// SQL scripts: texts of several statements, such as the schema of a new database or a
// test's fixture rows, cut into the single statements that CDaoDatabase::Execute runs.
#pragma once
#include <vector>

#include "platform/api.h"
#include "platform/cstring.h"

// The statements of a script: a ";" at the end of a line (blanks and a "--" comment may
// follow it) ends a statement, unless it stands inside quotes or brackets. Blank
// statements and statements of comments only are left out; the rest come back trimmed,
// without their ";".
KWZ_PLATFORM_API std::vector<CString> KWZSplitSqlScript(const CString& script);
