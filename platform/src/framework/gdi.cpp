// The graphics and memory stand-ins that a bitmap image needs: header readers, movable
// memory blocks, the palette, the RGBA drawing surface and StretchDIBits onto it.
#include "platform/gdi.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

// ---- DIB structures ----

BITMAPINFOHEADER ReadInfoHeader(const void* address) {
    BITMAPINFOHEADER header;
    // Copying rather than casting lets the header sit at any address; the caller must supply at
    // least sizeof header readable bytes.
    std::memcpy(&header, address, sizeof header);
    return header;
}

BITMAPCOREHEADER ReadCoreHeader(const void* address) {
    BITMAPCOREHEADER header;
    std::memcpy(&header, address, sizeof header);
    return header;
}

int DibColorCount(const void* header) {
    DWORD size;
    // The first DWORD is the header's size, which tells the two header kinds apart: only the exact
    // size of a BITMAPINFOHEADER is read as one, and any other size is read as a core header.
    std::memcpy(&size, header, sizeof size);
    WORD bitCount;
    if (size == sizeof(BITMAPINFOHEADER)) {
        const BITMAPINFOHEADER info = ReadInfoHeader(header);
        // A stated colour count wins, capped at INT_MAX; StretchDIBits rejects anything above 256.
        if (info.biClrUsed != 0) return info.biClrUsed > INT_MAX ? INT_MAX : static_cast<int>(info.biClrUsed);
        bitCount = info.biBitCount;
    } else {
        bitCount = ReadCoreHeader(header).bcBitCount;
    }
    switch (bitCount) {
        case 1: return 2;
        case 4: return 16;
        case 8: return 256;
        // Deeper pixels carry their colours directly and need no table, hence 0.
        default: return 0;
    }
}

int DibRowSize(LONG width, WORD bitCount) {
    const int64_t bits = int64_t{width} * bitCount + 31;
    // Rows are padded to whole 32-bit words: width 3 at 24 bits is 72 bits, plus 31 gives 103,
    // masked to 96 bits, which is 12 bytes.
    const int64_t bytes = (bits & ~int64_t{31}) / 8;
    return bytes > INT_MAX ? INT_MAX : static_cast<int>(bytes);
}

// ---- Movable memory blocks ----

struct KwzGlobalBlock {
    // Kept as max_align_t units so the memory suits any type placed in it.
    std::unique_ptr<std::max_align_t[]> data;
    // The size that was requested, not the rounded-up size of data.
    size_t size;
    // How many handles share the block; GlobalFree deletes the block when this reaches zero.
    int holders = 1;
};

HGLOBAL GlobalAlloc(UINT flags, size_t bytes) {
    // The extra unit means even a 0-byte request gets memory, and the rounding never falls short
    // of bytes.
    const size_t units = bytes / sizeof(std::max_align_t) + 1;
    // Refuses a size whose byte count would overflow size_t.
    if (units > SIZE_MAX / sizeof(std::max_align_t)) return nullptr;
    std::unique_ptr<std::max_align_t[]> data(new (std::nothrow) std::max_align_t[units]);
    if (!data) return nullptr;
    // Always zero-filled, padding included: nothing of an earlier block can show through.
    std::memset(data.get(), 0, units * sizeof(std::max_align_t));
    // flags are not used. If this allocation fails, data frees its memory on leaving and nullptr
    // is returned.
    return new (std::nothrow) KwzGlobalBlock{std::move(data), bytes};
}

// Returns the same address on every call, since blocks never move.
void* GlobalLock(HGLOBAL block) { return block ? block->data.get() : nullptr; }

BOOL GlobalUnlock(HGLOBAL block) { return FALSE; }  // no lock count is kept: a block never moves

HGLOBAL GlobalFree(HGLOBAL block) {
    // Each KwzGlobalShare must be matched by one more GlobalFree, and only the last one frees the
    // memory; the result is always nullptr.
    if (block && --block->holders == 0) delete block;
    return nullptr;
}

HGLOBAL KwzGlobalShare(HGLOBAL block) {
    if (block) ++block->holders;
    return block;
}

bool KwzGlobalIsShared(HGLOBAL block) { return block && block->holders > 1; }

