// CFile (a file of the file system, unbuffered) and CMemFile (a growable buffer in
// memory), the byte streams under an archive. Failures throw CFileException by value.
#pragma once
#include <vector>

#include "platform/api.h"
#include "platform/cobject.h"
#include "platform/cstring.h"
#include "platform/exceptions.h"
#include "platform/wintypes.h"

class KWZ_PLATFORM_API CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    // Open flags as the framework's. Share modes and typeText/typeBinary are accepted
    // and have no effect (files are always binary; nothing here locks files).
    enum OpenFlags {
        modeRead = 0x0000, modeWrite = 0x0001, modeReadWrite = 0x0002,
        shareCompat = 0x0000, shareExclusive = 0x0010, shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030, shareDenyNone = 0x0040, modeNoInherit = 0x0080,
        modeCreate = 0x1000, modeNoTruncate = 0x2000, typeText = 0x4000, typeBinary = 0x8000
    };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
    static constexpr int hFileNull = -1;

    // Construction: closed, or opened at once (throws CFileException on failure).
    CFile();
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opening: FALSE on failure, with the cause in *pError when given. modeCreate
    // truncates an existing file unless modeNoTruncate is given. Only regular files
    // open: a folder, a pipe or a device is refused (accessDenied) without waiting.
    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    // Closing: Close throws on failure; Abort closes and ignores errors.
    virtual void Close();
    virtual void Abort();

    // Bytes: Read returns fewer than asked only at the end of the file; Write writes all.
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual void Flush();

    // Position and length.
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG dwNewLen);

    // Names: the path as opened and its last component.
    virtual CString GetFilePath() const;
    virtual CString GetFileName() const;

    int m_hFile = hFileNull;

protected:
    CString m_strFileName;
    UINT m_nOpenFlags = 0;
};

class KWZ_PLATFORM_API CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    // An empty file, or one holding a copy of the given bytes (positioned at 0).
    explicit CMemFile(UINT nGrowBytes = 1024);
    CMemFile(const BYTE* lpBuffer, UINT nBufferSize);
    explicit CMemFile(std::vector<BYTE> bytes);
    ~CMemFile() override;

    // Opening has no meaning for a memory file; Close and Abort keep the bytes.
    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    void Close() override;
    void Abort() override;

    // Bytes: writing past the end grows the file (a gap reads as zeros).
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Flush() override;

    // Position and length; seeking before the start throws badSeek.
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG dwNewLen) override;
    CString GetFilePath() const override;
    CString GetFileName() const override;

    // Our additions: the bytes written so far, or taken out (the file is left empty).
    const std::vector<BYTE>& GetBytes() const { return m_bytes; }
    std::vector<BYTE> Detach();

private:
    std::vector<BYTE> m_bytes;
    size_t m_nPosition = 0;
};
