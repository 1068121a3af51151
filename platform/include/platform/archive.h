// CArchive: the framework's binary archive, byte for byte, over a CFile.
//
// Encoding: integers and IEEE floats little-endian (int and LONG 4 bytes); counts as a
// WORD, or 0xFFFF and a DWORD from 0xFFFF on; texts as a length and the bytes in
// Windows-1252 (length 1 byte below 255, else 0xFF + WORD below 0xFFFE, else 0xFF 0xFFFF
// + DWORD). A text that Windows-1252 cannot hold (or that is not valid UTF-8) is
// written in the Unicode form instead: 0xFF 0xFFFE, the length in UTF-16 units in the
// same forms, then UTF-16LE; bytes that are not valid UTF-8 travel as U+DC80..U+DCFF
// and come back unchanged (see codepage.h). Both forms are read.
//
// Object records: a WORD tag. 0x0000 is the null object; 0xFFFF a new class (schema
// WORD, name length WORD, name) followed by the object's own data; 0x8000|i an object
// of the class numbered i; i alone the object numbered i, already read. Indexes of
// 0x7FFF and more are written as 0x7FFF and a DWORD (0x80000000|i for a class).
// Classes and objects share one numbering, in order of first appearance; 0 is null.
// Class records are matched by class name, so the copies of one class in several
// modules are one class here. Storing an object whose class has no serial record (or
// a name of 64 characters or more, which no reader takes) throws CNotSupportedException.
//
// Failures raise CArchiveException by value: endOfFile for input that ends early or
// a count or length the rest of the input cannot hold (nothing that large is
// allocated), badClass for a class that is not registered or not the one asked for,
// badSchema for a stored schema other than the class's, badIndex for a tag naming no
// class or object, a reference where references are refused, a text longer than a
// CString can hold, or objects nested more than kMaxDepth deep (storing that deep
// raises generic). File errors pass through as CFileException.
//
// Ownership during a load:
// - ReadObject hands a new object to its caller only once the object's Serialize has
//   returned; the caller owns it from then on. A reference to an object read before
//   (or the null object) is not handed over: the object keeps the owner it has.
// - When an object's Serialize throws, ReadObject deletes that object before the
//   exception passes on. A class's Serialize must therefore keep every new object it
//   reads where its own destructor frees it, before reading on. A CObArray (which owns
//   nothing) is the exception the archive knows: a CObArray that ReadObject created
//   and whose load fails is deleted together with the elements it had read, and so is
//   a CObArray read complete as an element of such a failing CObArray (exactly class
//   CObArray; classes derived from it are treated like any other class).
// - A CObArray's elements may be records of any class, as the framework reads them;
//   owners check the kinds they expect. An element that is itself a CObArray owns its
//   elements no more than any CObArray does.
// - After such a failure the archive refuses further ReadObject/ReadClass calls
//   (generic), since its map may name deleted objects; close it.
// - Owners that treat every object they read as theirs (lists of owned items) call
//   AllowObjectReferences(FALSE), so a file cannot make two owners share an object.
// - Loads of object graphs whose classes own none of the objects they point to free
//   what they read with DeleteLoadedObjects (after a failure, or when done).
#pragma once
#include <cstring>
#include <memory>

#include "platform/api.h"
#include "platform/cobject.h"
#include "platform/cstring.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/wintypes.h"

// A schema flag: objects of other stored schemas are accepted and GetObjectSchema
// tells which one is being read.
#define VERSIONABLE_SCHEMA (0x80000000)

struct KwzArchiveMaps;  // the class and object numbering of one archive