size_t GlobalSize(HGLOBAL block) { return block ? block->size : 0; }

// ---- Palette ----

BOOL CPalette::CreatePalette(const PALETTEENTRY* entries, int count) {
    // A palette is created only once, with 1 to 256 entries, and must be deleted before it can be
    // created again.
    if (m_bCreated || !entries || count < 1 || count > 256) return FALSE;
    m_entries.assign(entries, entries + count);
    m_bCreated = true;
    return TRUE;
}

BOOL CPalette::DeleteObject() {
    if (!m_bCreated) return FALSE;
    m_entries.clear();
    m_bCreated = false;
    return TRUE;
}

// ---- Drawing surface ----

CDC::CDC(int width, int height)
    : m_nWidth(width > 0 ? width : 0),
      m_nHeight(height > 0 ? height : 0),
      m_pixels(static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight) * 4, 0) {}

RGBQUAD CDC::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return RGBQUAD{0, 0, 0, 0};
    // Pixels take 4 bytes each, stored row after row as red, green, blue, alpha; RGBQUAD orders
    // its fields blue, green, red, reserved, hence p[2] comes first. Points outside the surface
    // read as all zero.
    const BYTE* p = &m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(x)) * 4];
    return RGBQUAD{p[2], p[1], p[0], p[3]};
}

void CDC::SetPixel(int x, int y, BYTE red, BYTE green, BYTE blue, BYTE alpha) {
    // Points off the surface are ignored, which clips drawing to the surface.
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
    BYTE* p = &m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(x)) * 4];
    p[0] = red;
    p[1] = green;
    p[2] = blue;
    p[3] = alpha;
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground) {
    CPalette* previous = m_pPalette;
    // Only the pointer is kept, so the palette must outlive its selection; forceBackground is not
    // used.
    m_pPalette = palette;
    return previous;
}

// Gives the number of entries in the selected palette, or 0 when none is selected.
UINT CDC::RealizePalette() { return m_pPalette ? static_cast<UINT>(m_pPalette->GetEntryCount()) : 0; }

// ---- Pixels ----

bool ReadDibPixel(const BYTE* address, int x, WORD bitCount, const BYTE* colourTable, int colourCount,
                  RGBQUAD& result) {
    // An index beyond the table, or a missing table, gives all zero.
    auto lookUp = [&](int index) {
        if (index < colourCount && colourTable)
            std::memcpy(&result, colourTable + 4 * static_cast<size_t>(index), sizeof result);
        else
            result = RGBQUAD{0, 0, 0, 0};
    };
    switch (bitCount) {
        case 1:
            // address is the byte holding the pixel, and the leftmost pixel sits in the high bit,
            // so x = 0 reads bit 7 and x = 9 reads bit 6.
            lookUp((address[0] >> (7 - x % 8)) & 1);
            return true;
        case 4:
            // Even x reads the high nibble, odd x the low one.
            lookUp(x % 2 == 0 ? address[0] >> 4 : address[0] & 0x0F);
            return true;
        case 8:
            lookUp(address[0]);
            return true;
        case 16:
            // The two bytes are read little-endian as 5-5-5: blue is the low 5 bits of the first
            // byte, green is its top 3 bits plus the low 2 bits of the second, and red is the
            // second byte's bits 2 to 6, whose top bit is dropped. Components stay in 0..31.
            result.rgbBlue = address[0] % 32;
            result.rgbGreen = static_cast<BYTE>(address[0] / 32 + (address[1] % 4) * 8);
            result.rgbRed = (address[1] / 4) % 32;
            result.rgbReserved = 0;
            return true;
        case 24:
            // The stored order is blue, green, red.
            result = RGBQUAD{address[0], address[1], address[2], 0};
            return true;
        case 32:
            result = RGBQUAD{address[0], address[1], address[2], address[3]};
            return true;
        default:
            // Other depths leave result unchanged and return false.
            return false;
    }
}

