// The bitmap image: the .bmp forms and bit depths it reads, what it refuses and with
// which message, pixels, drawing onto a pixel surface, frame files and the built-in
// bitmap resources.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "bitmap_bytes.h"
#include "model/bitmap.h"
#include "platform/file.h"
#include "support/held_fifo.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace {

using bmptest::Bytes;
using bmptest::Image;
using bmptest::Rgb;

// Wraps the bytes in a CMemFile, so ReadFromStream is tested without a file on disk.
BOOL ReadBmp(CDibImage& image, const Bytes& bytes) {
    CMemFile file(bytes);
    return image.ReadFromStream(file);
}

// The same for frame files, through ReadFrameStream.
BOOL ReadFrames(CDibImage& image, const Bytes& bytes) {
    CMemFile file(bytes);
    return image.ReadFrameStream(file);
}

// Used by the tests that go through LoadFile or LoadFrameFile by path.
void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

::testing::AssertionResult IsColour(const RGBQUAD& got, BYTE red, BYTE green, BYTE blue) {
    // Only red, green and blue are compared; alpha (rgbReserved) is checked on its own where a
    // test cares.
    if (got.rgbRed == red && got.rgbGreen == green && got.rgbBlue == blue) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.rgbRed) << ", " << int(got.rgbGreen) << ", "
                                         << int(got.rgbBlue) << "), expected (" << int(red) << ", " << int(green)
                                         << ", " << int(blue) << ")";
}

RGBQUAD PixelOf(const CDibImage& image, int x, int y) {
    // Pre-filled with 1, 2, 3, 4, so a GetPixel that writes nothing shows up as those values.
    RGBQUAD pixel{1, 2, 3, 4};
    image.GetPixel(x, y, &pixel);
    return pixel;
}

// A surface is blank when every byte is zero. A new CDC starts that way, so any drawn pixel breaks
// it.
bool SurfaceIsBlank(const CDC& dc) {
    for (BYTE b : dc.GetPixels())
        if (b != 0) return false;
    return true;
}

// ---- Reading ----

TEST(Bitmap, EightBitImageHasAPaletteAndDrawsThroughIt) {
    kwztest::TempDir dir;
    WriteFile(dir.File("ramp.bmp"), bmptest::Bmp(bmptest::Indexed8(16, 16)));
    CDibImage image;
    ASSERT_TRUE(image.LoadFile(dir.File("ramp.bmp").c_str(), true));
    EXPECT_EQ(image.GetSize(), CSize(16, 16));
    EXPECT_EQ(image.GetColorCount(), 256);
    ASSERT_TRUE(image.GetPalette().IsCreated());
    ASSERT_EQ(image.GetPalette().GetEntryCount(), 256);
    EXPECT_EQ(image.GetPalette().GetEntry(5).peRed, 5);
    EXPECT_EQ(image.GetPalette().GetEntry(5).peGreen, 250);
    EXPECT_NE(image.GetIndexHeader(), nullptr);
    EXPECT_TRUE(IsColour(PixelOf(image, 3, 2), 35, 220, 17));  // index 35

    // Drawing an 8-bit image goes through its palette, so the surface gets each index's palette
    // colour, fully opaque.
    CDC dc(16, 16);
    image.Draw(&dc, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(IsColour(dc.GetPixel(3, 2), 35, 220, 17));
    EXPECT_TRUE(IsColour(dc.GetPixel(15, 15), 255, 0, 127));
    EXPECT_EQ(dc.GetPixel(3, 2).rgbReserved, 255);  // opaque
    EXPECT_EQ(dc.GetSelectedPalette(), nullptr);   // the previous palette is back
}

TEST(Bitmap, TwentyFourBitImageHasNoPaletteAndDrawsItsColours) {
    CDibImage image;
    ASSERT_TRUE(ReadBmp(image, bmptest::Bmp(bmptest::Rgb24(5, 3))));
    EXPECT_EQ(image.GetColorCount(), 0);
    EXPECT_FALSE(image.GetPalette().IsCreated());
    // The Rgb24 pattern gives red 40·x and green 40·y, with blue 7: (2, 1) is (80, 40, 7).
    EXPECT_TRUE(IsColour(PixelOf(image, 2, 1), 80, 40, 7));
    CDC dc(5, 3);
    image.Draw(&dc, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(IsColour(dc.GetPixel(2, 1), 80, 40, 7));
    EXPECT_TRUE(IsColour(dc.GetPixel(4, 2), 160, 80, 7));
}

// With clrUsed 16, a 24-bit image still reads and keeps a 16-entry table and palette. Its pixels
// stay direct colours rather than indexes.
TEST(Bitmap, UsedColoursGiveATwentyFourBitImageATable) {
    Image image = bmptest::Rgb24(4, 4);
    image.clrUsed = 16;
    for (int i = 0; i < 16; ++i) image.colours.push_back(Rgb(static_cast<BYTE>(i * 16), 0, 0));
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, bmptest::Bmp(image)));
    EXPECT_EQ(dib.GetColorCount(), 16);
    EXPECT_EQ(dib.GetPalette().GetEntryCount(), 16);
    EXPECT_TRUE(IsColour(PixelOf(dib, 1, 2), 40, 80, 7));  // pixels are still colours
    CDC dc(4, 4);
    dib.Draw(&dc, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(IsColour(dc.GetPixel(1, 2), 40, 80, 7));
}

// A core file has a 12-byte header and three-byte colour entries. The pixel rule (x + y) % 3 gives
// index 1 at (1, 0) and (0, 1), 2 at (2, 0) and 0 at (0, 0), checked against the table's first
// three entries.
TEST(Bitmap, CoreHeaderImageReadsThreeByteColours) {
    Image image;
    image.width = 3;
    image.height = 2;
    image.bitCount = 8;
    image.colours = {Rgb(10, 20, 30), Rgb(200, 100, 50), Rgb(1, 2, 3)};
    image.colours.resize(256, Rgb(0, 0, 0));  // a core table has an entry for every index
    image.pixel = [](int x, int y) { return static_cast<uint32_t>((x + y) % 3); };
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, bmptest::CoreBmp(image)));
    EXPECT_EQ(dib.GetSize(), CSize(3, 2));
    EXPECT_EQ(dib.GetHeader()->biSize, 40u);  // kept as an info header
    EXPECT_EQ(dib.GetColorCount(), 256);      // an 8-bit core table is a full one
    EXPECT_TRUE(IsColour(PixelOf(dib, 1, 0), 200, 100, 50));
    EXPECT_TRUE(IsColour(PixelOf(dib, 2, 0), 1, 2, 3));
    EXPECT_TRUE(IsColour(PixelOf(dib, 0, 1), 200, 100, 50));
    EXPECT_TRUE(IsColour(PixelOf(dib, 0, 0), 10, 20, 30));
}

