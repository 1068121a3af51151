// CMemFile: a file held in a growable byte vector.
#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/file.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) { (void)nGrowBytes; }
// A null buffer gives an empty file whatever nBufferSize says; otherwise the bytes are copied in.
CMemFile::CMemFile(const BYTE* lpBuffer, UINT nBufferSize)
    : m_bytes(lpBuffer, lpBuffer + (lpBuffer ? nBufferSize : 0)) {}
CMemFile::CMemFile(std::vector<BYTE> bytes) : m_bytes(std::move(bytes)) {}
CMemFile::~CMemFile() = default;

// Opening by name fails every time with a generic error, so a memory file holds only bytes given
// at construction or written later.
BOOL CMemFile::Open(LPCTSTR, UINT, CFileException* pError) {
    if (pError) *pError = CFileException(CFileException::generic);
    return FALSE;
}

void CMemFile::Close() {}
void CMemFile::Abort() {}
void CMemFile::Flush() {}

// At or past the end this returns 0; otherwise it copies what is left, up to nCount. With 10 bytes
// and position 8, asking for 5 returns 2.
UINT CMemFile::Read(void* lpBuf, UINT nCount) {
    if (m_nPosition >= m_bytes.size()) return 0;
    size_t n = std::min<size_t>(nCount, m_bytes.size() - m_nPosition);
    std::memcpy(lpBuf, m_bytes.data() + m_nPosition, n);
    m_nPosition += n;
    return static_cast<UINT>(n);
}

// Writing past the end grows the vector, and the resize fills any gap left by an earlier seek past
// the end with zeros. With size 4 and position 6, writing 3 bytes gives size 9, and bytes 4 and 5
// are zero.
void CMemFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0) return;
    if (m_nPosition + nCount > m_bytes.size()) m_bytes.resize(m_nPosition + nCount);
    std::memcpy(m_bytes.data() + m_nPosition, lpBuf, nCount);
    m_nPosition += nCount;
}

// A seek may go past the end; the bytes appear only when something is written there.
ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
    LONGLONG base = nFrom == begin ? 0
                  : nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                  : nFrom == end ? static_cast<LONGLONG>(m_bytes.size())
                  : -1;
    if (base < 0) throw CFileException(CFileException::badSeek);
    // A position must stay addressable; overflow or a negative result is a bad seek.
    if ((lOff > 0 && base > std::numeric_limits<LONGLONG>::max() - lOff) || base + lOff < 0 ||
        static_cast<ULONGLONG>(base + lOff) > std::numeric_limits<UINT>::max())
        throw CFileException(CFileException::badSeek);
    m_nPosition = static_cast<size_t>(base + lOff);
    return m_nPosition;
}

ULONGLONG CMemFile::GetPosition() const { return m_nPosition; }
ULONGLONG CMemFile::GetLength() const { return m_bytes.size(); }

// Shrinking pulls the position back to the new end, so a later Read returns 0 rather than reading
// freed bytes.
void CMemFile::SetLength(ULONGLONG dwNewLen) {
    if (dwNewLen > std::numeric_limits<UINT>::max()) throw CFileException(CFileException::diskFull);
    m_bytes.resize(static_cast<size_t>(dwNewLen));
    if (m_nPosition > m_bytes.size()) m_nPosition = m_bytes.size();
}

CString CMemFile::GetFilePath() const { return CString(); }
CString CMemFile::GetFileName() const { return CString(); }

// Hands the bytes out and leaves an empty file at position 0.
std::vector<BYTE> CMemFile::Detach() {
    std::vector<BYTE> bytes;
    bytes.swap(m_bytes);
    m_nPosition = 0;
    return bytes;
}