int StretchDIBits(CDC* dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    // Returns the number of destination rows that got at least one pixel, or 0 when the call is
    // refused; only a plain copy is handled.
    if (!dc || !bits || !info || rop != SRCCOPY) return 0;
    if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) return 0;
    const BITMAPINFOHEADER header = ReadInfoHeader(info);
    // Only uncompressed, bottom-up images with an info header are drawn.
    if (header.biSize != sizeof(BITMAPINFOHEADER) || header.biCompression != BI_RGB || header.biWidth <= 0 ||
        header.biHeight <= 0)
        return 0;
    const WORD bitCount = header.biBitCount;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return 0;
    const int colourCount = DibColorCount(info);
    if (colourCount > 256) return 0;

    // The colours of the table: its own entries, or the selected palette's through indices.
    std::vector<RGBQUAD> colours(static_cast<size_t>(colourCount), RGBQUAD{0, 0, 0, 0});
    // The colour table follows the header directly.
    const BYTE* table = reinterpret_cast<const BYTE*>(info) + header.biSize;
    const CPalette* palette = dc->GetSelectedPalette();
    for (int i = 0; i < colourCount; ++i) {
        // With DIB_PAL_COLORS the table holds 16-bit indices into the selected palette; an index
        // with no entry, or a missing palette, leaves the colour all zero.
        if (usage == DIB_PAL_COLORS) {
            WORD index;
            std::memcpy(&index, table + 2 * static_cast<size_t>(i), sizeof index);
            if (palette && index < palette->GetEntryCount()) {
                const PALETTEENTRY& entry = palette->GetEntry(index);
                colours[static_cast<size_t>(i)] = RGBQUAD{entry.peBlue, entry.peGreen, entry.peRed, 0};
            }
        } else {
            // Otherwise each entry is a 4-byte RGBQUAD.
            std::memcpy(&colours[static_cast<size_t>(i)], table + 4 * static_cast<size_t>(i), sizeof(RGBQUAD));
        }
    }

    const BYTE* rows = static_cast<const BYTE*>(bits);
    const int64_t rowSize = DibRowSize(header.biWidth, bitCount);
    // Destination rows and columns are clipped to the surface; source positions that fall outside
    // the image are skipped below.
    const int firstRow = yDest > 0 ? yDest : 0;
    const int64_t endRow = std::min<int64_t>(int64_t{yDest} + destHeight, dc->GetHeight());
    const int firstColumn = xDest > 0 ? xDest : 0;
    const int64_t endColumn = std::min<int64_t>(int64_t{xDest} + destWidth, dc->GetWidth());
    int drawn = 0;
    for (int64_t dy = firstRow; dy < endRow; ++dy) {
        // Nearest-neighbour scaling maps destination row dy back to source row sy by integer
        // division: with destHeight 4 and srcHeight 2, offsets 0 and 1 read row 0, and offsets 2
        // and 3 read row 1.
        const int64_t sy = ySrc + (dy - yDest) * srcHeight / destHeight;
        if (sy < 0 || sy >= header.biHeight) continue;
        // Rows are stored bottom-up, so source row 0 is the last row in memory.
        const BYTE* row = rows + (header.biHeight - sy - 1) * rowSize;
        bool any = false;
        for (int64_t dx = firstColumn; dx < endColumn; ++dx) {
            const int64_t sx = xSrc + (dx - xDest) * srcWidth / destWidth;
            if (sx < 0 || sx >= header.biWidth) continue;
            RGBQUAD pixel;
            // This is the byte holding the pixel: for 4 bits and sx = 3 it is byte 1, whose low
            // nibble ReadDibPixel picks by sx. The return value goes unchecked because the depth
            // was validated above.
            ReadDibPixel(row + sx * bitCount / 8, static_cast<int>(sx), bitCount,
                         reinterpret_cast<const BYTE*>(colours.data()), colourCount, pixel);
            if (bitCount == 16) {  // 5-bit components to 8 bits
                // Stretches 0..31 to 0..255, so 31 gives 255 and 16 gives 131.
                pixel.rgbRed = static_cast<BYTE>(pixel.rgbRed * 255 / 31);
                pixel.rgbGreen = static_cast<BYTE>(pixel.rgbGreen * 255 / 31);
                pixel.rgbBlue = static_cast<BYTE>(pixel.rgbBlue * 255 / 31);
            }
            dc->SetPixel(static_cast<int>(dx), static_cast<int>(dy), pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
            any = true;
        }
        if (any) ++drawn;
    }
    return drawn;
}