TEST(Bitmap, SmallestCoreHeaderFileIsReadWhole) {
    Image image;
    image.bitCount = 1;
    image.colours = {Rgb(0, 0, 0), Rgb(255, 255, 255)};
    image.pixel = [](int, int) { return 1u; };
    const Bytes file = bmptest::CoreBmp(image);
    // The read must succeed on a file shorter than 54 bytes. It must also raise no message box.
    ASSERT_LT(file.size(), 54u);  // shorter than a file header and an info header
    kwztest::MessageRecorder boxes;
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, file));
    EXPECT_TRUE(IsColour(PixelOf(dib, 0, 0), 255, 255, 255));
    EXPECT_EQ(boxes.Count(), 0u);
}

// One damaged or unsupported file: what it tests, its bytes, and the exact message box text it
// must cause.
struct Refusal {
    const char* what;
    Bytes file;
    const char* message;
};

// The info header starts at offset 14, right after the 14-byte file header. Patching it there
// gives a file that is valid but for one field.
Bytes WithHeader(Image image, void (*change)(BITMAPINFOHEADER&)) {
    Bytes file = bmptest::Bmp(image);
    BITMAPINFOHEADER header;
    std::memcpy(&header, file.data() + 14, sizeof header);
    change(header);
    std::memcpy(file.data() + 14, &header, sizeof header);
    return file;
}

Bytes Cut(Bytes file, size_t size) {
    file.resize(size);
    return file;
}

// bfOffBits, where the rows start, sits at offset 10 of the file header.
Bytes WithBitsOffset(Bytes file, DWORD offset) {
    std::memcpy(file.data() + 10, &offset, sizeof offset);
    return file;
}

