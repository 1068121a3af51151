// Dialog units to pixels.
#include "editor/layout/dialog_units.h"

#include <cmath>

DialogBaseUnits DialogBaseUnitsOf(int alphabetWidth, int height) {
    // The average character width rounded half up: an alphabet width of 182 gives 182 / 26 = 7,
    // then (7 + 1) / 2 = 4.
    return DialogBaseUnits{(alphabetWidth / 26 + 1) / 2, height};
}

int MulDiv(int value, int numerator, int denominator) {
    // A zero denominator yields -1 instead of dividing.
    if (denominator == 0) return -1;
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

// Horizontal values are quarters of cx and vertical ones eighths of cy; with cx 4, x 8 becomes 8
// pixels.
PixelRect DialogToPixels(const DluRect& rect, const DialogBaseUnits& units) {
    return PixelRect{MulDiv(rect.x, units.cx, 4), MulDiv(rect.y, units.cy, 8), MulDiv(rect.cx, units.cx, 4),
                     MulDiv(rect.cy, units.cy, 8)};
}
