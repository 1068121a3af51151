// The Windows graphics and memory interfaces that a bitmap image needs, in our own small
// form: the DIB header structures, movable memory blocks, a palette, a drawing surface
// that holds 32-bit RGBA pixels (row-major, top row first, R G B A bytes) for a caller to
// show, StretchDIBits onto that surface, and a module's bitmap resources, which here are
// a table of small images built in code (the model's own are in model/bitmap.h).
#pragma once
#include <cstddef>
#include <vector>

#include "platform/api.h"
#include "platform/wintypes.h"

// ---- DIB structures (little-endian, as stored) ----

inline constexpr WORD BITMAP_FILE_TYPE = 0x4D42;  // "BM"
inline constexpr DWORD BI_RGB = 0;
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr UINT DIB_PAL_COLORS = 1;
inline constexpr DWORD SRCCOPY = 0x00CC0020;

#pragma pack(push, 2)
struct BITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14);

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct BITMAPCOREHEADER {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
};
static_assert(sizeof(BITMAPCOREHEADER) == 12);

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// A header followed by its colour table: RGBQUAD entries, or (for drawing through a
// palette) 16-bit palette indices. Reached through byte offsets, never bmiColors[i].
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

struct CSize {
    LONG cx = 0;
    LONG cy = 0;
    CSize() = default;
    CSize(LONG x, LONG y) : cx(x), cy(y) {}
    bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
};

// Reads a header from any byte address (headers inside a file need not be aligned).
KWZ_PLATFORM_API BITMAPINFOHEADER ReadInfoHeader(const void* address);
KWZ_PLATFORM_API BITMAPCOREHEADER ReadCoreHeader(const void* address);

// The colour-table entries of a DIB: the used-colours field of a 40-byte header when it
// is not 0, else 2, 16 or 256 for 1, 4 or 8 bits per pixel, else 0. The bit count is the
// core header's when the header's size is not 40. Beyond the int range it gives INT_MAX.
KWZ_PLATFORM_API int DibColorCount(const void* header);
// Bytes per pixel row, padded to a multiple of 4 (INT_MAX when that does not fit).
KWZ_PLATFORM_API int DibRowSize(LONG width, WORD bitCount);

// ---- Movable memory blocks ----

inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

struct KwzGlobalBlock;
typedef KwzGlobalBlock* HGLOBAL;

// A new block of bytes (zero-filled), or null when it cannot be had. Blocks are
// allocated aligned for any header; a block keeps its address while it lives.
KWZ_PLATFORM_API HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
KWZ_PLATFORM_API void* GlobalLock(HGLOBAL block);
KWZ_PLATFORM_API BOOL GlobalUnlock(HGLOBAL block);
// Frees the block (for a shared block: gives up one hold on it); returns null.
KWZ_PLATFORM_API HGLOBAL GlobalFree(HGLOBAL block);
KWZ_PLATFORM_API size_t GlobalSize(HGLOBAL block);
// Ours: one more hold on the block, which lives until GlobalFree has been called once for
// each hold. Returns the block. Whether more than one hold is on it.
KWZ_PLATFORM_API HGLOBAL KwzGlobalShare(HGLOBAL block);
KWZ_PLATFORM_API bool KwzGlobalIsShared(HGLOBAL block);

// ---- Palette ----

class KWZ_PLATFORM_API CPalette {
public:
    CPalette() = default;
    CPalette(const CPalette&) = delete;
    CPalette& operator=(const CPalette&) = delete;

    // A palette of count entries (a logical palette of version 0x300); FALSE when one is
    // already held or count is not 1 to 256.
    BOOL CreatePalette(const PALETTEENTRY* entries, int count);
    // Releases the palette; FALSE when none was held.
    BOOL DeleteObject();
    bool IsCreated() const { return m_bCreated; }
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    const PALETTEENTRY& GetEntry(int index) const { return m_entries.at(static_cast<size_t>(index)); }

private:
    std::vector<PALETTEENTRY> m_entries;
    bool m_bCreated = false;
};

// ---- Drawing surface ----

class KWZ_PLATFORM_API CDC {
public:
    // A surface of width x height pixels, all transparent black; negative sizes give 0.
    CDC(int width, int height);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // The pixels: 4 bytes (R, G, B, A) per pixel, rows from the top.
    const std::vector<BYTE>& GetPixels() const { return m_pixels; }
    // One pixel as {blue, green, red, alpha}; all zero outside the surface.
    RGBQUAD GetPixel(int x, int y) const;
    void SetPixel(int x, int y, BYTE red, BYTE green, BYTE blue, BYTE alpha = 255);

    // The palette that drawing with palette indices uses; returns the previous one.
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    // The number of entries of the selected palette (0 without one).
    UINT RealizePalette();
    CPalette* GetSelectedPalette() const { return m_pPalette; }

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<BYTE> m_pixels;
    CPalette* m_pPalette = nullptr;
};

// Draws the source rectangle of a DIB (bits and info; the rows the header names must be
// there) scaled into the target rectangle of the surface, nearest pixel, clipped to the
// surface. Source y counts from the top row of the picture. With DIB_PAL_COLORS the
// colour table holds 16-bit indices into the surface's selected palette. Only BI_RGB
// images of 1, 4, 8, 16 (5-5-5), 24 and 32 bits per pixel are drawn, and only SRCCOPY;
// sizes that are not positive draw nothing. Returns the number of rows drawn.
KWZ_PLATFORM_API int StretchDIBits(CDC* dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

// One stored pixel of a DIB at address (the byte that holds it) by the bit count:
// indices of 1, 4 and 8 bits looked up in the colour table (an index beyond the table
// reads as zeros), 16-bit pixels as 5-bit components (0..31), 24 and 32 bits as they
// are stored. False for any other bit count.
KWZ_PLATFORM_API bool ReadDibPixel(const BYTE* address, int x, WORD bitCount, const BYTE* colourTable, int colourCount,
                  RGBQUAD& result);

// ---- Bitmap resources ----

// A module's bitmaps: each one a packed DIB (header, colour table, rows) made in code.
struct KwzBitmapResource {
    UINT id;
    std::vector<BYTE> (*make)();
};
struct KwzResourceModule {
    const KwzBitmapResource* bitmaps;
    size_t count;
};
typedef const KwzResourceModule* HINSTANCE;
