// Fixture databases kept for one test run, in the folder KWZ_TEST_FIXTURE_CACHE names.
#include "support/fixture_cache.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace kwztest {

namespace {

namespace fs = std::filesystem;

// The kept database's file, named by its text and password's hash and length; empty
// without a cache.
fs::path KeptFile(const std::string& password, const std::string& sql) {
    const char* folder = std::getenv("KWZ_TEST_FIXTURE_CACHE");
    if (!folder || !*folder) return {};
    const std::string key = password + '\n' + sql;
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
