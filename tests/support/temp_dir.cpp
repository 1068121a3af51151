// TempDir: a unique folder under the system's temporary folder.
#include "support/temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace kwztest {

TempDir::TempDir() {
    // mkdtemp replaces the trailing six X characters in place with characters that make the folder
    // name unique, so the pattern must end in exactly those six.
    std::string pattern = (std::filesystem::temp_directory_path() / "kwzdrask-test-XXXXXX").string();
    // mkdtemp writes into its argument, so the pattern is copied into a writable buffer, and the
    // buffer gets its own terminating NUL.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp returns null when no folder can be made, and the buffer then holds no usable name.
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
    m_path = buffer.data();
}

TempDir::~TempDir() {
    // The error_code overload keeps remove_all from throwing, so a folder that is already gone or
    // cannot be removed never makes the destructor throw.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::File(const std::string& name) const { return m_path + "/" + name; }

}  // namespace kwztest
