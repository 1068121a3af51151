// Bitmap bytes for the tests, built in code: .bmp files with the 40-byte info header or
// the 12-byte core header, packed DIBs and multi-image frame files, with any header
// field set to what a test wants (also to what no good file holds).
#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "platform/gdi.h"

namespace bmptest {

using Bytes = std::vector<BYTE>;

struct Image {
    LONG width = 1;
    LONG height = 1;
    WORD bitCount = 24;
    DWORD compression = BI_RGB;
    DWORD clrUsed = 0;
    std::vector<RGBQUAD> colours;  // the colour table, written as stored
    // The stored value of pixel (x, y), y = 0 the top row: an index, a 16-bit word,
    // or 0xRRGGBB (24 bits) / 0xAARRGGBB (32 bits).
    std::function<uint32_t(int x, int y)> pixel = [](int, int) { return 0u; };
};

inline RGBQUAD Rgb(BYTE red, BYTE green, BYTE blue) { return RGBQUAD{blue, green, red, 0}; }

template <class T>
void Put(Bytes& bytes, const T& value) {
    const BYTE* p = reinterpret_cast<const BYTE*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof value);
}

inline size_t RowSize(const Image& image) {
    return static_cast<size_t>(((int64_t{image.width} * image.bitCount + 31) & ~int64_t{31}) / 8);
}

// The pixel rows, bottom row first, each padded to 4 bytes.
inline Bytes Rows(const Image& image) {
    const size_t rowSize = RowSize(image);
    Bytes rows(rowSize * static_cast<size_t>(image.height), 0);
    for (LONG y = 0; y < image.height; ++y) {
        BYTE* row = rows.data() + static_cast<size_t>(image.height - 1 - y) * rowSize;
        for (LONG x = 0; x < image.width; ++x) {
            const uint32_t v = image.pixel(x, y);
            switch (image.bitCount) {
                case 1: row[x / 8] = static_cast<BYTE>(row[x / 8] | (v & 1) << (7 - x % 8)); break;
                case 4: row[x / 2] = static_cast<BYTE>(row[x / 2] | (x % 2 == 0 ? (v & 15) << 4 : v & 15)); break;
                case 8: row[x] = static_cast<BYTE>(v); break;
                case 16: std::memcpy(row + 2 * x, &v, 2); break;
                case 24: std::memcpy(row + 3 * x, &v, 3); break;
                case 32: std::memcpy(row + 4 * x, &v, 4); break;
                default: break;
            }
        }
    }
    return rows;
}

inline BITMAPINFOHEADER InfoHeader(const Image& image) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = image.width;
    header.biHeight = image.height;
    header.biPlanes = 1;
    header.biBitCount = image.bitCount;
    header.biCompression = image.compression;
    header.biClrUsed = image.clrUsed;
    return header;
}

// Header, colour table and rows.
inline Bytes PackedDib(const Image& image) {
    Bytes bytes;
    Put(bytes, InfoHeader(image));
    for (const RGBQUAD& colour : image.colours) Put(bytes, colour);
    const Bytes rows = Rows(image);
    bytes.insert(bytes.end(), rows.begin(), rows.end());
    return bytes;
}

inline Bytes FileHeader(DWORD bitsOffset, DWORD fileSize, WORD type = BITMAP_FILE_TYPE) {
    Bytes bytes;
    Put(bytes, type);
    Put(bytes, fileSize);
    Put(bytes, WORD{0});
    Put(bytes, WORD{0});
    Put(bytes, bitsOffset);
    return bytes;
}

// A .bmp file with the info header.
inline Bytes Bmp(const Image& image) {
    const Bytes dib = PackedDib(image);
    const DWORD offset = static_cast<DWORD>(14 + 40 + 4 * image.colours.size());
    Bytes bytes = FileHeader(offset, static_cast<DWORD>(14 + dib.size()));
    bytes.insert(bytes.end(), dib.begin(), dib.end());
    return bytes;
}

// A .bmp file with the core header and 3-byte colour entries.
inline Bytes CoreBmp(const Image& image) {
    const DWORD offset = static_cast<DWORD>(14 + 12 + 3 * image.colours.size());
    const Bytes rows = Rows(image);
    Bytes bytes = FileHeader(offset, static_cast<DWORD>(offset + rows.size()));
    Put(bytes, BITMAPCOREHEADER{12, static_cast<WORD>(image.width), static_cast<WORD>(image.height), 1, image.bitCount});
    for (const RGBQUAD& colour : image.colours) {
        bytes.push_back(colour.rgbBlue);
        bytes.push_back(colour.rgbGreen);
        bytes.push_back(colour.rgbRed);
    }
    bytes.insert(bytes.end(), rows.begin(), rows.end());
    return bytes;
}

// A frame file: the frame count, a 24-byte entry per frame (offset of its DIB, then its
// drawing position at +16 and +20), then the DIBs.
struct Frame {
    Bytes dib;
    LONG left = 0;
    LONG top = 0;
};
inline Bytes FrameFile(const std::vector<Frame>& frames) {
    Bytes bytes;
    Put(bytes, static_cast<LONG>(frames.size()));
    bytes.resize(16, 0);
    size_t offset = 16 + 24 * frames.size();
    for (const Frame& frame : frames) {
        Put(bytes, static_cast<DWORD>(offset));
        bytes.resize(bytes.size() + 12, 0);
        Put(bytes, frame.left);
        Put(bytes, frame.top);
        offset += frame.dib.size();
    }
    for (const Frame& frame : frames) bytes.insert(bytes.end(), frame.dib.begin(), frame.dib.end());
    return bytes;
}

// Common images.
inline Image Rgb24(LONG width, LONG height) {
    Image image;
    image.width = width;
    image.height = height;
    image.bitCount = 24;
    image.pixel = [](int x, int y) { return static_cast<uint32_t>(x * 40) << 16 | static_cast<uint32_t>(y * 40) << 8 | 7u; };
    return image;
}

// 8 bits, 256 colours: index 16 y + x, colour i = (i, 255 - i, i / 2).
inline Image Indexed8(LONG width, LONG height) {
    Image image;
    image.width = width;
    image.height = height;
    image.bitCount = 8;
    for (int i = 0; i < 256; ++i)
        image.colours.push_back(Rgb(static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i / 2)));
    image.pixel = [](int x, int y) { return static_cast<uint32_t>((16 * y + x) % 256); };
    return image;
}

}  // namespace bmptest
