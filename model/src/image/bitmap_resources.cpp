// The model's bitmap resources (KwzModelResources of model/bitmap.h): small images built
// in code, looked up by number, in place of the bitmaps a Windows module carries.
#include <cstring>
#include <iterator>

#include "model/bitmap.h"

namespace {

// A packed DIB being built: header, colour table and zeroed rows; pixels set by (x, y)
// with y = 0 the top row.
class PackedDib {
public:
    PackedDib(LONG width, LONG height, WORD bitCount, const std::vector<RGBQUAD>& colours)
        : m_height(height), m_bitCount(bitCount), m_rowSize(DibRowSize(width, bitCount)) {
        BITMAPINFOHEADER header{};
        header.biSize = sizeof header;
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = bitCount;
        header.biCompression = BI_RGB;
        header.biSizeImage = static_cast<DWORD>(m_rowSize * height);
        header.biClrUsed = static_cast<DWORD>(colours.size());
        m_bytes.resize(sizeof header + 4 * colours.size() + header.biSizeImage);
        std::memcpy(m_bytes.data(), &header, sizeof header);
        if (!colours.empty()) std::memcpy(m_bytes.data() + sizeof header, colours.data(), 4 * colours.size());
        m_bitsOffset = sizeof header + 4 * colours.size();
    }

    void SetIndex(int x, int y, int index) {
        BYTE* p = Pixel(x, y);
        if (m_bitCount == 1) *p = static_cast<BYTE>(*p | (index & 1) << (7 - x % 8));
        if (m_bitCount == 4) *p = static_cast<BYTE>(*p | (x % 2 == 0 ? (index & 0x0F) << 4 : index & 0x0F));
        if (m_bitCount == 8) *p = static_cast<BYTE>(index);
    }
    void SetColour(int x, int y, BYTE red, BYTE green, BYTE blue) {
        BYTE* p = Pixel(x, y);
        p[0] = blue;
        p[1] = green;
        p[2] = red;
    }
    std::vector<BYTE> Bytes() const { return m_bytes; }

private:
    BYTE* Pixel(int x, int y) {
        return m_bytes.data() + m_bitsOffset + static_cast<size_t>(m_height - y - 1) * m_rowSize +
               static_cast<size_t>(x) * m_bitCount / 8;
    }

    LONG m_height;
    WORD m_bitCount;
    int m_rowSize;
    size_t m_bitsOffset = 0;
    std::vector<BYTE> m_bytes;
};

RGBQUAD Colour(BYTE red, BYTE green, BYTE blue) { return RGBQUAD{blue, green, red, 0}; }

// 2 x 2 squares, white in the top-left corner.
std::vector<BYTE> MakeChecker() {
    PackedDib dib(8, 8, 1, {Colour(0, 0, 0), Colour(255, 255, 255)});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) dib.SetIndex(x, y, (x / 2 + y / 2) % 2 == 0 ? 1 : 0);
    return dib.Bytes();
}

// The sixteen standard colours: indices 0 to 15 along the top row, 15 to 0 below.
std::vector<BYTE> MakeSwatch16() {
    const std::vector<RGBQUAD> colours = {
        Colour(0, 0, 0),       Colour(128, 0, 0),   Colour(0, 128, 0),   Colour(128, 128, 0),
        Colour(0, 0, 128),     Colour(128, 0, 128), Colour(0, 128, 128), Colour(192, 192, 192),
        Colour(128, 128, 128), Colour(255, 0, 0),   Colour(0, 255, 0),   Colour(255, 255, 0),
        Colour(0, 0, 255),     Colour(255, 0, 255), Colour(0, 255, 255), Colour(255, 255, 255)};
    PackedDib dib(16, 2, 4, colours);
    for (int x = 0; x < 16; ++x) {
        dib.SetIndex(x, 0, x);
        dib.SetIndex(x, 1, 15 - x);
    }
    return dib.Bytes();
}

// Grey i at index i; pixel (x, y) holds index 16 y + x.
std::vector<BYTE> MakeGreyRamp() {
    std::vector<RGBQUAD> greys;
    for (int i = 0; i < 256; ++i) greys.push_back(Colour(static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i)));
    PackedDib dib(16, 16, 8, greys);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) dib.SetIndex(x, y, 16 * y + x);
    return dib.Bytes();
}

// Red 255 x / 7 across, green 255 y / 7 down, blue 128.
std::vector<BYTE> MakeSpectrum() {
    PackedDib dib(8, 8, 24, {});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) dib.SetColour(x, y, static_cast<BYTE>(255 * x / 7), static_cast<BYTE>(255 * y / 7), 128);
    return dib.Bytes();
}

const KwzBitmapResource kModelBitmaps[] = {
    {IDB_KWZ_CHECKER, MakeChecker},
    {IDB_KWZ_SWATCH16, MakeSwatch16},
    {IDB_KWZ_GREYRAMP, MakeGreyRamp},
    {IDB_KWZ_SPECTRUM, MakeSpectrum},
};

const KwzResourceModule kModelModule = {kModelBitmaps, std::size(kModelBitmaps)};

}  // namespace

HINSTANCE KwzModelResources() { return &kModelModule; }
