// The editor's first start: the profile and an empty user-defined database are made
// where the user's folders say, unless they exist. Nothing that exists is ever replaced.
#pragma once
#include "platform/cstring.h"

class CWinApp;

// The file name of the user-defined database a new profile names.
inline const CString kUserDatabaseFileName = "userdefined.db";

// $XDG_DATA_HOME/kwzdrask (~/.local/share/kwzdrask when XDG_DATA_HOME is unset or relative).
CString DefaultDataFolder();

// The folder of the character templates and KIT files a new profile names: "templates"
// in the default data folder, beside the user-defined database.
CString DefaultTemplateFolder();

// The schema of a new user-defined database, found beside the program:
// <program folder>/../share/kwzdrask/userdefined.sql.
CString InstalledSchemaPath();

struct FirstStartResult {
    bool profileCreated = false;
    bool databaseCreated = false;
    CString error;  // what could not be made and why, a line for each, for the user; empty when all went well
};

// When app's profile file does not exist, writes it with [FILE LOCATIONS] DATABASE = the
// default data folder, TEMPLATEFILE = the default template folder and [DATABASE]
// USERDEFINED = kUserDatabaseFileName. Then, when the profile names the default template
// folder and it does not exist, makes it; and when the user-defined database the profile
// names lies in the default data folder and does not exist, makes it there from the SQL
// script schemaPath, encrypted with the installation's password. A folder or database
// named elsewhere is the user's: a missing one is reported when it is used, never made.
FirstStartResult PrepareFirstStart(CWinApp& app, const CString& schemaPath);