// The cases follow the reader's steps: file header, header size, header body, supported forms,
// dimensions, colour count, memory, colour table, rows. 16384 × 16384 at 32 bits would need 1 073
// 741 824 bytes and must be refused as "no memory". 4000 × 4000 at 24 bits expects 12000-byte rows
// that a 4 × 4 file cannot hold, so it fails at the rows.
std::vector<Refusal> Refusals() {
    const Image rgb = bmptest::Rgb24(4, 4);
    const Image indexed = bmptest::Indexed8(4, 4);
    Bytes notBm = bmptest::Bmp(rgb);
    notBm[0] = 'M';
    notBm[1] = 'B';
    // A file header, then the core size 12, then only 6 zero bytes where the core header needs 8
    // more.
    Bytes coreCut = bmptest::FileHeader(26, 26);
    bmptest::Put(coreCut, DWORD{12});
    coreCut.resize(coreCut.size() + 6, 0);
    return {
        {"other letters than BM", notBm, "Error: not a BMF!"},
        {"a short file header", Cut(bmptest::Bmp(rgb), 10), "Error reading BFH!"},
        {"no header size", Cut(bmptest::Bmp(rgb), 16), "Error reading BIH!"},
        {"a short info header", Cut(bmptest::Bmp(rgb), 40), "Error reading BIH!"},
        {"a short core header", coreCut, "Error reading BCH!"},
        {"a larger header version", WithHeader(rgb, [](BITMAPINFOHEADER& h) { h.biSize = 108; }), "Error: not a BMF!"},
        {"run-length encoding", WithHeader(indexed, [](BITMAPINFOHEADER& h) { h.biCompression = 1; }), "Error: not CLR!"},
        {"bit fields", WithHeader(rgb, [](BITMAPINFOHEADER& h) { h.biBitCount = 16; h.biCompression = 3; }), "Error: not CLR!"},
        {"no width", WithHeader(rgb, [](BITMAPINFOHEADER& h) { h.biWidth = 0; }), "Error: not a BMF!"},
        {"a negative height", WithHeader(rgb, [](BITMAPINFOHEADER& h) { h.biHeight = -4; }), "Error: not a BMF!"},
        {"a huge width", WithHeader(rgb, [](BITMAPINFOHEADER& h) { h.biWidth = 0x7FFFFFFF; }), "Error: not a BMF!"},
        {"an unknown bit count", WithHeader(rgb, [](BITMAPINFOHEADER& h) { h.biBitCount = 7; }), "Error: not a BMF!"},
        {"no bits per pixel", WithHeader(rgb, [](BITMAPINFOHEADER& h) { h.biBitCount = 0; }), "Error: not a BMF!"},
        {"too many colours", WithHeader(indexed, [](BITMAPINFOHEADER& h) { h.biClrUsed = 257; }), "Error: not a BMF!"},
        {"colours beyond any count", WithHeader(rgb, [](BITMAPINFOHEADER& h) { h.biClrUsed = 0xFFFFFFFF; }), "Error: not a BMF!"},
        {"a gigabyte of pixels",
         WithHeader(rgb, [](BITMAPINFOHEADER& h) { h.biWidth = h.biHeight = 16384; h.biBitCount = 32; }), "Error: no memory!"},
        {"a short colour table", Cut(bmptest::Bmp(indexed), 14 + 40 + 500), "Error reading CT!"},
        {"short rows", Cut(bmptest::Bmp(rgb), bmptest::Bmp(rgb).size() - 1), "Error reading BITS!"},
        {"rows beyond the end", WithBitsOffset(bmptest::Bmp(rgb), 60), "Error reading BITS!"},
        {"rows at the far end of the range", WithBitsOffset(bmptest::Bmp(rgb), 0xFFFFFFFF), "Error reading BITS!"},
        {"a large image in a small file",
         WithHeader(rgb, [](BITMAPINFOHEADER& h) { h.biWidth = h.biHeight = 4000; }), "Error reading BITS!"},
        {"an empty file", Bytes{}, "Error reading BFH!"},
    };
}

TEST(Bitmap, DamagedOrUnsupportedFilesAreRefusedWithTheirMessage) {
    for (const Refusal& refusal : Refusals()) {
        kwztest::MessageRecorder boxes;
        CDibImage image;
        // Loading a resource first shows the failed read also drops what was there.
        ASSERT_TRUE(image.LoadFromResource(IDB_KWZ_CHECKER));  // a failed read leaves no image behind
        EXPECT_FALSE(ReadBmp(image, refusal.file)) << refusal.what;
        EXPECT_FALSE(image.IsLoaded()) << refusal.what;
        EXPECT_EQ(image.GetSize(), CSize(0, 0)) << refusal.what;
        // Each refusal shows exactly one box, with OK and an exclamation icon.
        ASSERT_EQ(boxes.Count(), 1u) << refusal.what;
        EXPECT_EQ(boxes[0].text, refusal.message) << refusal.what;
        EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONEXCLAMATION) << refusal.what;
    }
}

// LoadFile shows a box only when its second argument is true. The text is "Cannot open bitmap: "
// followed by the path.
TEST(Bitmap, MissingFileShowsAMessageOnlyWhenAsked) {
    kwztest::TempDir dir;
    const CString missing = dir.File("none.bmp").c_str();
    kwztest::MessageRecorder boxes;
    CDibImage image;
    EXPECT_FALSE(image.LoadFile(missing, false));
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_FALSE(image.LoadFile(missing, true));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot open bitmap: " + missing);
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

// Neither loader may open a FIFO or /dev/zero. Each path gives two boxes: LoadFile names the path,
// and LoadFrameFile uses a fixed text. The order of the two calls decides which box is at which
// index.
TEST(Bitmap, APipeOrADeviceCannotBeOpened) {
    kwztest::TempDir dir;
    const kwztest::HeldFifo fifo(dir.File("pipe.bmp"));
    kwztest::MessageRecorder boxes;
    for (const std::string& path : {fifo.Path(), std::string("/dev/zero")}) {
        CDibImage image;
        EXPECT_FALSE(image.LoadFile(path.c_str(), true)) << path;
        EXPECT_FALSE(image.LoadFrameFile(path.c_str())) << path;
    }
    ASSERT_EQ(boxes.Count(), 4u);
    EXPECT_EQ(boxes[0].text, "Cannot open bitmap: " + fifo.Path());
    EXPECT_EQ(boxes[1].text, "Error opening bitmap!");
}

// The second read replaces the whole first image, dropping its palette too. Free then returns the
// image to the empty state, 0 × 0.
TEST(Bitmap, LoadingAgainReplacesTheImage) {
    CDibImage image;
    ASSERT_TRUE(ReadBmp(image, bmptest::Bmp(bmptest::Indexed8(4, 4))));
    ASSERT_TRUE(ReadBmp(image, bmptest::Bmp(bmptest::Rgb24(2, 3))));
    EXPECT_EQ(image.GetSize(), CSize(2, 3));
    EXPECT_EQ(image.GetColorCount(), 0);
    EXPECT_FALSE(image.GetPalette().IsCreated());
    image.Free();
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(image.GetSize(), CSize(0, 0));
}

// ---- Pixels ----

TEST(BitmapPixels, OneBitPixelsStartAtTheMostSignificantBit) {
    Image image;
    image.width = 10;
    image.height = 2;
    image.bitCount = 1;
    image.colours = {Rgb(0, 0, 0), Rgb(255, 255, 255)};
    // Pixel (0, 0) and x = 9 in every row are set. The first byte of the top row must be 0x80,
    // with bit 7 the leftmost pixel.
    image.pixel = [](int x, int y) { return x == 0 && y == 0 ? 1u : x == 9 ? 1u : 0u; };
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, bmptest::Bmp(image)));
    EXPECT_EQ(dib.GetPixelAddress(0, 0)[0], 0x80);
    EXPECT_TRUE(IsColour(PixelOf(dib, 0, 0), 255, 255, 255));
    EXPECT_TRUE(IsColour(PixelOf(dib, 1, 0), 0, 0, 0));
    EXPECT_TRUE(IsColour(PixelOf(dib, 9, 1), 255, 255, 255));
    EXPECT_TRUE(IsColour(PixelOf(dib, 0, 1), 0, 0, 0));
}

