// Draws the editor's images into PNG files at build time: the four bitmaps (up, down,
// focused, disabled) of each of the four buttons, 20 by 19 pixels, and the application
// icon, 32 by 32; all in the sixteen colours of the classic palette. The glyphs are drawn
// here as character maps, so the pictures belong to the project.
//
//   make_images <output folder>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The sixteen colours.
const QColor kBlack(0, 0, 0), kNavy(0, 0, 128), kTeal(0, 128, 128), kDarkGreen(0, 128, 0), kGreen(0, 255, 0),
    kRed(255, 0, 0), kDarkRed(128, 0, 0), kOlive(128, 128, 0), kYellow(255, 255, 0), kSilver(192, 192, 192),
    kGrey(128, 128, 128), kWhite(255, 255, 255), kCyan(0, 255, 255), kBlue(0, 0, 255);

// A glyph: rows of characters, "." transparent, every other character a colour.
struct Glyph {
    // Rows run top to bottom. Button measures the glyph's width from the first row, so there must
    // be at least one row and all rows should be the same length for the centring to hold.
    std::vector<std::string> rows;
    // Every character other than "." that appears in the rows needs an entry here, because
    // DrawGlyph looks colours up with at(), which throws std::out_of_range for a missing key.
    // Drawing with a single colour skips the lookup.
    std::map<char, QColor> colours;
};

// At 5 by 9, this glyph is centred at left (20 - 5) / 2 = 7 and top (19 - 9) / 2 = 5.
const Glyph kPrevious{{
                          "....k",
                          "...kk",
                          "..kkk",
                          ".kkkk",
                          "kkkkk",
                          ".kkkk",
                          "..kkk",
                          "...kk",
                          "....k",
                      },
                      {{'k', kNavy}}};

const Glyph kNext{{
                      "k....",
                      "kk...",
                      "kkk..",
                      "kkkk.",
                      "kkkkk",
                      "kkkk.",
                      "kkk..",
                      "kk...",
                      "k....",
                  },
                  {{'k', kNavy}}};

// A pencil from its lead at the lower left to its eraser at the upper right.
const Glyph kEdit{{
                      "......rr.",
                      ".....yyrr",
                      "....yyyr.",
                      "...yyyy..",
                      "..yyyy...",
                      ".yyyy....",
                      "oyyy.....",
                      "koy......",
                      "kk.......",
                  },
                  {{'r', kRed}, {'y', kYellow}, {'o', kOlive}, {'k', kBlack}}};

// At 9 by 9, this glyph lands at left 5 and top 5, leaving 5 columns on its left and 6 on its
// right.
const Glyph kAdd{{
                     "...ggg...",
                     "...gGg...",
                     "...gGg...",
                     "ggggGgggg",
                     "gGGGGGGGg",
                     "ggggGgggg",
                     "...gGg...",
                     "...gGg...",
                     "...ggg...",
                 },
                 {{'g', kDarkGreen}, {'G', kGreen}}};

// In main these states become the file-name letters U, D, F and X.
enum class State { Up, Down, Focused, Disabled };

constexpr int kButtonWidth = 20, kButtonHeight = 19;

// Copies each cell of the glyph that is not "." to the pixel (left + x, top + y). When only is
// given, every such cell takes that one colour.
void DrawGlyph(QImage& image, const Glyph& glyph, int left, int top, const QColor* only = nullptr) {
    for (size_t y = 0; y < glyph.rows.size(); ++y)
        for (size_t x = 0; x < glyph.rows[y].size(); ++x) {
            const char c = glyph.rows[y][x];
            if (c == '.') continue;
            image.setPixelColor(left + static_cast<int>(x), top + static_cast<int>(y), only ? *only : glyph.colours.at(c));
        }
}

