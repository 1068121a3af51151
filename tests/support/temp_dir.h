// TempDir: a folder of its own under the system's temporary folder for one test,
// removed with everything in it when the object goes.
#pragma once
#include <string>

namespace kwztest {

class TempDir {
public:
    TempDir();   // throws std::runtime_error when no folder can be made
    ~TempDir();  // removes the folder and its contents
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    // Path() + "/" + name.
    std::string File(const std::string& name) const;

private:
    std::string m_path;
};

}  // namespace kwztest
