// The editor's first start: the profile and an empty user-defined database are made
// where the user's folders say, unless they exist. Nothing that exists is ever replaced.
#pragma once
#include <cstddef>

#include "platform/cstring.h"

class CWinApp;

// The file name of the user-defined database a new profile names.
inline const CString kUserDatabaseFileName = "userdefined.db";

// $XDG_DATA_HOME/kwzdrask (~/.local/share/kwzdrask when XDG_DATA_HOME is unset or relative).
CString DefaultDataFolder();

// The folder of the character templates and KIT files a new profile names: "templates"
// in the default data folder, beside the user-defined database.
CString DefaultTemplateFolder();

// The most of a schema file that is read. The schema makes the tables of an empty database
// in a few kilobytes; a file past this is no schema, and reading it whole would only take
// memory (a device such as /dev/zero never ends).
inline constexpr std::size_t kMaxSchemaSize = 8 * 1024 * 1024;

// The schema of a new user-defined database, found beside the program:
// <program folder>/../share/kwzdrask/userdefined.sql.
CString InstalledSchemaPath();

struct FirstStartResult {
    bool profileCreated = false;
    bool databaseCreated = false;
    // No profile names a database after the start: a first start that could not make one.
    // The window would have nothing to show, so the program reports the error and ends.
    bool profileMissing = false;
    CString error;  // what could not be made and why, a line for each, for the user; empty when all went well
};

// When app's profile file does not exist (a first start): makes the user-defined database
// kUserDatabaseFileName in the default data folder, unless it exists, from the SQL script
// schemaPath, encrypted with the installation's password; then writes the profile with
// [FILE LOCATIONS] DATABASE = the default data folder, TEMPLATEFILE = the default template
// folder and [DATABASE] USERDEFINED = kUserDatabaseFileName, and makes the template folder.
// A first start that cannot make the database, or whose script makes no table, leaves no
// database and writes no profile; the profile is written in one step, so a start that
// cannot write it whole (a full disk) leaves none. Either way the next start is a first
// start again.
// When the profile exists: makes the default template folder when the profile names it
// and it is missing, and the user-defined database the profile names when it lies in the
// default data folder and is missing. A folder or database named elsewhere is the user's:
// a missing one is reported when it is used, never made.
FirstStartResult PrepareFirstStart(CWinApp& app, const CString& schemaPath);
