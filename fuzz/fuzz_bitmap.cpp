// Fuzz target of the bitmap readers: the input is read as a .bmp file and as a frame
// file (from memory), and whatever loads is measured, read, written and drawn.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/bitmap.h"
#include "platform/file.h"
#include "platform/msgbox.h"

namespace {

void Exercise(CDibImage& image) {
    const CSize size = image.GetSize();
    const int points[][2] = {{0, 0}, {size.cx - 1, size.cy - 1}, {size.cx / 2, size.cy / 3}, {size.cx, 0}, {-1, size.cy}};
    for (const auto& point : points) {
        RGBQUAD pixel{};
        image.GetPixel(point[0], point[1], &pixel);
        image.SetPixel(point[0], point[1], RGBQUAD{1, 2, 3, 4});
    }
    CDC dc(24, 24);
    image.Draw(&dc, 0, 0, 0, 0, 0, 0, 0, 0);
    image.Draw(&dc, -3, 2, 17, 9, 1, 1, 5, 3);
    HGLOBAL copy = image.CopyToGlobalMemory(&image);
    GlobalFree(copy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        AfxSetMessageBoxHandler([](const CString&, UINT) { return IDOK; });
        return true;
    }();
    (void)quiet;

    const std::vector<BYTE> bytes(data, data + size);
    {
        CMemFile file(bytes);
        CDibImage image;
        if (image.ReadFromStream(file)) Exercise(image);
    }
    {
        CMemFile file(bytes);
        CDibImage frames;
        if (frames.ReadFrameStream(file)) {
            const int count = frames.GetFrameCount();
            CDC dc(32, 32);
            for (int i = -1; i <= count && i < 6; ++i) frames.DrawFrame(&dc, 2, 3, i);
            frames.DrawFrame(&dc, 0, 0, count - 1);
            Exercise(frames);
        }
    }
    return 0;
}
