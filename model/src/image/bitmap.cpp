// CDibImage: reading .bmp files, bitmap resources and frame files into a packed DIB,
// with every stored value checked before use; pixels, palette and drawing.
#include "model/bitmap.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/msgbox.h"

namespace {

constexpr size_t kInfoSize = sizeof(BITMAPINFOHEADER);
constexpr size_t kCoreSize = sizeof(BITMAPCOREHEADER);
constexpr size_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);
// Any other bit count is rejected as a shape fault by CheckHeader.
constexpr WORD kBitCounts[] = {1, 4, 8, 16, 24, 32};

// Frame files: the frame count, then one 24-byte entry per frame from offset 16 (the
// DIB's offset at +0, the drawing position at +16 and +20).
constexpr size_t kFrameTable = 16;
constexpr size_t kFrameEntrySize = 24;
constexpr size_t kFrameLeft = 16;
constexpr size_t kFrameTop = 20;

// ReadFromStream shows a different message for each fault.
enum class HeaderFault { none, shape, compression, size };

uint64_t ImageBytes(const BITMAPINFOHEADER& header) {
    // The row size and the height are multiplied in 64 bits, so a large image is caught by the
    // size check instead of wrapping around.
    return static_cast<uint64_t>(DibRowSize(header.biWidth, header.biBitCount)) * static_cast<uint64_t>(header.biHeight);
}

// What keeps us from holding an image of this header, if anything: its shape (size,
// dimensions, bit count, colour count), its compression, or its size in memory.
HeaderFault CheckHeader(const BITMAPINFOHEADER& header, int colourCount) {
    bool knownBits = false;
    for (WORD bits : kBitCounts) knownBits = knownBits || header.biBitCount == bits;
    // Width and height must both be at least 1, so headers with a negative height are refused. The
    // shape is checked first, then the compression, then the size.
    if (header.biSize != kInfoSize || !knownBits || header.biWidth < 1 || header.biHeight < 1 ||
        header.biWidth > CDibImage::kMaxDimension || header.biHeight > CDibImage::kMaxDimension || colourCount < 0 ||
        colourCount > 256)
        return HeaderFault::shape;
    if (header.biCompression != BI_RGB) return HeaderFault::compression;
    if (ImageBytes(header) > CDibImage::kMaxImageBytes) return HeaderFault::size;
    return HeaderFault::none;
}

// True when a whole packed DIB that we can hold lies at offset inside size bytes.
bool IsUsablePackedDib(const BYTE* base, size_t size, uint64_t offset) {
    // The offset is compared with size first, so size - offset cannot wrap. For example, with size
    // 100 and offset 120 the function returns false before subtracting.
    if (offset > size || size - offset < kInfoSize) return false;
    const BYTE* dib = base + offset;
    const int colourCount = DibColorCount(dib);
    const BITMAPINFOHEADER header = ReadInfoHeader(dib);
    if (CheckHeader(header, colourCount) != HeaderFault::none) return false;
    // The header, a 4-byte entry per colour and the pixel bytes must all fit in what is left after
    // the offset. The sum is computed in 64 bits.
    return kInfoSize + 4 * static_cast<uint64_t>(colourCount) + ImageBytes(header) <= size - offset;
}

LONG ReadLong(const BYTE* p) {
    LONG value;
    // Copying through memcpy reads the value at any byte offset without requiring alignment.
    std::memcpy(&value, p, sizeof value);
    return value;
}

