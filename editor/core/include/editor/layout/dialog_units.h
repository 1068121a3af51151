// Dialog units: resource templates place controls in units of the dialog font, a
// quarter of its average character width across and an eighth of its height down.
#pragma once

struct DluRect {
    int x, y, cx, cy;
};

struct PixelRect {
    int x, y, width, height;
};

// The font's base units in pixels.
struct DialogBaseUnits {
    int cx;  // average character width
    int cy;  // character height
};

// The base units of a font whose 52 letters "A".."Z", "a".."z" written in a row are
// alphabetWidth pixels wide and whose characters are height pixels high; the average is
// rounded half up, as the window system computes it.
DialogBaseUnits DialogBaseUnitsOf(int alphabetWidth, int height);

// value * numerator / denominator, rounded half away from zero.
int MulDiv(int value, int numerator, int denominator);

PixelRect DialogToPixels(const DluRect& rect, const DialogBaseUnits& units);
