// The first start: a profile that names the user's data folder, and an empty encrypted
// user-defined database made there from the schema script.
#include "editor/main_window/first_start.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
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

// Why a file of this type is not a schema, or nothing for a regular file.
const char* NotAFile(mode_t mode) {
    static constexpr struct {
        mode_t type;
        const char* reason;
    } kNotFiles[] = {
        {S_IFDIR, "it is a folder."},
        {S_IFIFO, "it is a named pipe (FIFO)."},
        {S_IFCHR, "it is a device."},
        {S_IFBLK, "it is a device."},
        {S_IFSOCK, "it is a socket."},
    };
    if (S_ISREG(mode)) return nullptr;
    for (const auto& kind : kNotFiles)
        if ((mode & S_IFMT) == kind.type) return kind.reason;
    return "it is not a file.";
}

// The reason errno gives, as the end of a sentence.
CString SystemReason() { return CString(std::strerror(errno)) + "."; }

// Reads the regular file open as fd into text, up to kMaxSchemaSize; why it cannot.
CString ReadOpenFile(int fd, CString& text) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return SystemReason();
    if (const char* notAFile = NotAFile(st.st_mode)) return notAFile;  // replaced since it was looked at
    std::string content;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SystemReason();
        if (n == 0) break;
        if (static_cast<std::size_t>(n) > kMaxSchemaSize - content.size())
            return "it is larger than " + CString(std::to_string(kMaxSchemaSize / (1024 * 1024))) +
                   " MiB, more than a schema holds.";
        content.append(chunk, static_cast<std::size_t>(n));
    }
    text = std::move(content);
    return CString();
}

// Reads the whole schema file into text; why it cannot, or the empty text. Only a regular
// file is read: a folder would read as empty, a pipe nobody writes to would make the
// start wait for ever, and a device may never end. One is refused before it is opened
// (opening some devices acts on them), and again once opened, should the name have
// changed in between; it is opened without waiting, so that a pipe put there meanwhile
// cannot hold the start either.
CString ReadText(const fs::path& path, CString& text) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return SystemReason();
    if (const char* notAFile = NotAFile(st.st_mode)) return notAFile;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return SystemReason();
    const CString unread = ReadOpenFile(fd, text);
    ::close(fd);
    return unread;
}

// Makes the database at path from the script. It is built under a temporary name and
// linked into place, which fails rather than replace a file that appeared meanwhile. A
// script that makes no table (an empty file, only comments) makes no database: the editor
// could show nothing in it.
CString CreateDatabase(const fs::path& path, const CString& schemaPath) {
    CString script;
    if (const CString unread = ReadText(schemaPath.str(), script); !unread.IsEmpty())
        return "The database schema " + schemaPath + " cannot be read: " + unread;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temporary = path.string() + ".new";
    fs::remove(temporary, ec);
    CString failure;
    try {
        CDaoDatabase database;
        database.Create(temporary.c_str(), KWZGetDatabaseConnectString());
        for (const CString& statement : KWZSplitSqlScript(script)) database.Execute(statement, dbFailOnError);
        if (database.GetTableDefCount() == 0) failure = "the schema " + schemaPath + " makes no table.";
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

// Why a new profile cannot name the data folder, or the empty text: an entry is one line,
// so a folder whose name holds a line break cannot be named.
CString UnnameableFolder(const CString& dataFolder) {
    if (dataFolder.FindOneOf("\r\n") < 0) return CString();
    return "the name of the data folder, from XDG_DATA_HOME or HOME, holds a line break.";
}

// Writes a new profile's entries in one write, so that a start that fails part way (a
// full disk) leaves no profile and the next start is a first start again; why it cannot,
// or the empty text.
CString WriteNewProfile(CWinApp& app, const CString& dataFolder) {
    const CString templateFolder = DefaultTemplateFolder();
    const CWinApp::ProfileEntry entries[] = {
        {kFileLocations, kDatabaseFolder, dataFolder},
        {kFileLocations, kTemplateFolder, templateFolder},
        {PROFILE_DATABASE, SOURCE_USERDEFINED, kUserDatabaseFileName},
    };
    errno = 0;
    if (app.WriteProfileStrings(entries)) return CString();
    return errno != 0 ? SystemReason() : CString("the file cannot be read as settings.");
}

// Adds one failure to the report, on a line of its own.
void Report(CString& report, const CString& failure) {
    if (failure.IsEmpty()) return;
    if (!report.IsEmpty()) report += "\n";
    report += failure;
}

// A start without a profile: the database in the data folder first, unless it exists,
// then the profile naming it, then the template folder. A start that cannot make a usable
// database writes no profile, so the next start is a first start again, in the folders
// the user's environment names then.
FirstStartResult FirstStart(CWinApp& app, const CString& dataFolder, const CString& schemaPath) {
    FirstStartResult result;
    CString unwritten = UnnameableFolder(dataFolder);
    if (unwritten.IsEmpty()) {
        const fs::path database = (dataFolder + "/" + kUserDatabaseFileName).str();
        std::error_code ec;
        if (!fs::exists(database, ec)) {
            result.error = CreateDatabase(database, schemaPath);
            result.profileMissing = !result.error.IsEmpty();
            if (result.profileMissing) return result;
            result.databaseCreated = true;
        }
        unwritten = WriteNewProfile(app, dataFolder);
    }
    if (!unwritten.IsEmpty()) {
        result.error = "The profile " + app.GetProfilePath() + " cannot be written: " + unwritten;
        result.profileMissing = true;
        return result;
    }
    result.profileCreated = true;
    result.error = MakeTemplateFolder(app);
    return result;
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
    if (!fs::exists(app.GetProfilePath().str(), ec)) return FirstStart(app, dataFolder, schemaPath);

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
