// The four-state bitmap button.
#include "bitmap_button.h"

#include <QtGui/QPainter>

CBitmapButton::CBitmapButton(const QString& name, QWidget* parent) : QAbstractButton(parent) {
    // The name is upper-cased, so a button named "Next" loads ":/bitmaps/NEXTU.png", "NEXTD.png",
    // "NEXTF.png" and "NEXTX.png".
    const QString base = ":/bitmaps/" + name.toUpper();
    m_up.load(base + "U.png");
    m_down.load(base + "D.png");
    m_focused.load(base + "F.png");
    m_disabled.load(base + "X.png");
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(name);
    resize(sizeHint());
}

// A missing up bitmap gives a 20 by 19 button; otherwise the button takes the up bitmap's size.
QSize CBitmapButton::sizeHint() const { return m_up.isNull() ? QSize(20, 19) : m_up.size(); }

const QPixmap& CBitmapButton::CurrentBitmap() const {
    // Disabled wins over every other state, and down wins over focused, so a pressed focused
    // button shows its down bitmap.
    if (!isEnabled()) return m_disabled;
    if (isDown()) return m_down;
    if (hasFocus()) return m_focused;
    return m_up;
}

void CBitmapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, CurrentBitmap());
}
