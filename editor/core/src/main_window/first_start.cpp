// The first start: a profile that names the user's data folder, and an empty encrypted
// user-defined database made there from the schema script.
#include "editor/main_window/first_start.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "KWZUtilities.h"
#include "kwz_codes.h"
#include "platform/dao.h"
#include "platform/install_settings.h"
#include "platform/sql_script.h"
#include "platform/winapp.h"

namespace fs = std::filesystem;

namespace {

const CString kFileLocations = "FILE LOCATIONS";
const CString kDatabaseFolder = "DATABASE";
const CString kTemplateFolder = "TEMPLATEFILE";

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : ".";
}

bool ReadText(const fs::path& path, CString& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return static_cast<bool>(in) || in.eof();
}

// Makes the database at path from the script. It is built under a temporary name and
// linked into place, which fails rather than replace a file that appeared meanwhile.
CString CreateDatabase(const fs::path& path, const CString& schemaPath) {
    CString script;
    if (!ReadText(schemaPath.str(), script)) return "The database schema " + schemaPath + " cannot be read.";
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temporary = path.string() + ".new";
    fs::remove(temporary, ec);
    CString failure;
    try {
        CDaoDatabase database;
        database.Create(temporary.c_str(), KWZGetDatabaseConnectString());
        for (const CString& statement : KWZSplitSqlScript(script)) database.Execute(statement, dbFailOnError);
        database.Close();
    } catch (CDaoException& e) {
        failure = e.GetErrorMessage();
    }
    AfxDaoTerm();  // no cached connection stays on the temporary name
    if (failure.IsEmpty() && ::link(temporary.c_str(), path.c_str()) != 0)
        failure = CString("it cannot be put in place: ") + std::strerror(errno);
    fs::remove(temporary, ec);
    if (failure.IsEmpty()) return CString();
    return "The user-defined database " + CString(path.string()) + " cannot be created: " + failure;
}

// Makes the folder of the templates when the profile names the default one and it is
// missing; the error text when it cannot be made.
CString MakeTemplateFolder(CWinApp& app) {
    const CString folder = app.GetProfileString(kFileLocations, kTemplateFolder, "");
    std::error_code ec;
    if (folder != DefaultTemplateFolder() || fs::is_directory(folder.str(), ec)) return CString();
    fs::create_directories(folder.str(), ec);
    if (!ec) return CString();
    return "The folder " + folder + " cannot be made: " + CString(ec.message()) + ".";
}

// Writes a new profile's entries; why it cannot, or the empty text.
CString WriteNewProfile(CWinApp& app, const CString& dataFolder) {
    // An entry is one line, so a folder whose name holds a line break cannot be named.
    if (dataFolder.FindOneOf("\r\n") >= 0)
        return "the name of the data folder, from XDG_DATA_HOME or HOME, holds a line break.";
    const struct {
        CString section, key, value;
    } entries[] = {
        {kFileLocations, kDatabaseFolder, dataFolder},
        {kFileLocations, kTemplateFolder, DefaultTemplateFolder()},
        {PROFILE_DATABASE, SOURCE_USERDEFINED, kUserDatabaseFileName},
    };
    for (const auto& entry : entries) {
        errno = 0;
        if (!app.WriteProfileString(entry.section, entry.key, entry.value))
            return errno != 0 ? CString(std::strerror(errno)) + "." : CString("the file cannot be read as settings.");
    }
    return CString();
}

// Adds one failure to the report, on a line of its own.
void Report(CString& report, const CString& failure) {
    if (failure.IsEmpty()) return;
    if (!report.IsEmpty()) report += "\n";
    report += failure;
}

}  // namespace

CString DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string base = xdg && xdg[0] == '/' ? std::string(xdg) : HomeFolder() + "/.local/share";
    return CString(base + "/kwzdrask");
}

CString DefaultTemplateFolder() { return DefaultDataFolder() + "/templates"; }

CString InstalledSchemaPath() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return CString((program.parent_path() / ".." / "share" / "kwzdrask" / "userdefined.sql").lexically_normal().string());
}

FirstStartResult PrepareFirstStart(CWinApp& app, const CString& schemaPath) {
    FirstStartResult result;
    const CString dataFolder = DefaultDataFolder();
    std::error_code ec;
    if (!fs::exists(app.GetProfilePath().str(), ec)) {
        const CString failure = WriteNewProfile(app, dataFolder);
        if (!failure.IsEmpty()) {
            result.error = "The profile " + app.GetProfilePath() + " cannot be written: " + failure;
            return result;
        }
        result.profileCreated = true;
    }

    Report(result.error, MakeTemplateFolder(app));

    const CString file = app.GetProfileString(PROFILE_DATABASE, SOURCE_USERDEFINED, "");
    if (file.IsEmpty()) return result;
    const fs::path database = GetDatabaseDir(file).str();
    if (fs::exists(database, ec) || ec) return result;
    if (fs::weakly_canonical(database.parent_path(), ec) != fs::weakly_canonical(dataFolder.str(), ec)) return result;
    const CString failure = CreateDatabase(database, schemaPath);
    result.databaseCreated = failure.IsEmpty();
    Report(result.error, failure);
    return result;
}
