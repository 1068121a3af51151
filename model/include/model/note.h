// CChar_Note: a free-text note of the character or of a transport. It derives from
// CObject directly and has no type code.
#pragma once
#include "platform/cobject.h"
#include "platform/cstring.h"

class CChar_Note : public CObject {
    DECLARE_SERIAL(CChar_Note)

public:
    static inline const char* const kVersion = "1.1";

    CChar_Note();
    // A copy takes the text and the second number; the first number starts at 0.
    CChar_Note(const CChar_Note& other);
    CChar_Note& operator=(const CChar_Note&) = delete;
    ~CChar_Note() override;

    void Serialize(CArchive& ar) override;

    const CString& GetVersion() const { return m_strVersion; }
    int GetIntValue() const { return m_nValue; }
    void SetIntValue(int value) { m_nValue = value; }
    LONG GetFirstNumber() const { return m_lFirstNumber; }
    void SetFirstNumber(LONG value) { m_lFirstNumber = value; }
    CString GetText() const { return m_strText; }
    void SetText(CString text) { m_strText = text; }
    LONG GetSecondNumber() const { return m_lSecondNumber; }
    void SetSecondNumber(LONG value) { m_lSecondNumber = value; }

protected:
    CString m_strVersion;
    int m_nValue;
    LONG m_lFirstNumber;
    CString m_strText;
    LONG m_lSecondNumber;
};