TEST(BitmapPixels, FourBitPixelsHighHalfFirst) {
    Image image;
    image.width = 3;
    image.height = 1;
    image.bitCount = 4;
    for (int i = 0; i < 16; ++i) image.colours.push_back(Rgb(static_cast<BYTE>(i), 0, 0));
    // x + 5 gives indexes 5, 6, 7. The first byte holds 5 in its high half and 6 in its low half,
    // hence 0x56.
    image.pixel = [](int x, int) { return static_cast<uint32_t>(x + 5); };
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, bmptest::Bmp(image)));
    EXPECT_EQ(dib.GetPixelAddress(0, 0)[0], 0x56);
    EXPECT_EQ(PixelOf(dib, 0, 0).rgbRed, 5);
    EXPECT_EQ(PixelOf(dib, 1, 0).rgbRed, 6);
    EXPECT_EQ(PixelOf(dib, 2, 0).rgbRed, 7);
}

// Index 200 lies past a two-entry table. GetPixel reads it as black and Draw paints black.
TEST(BitmapPixels, IndexBeyondTheColourTableReadsAsZero) {
    Image image;
    image.width = 2;
    image.bitCount = 8;
    image.clrUsed = 2;
    image.colours = {Rgb(9, 9, 9), Rgb(8, 8, 8)};
    image.pixel = [](int x, int) { return x == 0 ? 1u : 200u; };
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, bmptest::Bmp(image)));
    EXPECT_TRUE(IsColour(PixelOf(dib, 0, 0), 8, 8, 8));
    EXPECT_TRUE(IsColour(PixelOf(dib, 1, 0), 0, 0, 0));
    CDC dc(2, 1);
    dib.Draw(&dc, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(IsColour(dc.GetPixel(1, 0), 0, 0, 0));
}

TEST(BitmapPixels, SixteenBitPixelsAreFiveBitComponents) {
    Image image;
    image.width = 2;
    image.bitCount = 16;
    // Red is in bits 10 to 14, green in 5 to 9 and blue in 0 to 4. GetPixel and SetPixel use the
    // raw 5-bit values.
    image.pixel = [](int x, int) { return x == 0 ? (31u << 10 | 17u << 5 | 3u) : 0u; };
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, bmptest::Bmp(image)));
    const RGBQUAD pixel = PixelOf(dib, 0, 0);
    EXPECT_TRUE(IsColour(pixel, 31, 17, 3));
    EXPECT_EQ(pixel.rgbReserved, 0);
    // RGBQUAD is in blue, green, red order, so this stores blue 5, green 30, red 12.
    dib.SetPixel(1, 0, RGBQUAD{5, 30, 12, 0});
    EXPECT_TRUE(IsColour(PixelOf(dib, 1, 0), 12, 30, 5));
    CDC dc(2, 1);
    dib.Draw(&dc, 0, 0, 0, 0, 0, 0, 0, 0);
    // Drawing scales 5 bits to 8 with integer division: 31 gives 255, 17 gives 4335 / 31 = 139, 3
    // gives 765 / 31 = 24.
    EXPECT_TRUE(IsColour(dc.GetPixel(0, 0), 255, 17 * 255 / 31, 3 * 255 / 31));
}