DWORD ReadDword(const BYTE* p) {
    DWORD value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// A frame file we can use: at least one frame, the whole frame table inside the file,
// and every frame's DIB whole inside it.
bool IsUsableFrameFile(const BYTE* file, size_t size) {
    if (size < kFrameTable) return false;
    const LONG count = ReadLong(file);
    // The count must be positive and the whole table must fit in the file. For example, 2 frames
    // need 16 + 2 × 24 = 64 bytes.
    if (count < 1 || kFrameTable + kFrameEntrySize * static_cast<uint64_t>(count) > size) return false;
    for (LONG i = 0; i < count; ++i)
        if (!IsUsablePackedDib(file, size, ReadDword(file + kFrameTable + kFrameEntrySize * static_cast<size_t>(i))))
            return false;
    return true;
}

// File access that turns a failing read or seek into a short read.
UINT ReadSome(CFile& file, void* buffer, UINT count) {
    try {
        // A read that throws gives 0 bytes, which every caller treats as a short read.
        return file.Read(buffer, count);
    } catch (const CFileException&) {
        return 0;
    }
}

bool SeekTo(CFile& file, ULONGLONG position) {
    try {
        file.Seek(static_cast<LONGLONG>(position), CFile::begin);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

ULONGLONG LengthOf(CFile& file) {
    try {
        // A length of 0 after a failure makes the later checks against the length fail.
        return file.GetLength();
    } catch (const CFileException&) {
        return 0;
    }
}

}  // namespace

CDibImage::CDibImage()
    : m_bFromResource(FALSE),
      m_hImage(nullptr),
      m_pBits(nullptr),
      m_nColors(0),
      m_pHeader(nullptr),
      m_pIndexHeader(nullptr),
      m_pFrameFile(nullptr),
      m_nColorTableSize(0),
      m_nFrameFileSize(0) {}

CDibImage::~CDibImage() { Free(); }

BOOL CDibImage::Fail(const char* message) {
    // Freeing here means a failed load always leaves the image empty. The FALSE result lets
    // callers return this call directly.
    Free();
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

// ---- Loading ----

BOOL CDibImage::LoadFile(CString fileName, bool showOpenError) {
    Free();
    return ReadFromFile(fileName, showOpenError);
}

BOOL CDibImage::ReadFromFile(CString fileName, bool showOpenError) {
    CFile file;
    if (!file.Open(fileName, CFile::modeRead | CFile::shareDenyWrite)) {
        Free();
        if (showOpenError) AfxMessageBox("Cannot open bitmap: " + fileName, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    const BOOL read = ReadFromStream(file);
    // Abort closes the file without raising errors from the close itself.
    file.Abort();
    return read;
}

BOOL CDibImage::ReadFromStream(CFile& file) {
    const ULONGLONG length = LengthOf(file);
    // Reading starts from the beginning of the file whatever the current position is.
    if (!SeekTo(file, 0)) return Fail("Error reading BFH!");

    BITMAPFILEHEADER fileHeader;
    if (ReadSome(file, &fileHeader, kFileHeaderSize) != kFileHeaderSize) return Fail("Error reading BFH!");
    if (fileHeader.bfType != BITMAP_FILE_TYPE) return Fail("Error: not a BMF!");

    // The header's own size tells its form; a core header may be all the file has left.
    BYTE raw[kInfoSize] = {};
    const UINT got = ReadSome(file, raw, kInfoSize);
    // Only the size field is required at this point. A core header is shorter than an info header,
    // so fewer bytes than a full info header may be left in the file.
    if (got < sizeof(DWORD)) return Fail("Error reading BIH!");
    BITMAPINFOHEADER header{};
    const DWORD headerSize = ReadDword(raw);
    const bool core = headerSize == kCoreSize;
    if (headerSize == kInfoSize) {
        if (got < kInfoSize) return Fail("Error reading BIH!");
        header = ReadInfoHeader(raw);
    } else if (core) {
        BYTE rawCore[kCoreSize];
        // The code seeks back to just after the file header, because the earlier read went past
        // the end of the core header.
        if (!SeekTo(file, kFileHeaderSize) || ReadSome(file, rawCore, kCoreSize) != kCoreSize)
            return Fail("Error reading BCH!");
        const BITMAPCOREHEADER coreHeader = ReadCoreHeader(rawCore);
        // header{} zeroed the other fields. biCompression is therefore 0, which is BI_RGB, so a
        // core image passes the compression check.
        header.biSize = kInfoSize;
        header.biWidth = coreHeader.bcWidth;
        header.biHeight = coreHeader.bcHeight;
        header.biPlanes = coreHeader.bcPlanes;
        header.biBitCount = coreHeader.bcBitCount;
    } else {
        return Fail("Error: not a BMF!");
    }

    const int colourCount = DibColorCount(&header);
    const HeaderFault fault = CheckHeader(header, colourCount);
    if (fault == HeaderFault::shape) return Fail("Error: not a BMF!");
    if (fault == HeaderFault::compression) return Fail("Error: not CLR!");
    if (fault == HeaderFault::size) return Fail("Error: no memory!");
    const size_t tableSize = 4 * static_cast<size_t>(colourCount);
    const size_t imageSize = static_cast<size_t>(ImageBytes(header));
    // The computed image size and colour count replace the file's own values, so the packed DIB
    // describes exactly the memory laid out below.
    header.biSizeImage = static_cast<DWORD>(imageSize);
    header.biClrUsed = static_cast<DWORD>(colourCount);

    // What the file must still hold, checked before anything is allocated for it.
    const size_t tableBytes = core ? 3 * static_cast<size_t>(colourCount) : tableSize;
    if (kFileHeaderSize + headerSize + tableBytes > length) return Fail("Error reading CT!");
    // The pixels start at bfOffBits. The 64-bit sum keeps a large offset from wrapping.
    if (uint64_t{fileHeader.bfOffBits} + imageSize > length) return Fail("Error reading BITS!");

    // The block holds the info header, then the 4-byte colour table, then the pixel bytes, with no
    // gaps. GHND zero-fills the block.
    HGLOBAL block = GlobalAlloc(GHND, kInfoSize + tableSize + imageSize);
    if (!block) return Fail("Error: no memory!");
    BYTE* memory = static_cast<BYTE*>(GlobalLock(block));
    std::memcpy(memory, &header, kInfoSize);

    BYTE* table = memory + kInfoSize;
    bool tableRead = true;
    if (core) {
        // Each 3-byte core entry fills the start of a 4-byte slot. The slot's fourth byte stays
        // zero from the zero-filled allocation.
        for (int i = 0; i < colourCount && tableRead; ++i)
            tableRead = ReadSome(file, table + 4 * static_cast<size_t>(i), 3) == 3;  // blue, green, red
    } else if (tableSize > 0) {
        tableRead = ReadSome(file, table, static_cast<UINT>(tableSize)) == tableSize;
    }
    if (!tableRead) {
        // The block is not yet adopted, so it has to be released here before Fail runs.
        GlobalFree(block);
        return Fail("Error reading CT!");
    }

    BYTE* bits = table + tableSize;
    // The code seeks to bfOffBits because there may be a gap in the file between the colour table
    // and the pixels.
    if (!SeekTo(file, fileHeader.bfOffBits) || ReadSome(file, bits, static_cast<UINT>(imageSize)) != imageSize) {
        GlobalFree(block);
        return Fail("Error reading BITS!");
    }
    Adopt(block, FALSE);
    return TRUE;
}

BOOL CDibImage::LoadFromResource(UINT resourceId, HINSTANCE instance) {
    Free();
    return ReadFromResource(resourceId, instance);
}

// A resource is taken as a block of its own, so that writing pixels never changes the
// module's bitmap.
BOOL CDibImage::ReadFromResource(UINT resourceId, HINSTANCE instance) {
    Free();
    // A null instance falls back to the model's own resources. Only the first bitmap with a
    // matching id is tried, and failures return FALSE without a message.
    const KwzResourceModule* module = instance ? instance : KwzModelResources();
    for (size_t i = 0; i < module->count; ++i) {
        if (module->bitmaps[i].id != resourceId) continue;
        const std::vector<BYTE> dib = module->bitmaps[i].make();
        if (!IsUsablePackedDib(dib.data(), dib.size(), 0)) return FALSE;
        HGLOBAL block = GlobalAlloc(GHND, dib.size());
        if (!block) return FALSE;
        std::memcpy(GlobalLock(block), dib.data(), dib.size());
        Adopt(block, TRUE);
        return TRUE;
    }
    return FALSE;
}

BOOL CDibImage::LoadFrameFile(CString fileName) {
    Free();
    return ReadFrameFile(fileName);
}

BOOL CDibImage::ReadFrameFile(CString fileName) {
    CFile file;
    if (!file.Open(fileName, CFile::modeRead | CFile::shareDenyWrite)) return Fail("Error opening bitmap!");
    const BOOL read = ReadFrameStream(file);
    file.Abort();
    return read;
}

BOOL CDibImage::ReadFrameStream(CFile& file) {
    const ULONGLONG length = LengthOf(file);
    // The length is capped before anything is allocated.
    if (length > kMaxFrameFileBytes) return Fail("No memory!");
    HGLOBAL block = GlobalAlloc(GHND, static_cast<size_t>(length));
    if (!block) return Fail("No memory!");
    BYTE* frames = static_cast<BYTE*>(GlobalLock(block));
    const size_t size = static_cast<size_t>(length);
    // A damaged frame table or frame is refused as the short read it amounts to.
    if (!SeekTo(file, 0) || ReadSome(file, frames, static_cast<UINT>(size)) != size ||
        !IsUsableFrameFile(frames, size)) {
        GlobalFree(block);
        return Fail("Error reading bits!");
    }
    // The previous image is released only once the new file has been read and checked. Free clears
    // the frame pointer and size, so these assignments must come after it.
    Free();
    m_hImage = block;  // the frame file is the image's memory, released with it
    m_pFrameFile = frames;
    m_nFrameFileSize = size;
    // The first frame is selected to start with. No palette is built here; DrawFrame builds one
    // for each frame it draws.
    SelectHeader(frames + ReadDword(frames + kFrameTable));
    return TRUE;
}

void CDibImage::Adopt(HGLOBAL block, BOOL fromResource) {
    // Free runs before the block is stored, so it releases the old image, not this block.
    Free();
    m_hImage = block;
    m_bFromResource = fromResource;
    SelectHeader(static_cast<BYTE*>(GlobalLock(block)));
    CreatePalette();
}

void CDibImage::SelectHeader(BYTE* header) {
    m_pHeader = reinterpret_cast<BITMAPINFOHEADER*>(header);
    m_nColors = DibColorCount(header);
    m_nColorTableSize = 4 * m_nColors;
    // Example: an 8-bit header with 256 colours puts the pixels at header + 40 + 1024 bytes.
    m_pBits = header + kInfoSize + static_cast<size_t>(m_nColorTableSize);
}

// ---- Using ----

BOOL CDibImage::ShareImage(const CDibImage& source) {
    // Sharing an image with itself keeps it as it is and only reports whether it is loaded.
    if (&source == this) return IsLoaded();
    Free();
    if (!source.m_hImage || !source.m_pHeader) return FALSE;
    // The block is shared rather than copied, so the header and frame pointers below point into
    // the source's memory. OwnPixels copies the block before any write.
    m_hImage = KwzGlobalShare(source.m_hImage);
    m_bFromResource = source.m_bFromResource;
    m_pFrameFile = source.m_pFrameFile;
    m_nFrameFileSize = source.m_nFrameFileSize;
    SelectHeader(reinterpret_cast<BYTE*>(source.m_pHeader));
    // A palette is built only when the source had one.
    if (source.m_pIndexHeader) CreatePalette();
    return TRUE;
}

bool CDibImage::OwnPixels() {
    // An unshared block is written in place.
    if (!KwzGlobalIsShared(m_hImage)) return true;
    const size_t size = GlobalSize(m_hImage);
    HGLOBAL copy = GlobalAlloc(GHND, size);
    if (!copy) return false;
    BYTE* from = static_cast<BYTE*>(GlobalLock(m_hImage));
    BYTE* to = static_cast<BYTE*>(GlobalLock(copy));
    std::memcpy(to, from, size);
    // The header's offset within the block is taken before the hold is released, so the same
    // offset can be applied to the copy.
    const size_t header = static_cast<size_t>(reinterpret_cast<BYTE*>(m_pHeader) - from);
    GlobalFree(m_hImage);  // this image's hold only: the others keep the block
    m_hImage = copy;
    if (m_pFrameFile) m_pFrameFile = to;
    SelectHeader(to + header);
    return true;
}

void CDibImage::Free() {
    // Every field goes back to the constructor's state. The palette, index header and pointers are
    // cleared even when no block is held.
    if (m_hImage) {
        m_hImage = GlobalFree(m_hImage);
        m_bFromResource = FALSE;
    }
    delete[] reinterpret_cast<BYTE*>(m_pIndexHeader);
    m_palette.DeleteObject();
    m_pHeader = nullptr;
    m_pBits = nullptr;
    m_pFrameFile = nullptr;
    m_pIndexHeader = nullptr;
    m_nColors = 0;
    m_nColorTableSize = 0;
    m_nFrameFileSize = 0;
}

void CDibImage::CreatePalette() {
    if (!m_pHeader || m_nColors <= 0) return;
    const BYTE* table = reinterpret_cast<const BYTE*>(m_pHeader) + kInfoSize;
    std::vector<PALETTEENTRY> entries(static_cast<size_t>(m_nColors));
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = PALETTEENTRY{table[4 * i + 2], table[4 * i + 1], table[4 * i], 0};
    m_palette.DeleteObject();
    m_palette.CreatePalette(entries.data(), m_nColors);

    // The header again, followed by the palette indices 0, 1, 2, ...
    delete[] reinterpret_cast<BYTE*>(m_pIndexHeader);
    // The index header is the info header followed by one WORD per colour. It is never smaller
    // than a BITMAPINFO. Draw uses it with DIB_PAL_COLORS.
    const size_t bytes = std::max(kInfoSize + 2 * entries.size(), sizeof(BITMAPINFO));
    BYTE* index = new BYTE[bytes]();
    std::memcpy(index, m_pHeader, kInfoSize);
    for (size_t i = 0; i < entries.size(); ++i) {
        const WORD value = static_cast<WORD>(i);
        std::memcpy(index + kInfoSize + 2 * i, &value, sizeof value);
    }
    m_pIndexHeader = reinterpret_cast<BITMAPINFO*>(index);
}

namespace {

int ClampToInt(int64_t value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

}  // namespace

void CDibImage::Draw(CDC* dc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight) {
    if (!dc || !m_pHeader) return;
    const BITMAPINFOHEADER header = ReadInfoHeader(m_pHeader);
    // A zero source size means the whole image. The source size is then clipped to what lies right
    // of and below the source origin. For example, in a 100-pixel-wide image with srcX 30 and
    // srcWidth 0, the width is 100, which is clipped to 70.
    if (srcWidth == 0) srcWidth = header.biWidth;
    if (srcHeight == 0) srcHeight = header.biHeight;
    const int64_t widthLeft = int64_t{header.biWidth} - srcX;
    const int64_t heightLeft = int64_t{header.biHeight} - srcY;
    if (srcWidth >= widthLeft) srcWidth = ClampToInt(widthLeft);
    if (srcHeight >= heightLeft) srcHeight = ClampToInt(heightLeft);
    // A zero target size draws the source unscaled.
    if (width == 0) width = srcWidth;
    if (height == 0) height = srcHeight;

    if (m_nColors > 0 && m_pIndexHeader) {
        CPalette* previous = dc->SelectPalette(&m_palette, FALSE);
        dc->RealizePalette();
        StretchDIBits(dc, x, y, width, height, srcX, srcY, srcWidth, srcHeight, m_pBits, m_pIndexHeader,
                      DIB_PAL_COLORS, SRCCOPY);
        // The previously selected palette is put back so the device context is left as it was
        // found.
        dc->SelectPalette(previous, FALSE);
    } else {
        StretchDIBits(dc, x, y, width, height, srcX, srcY, srcWidth, srcHeight, m_pBits,
                      reinterpret_cast<const BITMAPINFO*>(m_pHeader), DIB_RGB_COLORS, SRCCOPY);
    }
}

int CDibImage::GetFrameCount() const { return m_pFrameFile ? ReadLong(m_pFrameFile) : 0; }

bool CDibImage::FrameEntry(int frame, size_t& offset, LONG& left, LONG& top) const {
    if (!m_pFrameFile || frame < 0 || frame >= GetFrameCount()) return false;
    const size_t entry = kFrameTable + kFrameEntrySize * static_cast<size_t>(frame);
    // The entry must lie whole inside the file, as well as within the frame count.
    if (entry + kFrameEntrySize > m_nFrameFileSize) return false;
    offset = ReadDword(m_pFrameFile + entry);
    left = ReadLong(m_pFrameFile + entry + kFrameLeft);
    top = ReadLong(m_pFrameFile + entry + kFrameTop);
    return true;
}

void CDibImage::DrawFrame(CDC* dc, int x, int y, int frame) {
    size_t offset;
    LONG left, top;
    // Pixels written since the file was read may lie over the frame table: check again.
    if (!FrameEntry(frame, offset, left, top) || !IsUsablePackedDib(m_pFrameFile, m_nFrameFileSize, offset)) return;
    // Drawing a frame moves the header, pixel pointer and palette to that frame, and they stay
    // there after this call.
    SelectHeader(m_pFrameFile + offset);
    CreatePalette();
    const int64_t drawX = int64_t{x} + left;
    const int64_t drawY = int64_t{y} + top;
    // Positions are added in 64 bits. A sum outside the int range is not drawn at all.
    if (drawX != ClampToInt(drawX) || drawY != ClampToInt(drawY)) return;  // nowhere on any surface
    Draw(dc, static_cast<int>(drawX), static_cast<int>(drawY), 0, 0, 0, 0, 0, 0);
}

CSize CDibImage::GetSize() const {
    if (!m_pHeader) return CSize(0, 0);
    const BITMAPINFOHEADER header = ReadInfoHeader(m_pHeader);
    return CSize(header.biWidth, header.biHeight);
}

void CDibImage::GetPixel(int x, int y, RGBQUAD* result) const {
    const BYTE* address = GetPixelAddress(x, y);
    if (!address || !result) return;
    // The colour table follows the info header. Out-of-range coordinates and a null result leave
    // the result unchanged.
    ReadDibPixel(address, x, ReadInfoHeader(m_pHeader).biBitCount, reinterpret_cast<const BYTE*>(m_pHeader) + kInfoSize,
                 m_nColors, *result);
}

void CDibImage::SetPixel(int x, int y, RGBQUAD colour) {
    // OwnPixels may copy the block to new memory, so the address is looked up again after it.
    if (!GetPixelAddress(x, y) || !OwnPixels()) return;
    BYTE* address = GetPixelAddress(x, y);
    switch (ReadInfoHeader(m_pHeader).biBitCount) {
        case 16:
            address[0] = static_cast<BYTE>(colour.rgbBlue % 32 + (colour.rgbGreen % 8) * 32);
            address[1] = static_cast<BYTE>((colour.rgbGreen % 32) / 8 + (colour.rgbRed % 32) * 4);
            break;
        case 24:
            address[0] = colour.rgbBlue;
            address[1] = colour.rgbGreen;
            address[2] = colour.rgbRed;
            break;
        case 32:
            address[0] = colour.rgbBlue;
            address[1] = colour.rgbGreen;
            address[2] = colour.rgbRed;
            address[3] = colour.rgbReserved;
            break;
        // Palette-indexed images are left unchanged.
        default:  // indices: nothing is written
            break;
    }
}

HGLOBAL CDibImage::CopyToGlobalMemory(const CDibImage* image) const {
    // The caller gets the new block and must free it. Every failure path returns null, and no
    // block is left allocated on the lock failure.
    if (!image || !image->m_hImage || !image->m_pHeader) return nullptr;
    HGLOBAL block = GlobalAlloc(GHND, GlobalSize(image->m_hImage));
    void* memory = GlobalLock(block);
    if (!memory) {
        GlobalFree(block);
        return nullptr;
    }
    const size_t bytes = static_cast<size_t>(GetHeaderSize(image->m_pHeader)) + 4 * static_cast<size_t>(image->m_nColors);
    // At most the block's size is copied.
    std::memcpy(memory, image->m_pHeader, std::min(bytes, GlobalSize(block)));
    GlobalUnlock(block);
    return block;
}

// ---- Header helpers ----

int CDibImage::GetColorCount(const BITMAPINFOHEADER* header) { return DibColorCount(header); }

BYTE* CDibImage::GetBitsAddress(BITMAPINFOHEADER* header) {
    // This assumes the header is exactly an info header, followed by 4 bytes per colour, whatever
    // biSize says.
    return reinterpret_cast<BYTE*>(header) + kInfoSize + 4 * static_cast<size_t>(DibColorCount(header));
}

int CDibImage::GetRowSize(const BITMAPINFOHEADER* header) {
    const BITMAPINFOHEADER info = ReadInfoHeader(header);
    return DibRowSize(info.biWidth, info.biBitCount);
}

int CDibImage::GetHeaderSize(const BITMAPINFOHEADER* header) {
    return static_cast<int>(ReadInfoHeader(header).biSize);
}

BYTE* CDibImage::GetPixelAddress(BYTE* bits, int height, int width, int bitCount, int x, int y) {
    const int64_t rowSize = DibRowSize(width, static_cast<WORD>(bitCount));
    // Rows are stored bottom-up. For example, with height 10, y = 0 is memory row 9. The byte
    // offset within the row is x × bitCount / 8, computed in 64 bits.
    return bits + (int64_t{height} - y - 1) * rowSize + int64_t{x} * bitCount / 8;
}

BYTE* CDibImage::GetPixelAddress(int x, int y) const {
    return m_pHeader ? GetPixelAddress(m_pHeader, x, y) : nullptr;
}

BYTE* CDibImage::GetPixelAddress(BITMAPINFOHEADER* header, int x, int y) {
    const BITMAPINFOHEADER info = ReadInfoHeader(header);
    // Coordinates outside the image give null, which GetPixel and SetPixel treat as nothing to do.
    if (x < 0 || y < 0 || x >= info.biWidth || y >= info.biHeight) return nullptr;
    return GetPixelAddress(GetBitsAddress(header), info.biHeight, info.biWidth, info.biBitCount, x, y);
}
