// CArchive's buffer, raw bytes, counts and texts.
#include "platform/archive.h"

#include <algorithm>
#include <limits>
#include <string>

#include "archive_maps.h"
#include "platform/codepage.h"

namespace {

constexpr UINT kMinBufSize = 128;
constexpr BYTE kLongLength = 0xFF;         // 1-byte length escape
constexpr WORD kUnicodeMarker = 0xFFFE;    // Unicode text follows
constexpr WORD kDWordLength = 0xFFFF;      // DWORD length follows
constexpr DWORD kQWordLength = 0xFFFFFFFF; // 8-byte length follows
constexpr WORD kDWordCount = 0xFFFF;

[[noreturn]] void Throw(int cause) { throw CArchiveException(cause); }

bool IsAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// Loading starts with an empty window (max equals start), so the first read fills from the file,
// while storing starts with the whole buffer free. A requested size below 128, zero or negative
// becomes 128; e.g. 64 gives 128 and 4096 stays 4096. With no file the archive is aborted at once,
// so each later checked call throws.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile),
      m_bLoading((nMode & load) != 0),
      m_nMode(nMode),
      m_nBufSize(std::max<UINT>(kMinBufSize, nBufSize > 0 ? static_cast<UINT>(nBufSize) : 0)),
      m_maps(std::make_unique<KwzArchiveMaps>()) {
    m_buffer = std::make_unique<BYTE[]>(m_nBufSize);
    m_lpBufStart = m_buffer.get();
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_bLoading ? m_lpBufStart : m_lpBufStart + m_nBufSize;
    if (!m_pFile) Abort();
}

// With bNoFlushOnDelete the buffered bytes are dropped; otherwise they are written out before the
// archive lets go of the file. Neither path closes the file itself, since Close only flushes and
// detaches.
CArchive::~CArchive() {
    if (!m_pFile) return;
    if (m_nMode & bNoFlushOnDelete) {
        Abort();
        return;
    }
    try {
        Close();
    } catch (...) {  // a destructor cannot report; Close reports to whoever calls it
        Abort();
    }
}

// The byte, count and object entry points call this first. An aborted archive fails with generic,
// and a call against the archive's direction fails with writeOnly or readOnly.
void CArchive::CheckDirection(bool loading) const {
    if (!m_pFile) Throw(CArchiveException::generic);
    if (loading && !m_bLoading) Throw(CArchiveException::writeOnly);
    if (!loading && m_bLoading) Throw(CArchiveException::readOnly);
}

void CArchive::Flush() {
    if (!m_pFile) return;
    if (m_bLoading) {  // give the unread bytes back to the file
        // In loading mode the file is ahead of what the caller took by the bytes still buffered;
        // e.g. 100 read in and 30 taken leaves 70, so seeking back 70 puts the file just after the
        // 30 used bytes.
        if (m_lpBufMax != m_lpBufCur) m_pFile->Seek(-static_cast<LONGLONG>(m_lpBufMax - m_lpBufCur), CFile::current);
        m_lpBufCur = m_lpBufMax = m_lpBufStart;
        return;
    }
    WriteBuffer();
    // WriteBuffer empties the buffer into the file first, and the file's own Flush then pushes it
    // on.
    m_pFile->Flush();
}

// The cursor is reset before the file write, so a throwing Write still leaves an empty buffer, and
// a later flush does not send the same bytes again.
void CArchive::WriteBuffer() {
    if (m_lpBufCur == m_lpBufStart) return;
    UINT n = static_cast<UINT>(m_lpBufCur - m_lpBufStart);
    m_lpBufCur = m_lpBufStart;
    m_pFile->Write(m_lpBufStart, n);
}

void CArchive::Close() {
    if (!m_pFile) return;
    Flush();
    Abort();
}

// Detaching the file is what marks the archive closed: Close and the destructor skip their work
// after this.
void CArchive::Abort() {
    m_pFile = nullptr;
    m_lpBufCur = m_lpBufMax = m_lpBufStart;  // every later access takes the checked path
}

void CArchive::Write(const void* lpBuf, UINT nMax) { WriteSlow(lpBuf, nMax); }

// Fills the buffer's free room, spills it with WriteBuffer, then sends each remainder of at least
// the buffer size straight to the file in pieces of at most UINT's maximum. A tail smaller than
// the buffer loops back into the now empty buffer. With a 128-byte buffer holding 100 bytes and
// 300 to write: 28 fill it, it is flushed, 272 go directly, and nothing is left.
void CArchive::WriteSlow(const void* lpBuf, size_t n) {
    CheckDirection(false);
    const BYTE* p = static_cast<const BYTE*>(lpBuf);
    while (n > 0) {
        size_t room = static_cast<size_t>(m_lpBufMax - m_lpBufCur);
        size_t part = std::min(room, n);
        std::copy(p, p + part, m_lpBufCur);
        m_lpBufCur += part;
        p += part;
        n -= part;
        if (n == 0) break;
        WriteBuffer();
        while (n >= m_nBufSize) {  // large blocks go straight to the file
            UINT chunk = static_cast<UINT>(std::min<size_t>(n, std::numeric_limits<UINT>::max()));
            m_pFile->Write(p, chunk);
            p += chunk;
            n -= chunk;
        }
    }
}

// Moves the unread tail to the start and reads into the rest of the buffer, so bytes not yet taken
// are kept. A read of zero leaves max at start plus the tail, which ReadAvailable takes as end of
// input when the tail is empty.
void CArchive::FillBuffer() {
    size_t rest = static_cast<size_t>(m_lpBufMax - m_lpBufCur);
    std::copy(m_lpBufCur, m_lpBufMax, m_lpBufStart);
    UINT got = m_pFile->Read(m_lpBufStart + rest, m_nBufSize - static_cast<UINT>(rest));
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + rest + got;
}

// Returns how many bytes it delivered, fewer than n only at end of input or when a direct read
// comes back short. An empty buffer with at least a buffer's worth still wanted bypasses the
// buffer; e.g. 1000 wanted through a 128-byte buffer is read straight from the file.
size_t CArchive::ReadAvailable(void* lpBuf, size_t n) {
    CheckDirection(true);
    BYTE* p = static_cast<BYTE*>(lpBuf);
    size_t done = 0;
    while (done < n) {
        size_t have = static_cast<size_t>(m_lpBufMax - m_lpBufCur);
        if (have == 0) {
            if (n - done >= m_nBufSize) {  // large blocks come straight from the file
                UINT chunk = static_cast<UINT>(std::min<size_t>(n - done, std::numeric_limits<UINT>::max()));
                UINT got = m_pFile->Read(p + done, chunk);
                done += got;
                if (got < chunk) break;
                continue;
            }
            FillBuffer();
            have = static_cast<size_t>(m_lpBufMax - m_lpBufCur);
            if (have == 0) break;  // end of the input
        }
        size_t part = std::min(have, n - done);
        std::copy(m_lpBufCur, m_lpBufCur + part, p + done);
        m_lpBufCur += part;
        done += part;
    }
    return done;
}

// A short read is returned, not thrown; ReadExact is the throwing form.
UINT CArchive::Read(void* lpBuf, UINT nMax) { return static_cast<UINT>(ReadAvailable(lpBuf, nMax)); }

void CArchive::ReadExact(void* lpBuf, size_t n) {
    if (ReadAvailable(lpBuf, n) != n) Throw(CArchiveException::endOfFile);
}

// Adds the buffered unread bytes to what the file holds past its position; a position beyond the
// end adds nothing instead of wrapping.
ULONGLONG CArchive::BytesLeft() const {
    ULONGLONG buffered = static_cast<ULONGLONG>(m_lpBufMax - m_lpBufCur);
    ULONGLONG length = m_pFile->GetLength();
    ULONGLONG position = m_pFile->GetPosition();
    return buffered + (length > position ? length - position : 0);
}

// Rejects a claimed element count before any memory is given for it. The count times the minimum
// size of each element has to fit in what is buffered or left in the file; e.g. 1000 elements of 4
// bytes need 4000. A product that would overflow is treated as running past the end.
void CArchive::CheckLoadCount(ULONGLONG count, UINT nMinBytesEach) {
    CheckDirection(true);
    if (count == 0 || nMinBytesEach == 0) return;
    if (count > std::numeric_limits<ULONGLONG>::max() / nMinBytesEach) Throw(CArchiveException::endOfFile);
    ULONGLONG need = count * nMinBytesEach;
    if (need <= static_cast<ULONGLONG>(m_lpBufMax - m_lpBufCur)) return;  // no need to ask the file
    if (need > BytesLeft()) Throw(CArchiveException::endOfFile);
}

// Counts below 0xFFFF take one WORD; larger ones write 0xFFFF as an escape and then the DWORD,
// e.g. 70000 becomes FF FF followed by 70000 in four bytes.
void CArchive::WriteCount(DWORD dwCount) {
    if (dwCount < kDWordCount) {
        *this << static_cast<WORD>(dwCount);
    } else {
        *this << kDWordCount;
        *this << dwCount;
    }
}

// Mirrors WriteCount: any WORD other than 0xFFFF is the count itself.
DWORD CArchive::ReadCount() {
    WORD w;
    *this >> w;
    if (w != kDWordCount) return w;
    DWORD dw;
    *this >> dw;
    return dw;
}

// Lengths under 255 take one byte; up to 0xFFFD they follow 0xFF as a WORD; longer ones follow
// 0xFF and 0xFFFF as a DWORD. The WORD 0xFFFE is never written as a length, because the reader
// takes it as the Unicode marker. E.g. 300 becomes FF then 300 in two bytes.
void CArchive::WriteStringLength(size_t length) {
    if (length < kLongLength) {
        *this << static_cast<BYTE>(length);
    } else if (length < kUnicodeMarker) {
        *this << kLongLength << static_cast<WORD>(length);
    } else {
        *this << kLongLength << kDWordLength << static_cast<DWORD>(length);
    }
}

// Returns false only when the Unicode marker follows 0xFF; length is then left untouched, and the
// caller reads a second length for the wide characters.
bool CArchive::ReadStringLength(ULONGLONG& length) {
    BYTE b;
    *this >> b;
    if (b < kLongLength) {
        length = b;
        return true;
    }
    WORD w;
    *this >> w;
    if (w == kUnicodeMarker) return false;
    if (w < kDWordLength) {
        length = w;
        return true;
    }
    DWORD dw;
    *this >> dw;
    if (dw < kQWordLength) {
        length = dw;
        return true;
    }
    uint64_t q = GetLE<uint64_t>();  // the framework's later 8-byte form
    length = q;
    return true;
}

// Picks the narrowest form the reader can restore: ASCII text as its own bytes, text that
// Utf8ToWin1252 converts as those single bytes, and anything else as 0xFF, 0xFFFE, a length and
// UTF-16 code units written low byte first.
void CArchive::WriteCString(const CString& text) {
    const std::string& utf8 = text.str();
    if (IsAscii(utf8)) {
        WriteStringLength(utf8.size());
        WriteSlow(utf8.data(), utf8.size());
        return;
    }
    std::string ansi;
    if (Utf8ToWin1252(utf8, ansi)) {
        WriteStringLength(ansi.size());
        WriteSlow(ansi.data(), ansi.size());
        return;
    }
    std::u16string wide = Utf8ToUtf16(utf8);
    *this << kLongLength << kUnicodeMarker;
    // The length counts UTF-16 code units, not bytes, so the payload is twice this length.
    WriteStringLength(wide.size());
    std::string bytes(wide.size() * 2, '\0');
    for (size_t i = 0; i < wide.size(); ++i) {
        bytes[2 * i] = static_cast<char>(wide[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(wide[i] >> 8);
    }
    WriteSlow(bytes.data(), bytes.size());
}

// The byte count, twice the character count for Unicode text, is checked against what is left in
// the input before the string is allocated. A length larger than the input therefore fails without
// a large allocation.
void CArchive::ReadCString(CString& text) {
    ULONGLONG length;
    bool unicode = !ReadStringLength(length);
    if (unicode && !ReadStringLength(length)) Throw(CArchiveException::badIndex);  // a second marker
    // A text longer than a CString can be is no text of ours.
    if (length > static_cast<ULONGLONG>(std::numeric_limits<int>::max())) Throw(CArchiveException::badIndex);
    size_t bytes = static_cast<size_t>(length) * (unicode ? 2 : 1);
    CheckLoadCount(bytes, 1);
    std::string raw(bytes, '\0');
    ReadExact(raw.data(), bytes);
    if (!unicode) {
        text = CString(Win1252ToUtf8(raw));
        return;
    }
    // Each pair of bytes is rebuilt low byte first, the order WriteCString used.
    std::u16string wide(static_cast<size_t>(length), u'\0');
    for (size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<char16_t>(static_cast<unsigned char>(raw[2 * i]) |
                                        (static_cast<unsigned char>(raw[2 * i + 1]) << 8));
    text = CString(Utf16ToUtf8(wide));
}

CArchive& operator<<(CArchive& ar, const CString& text) {
    ar.WriteCString(text);
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& text) {
    ar.ReadCString(text);
    return ar;
}