TEST(BitmapPixels, TwentyFourAndThirtyTwoBitPixelsAsStored) {
    Image image;
    image.width = 2;
    image.height = 2;
    image.bitCount = 32;
    // At (1, 1) the value is 0x80102033: alpha 0x80, red 0x10, green 0x20, blue 0x33.
    image.pixel = [](int x, int y) { return 0x80102030u + static_cast<uint32_t>(x + 2 * y); };
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, bmptest::Bmp(image)));
    RGBQUAD pixel = PixelOf(dib, 1, 1);
    EXPECT_TRUE(IsColour(pixel, 0x10, 0x20, 0x33));
    EXPECT_EQ(pixel.rgbReserved, 0x80);
    dib.SetPixel(0, 1, RGBQUAD{1, 2, 3, 4});
    pixel = PixelOf(dib, 0, 1);
    EXPECT_TRUE(IsColour(pixel, 3, 2, 1));
    EXPECT_EQ(pixel.rgbReserved, 4);

    CDibImage rgb;
    ASSERT_TRUE(ReadBmp(rgb, bmptest::Bmp(bmptest::Rgb24(3, 3))));
    // A 24-bit pixel has no alpha, so the 6 given is dropped and reads back as 0.
    rgb.SetPixel(2, 0, RGBQUAD{9, 8, 7, 6});
    pixel = PixelOf(rgb, 2, 0);
    EXPECT_TRUE(IsColour(pixel, 7, 8, 9));
    EXPECT_EQ(pixel.rgbReserved, 0);
}

// SetPixel leaves 8-bit pixels as they were. Points outside the image, down to INT32_MIN and up to
// INT32_MAX, leave GetPixel's output untouched and give a null address. SetPixel there must change
// nothing.
TEST(BitmapPixels, IndexedImagesAreNotWrittenAndOutsidePointsAreLeftAlone) {
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, bmptest::Bmp(bmptest::Indexed8(4, 4))));
    const RGBQUAD before = PixelOf(dib, 1, 1);
    dib.SetPixel(1, 1, RGBQUAD{0, 0, 0, 0});
    EXPECT_TRUE(IsColour(PixelOf(dib, 1, 1), before.rgbRed, before.rgbGreen, before.rgbBlue));

    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {INT32_MIN, INT32_MAX}};
    for (auto [x, y] : outside) {
        RGBQUAD untouched{1, 2, 3, 4};
        dib.GetPixel(x, y, &untouched);
        EXPECT_EQ(untouched.rgbBlue, 1);
        EXPECT_EQ(untouched.rgbReserved, 4);
        EXPECT_EQ(dib.GetPixelAddress(x, y), nullptr);
        dib.SetPixel(x, y, RGBQUAD{0, 0, 0, 0});
    }
    // An image with nothing loaded behaves like an outside point for both calls.
    CDibImage empty;
    RGBQUAD untouched{1, 2, 3, 4};
    empty.GetPixel(0, 0, &untouched);
    EXPECT_EQ(untouched.rgbGreen, 2);
    empty.SetPixel(0, 0, untouched);
}

// ---- Drawing ----

TEST(BitmapDraw, ZeroSizesDrawTheWholeImageAtItsOwnSize) {
    // The 3 × 2 image drawn at (1, 2) covers x 1 to 3 and y 2 to 3. Surface (3, 3) is image pixel
    // (2, 1).
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, bmptest::Bmp(bmptest::Rgb24(3, 2))));
    CDC dc(6, 6);
    dib.Draw(&dc, 1, 2, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(IsColour(dc.GetPixel(1, 2), 0, 0, 7));
    EXPECT_TRUE(IsColour(dc.GetPixel(3, 3), 80, 40, 7));
    EXPECT_EQ(dc.GetPixel(4, 3).rgbReserved, 0);  // right of the image
    EXPECT_EQ(dc.GetPixel(1, 4).rgbReserved, 0);  // below it
    EXPECT_EQ(dc.GetPixel(0, 2).rgbReserved, 0);
}

TEST(BitmapDraw, SourceBeyondTheEdgeIsCutAtTheEdge) {
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, bmptest::Bmp(bmptest::Rgb24(4, 1))));
    CDC dc(8, 1);
    dib.Draw(&dc, 0, 0, 0, 0, 2, 0, 100, 0);  // the target takes the cut width, 2
    EXPECT_TRUE(IsColour(dc.GetPixel(0, 0), 80, 0, 7));
    EXPECT_TRUE(IsColour(dc.GetPixel(1, 0), 120, 0, 7));
    EXPECT_EQ(dc.GetPixel(2, 0).rgbReserved, 0);
}

// Drawn at (-1, -1) and 4 × 4, surface (0, 0) is target (1, 1), which is source (0, 0). Surface
// (1, 0) is source (1, 0), and surface (0, 1) is source (0, 1).
TEST(BitmapDraw, ScalesToTheTargetAndClipsToTheSurface) {
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, bmptest::Bmp(bmptest::Rgb24(2, 2))));
    CDC dc(3, 3);
    dib.Draw(&dc, -1, -1, 4, 4, 0, 0, 0, 0);  // each pixel 2 x 2, the first row and column off the surface
    EXPECT_TRUE(IsColour(dc.GetPixel(0, 0), 0, 0, 7));
    EXPECT_TRUE(IsColour(dc.GetPixel(1, 0), 40, 0, 7));
    EXPECT_TRUE(IsColour(dc.GetPixel(2, 2), 40, 40, 7));
    EXPECT_TRUE(IsColour(dc.GetPixel(0, 1), 0, 40, 7));
}

