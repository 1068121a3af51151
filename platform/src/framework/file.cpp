// CFile over a POSIX file descriptor; system errors become CFileException causes.
#include "platform/file.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

// System error -> the framework's cause.
struct ErrnoCause {
    int error;
    int cause;
};
// Rows are searched in order and the first match wins; an error that is not listed maps to
// generic. EINVAL is read as a bad seek wherever it comes from.
constexpr ErrnoCause kErrnoCauses[] = {
    {ENOENT, CFileException::fileNotFound},     {ENOTDIR, CFileException::badPath},
    {ENAMETOOLONG, CFileException::badPath},    {ELOOP, CFileException::badPath},
    {EMFILE, CFileException::tooManyOpenFiles}, {ENFILE, CFileException::tooManyOpenFiles},
    {EACCES, CFileException::accessDenied},     {EPERM, CFileException::accessDenied},
    {EROFS, CFileException::accessDenied},      {EISDIR, CFileException::accessDenied},
    {EEXIST, CFileException::accessDenied},     {EBADF, CFileException::invalidFile},
    {ENOSPC, CFileException::diskFull},         {EDQUOT, CFileException::diskFull},
    {EFBIG, CFileException::diskFull},          {EIO, CFileException::hardIO},
    {ESPIPE, CFileException::badSeek},          {EINVAL, CFileException::badSeek},
    {EAGAIN, CFileException::sharingViolation},
};

int CauseOf(int error) {
    for (const ErrnoCause& row : kErrnoCauses)
        if (row.error == error) return row.cause;
    return CFileException::generic;
}

[[noreturn]] void ThrowCause(int cause, const CString& name) { throw CFileException(cause, name); }
// Reads errno at the moment of the call, so it must directly follow the failing system call, with
// nothing in between that could change errno.
[[noreturn]] void ThrowErrno(const CString& name) { ThrowCause(CauseOf(errno), name); }

CString LastComponent(const CString& path) {
    int slash = path.ReverseFind('/');
    // Gives the name after the last '/', or the whole path when it has none.
    return slash < 0 ? path : path.Mid(slash + 1);
}

}  // namespace

CFile::CFile() = default;

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) {
    CFileException error;
    // Unlike Open, a failure here is thrown, carrying the cause that Open recorded.
    if (!Open(lpszFileName, nOpenFlags, &error)) throw error;
}

CFile::~CFile() {
    // Errors on closing are not reported from the destructor; call Close to see them.
    if (m_hFile != hFileNull) ::close(m_hFile);
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    // A file that is already open is closed, without reporting errors, before the new one is
    // tried.
    if (m_hFile != hFileNull) Abort();
    CString name(lpszFileName ? lpszFileName : "");
    int flags = O_CLOEXEC;
    // The two low bits select the access; the value 3 matches no mode and fails as generic.
    switch (nOpenFlags & 0x3) {
        case modeRead: flags |= O_RDONLY; break;
        case modeWrite: flags |= O_WRONLY; break;
        case modeReadWrite: flags |= O_RDWR; break;
        default:
            if (pError) *pError = CFileException(CFileException::generic, name);
            return FALSE;
    }
    // Creating truncates an existing file unless modeNoTruncate is also given.
    if (nOpenFlags & modeCreate) flags |= O_CREAT | ((nOpenFlags & modeNoTruncate) ? 0 : O_TRUNC);
    // Only a regular file is a file here: a pipe or a device would make reading wait
    // for ever or never end. One is refused before it is opened (opening some devices
    // acts on them), and again after opening, opened without waiting, should the name
    // have changed in between. A folder is refused alike.
    struct stat st;
    // A folder passes this test and is caught by the fstat test after opening.
    if (!name.IsEmpty() && ::stat(name, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        if (pError) *pError = CFileException(CFileException::accessDenied, name);
        return FALSE;
    }
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    int fd = name.IsEmpty() ? -1 : ::open(name, flags | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
        // An empty name is reported as a bad path without any system call.
        int cause = name.IsEmpty() ? CFileException::badPath : CauseOf(errno);
        // Creating fails with "not found" only when a folder on the way is missing.
        if (cause == CFileException::fileNotFound && (flags & O_CREAT)) cause = CFileException::badPath;
        if (pError) *pError = CFileException(cause, name);
        return FALSE;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (pError) *pError = CFileException(CFileException::accessDenied, name);
        return FALSE;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_hFile = fd;
    m_strFileName = name;
    m_nOpenFlags = nOpenFlags;
    return TRUE;
}

void CFile::Close() {
    if (m_hFile == hFileNull) return;
    int fd = m_hFile;
    // The handle is cleared first, so even when close fails and throws, the object counts as
    // closed and the descriptor is never closed twice; an interrupted close is not reported.
    m_hFile = hFileNull;
    if (::close(fd) != 0 && errno != EINTR) ThrowErrno(m_strFileName);
}

void CFile::Abort() {
    if (m_hFile == hFileNull) return;
    ::close(m_hFile);
    // Errors from close are ignored.
    m_hFile = hFileNull;
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile, m_strFileName);
    // A file opened for writing only refuses reads.
    if ((m_nOpenFlags & 0x3) == modeWrite) ThrowCause(CFileException::accessDenied, m_strFileName);
    BYTE* p = static_cast<BYTE*>(lpBuf);
    UINT done = 0;
    // Reading goes on until nCount bytes arrive or the end is reached, and an interrupted read is
    // retried, so a short count always means end of file.
    while (done < nCount) {
        ssize_t n = ::read(m_hFile, p + done, nCount - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno(m_strFileName);
        }
        if (n == 0) break;  // end of file
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile, m_strFileName);
    if ((m_nOpenFlags & 0x3) == modeRead) ThrowCause(CFileException::accessDenied, m_strFileName);
    const BYTE* p = static_cast<const BYTE*>(lpBuf);
    UINT done = 0;
    while (done < nCount) {
        ssize_t n = ::write(m_hFile, p + done, nCount - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno(m_strFileName);
        }
        // A write that takes nothing would loop forever, so it is reported as a full disk.
        if (n == 0) ThrowCause(CFileException::diskFull, m_strFileName);
        done += static_cast<UINT>(n);
    }
}

// Writes are not buffered here, so there is nothing to push out.
void CFile::Flush() {
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile, m_strFileName);
    // Any origin other than begin, current or end is a bad seek.
    int whence = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : -1;
    if (whence < 0) ThrowCause(CFileException::badSeek, m_strFileName);
    off_t pos = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
    if (pos < 0) ThrowErrno(m_strFileName);
    // The new position, counted from the start of the file.
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetPosition() const {
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile, m_strFileName);
    // Seeking by zero from the current place reads the position without moving it.
    off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
    if (pos < 0) ThrowErrno(m_strFileName);
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile, m_strFileName);
    struct stat st;
    // The size comes from fstat, so the file position is unchanged.
    if (::fstat(m_hFile, &st) != 0) ThrowErrno(m_strFileName);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen) {
    if (m_hFile == hFileNull) ThrowCause(CFileException::invalidFile, m_strFileName);
    // A length too big for off_t is refused before the cast could turn it negative.
    if (dwNewLen > static_cast<ULONGLONG>(std::numeric_limits<off_t>::max())) ThrowCause(CFileException::badSeek, m_strFileName);
    if (::ftruncate(m_hFile, static_cast<off_t>(dwNewLen)) != 0) ThrowErrno(m_strFileName);
}

CString CFile::GetFilePath() const { return m_strFileName; }
CString CFile::GetFileName() const { return LastComponent(m_strFileName); }
