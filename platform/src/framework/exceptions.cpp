// Texts of the framework's exceptions.
#include "platform/exceptions.h"

CException::~CException() = default;
// The text used when no more specific cause is known.
CString CException::GetErrorMessage() const { return "An unknown error occurred."; }
CString CMemoryException::GetErrorMessage() const { return "Out of memory."; }
CString CNotSupportedException::GetErrorMessage() const { return "The requested operation is not supported."; }

CString CFileException::GetErrorMessage() const {
    static const char* const kTexts[] = {
        "No error occurred.", "An unspecified error occurred.", "The file could not be located.",
        "All or part of the path is invalid.", "The permitted number of open files was exceeded.",
        "The file could not be accessed.", "There was an attempt to use an invalid file handle.",
        "The current working directory cannot be removed.", "There are no more directory entries.",
        "There was an error trying to set the file pointer.", "There was a hardware error.",
        "SHARE.EXE was not loaded, or a shared region was locked.", "There was an attempt to lock a region that was already locked.",
        "The disk is full.", "The end of file was reached."};
    // The texts are indexed by cause, so their order must follow the causes from 0 to endOfFile;
    // any other value reads as generic. A known file name is added in parentheses, as in "The disk
    // is full. (data.bin)".
    CString text = (m_cause >= 0 && m_cause <= endOfFile) ? kTexts[m_cause] : kTexts[generic];
    return m_strFileName.IsEmpty() ? text : text + " (" + m_strFileName + ")";
}

CString CArchiveException::GetErrorMessage() const {
    static const char* const kTexts[] = {
        "No error occurred.", "An unspecified error occurred while reading or writing the archive.",
        "Tried to write into an archive opened for loading.", "Reached the end of the file while reading an object.",
        "Tried to read from an archive opened for storing.", "The file has an invalid format.",
        "Tried to read an object into an object of the wrong type.", "Tried to read an object with a different version of the class."};
    // The same indexing applies to archive causes 0 to badSchema, with no file name added.
    return (m_cause >= 0 && m_cause <= badSchema) ? kTexts[m_cause] : kTexts[generic];
}