// Source past the image, a source at INT32_MIN, a target at INT32_MAX, a negative size, a null
// surface and an empty image must each draw nothing.
TEST(BitmapDraw, NothingIsDrawnOutsideTheImageOrWithoutOne) {
    CDibImage dib;
    ASSERT_TRUE(ReadBmp(dib, bmptest::Bmp(bmptest::Rgb24(2, 2))));
    CDC dc(4, 4);
    dib.Draw(&dc, 0, 0, 0, 0, 5, 5, 0, 0);
    dib.Draw(&dc, 0, 0, 0, 0, INT32_MIN, INT32_MIN, 0, 0);
    dib.Draw(&dc, INT32_MAX, INT32_MAX, 0, 0, 0, 0, 0, 0);
    dib.Draw(&dc, 0, 0, -3, -3, 0, 0, 0, 0);
    dib.Draw(nullptr, 0, 0, 0, 0, 0, 0, 0, 0);
    CDibImage empty;
    empty.Draw(&dc, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(SurfaceIsBlank(dc));
}

// ---- Frame files ----

Bytes TwoFrames() {
    // Frame 0 is a 2 × 2 RGB image at (0, 0), and frame 1 is a 3 × 1 indexed image at (4, 3).
    Image second = bmptest::Indexed8(3, 1);
    return bmptest::FrameFile({{bmptest::PackedDib(bmptest::Rgb24(2, 2)), 0, 0},
                               {bmptest::PackedDib(second), 4, 3}});
}

TEST(BitmapFrames, FirstFrameIsTheImageAndFramesDrawAtTheirPlaces) {
    kwztest::TempDir dir;
    WriteFile(dir.File("frames.dat"), TwoFrames());
    CDibImage image;
    ASSERT_TRUE(image.LoadFrameFile(dir.File("frames.dat").c_str()));
    EXPECT_EQ(image.GetFrameCount(), 2);
    EXPECT_EQ(image.GetSize(), CSize(2, 2));
    EXPECT_EQ(image.GetColorCount(), 0);
    EXPECT_FALSE(image.GetPalette().IsCreated());  // reading builds no palette

    CDC dc(10, 10);
    // Frame 1 goes to its place (4, 3) moved by (1, 1), so it covers x 5 to 7 on row 4. It becomes
    // the current image, with its palette built.
    image.DrawFrame(&dc, 1, 1, 1);
    EXPECT_EQ(image.GetSize(), CSize(3, 1));  // the frame drawn is now the image
    EXPECT_EQ(image.GetPalette().GetEntryCount(), 256);
    EXPECT_TRUE(IsColour(dc.GetPixel(5, 4), 0, 255, 0));
    EXPECT_TRUE(IsColour(dc.GetPixel(7, 4), 2, 253, 1));
    EXPECT_EQ(dc.GetPixel(8, 4).rgbReserved, 0);

    image.DrawFrame(&dc, 0, 0, 0);
    // Frame 0 at (0, 0) puts its pixel (1, 1) on surface (1, 1).
    EXPECT_TRUE(IsColour(dc.GetPixel(1, 1), 40, 40, 7));
}

// Frame numbers 2, -1 and INT32_MAX fall outside the two frames. An image read as a plain .bmp has
// no frames to draw.
TEST(BitmapFrames, FrameNumbersOutsideTheFileDrawNothing) {
    CDibImage image;
    ASSERT_TRUE(ReadFrames(image, TwoFrames()));
    CDC dc(10, 10);
    image.DrawFrame(&dc, 0, 0, 2);
    image.DrawFrame(&dc, 0, 0, -1);
    image.DrawFrame(&dc, 0, 0, INT32_MAX);
    EXPECT_TRUE(SurfaceIsBlank(dc));

    CDibImage notFrames;  // an ordinary image has no frames
    ASSERT_TRUE(ReadBmp(notFrames, bmptest::Bmp(bmptest::Rgb24(2, 2))));
    notFrames.DrawFrame(&dc, 0, 0, 0);
    EXPECT_TRUE(SurfaceIsBlank(dc));
}

TEST(BitmapFrames, PositionsFarOffTheSurfaceDrawNothing) {
    CDibImage image;
    // Frame offsets at the ends of the int range must not add up to a point on the surface.
    ASSERT_TRUE(ReadFrames(image, bmptest::FrameFile({{bmptest::PackedDib(bmptest::Rgb24(2, 2)), INT32_MAX, INT32_MIN}})));
    CDC dc(4, 4);
    image.DrawFrame(&dc, 5, -5, 0);
    image.DrawFrame(&dc, INT32_MAX, INT32_MAX, 0);
    EXPECT_TRUE(SurfaceIsBlank(dc));
}

// Overwrites sizeof(T) bytes at the offset in a copy of the file.
template <class T>
Bytes Patched(Bytes bytes, size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
    return bytes;
}

// TwoFrames puts the frame count at 0 and the first frame's info header at 64, so 64 + 4 is its
// width and 64 + 32 its colour count. Every damaged file gives the same single message and leaves
// no image and no frames.
TEST(BitmapFrames, DamagedFrameFilesAreRefused) {
    const Bytes good = TwoFrames();
    Image core = bmptest::Rgb24(2, 2);
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"an empty file", Bytes{}},
        {"a file shorter than its table", Bytes(good.begin(), good.begin() + 30)},
        {"no frames", Patched(good, 0, LONG{0})},
        {"a negative frame count", Patched(good, 0, LONG{-1})},
        {"more frames than the file holds", Patched(good, 0, LONG{1000})},
        {"a frame offset beyond the file", Patched(good, 16, DWORD{0xFFFFFFF0})},
        {"a frame offset just before the end", Patched(good, 40, static_cast<DWORD>(good.size() - 8))},
        {"a frame cut short", Bytes(good.begin(), good.end() - 1)},
        {"a frame with a core header", Patched(good, 64, DWORD{12})},
        {"a frame of impossible size", Patched(good, 64 + 4, LONG{0x40000000})},
        {"a frame with too many colours", Patched(good, 64 + 32, DWORD{100000})},
    };
    for (const auto& c : cases) {
        kwztest::MessageRecorder boxes;
        CDibImage image;
        EXPECT_FALSE(ReadFrames(image, c.file)) << c.what;
        EXPECT_FALSE(image.IsLoaded()) << c.what;
        EXPECT_EQ(image.GetFrameCount(), 0) << c.what;
        ASSERT_EQ(boxes.Count(), 1u) << c.what;
        EXPECT_EQ(boxes[0].text, "Error reading bits!") << c.what;
    }
}

