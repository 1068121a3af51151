// The user-defined database, opened by the name the profile gives it, and the quick
// check of it before its first write.
#include "records/editor_database.h"

#include <initializer_list>

#include "KWZUtilities.h"
#include "editor/tables/editor_codes.h"
#include "platform/winapp.h"

bool OpenEditorDatabase(CDaoDatabase& database) {
    const CString file = AfxGetApp()->GetProfileString(PROFILE_DATABASE, EDITOR_DATABASE, "");
    return OpenDatabase(&database, GetDatabaseDir(file)) != FALSE;
}

bool EditorDatabaseOpens() {
    CDaoDatabase database;
    if (!OpenEditorDatabase(database)) return false;
    database.Close();
    return true;
}

namespace {

// The user-defined database last found sound, held open: its connection, which every
// Open of the unchanged file is given, cannot end while it is held, so another one made
// later (the file replaced, the cache emptied) never takes its place unchecked. Never
// destroyed, as the platform's cache keeps its connections until the process ends.
CDaoDatabase& FoundSound() {
    static auto* database = new CDaoDatabase;
    return *database;
}

// The first line of the engine's quick check that names damage: "ok" when there is
// none. One error is enough to know; the engine heads it with the database's name
// ("*** in database main ***") on a line of its own, which is left out.
CString QuickCheck(CDaoDatabase& database) {
    CDaoRecordset check(&database);
    check.Open(dbOpenSnapshot, "PRAGMA quick_check(1)", dbReadOnly);
    CString text;
    // The engine names the result column "quick_check", older versions "integrity_check".
    for (const char* column : {"quick_check", "integrity_check"}) {
        try {
            text = check.GetFieldText(column);
            break;
        } catch (CDaoException&) {
            // Not this version's name.
        }
    }
    check.Close();
    if (text.Find("*** ") == 0 && text.Find('\n') > 0) text = text.Mid(text.Find('\n') + 1);
    return text.Find('\n') < 0 ? text : text.Left(text.Find('\n'));
}

}  // namespace

std::optional<CString> EditorDatabaseDamage(CDaoDatabase& database) {
    CDaoDatabase& sound = FoundSound();
    if (sound.IsOpen() && sound.Connection() == database.Connection()) return std::nullopt;
    try {
        const CString line = QuickCheck(database);
        if (line != "ok") return line;
    } catch (CDaoException& e) {
        return e.GetErrorMessage();
    }
    if (!OpenEditorDatabase(sound) || sound.Connection() != database.Connection()) sound.Close();
    return std::nullopt;
}
