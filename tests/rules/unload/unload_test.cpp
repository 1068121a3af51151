// The special-calculation library fills the model's style hook while it is loaded and
// takes its hook away when it unloads. A program of its own: elsewhere the libraries are
// loaded for good, as a host loads them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "model/checks_hook.h"

namespace {

TEST(SpecialCalcUnload, TheStyleHookLeavesWithTheLibrary) {
    const std::string path = std::string(KWZ_BINARY_DIR) + "/lib/libKWZ_DraskSpecialCalc.so";
    ASSERT_EQ(GetSpecialCalcSkillHook(), nullptr);

    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    KWZSpecialCalcSkillHook hook = GetSpecialCalcSkillHook();
    ASSERT_NE(hook, nullptr);
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(hook), &info), 0);
    EXPECT_EQ(std::string(info.dli_fname), path);

    ASSERT_EQ(dlclose(library), 0);
    EXPECT_EQ(GetSpecialCalcSkillHook(), nullptr);
}

}  // namespace