// Unlike LoadFile, LoadFrameFile takes no flag, and a missing file always shows its box.
TEST(BitmapFrames, MissingFrameFileIsReported) {
    kwztest::TempDir dir;
    kwztest::MessageRecorder boxes;
    CDibImage image;
    EXPECT_FALSE(image.LoadFrameFile(dir.File("none.dat").c_str()));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "Error opening bitmap!");
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

// ---- Resources ----

TEST(BitmapResources, TheModelsOwnBitmaps) {
    // The checker reads white at (0, 0), black at (2, 0) and white at (2, 2). The swatch has 16
    // colours, and the grey ramp has a 256-entry palette.
    CDibImage image;
    ASSERT_TRUE(image.LoadFromResource(IDB_KWZ_CHECKER));
    EXPECT_TRUE(image.IsFromResource());
    EXPECT_EQ(image.GetSize(), CSize(8, 8));
    EXPECT_TRUE(IsColour(PixelOf(image, 0, 0), 255, 255, 255));
    EXPECT_TRUE(IsColour(PixelOf(image, 2, 0), 0, 0, 0));
    EXPECT_TRUE(IsColour(PixelOf(image, 2, 2), 255, 255, 255));

    ASSERT_TRUE(image.LoadFromResource(IDB_KWZ_SWATCH16));
    EXPECT_EQ(image.GetSize(), CSize(16, 2));
    EXPECT_EQ(image.GetColorCount(), 16);
    EXPECT_TRUE(IsColour(PixelOf(image, 9, 0), 255, 0, 0));
    EXPECT_TRUE(IsColour(PixelOf(image, 0, 1), 255, 255, 255));

    ASSERT_TRUE(image.LoadFromResource(IDB_KWZ_GREYRAMP, KwzModelResources()));
    EXPECT_EQ(image.GetPalette().GetEntryCount(), 256);
    EXPECT_TRUE(IsColour(PixelOf(image, 3, 2), 35, 35, 35));

    ASSERT_TRUE(image.LoadFromResource(IDB_KWZ_SPECTRUM));
    EXPECT_TRUE(IsColour(PixelOf(image, 7, 0), 255, 0, 128));
    EXPECT_TRUE(IsColour(PixelOf(image, 0, 7), 0, 255, 128));
    CDC dc(8, 8);
    image.Draw(&dc, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(IsColour(dc.GetPixel(7, 7), 255, 255, 128));
}

// An unknown resource ID fails without any message box, unlike a file that cannot be read.
TEST(BitmapResources, MissingResourceFailsSilently) {
    kwztest::MessageRecorder boxes;
    CDibImage image;
    EXPECT_FALSE(image.LoadFromResource(9999));
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(boxes.Count(), 0u);
}

// Three bytes, too short for any bitmap header.
std::vector<BYTE> BrokenDib() { return {1, 2, 3}; }

// The module given holds only ID 7, whose bytes cannot be read. The checker's ID is not found in
// it either, so the lookup stays within the module passed in.
TEST(BitmapResources, AModuleOfItsOwnAndABrokenBitmap) {
    const KwzBitmapResource bitmaps[] = {{7, BrokenDib}};
    const KwzResourceModule module = {bitmaps, 1};
    CDibImage image;
    EXPECT_FALSE(image.LoadFromResource(7, &module));
    EXPECT_FALSE(image.LoadFromResource(IDB_KWZ_CHECKER, &module));
    EXPECT_FALSE(image.IsLoaded());
}

// A write changes the loaded copy only, so a second load still reads the resource's own first
// pixel.
TEST(BitmapResources, WritingPixelsNeverChangesTheResource) {
    CDibImage first, second;
    ASSERT_TRUE(first.LoadFromResource(IDB_KWZ_SPECTRUM));
    first.SetPixel(0, 0, RGBQUAD{1, 1, 1, 0});
    ASSERT_TRUE(second.LoadFromResource(IDB_KWZ_SPECTRUM));
    EXPECT_TRUE(IsColour(PixelOf(second, 0, 0), 0, 0, 128));
    EXPECT_TRUE(IsColour(PixelOf(first, 0, 0), 1, 1, 1));
}

// ---- Shared pictures ----

TEST(BitmapSharing, ASharedImageShowsTheSamePixelsUntilOneIsWritten) {
    // A shared image points at the same block, which outlives the source. For the 24-bit picture,
    // a write first takes a copy for the writer. For the 8-bit one SetPixel writes nothing, so
    // only the shared image is checked unchanged.
    for (const Image& picture : {bmptest::Rgb24(3, 2), bmptest::Indexed8(4, 4)}) {
        auto source = std::make_unique<CDibImage>();
        ASSERT_TRUE(ReadBmp(*source, bmptest::Bmp(picture)));
        CDibImage shared;
        ASSERT_TRUE(shared.ShareImage(*source));
        EXPECT_EQ(shared.GetHeader(), source->GetHeader()) << "one block of pixels";
        EXPECT_EQ(shared.GetColorCount(), source->GetColorCount());
        EXPECT_EQ(shared.GetPalette().IsCreated(), source->GetPalette().IsCreated());
        const RGBQUAD before = PixelOf(*source, 1, 1);
        source.reset();  // the block stays while one image holds it
        EXPECT_TRUE(IsColour(PixelOf(shared, 1, 1), before.rgbRed, before.rgbGreen, before.rgbBlue));

        CDibImage writer;
        ASSERT_TRUE(writer.ShareImage(shared));
        writer.SetPixel(0, 0, RGBQUAD{9, 8, 7, 0});
        if (picture.bitCount == 24) {
            EXPECT_NE(writer.GetHeader(), shared.GetHeader()) << "the writer took a copy of its own";
            EXPECT_TRUE(IsColour(PixelOf(writer, 0, 0), 7, 8, 9));
        }
        EXPECT_FALSE(IsColour(PixelOf(shared, 0, 0), 7, 8, 9));
    }
    // Sharing an empty image fails and leaves the target empty.
    CDibImage empty, image;
    EXPECT_FALSE(image.ShareImage(empty));
    EXPECT_FALSE(image.IsLoaded());
}

// ---- Copies of the header ----

TEST(Bitmap, CopyToGlobalMemoryHoldsHeaderAndColourTable) {
    CDibImage image;
    ASSERT_TRUE(ReadBmp(image, bmptest::Bmp(bmptest::Indexed8(16, 16))));
    // A 16 × 16 8-bit image gives 40 header bytes, a 1024-byte table and 256 pixel bytes. The copy
    // holds the header and table, and the pixel part is all zero. The caller frees the handle.
    HGLOBAL copy = image.CopyToGlobalMemory(&image);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(GlobalSize(copy), 40u + 1024u + 256u);
    const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(copy));
    EXPECT_EQ(std::memcmp(bytes, image.GetHeader(), 40 + 1024), 0);
    bool rowsEmpty = true;
    for (size_t i = 40 + 1024; i < GlobalSize(copy); ++i) rowsEmpty = rowsEmpty && bytes[i] == 0;
    EXPECT_TRUE(rowsEmpty);
    GlobalUnlock(copy);
    GlobalFree(copy);

    // An empty or null source gives no handle.
    CDibImage empty;
    EXPECT_EQ(image.CopyToGlobalMemory(&empty), nullptr);
    EXPECT_EQ(image.CopyToGlobalMemory(nullptr), nullptr);
}

TEST(Bitmap, HeaderHelpers) {
    const Bytes dib = bmptest::PackedDib(bmptest::Indexed8(5, 3));
    Bytes block(dib);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(block.data());
    EXPECT_EQ(CDibImage::GetColorCount(header), 256);
    // Five one-byte pixels round up to a row of 8, a multiple of 4.
    EXPECT_EQ(CDibImage::GetRowSize(header), 8);
    EXPECT_EQ(CDibImage::GetHeaderSize(header), 40);
    EXPECT_EQ(CDibImage::GetBitsAddress(header), block.data() + 40 + 1024);
    // y = 0 is the top row, the last one in memory.
    EXPECT_EQ(CDibImage::GetPixelAddress(header, 1, 0), block.data() + 40 + 1024 + 2 * 8 + 1);
    // x = 5 is past the width of 5, so there is no address.
    EXPECT_EQ(CDibImage::GetPixelAddress(header, 5, 0), nullptr);
    EXPECT_EQ(CDibImage::GetPixelAddress(block.data(), 3, 5, 8, 0, 2), block.data());
}

}  // namespace
