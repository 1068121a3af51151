// Values read from INI files that the caller names.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "KWZUtilities.h"
#include "support/temp_dir.h"

namespace {

// Each test gets a fresh INI with a named section, two numbered ones ([7] and [-3]) and a value of
// 400 characters.
class GetPvtProfStrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before any test reads it.
        std::ofstream(m_ini) << "[Options]\nName=Gorbash\n"
                             << "[7]\nKey=seven\n"
                             << "[-3]\nKey=minus three\n"
                             << "[Long]\nValue=" << std::string(400, 'x') << "\n";
    }

    kwztest::TempDir m_dir;
    std::string m_ini = m_dir.File("settings.ini");
};

TEST_F(GetPvtProfStrTest, ReadsTheValueOrTheDefault) {
    EXPECT_EQ(GetPvtProfStr("Options", "Name", "none", m_ini.c_str()), "Gorbash");
    EXPECT_EQ(GetPvtProfStr("Options", "Missing", "none", m_ini.c_str()), "none");
    EXPECT_EQ(GetPvtProfStr("Missing", "Name", "none", m_ini.c_str()), "none");
    // A file that does not exist gives the default, like a missing section or key.
    EXPECT_EQ(GetPvtProfStr("Options", "Name", "none", m_dir.File("absent.ini").c_str()), "none");
}

// The numeric overload names the section by its decimal text, so -3 finds [-3] and 8 finds
// nothing.
TEST_F(GetPvtProfStrTest, NamesANumberedSectionInDecimal) {
    EXPECT_EQ(GetPvtProfStr(7, "Key", "none", m_ini.c_str()), "seven");
    EXPECT_EQ(GetPvtProfStr(-3, "Key", "none", m_ini.c_str()), "minus three");
    EXPECT_EQ(GetPvtProfStr(8, "Key", "none", m_ini.c_str()), "none");
}

// The cut applies to a default as well as to a value read from the file: 400 characters come back
// as 354.
TEST_F(GetPvtProfStrTest, CutsLongValuesTo354Characters) {
    EXPECT_EQ(GetPvtProfStr("Long", "Value", "", m_ini.c_str()), CString(std::string(354, 'x')));
    EXPECT_EQ(GetPvtProfStr("Long", "Missing", CString(std::string(400, 'd')), m_ini.c_str()),
              CString(std::string(354, 'd')));
}

}  // namespace