class KWZ_PLATFORM_API CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };
    // Objects nested deeper than this (an object record inside the data of another)
    // are refused on load and on store.
    static constexpr int kMaxDepth = 1000;

    // Construction: over an open file; nBufSize (at least 128) bytes are buffered in a
    // buffer of the archive's own (lpBuf is accepted for the framework's signature).
    // Destroying an archive that is still open flushes it unless bNoFlushOnDelete is
    // set; errors of that flush are lost, so call Close to see them.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    // Direction and file.
    BOOL IsLoading() const { return m_bLoading; }
    BOOL IsStoring() const { return !m_bLoading; }
    CFile* GetFile() const { return m_pFile; }

    // Raw bytes: Read returns fewer bytes than asked only at the end of the input.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    // Flush writes the buffer to the file; Close flushes and detaches from the file
    // (the file stays open); Abort detaches without flushing.
    void Flush();
    void Close();
    void Abort();

    // Numbers, little-endian.
    CArchive& operator<<(BYTE by) { PutLE<uint8_t>(by); return *this; }
    CArchive& operator<<(char ch) { PutLE<uint8_t>(static_cast<uint8_t>(ch)); return *this; }
    CArchive& operator<<(WORD w) { PutLE<uint16_t>(w); return *this; }
    CArchive& operator<<(SHORT w) { PutLE<uint16_t>(static_cast<uint16_t>(w)); return *this; }
    CArchive& operator<<(int i) { PutLE<uint32_t>(static_cast<uint32_t>(i)); return *this; }
    CArchive& operator<<(DWORD dw) { PutLE<uint32_t>(dw); return *this; }
    CArchive& operator<<(float f) { uint32_t u; std::memcpy(&u, &f, 4); PutLE<uint32_t>(u); return *this; }
    CArchive& operator<<(double d) { uint64_t u; std::memcpy(&u, &d, 8); PutLE<uint64_t>(u); return *this; }
    CArchive& operator>>(BYTE& by) { by = GetLE<uint8_t>(); return *this; }
    CArchive& operator>>(char& ch) { ch = static_cast<char>(GetLE<uint8_t>()); return *this; }
    CArchive& operator>>(WORD& w) { w = GetLE<uint16_t>(); return *this; }
    CArchive& operator>>(SHORT& w) { w = static_cast<SHORT>(GetLE<uint16_t>()); return *this; }
    CArchive& operator>>(int& i) { i = static_cast<int>(GetLE<uint32_t>()); return *this; }
    CArchive& operator>>(DWORD& dw) { dw = GetLE<uint32_t>(); return *this; }
    CArchive& operator>>(float& f) { uint32_t u = GetLE<uint32_t>(); std::memcpy(&f, &u, 4); return *this; }
    CArchive& operator>>(double& d) { uint64_t u = GetLE<uint64_t>(); std::memcpy(&d, &u, 8); return *this; }

    // Texts (also through operator<< / operator>> below).
    void WriteCString(const CString& text);
    void ReadCString(CString& text);

    // Element counts of collections.
    void WriteCount(DWORD dwCount);
    DWORD ReadCount();
    // Ours: raises endOfFile unless the rest of the input can hold `count` items of at
    // least nMinBytesEach bytes; call it before allocating for a stored count.
    void CheckLoadCount(ULONGLONG count, UINT nMinBytesEach);

    // Object records. ReadObject checks that the object's class is pClassRequested or
    // derives from it (null accepts any class); *pbCreated tells a new object (TRUE)
    // from a reference or the null object (FALSE).
    void WriteObject(const CObject* pOb);
    CObject* ReadObject(const CRuntimeClass* pClassRequested);
    CObject* ReadObject(const CRuntimeClass* pClassRequested, BOOL* pbCreated);

    // Class records alone. ReadClass returns null for an object tag when pObTag is given
    // (the tag in *pObTag), else raises badIndex.
    void WriteClass(const CRuntimeClass* pClassRef);
    const CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                                   DWORD* pObTag = nullptr);

    // The stored schema of the object being read (once; then (UINT)-1).
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // Ours: whether a load accepts references to objects already read (default TRUE,
    // as the framework). With FALSE, any such reference raises badIndex.
    void AllowObjectReferences(BOOL bAllow) { m_bAllowReferences = bAllow; }
    BOOL AreObjectReferencesAllowed() const { return m_bAllowReferences; }

    // Ours, for classes that own nothing they read (never for owning classes): deletes
    // every object this archive created and has not deleted yet; no object can be read
    // afterwards. Call it once the load has ended.
    void DeleteLoadedObjects();

private:
    template <typename U>
    void PutLE(U v) {
        if (!m_bLoading && static_cast<size_t>(m_lpBufMax - m_lpBufCur) >= sizeof(U)) {
            for (size_t i = 0; i < sizeof(U); ++i) m_lpBufCur[i] = static_cast<BYTE>(v >> (8 * i));
            m_lpBufCur += sizeof(U);
        } else {
            BYTE bytes[sizeof(U)];
            for (size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<BYTE>(v >> (8 * i));
            WriteSlow(bytes, sizeof(U));
        }
    }
    template <typename U>
    U GetLE() {
        BYTE bytes[sizeof(U)];
        const BYTE* p = bytes;
        if (m_bLoading && static_cast<size_t>(m_lpBufMax - m_lpBufCur) >= sizeof(U)) {
            p = m_lpBufCur;
            m_lpBufCur += sizeof(U);
        } else {
            ReadExact(bytes, sizeof(U));
        }
        U v = 0;
        for (size_t i = 0; i < sizeof(U); ++i) v = static_cast<U>(v | (static_cast<U>(p[i]) << (8 * i)));
        return v;
    }
    void WriteSlow(const void* lpBuf, size_t n);
    void ReadExact(void* lpBuf, size_t n);  // endOfFile when fewer bytes remain
    size_t ReadAvailable(void* lpBuf, size_t n);
    void CheckDirection(bool loading) const;
    void FillBuffer();
    void WriteBuffer();
    ULONGLONG BytesLeft() const;
    bool ReadStringLength(ULONGLONG& length);  // false for the Unicode marker
    void WriteStringLength(size_t length);
    friend struct KwzArchiveMaps;

    CFile* m_pFile;
    bool m_bLoading;
    UINT m_nMode;
    std::unique_ptr<BYTE[]> m_buffer;
    UINT m_nBufSize;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    BOOL m_bAllowReferences = TRUE;
    std::unique_ptr<KwzArchiveMaps> m_maps;
};

// Texts.
KWZ_PLATFORM_API CArchive& operator<<(CArchive& ar, const CString& text);
KWZ_PLATFORM_API CArchive& operator>>(CArchive& ar, CString& text);

// Object pointers (any class).
KWZ_PLATFORM_API CArchive& operator<<(CArchive& ar, const CObject* pOb);
KWZ_PLATFORM_API CArchive& operator>>(CArchive& ar, CObject*& pOb);
KWZ_PLATFORM_API CArchive& operator>>(CArchive& ar, const CObject*& pOb);
