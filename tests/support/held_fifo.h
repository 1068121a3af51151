// A FIFO for tests of what a program does when it is handed one instead of a file. The
// test holds both of its ends open, so no open of it can ever wait for a writer or a
// reader, whatever the code under test does.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace kwztest {

class HeldFifo {
public:
    explicit HeldFifo(std::string path) : m_path(std::move(path)) {
        if (mkfifo(m_path.c_str(), 0600) != 0) throw std::runtime_error("cannot make the FIFO " + m_path);
        m_fd = open(m_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);  // both ends, never waits
        if (m_fd < 0) throw std::runtime_error("cannot hold the FIFO " + m_path);
    }
    ~HeldFifo() { close(m_fd); }
    HeldFifo(const HeldFifo&) = delete;
    HeldFifo& operator=(const HeldFifo&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    int m_fd = -1;
};

}  // namespace kwztest
