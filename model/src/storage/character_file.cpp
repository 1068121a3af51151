// Character files for the host (model/character_file.h): the archive of one character's
// Serialize written to and read from a file. Loading hands over a character only when the
// whole load succeeded; saving replaces the target only once the new file is complete on
// disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "model/character.h"
#include "model/character_file.h"
#include "platform/archive.h"
#include "platform/file.h"

namespace {

void SetError(CString* error, const CString& text) {
    if (error) *error = text;
}

// Whether the file begins with the character file's magic. The position is given back.
bool HasCharacterMagic(CFile& file) {
    const ULONGLONG start = file.GetPosition();
    CString magic;
    {
        CArchive ar(&file, CArchive::load);
        ar >> magic;
        ar.Close();
    }
    file.Seek(static_cast<LONGLONG>(start), CFile::begin);
    return magic == CChar_Character::kMagic;
}

// ---- Writing a file safely ----

CString SystemError(const char* what, const std::string& path, int code) {
    return CString(what) + " " + CString(path.c_str()) + ": " + CString(std::strerror(code));
}

bool WriteAll(int fd, const BYTE* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A new file beside path that no one else uses: "<path>.save-<process>-<n>".
int CreateTemporaryBeside(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + ".save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Makes the directory entry of a rename durable (best effort: some file systems refuse).
void SyncFolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a save replaces: path, or the file a symbolic link at path leads to (link by
// link, a relative link read from its own folder), so that the link stays a link and its
// file gets the new contents. Nothing, with errno set, for a chain of links too long.
std::optional<std::string> SaveTarget(std::string path) {
    constexpr int kMaxLinks = 40;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat entry;
        if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return path;
        std::string target(static_cast<size_t>(entry.st_size > 0 ? entry.st_size : PATH_MAX), '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return path;
        target.resize(static_cast<size_t>(length));
        const size_t slash = path.find_last_of('/');
        path = target.front() == '/' || slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

// Writes bytes to the file at path through a temporary file beside it, renamed over it.
// A file the user may not write is never replaced; the new file keeps the old one's
// permissions, and its owner and group where the process may give them.
bool ReplaceFileContents(const std::string& path, const std::vector<BYTE>& bytes, CString* error) {
    const std::optional<std::string> target = SaveTarget(path);
    if (!target) {
        SetError(error, SystemError("Cannot write", path, errno));
        return false;
    }
    struct stat old;
    const bool replacing = ::stat(target->c_str(), &old) == 0;
    if (replacing && ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0) {
        SetError(error, SystemError("Cannot write", path, errno));
        return false;
    }
    std::string temporary;
    const int fd = CreateTemporaryBeside(*target, temporary);
    if (fd < 0) {
        SetError(error, SystemError("Cannot create a file beside", *target, errno));
        return false;
    }
    if (replacing) {
        // The owner and group, or else the group alone, where the process may give them.
        const bool owned = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                           ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
        (void)owned;
        ::fchmod(fd, old.st_mode & 07777);  // after the owner, whose change may clear set-id bits
    }
    bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    int code = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        code = errno;
    }
    if (written && ::rename(temporary.c_str(), target->c_str()) != 0) {
        written = false;
        code = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        SetError(error, SystemError("Cannot write", path, code));
        return false;
    }
    SyncFolderOf(*target);
    return true;
}

}  // namespace

void StoreCharacter(CChar_Character& character, CFile& file) {
    CArchive ar(&file, CArchive::store);
    character.Serialize(ar);
    ar.Close();
}

CChar_Character* LoadCharacter(CFile& file, CString* error) {
    try {
        const bool isCharacterFile = HasCharacterMagic(file);
        auto character = std::make_unique<CChar_Character>();
        {
            CArchive ar(&file, CArchive::load);
            character->Serialize(ar);  // another magic shows its message here and reads nothing
            ar.Close();
        }
        if (!isCharacterFile) {
            SetError(error, "This is not a KWZDRASK character file.");
            return nullptr;
        }
        return character.release();
    } catch (CArchiveException& e) {
        SetError(error, "The character file is damaged: " + e.GetErrorMessage());
    } catch (CFileException& e) {
        SetError(error, e.GetErrorMessage());
    } catch (CException& e) {
        SetError(error, e.GetErrorMessage());
    }
    return nullptr;
}

std::vector<BYTE> StoreCharacterToBytes(CChar_Character& character) {
    CMemFile file;
    StoreCharacter(character, file);
    return file.Detach();
}

CChar_Character* LoadCharacterFromBytes(const BYTE* bytes, std::size_t size, CString* error) {
    CMemFile file(std::vector<BYTE>(bytes, bytes + size));
    return LoadCharacter(file, error);
}

BOOL SaveCharacterFile(CChar_Character& character, const CString& path, CString* error) {
    std::vector<BYTE> bytes;
    try {
        bytes = StoreCharacterToBytes(character);  // nothing touches the disk until it is complete
    } catch (CException& e) {
        SetError(error, e.GetErrorMessage());
        return FALSE;
    }
    return ReplaceFileContents(std::string(path.GetString()), bytes, error) ? TRUE : FALSE;
}

CChar_Character* LoadCharacterFile(const CString& path, CString* error) {
    CFile file;
    CFileException failure;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &failure)) {
        if (failure.m_strFileName.IsEmpty()) failure.m_strFileName = path;
        SetError(error, failure.GetErrorMessage());
        return nullptr;
    }
    return LoadCharacter(file, error);
}