// Fills the button silver, draws a two-pixel bevel, centres the glyph, then adds the marks of the
// state.
QImage Button(const Glyph& glyph, State state) {
    QImage image(kButtonWidth, kButtonHeight, QImage::Format_RGB32);
    image.fill(kSilver);
    // With the constants above, right is 19 and bottom is 18.
    const int right = kButtonWidth - 1, bottom = kButtonHeight - 1;
    // Fills the inclusive rectangle x0..x1 by y0..y1. Each call passes one axis as a single value,
    // so it draws a one-pixel line. A start after its end draws nothing.
    auto line = [&](int x0, int y0, int x1, int y1, const QColor& colour) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) image.setPixelColor(x, y, colour);
    };
    // A pressed button inverts the bevel: black and grey on the top and left, white on the bottom
    // and right.
    if (state == State::Down) {
        line(0, 0, right, 0, kBlack);
        line(0, 0, 0, bottom, kBlack);
        line(1, 1, right - 1, 1, kGrey);
        line(1, 1, 1, bottom - 1, kGrey);
        line(0, bottom, right, bottom, kWhite);
        line(right, 0, right, bottom, kWhite);
    } else {
        // The white and grey edges stop one pixel short. The black outer edges are drawn last, so
        // they own the bottom-right corners.
        line(0, 0, right - 1, 0, kWhite);
        line(0, 0, 0, bottom - 1, kWhite);
        line(1, bottom - 1, right - 1, bottom - 1, kGrey);
        line(right - 1, 1, right - 1, bottom - 1, kGrey);
        line(0, bottom, right, bottom, kBlack);
        line(right, 0, right, bottom, kBlack);
    }
    const int width = static_cast<int>(glyph.rows[0].size()), height = static_cast<int>(glyph.rows.size());
    // Integer division rounds any odd leftover down, so the extra pixel goes to the right or
    // bottom.
    int left = (kButtonWidth - width) / 2, top = (kButtonHeight - height) / 2;
    // A pressed button shifts the glyph one pixel right and down.
    if (state == State::Down) ++left, ++top;
    // A white copy is drawn one pixel lower-right, and a grey copy then covers it. Only the
    // lower-right edge of the white shows, giving an embossed look; swapping the two calls would
    // hide the grey.
    if (state == State::Disabled) {
        DrawGlyph(image, glyph, left + 1, top + 1, &kWhite);
        DrawGlyph(image, glyph, left, top, &kGrey);
    } else {
        DrawGlyph(image, glyph, left, top);
    }
    if (state == State::Focused) {  // a dotted frame inside the border
        // Dots fall on the odd x from 3 to 15 along rows 3 and 15.
        for (int x = 3; x <= right - 3; x += 2) image.setPixelColor(x, 3, kBlack), image.setPixelColor(x, bottom - 3, kBlack);
        // Dots fall on the odd y from 3 to 15 down columns 3 and 16.
        for (int y = 3; y <= bottom - 3; y += 2) image.setPixelColor(3, y, kBlack), image.setPixelColor(right - 3, y, kBlack);
    }
    return image;
}

// A database drum with a pencil across it.
QImage Icon() {
    // Unlike the buttons, the icon keeps an alpha channel, so only the painted shapes are opaque.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // With antialiasing off, edges are not blended into colours outside the palette.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(kNavy);
    painter.setBrush(kTeal);
    painter.drawEllipse(3, 20, 21, 8);
    painter.setPen(Qt::NoPen);
    // The body has no pen and covers the upper part of the bottom ellipse, so only its lower curve
    // stays outlined. The outline sides follow on the next two lines.
    painter.drawRect(3, 7, 22, 17);
    painter.setPen(kNavy);
    painter.drawLine(3, 7, 3, 24);
    painter.drawLine(24, 7, 24, 24);
    painter.setPen(kCyan);
    // Angles are in sixteenths of a degree. Starting at 180 degrees and sweeping 180 degrees draws
    // only the lower half of each ellipse.
    painter.drawArc(3, 10, 21, 8, 180 * 16, 180 * 16);
    painter.drawArc(3, 15, 21, 8, 180 * 16, 180 * 16);
    painter.setPen(kNavy);
    painter.setBrush(kCyan);
    painter.drawEllipse(3, 3, 21, 8);
    painter.setBrush(kBlue);
    painter.drawEllipse(9, 5, 9, 3);

    const QPolygon pencil({QPoint(12, 30), QPoint(14, 24), QPoint(28, 10), QPoint(31, 13), QPoint(17, 27)});
    painter.setPen(kBlack);
    painter.setBrush(kYellow);
    painter.drawPolygon(pencil);
    painter.setBrush(kRed);
    // The red end and the olive tip are painted over the yellow body.
    painter.drawPolygon(QPolygon({QPoint(26, 12), QPoint(28, 10), QPoint(31, 13), QPoint(29, 15)}));
    painter.setBrush(kOlive);
    painter.drawPolygon(QPolygon({QPoint(12, 30), QPoint(14, 24), QPoint(17, 27)}));
    painter.setPen(kDarkRed);
    painter.drawLine(15, 25, 27, 13);
    // Painting ends before the image is modified directly.
    painter.end();
    image.setPixelColor(12, 30, kBlack);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    const std::pair<const char*, const Glyph*> buttons[] = {
        {"PREVIOUS_BTN", &kPrevious}, {"NEXT_BTN", &kNext}, {"EDIT_BTN", &kEdit}, {"ADD_BTN", &kAdd}};
    const std::pair<char, State> states[] = {
        {'U', State::Up}, {'D', State::Down}, {'F', State::Focused}, {'X', State::Disabled}};
    bool ok = true;
    for (const auto& [name, glyph] : buttons)
        for (const auto& [letter, state] : states)
            ok = Button(*glyph, state).save(folder + name + letter + ".png", "PNG") && ok;
    ok = Icon().save(folder + "kwzdrask-editor.png", "PNG") && ok;
    if (!ok) std::fprintf(stderr, "%s: cannot write the images into %s\n", argv[0], argv[1]);
    // The program returns 0 when every file was written and 1 when any failed. A wrong argument
    // count has already returned 2.
    return ok ? 0 : 1;
}
