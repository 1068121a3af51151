// AsOrdinaryUser: while it lives, the process acts as an ordinary user, so that file
// modes stop it. A superuser (whom no file mode stops) takes the user and group "nobody"
// and hands it the folder the test writes in; any other user stays who it is.
#pragma once
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>

namespace kwztest {

class AsOrdinaryUser {
public:
    static constexpr uid_t kUser = 65534;
    static constexpr gid_t kGroup = 65534;
    explicit AsOrdinaryUser(const std::string& folder) : m_switched(geteuid() == 0) {
        if (!m_switched) return;
        EXPECT_EQ(chown(folder.c_str(), kUser, kGroup), 0);
        EXPECT_EQ(setegid(kGroup), 0);
        EXPECT_EQ(seteuid(kUser), 0);
    }
    ~AsOrdinaryUser() {
        if (!m_switched) return;
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool m_switched;
};

}  // namespace kwztest
