// The framework's array collections: CObArray (pointers to objects) and CStringArray.
// Both are serial classes of schema 0 ("CObArray", "CStringArray"). A CObArray owns
// nothing: removing, overwriting or destroying it never deletes an element; owners of
// lists delete the elements themselves.
// An index outside the array (or a negative size or count) throws std::out_of_range
// where the framework would assert.
#pragma once
#include <stdexcept>
#include <vector>

#include "platform/api.h"
#include "platform/cobject.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

// The members common to the framework's typed arrays, over a vector of T.
template <typename T>
class KWZ_PLATFORM_API CKwzArrayCore {
public:
    // Size
    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_data.empty(); }
    // New slots are null (or empty texts); nGrowBy is accepted and ignored.
    void SetSize(int nNewSize, int nGrowBy = -1) {
        (void)nGrowBy;
        CheckCount(nNewSize);
        m_data.resize(static_cast<size_t>(nNewSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    // Element access
    const T& GetAt(int nIndex) const { return m_data[CheckIndex(nIndex)]; }
    void SetAt(int nIndex, const T& newElement) { m_data[CheckIndex(nIndex)] = newElement; }
    T& ElementAt(int nIndex) { return m_data[CheckIndex(nIndex)]; }
    const T& operator[](int nIndex) const { return GetAt(nIndex); }
    T& operator[](int nIndex) { return ElementAt(nIndex); }
    const T* GetData() const { return m_data.data(); }
    T* GetData() { return m_data.data(); }

    // Growing
    void SetAtGrow(int nIndex, const T& newElement) {
        CheckCount(nIndex);
        if (static_cast<size_t>(nIndex) >= m_data.size()) m_data.resize(static_cast<size_t>(nIndex) + 1);
        m_data[static_cast<size_t>(nIndex)] = newElement;
    }
    int Add(const T& newElement) {
        m_data.push_back(newElement);
        return GetUpperBound();
    }
    // Appends a copy of src (which may be this array); returns the first new index.
    int Append(const CKwzArrayCore& src) {
        int first = GetSize();
        std::vector<T> copy(src.m_data);
        m_data.insert(m_data.end(), copy.begin(), copy.end());
        return first;
    }
    void Copy(const CKwzArrayCore& src) {
        if (&src != this) m_data = src.m_data;
    }

    // Inserting and removing; inserting past the end grows the array first.
    void InsertAt(int nIndex, const T& newElement, int nCount = 1) {
        CheckCount(nIndex);
        CheckCount(nCount);
        T value(newElement);  // newElement may live in this array
        if (static_cast<size_t>(nIndex) > m_data.size()) m_data.resize(static_cast<size_t>(nIndex));
        m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), value);
    }
    void RemoveAt(int nIndex, int nCount = 1) {
        CheckCount(nCount);
        if (nIndex < 0 || static_cast<size_t>(nIndex) + static_cast<size_t>(nCount) > m_data.size())
            throw std::out_of_range("array index out of range");
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

protected:
    CKwzArrayCore() = default;
    ~CKwzArrayCore() = default;
    // Inserts a copy of another array (which may be this one).
    void InsertArrayAt(int nStartIndex, const CKwzArrayCore* pNewArray) {
        CheckCount(nStartIndex);
        if (!pNewArray) throw std::out_of_range("array to insert is null");
        std::vector<T> copy(pNewArray->m_data);
        if (static_cast<size_t>(nStartIndex) > m_data.size()) m_data.resize(static_cast<size_t>(nStartIndex));
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }
    std::vector<T> m_data;

private:
    size_t CheckIndex(int nIndex) const {
        if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_data.size()) throw std::out_of_range("array index out of range");
        return static_cast<size_t>(nIndex);
    }
    static void CheckCount(int n) {
        if (n < 0) throw std::out_of_range("negative array size or count");
    }
};

class KWZ_PLATFORM_API CObArray : public CObject, public CKwzArrayCore<CObject*> {
    DECLARE_DYNCREATE(CObArray)
public:
    CObArray() = default;
    ~CObArray() override;
    CObArray(const CObArray&) = delete;
    CObArray& operator=(const CObArray&) = delete;

    // Inserting one element (repeated) or all elements of another array.
    using CKwzArrayCore::InsertAt;
    void InsertAt(int nStartIndex, CObArray* pNewArray) { InsertArrayAt(nStartIndex, pNewArray); }

    // Stores the count, then one object record per element. Loading takes the stored
    // count and overwrites the slots in order, as the framework does (old pointers are
    // dropped, not deleted). A count that the rest of the input cannot hold raises
    // endOfFile before anything is allocated. When loading throws, the elements read so
    // far stay in their slots (the rest are null or as before); an array that the
    // archive created is then freed by the archive with the elements it read.
    void Serialize(CArchive& ar) override;
};

class KWZ_PLATFORM_API CStringArray : public CObject, public CKwzArrayCore<CString> {
    DECLARE_DYNCREATE(CStringArray)
public:
    CStringArray() = default;
    ~CStringArray() override;
    CStringArray(const CStringArray&) = delete;
    CStringArray& operator=(const CStringArray&) = delete;

    // Inserting one text (repeated) or all texts of another array.
    using CKwzArrayCore::InsertAt;
    void InsertAt(int nStartIndex, CStringArray* pNewArray) { InsertArrayAt(nStartIndex, pNewArray); }

    // Stores the count, then each text. A load that throws leaves the array unchanged.
    void Serialize(CArchive& ar) override;
};

// Reading a record of these classes (`ar >> pArray`); a record of any other class
// raises CArchiveException::badClass.
KWZ_PLATFORM_API CArchive& operator>>(CArchive& ar, CObArray*& pOb);
KWZ_PLATFORM_API CArchive& operator>>(CArchive& ar, CStringArray*& pOb);
