// The framework's exception family. Exceptions are thrown and caught by value
// (catch (CArchiveException& e)); nothing needs deleting.
#pragma once
#include "platform/api.h"
#include "platform/cstring.h"

class KWZ_PLATFORM_API CException {
public:
    virtual ~CException();
    // The text a message box would show for this failure.
    virtual CString GetErrorMessage() const;
};

class KWZ_PLATFORM_API CMemoryException : public CException {
public:
    CString GetErrorMessage() const override;
};

// An operation the object does not support (storing an object of a class that is not serializable).
class KWZ_PLATFORM_API CNotSupportedException : public CException {
public:
    CString GetErrorMessage() const override;
};

class KWZ_PLATFORM_API CFileException : public CException {
public:
    enum Cause { none, generic, fileNotFound, badPath, tooManyOpenFiles, accessDenied, invalidFile,
                 removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation, lockViolation,
                 diskFull, endOfFile };
    explicit CFileException(int cause = none, CString fileName = CString()) : m_cause(cause), m_strFileName(fileName) {}
    CString GetErrorMessage() const override;
    int m_cause;
    CString m_strFileName;
};

class KWZ_PLATFORM_API CArchiveException : public CException {
public:
    enum Cause { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(int cause = none) : m_cause(cause) {}
    CString GetErrorMessage() const override;
    int m_cause;
};
