// CDibImage: one device-independent bitmap in memory, read from a .bmp file (14-byte
// file header, then the 40-byte info header or the 12-byte core header; 1, 4, 8, 16, 24
// or 32 bits per pixel, uncompressed), from a bitmap resource, or as the frames of a
// multi-image frame file. The pixels stay as stored (a packed DIB: header, colour table,
// rows bottom-up padded to 4 bytes); drawing scales them onto a CDC pixel surface.
//
// Everything a file says is checked before it is used: header sizes and fields,
// dimensions (at most kMaxDimension), colour counts (at most 256), the offsets and
// positions of a frame file and the pixel coordinates asked for; a file whose image
// would exceed kMaxImageBytes, or a frame file above kMaxFrameFileBytes, is refused, so
// a header can never make us read outside what was read or allocate without bound.
#pragma once
#include "platform/cobject.h"
#include "platform/cstring.h"
#include "platform/gdi.h"

class CFile;

class CDibImage : public CObject {
public:
    static constexpr LONG kMaxDimension = 16384;
    static constexpr size_t kMaxImageBytes = size_t{64} << 20;
    static constexpr size_t kMaxFrameFileBytes = size_t{64} << 20;

    CDibImage();
    ~CDibImage() override;
    CDibImage(const CDibImage&) = delete;
    CDibImage& operator=(const CDibImage&) = delete;

    // Loading: each Load frees the image first; TRUE on success. A failure shows its
    // message (exclamation icon) and leaves the image empty.
    BOOL LoadFile(CString fileName, bool showOpenError);
    BOOL ReadFromFile(CString fileName, bool showOpenError);
    // A null instance names the model's own bitmaps. A missing resource fails silently.
    BOOL LoadFromResource(UINT resourceId, HINSTANCE instance = nullptr);
    BOOL ReadFromResource(UINT resourceId, HINSTANCE instance = nullptr);
    // Reads the whole frame file and makes its first frame the image.
    BOOL LoadFrameFile(CString fileName);
    BOOL ReadFrameFile(CString fileName);
    // The same readers over a file that is already open (a file on disk or in memory),
    // read from its start.
    BOOL ReadFromStream(CFile& file);
    BOOL ReadFrameStream(CFile& file);

    // Makes this image show the source's picture without copying its pixels: the two
    // hold one block until either writes a pixel with SetPixel, which first gives the
    // writer a copy of its own. FALSE, with the image empty, when the source holds none.
    BOOL ShareImage(const CDibImage& source);

    // Releases the image, its palette and any frame file.
    void Free();
    // Builds the palette and the index header from the colour table (when there is one).
    void CreatePalette();

    // Draws the source rectangle scaled into the target one. A source size of 0 means the
    // image's, cut at the image's edges; a target size of 0 means the source's. Source
    // y counts from the picture's top row. With a colour table the image is drawn through
    // its palette. Without an image nothing is drawn.
    void Draw(CDC* dc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight);
    // Draws frame i of the frame file at (x, y) + the frame's own offsets, at its own
    // size; the frame becomes the image. Nothing for a frame number outside the file.
    void DrawFrame(CDC* dc, int x, int y, int frame);

    // Width and height of the image (0, 0 without one).
    CSize GetSize() const;
    // One pixel, y = 0 being the picture's top row: indices looked up in the colour
    // table, 16-bit pixels as 5-bit components, 24 and 32 bits as stored. A point
    // outside the image (or no image) leaves result untouched.
    void GetPixel(int x, int y, RGBQUAD* result) const;
    // Writes a 16, 24 or 32-bit pixel; images with a colour table and points outside
    // the image are left alone.
    void SetPixel(int x, int y, RGBQUAD colour);
    // A new block as large as the image's memory holding a copy of the image's header
    // and colour table (not its rows); null without an image or memory. The caller frees
    // it with GlobalFree.
    HGLOBAL CopyToGlobalMemory(const CDibImage* image) const;

    // Helpers on a header (any byte address; see DibColorCount and DibRowSize).
    static int GetColorCount(const BITMAPINFOHEADER* header);
    static BYTE* GetBitsAddress(BITMAPINFOHEADER* header);
    static int GetRowSize(const BITMAPINFOHEADER* header);
    static int GetHeaderSize(const BITMAPINFOHEADER* header);
    // The byte holding pixel (x, y) of rows at bits; y = 0 is the picture's top row.
    static BYTE* GetPixelAddress(BYTE* bits, int height, int width, int bitCount, int x, int y);
    // The same on this image, or on a packed DIB; null for a point outside the image.
    BYTE* GetPixelAddress(int x, int y) const;
    static BYTE* GetPixelAddress(BITMAPINFOHEADER* header, int x, int y);

    // State, for callers and tests.
    bool IsLoaded() const { return m_pHeader != nullptr; }
    BOOL IsFromResource() const { return m_bFromResource; }
    int GetColorCount() const { return m_nColors; }
    const CPalette& GetPalette() const { return m_palette; }
    const BITMAPINFOHEADER* GetHeader() const { return m_pHeader; }
    const BITMAPINFO* GetIndexHeader() const { return m_pIndexHeader; }
    // The number of frames of the frame file held (0 without one).
    int GetFrameCount() const;

private:
    // Takes a block as the image: header at its start, colour count, bits.
    void Adopt(HGLOBAL block, BOOL fromResource);
    // Makes the packed DIB at header the current image (colour count, table size, bits).
    void SelectHeader(BYTE* header);
    // Offset of frame i's DIB and its drawing position, from the frame table.
    bool FrameEntry(int frame, size_t& offset, LONG& left, LONG& top) const;
    BOOL Fail(const char* message);
    // Before pixels are written: a block shared with another image is copied first.
    bool OwnPixels();

    BOOL m_bFromResource;
    CPalette m_palette;
    HGLOBAL m_hImage;
    BYTE* m_pBits;
    int m_nColors;
    BITMAPINFOHEADER* m_pHeader;
    BITMAPINFO* m_pIndexHeader;
    BYTE* m_pFrameFile;
    int m_nColorTableSize;
    // Ours, after the members above: the size of the frame file held, for its checks.
    size_t m_nFrameFileSize;
};

// The model's own bitmaps, which the application's instance (a null instance) names.
HINSTANCE KwzModelResources();

// The numbers of the model's bitmaps.
inline constexpr UINT IDB_KWZ_CHECKER = 101;   // 8 x 8, 1 bit: black and white squares
inline constexpr UINT IDB_KWZ_SWATCH16 = 102;  // 16 x 2, 4 bits: the sixteen standard colours
inline constexpr UINT IDB_KWZ_GREYRAMP = 103;  // 16 x 16, 8 bits: 256 greys
inline constexpr UINT IDB_KWZ_SPECTRUM = 104;  // 8 x 8, 24 bits: red across, green down
