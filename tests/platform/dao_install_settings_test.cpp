// The installation's settings file: where it is found and how its values are read.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/install_settings.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Sets KWZDRASK_CONF for one test and restores it afterwards.
class ScopedConfVariable {
public:
    // Any current value is saved before it is changed, so the destructor can put it back. A null
    // value unsets the variable instead of setting it.
    explicit ScopedConfVariable(const char* value) {
        if (const char* old = getenv("KWZDRASK_CONF")) m_old = old;
        if (value)
            setenv("KWZDRASK_CONF", value, 1);
        else
            unsetenv("KWZDRASK_CONF");
    }
    // Puts back the value saved at construction, or unsets the variable if it was unset then, so
    // later tests see the environment unchanged.
    ~ScopedConfVariable() {
        if (m_old)
            setenv("KWZDRASK_CONF", m_old->c_str(), 1);
        else
            unsetenv("KWZDRASK_CONF");
    }

private:
    // Stays empty when KWZDRASK_CONF was unset at construction. This keeps "unset" apart from "set
    // to an empty string".
    std::optional<std::string> m_old;
};

}  // namespace

// With the variable unset, the path resolves to etc/kwzdrask.conf under KWZ_BINARY_DIR. canonical
// compares both paths after resolving links and relative parts. A key absent from a section yields
// the default given.
TEST(InstallSettings, ShippedFileBesideTheLibraryHoldsTheDatabasePassword) {
    ScopedConfVariable unset(nullptr);
    fs::path expected = fs::path(KWZ_BINARY_DIR) / "etc" / "kwzdrask.conf";
    EXPECT_EQ(fs::canonical(KWZGetInstallSettingsPath().str()), fs::canonical(expected));
    EXPECT_FALSE(KWZGetInstallSetting("Database", "Password", "").IsEmpty());
    EXPECT_EQ(KWZGetInstallSetting("Database", "NoSuchKey", "fallback"), "fallback");
}

// The path named by the variable is returned as given. Section and key names match in any letter
// case. The blanks around "=" are dropped while the blank inside the value is kept.
TEST(InstallSettings, EnvironmentVariableNamesAnotherFile) {
    kwztest::TempDir dir;
    std::string conf = dir.File("site.conf");
    std::ofstream(conf) << "[Database]\nPassword = local secret\n[Other]\nKey=1\n";
    ScopedConfVariable set(conf.c_str());
    EXPECT_EQ(KWZGetInstallSettingsPath(), conf.c_str());
    EXPECT_EQ(KWZGetInstallSetting("Database", "Password", ""), "local secret");
    EXPECT_EQ(KWZGetInstallSetting("database", "password", ""), "local secret");
    EXPECT_EQ(KWZGetInstallSetting("Other", "Missing", "d"), "d");
}

// A 5000-byte value must come back unshortened, so the reading does not stop at a fixed length.
TEST(InstallSettings, LongValuesAreReadWhole) {
    kwztest::TempDir dir;
    std::string conf = dir.File("long.conf");
    std::string value(5000, 'p');
    std::ofstream(conf) << "[Database]\nPassword=" << value << "\n";
    ScopedConfVariable set(conf.c_str());
    EXPECT_EQ(KWZGetInstallSetting("Database", "Password", "").str(), value);
}

// A file that does not exist is not an error. Each lookup simply returns the default it was
// handed, empty or not.
TEST(InstallSettings, MissingFileGivesTheDefault) {
    kwztest::TempDir dir;
    ScopedConfVariable set(dir.File("absent.conf").c_str());
    EXPECT_EQ(KWZGetInstallSetting("Database", "Password", ""), "");
    EXPECT_EQ(KWZGetInstallSetting("Database", "Password", "dflt"), "dflt");
}
