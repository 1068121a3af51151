// Fixture databases kept for one test run, in the folder KWZ_TEST_FIXTURE_CACHE names.
#include "support/fixture_cache.h"

#include <dlfcn.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/sql_script.h"

namespace kwztest {

namespace {

namespace fs = std::filesystem;

// The file, size and modification time of the shared object that holds code.
std::string ObjectIdentity(const void* code) {
    Dl_info info{};
    struct stat file {};
    if (!dladdr(code, &info) || !info.dli_fname || ::stat(info.dli_fname, &file) != 0) return "?";
    return std::string(info.dli_fname) + ' ' + std::to_string(file.st_size) + ' ' +
           std::to_string(file.st_mtim.tv_sec) + '.' + std::to_string(file.st_mtim.tv_nsec);
}

// What made the databases this build keeps: the platform library (which creates the
// file, splits the text into statements and runs them) and SQLCipher (which writes the
// file). A cache kept by hand between builds must not hand a database made by older code
// to a newer build, and a rebuilt library is a new file with a new modification time;
// two stats cost nothing beside deriving a key, where hashing the libraries would not.
// The test programs share one platform library, so they still share their databases.
const std::string& BuildIdentity() {
    static const std::string identity = ObjectIdentity(reinterpret_cast<const void*>(&KWZSplitSqlScript)) + '\n' +
                                        ObjectIdentity(reinterpret_cast<const void*>(&sqlite3_libversion));
    return identity;
}

// The kept database's file, named by the hash and length of its text, its password and
// the build's identity; empty without a cache.
fs::path KeptFile(const std::string& password, const std::string& sql) {
    const char* folder = std::getenv("KWZ_TEST_FIXTURE_CACHE");
    if (!folder || !*folder) return {};
    const std::string key = BuildIdentity() + '\n' + password + '\n' + sql;
    char name[64];
    std::snprintf(name, sizeof name, "%016zx-%zu.db", std::hash<std::string>{}(key), key.size());
    return fs::path(folder) / name;
}

}  // namespace

bool TakeKeptDatabase(const std::string& path, const std::string& password, const std::string& sql) {
    const fs::path kept = KeptFile(password, sql);
    std::error_code error;
    if (kept.empty() || !fs::exists(kept, error)) return false;
    if (fs::copy_file(kept, path, error)) return true;
    fs::remove(path, error);  // a half-made copy: the database is made instead
    return false;
}

void KeepDatabase(const std::string& path, const std::string& password, const std::string& sql) {
    const fs::path kept = KeptFile(password, sql);
    if (kept.empty()) return;
    // Written beside it under a name of this copy's own, then renamed: a program that
    // takes the database meanwhile finds all of it or nothing.
    static std::atomic<unsigned> copies{0};
    const fs::path part = kept.string() + "." + std::to_string(getpid()) + "." + std::to_string(copies++) + ".part";
    std::error_code error;
    fs::create_directories(kept.parent_path(), error);
    if (fs::copy_file(path, part, error)) fs::rename(part, kept, error);
    if (error) fs::remove(part, error);
}

}  // namespace kwztest
