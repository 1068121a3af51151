// The arrow pair: two arrow buttons, each half the widget's height.
#include "spin_arrows.h"

#include <QtWidgets/QToolButton>

namespace {

// Held down, the arrow repeats its click. It never takes the focus, so the keyboard focus stays on
// the field that the arrows step.
QToolButton* MakeArrow(Qt::ArrowType direction, QWidget* parent) {
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(direction);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    return arrow;
}

}  // namespace

CSpinArrows::CSpinArrows(QWidget* parent)
    : QWidget(parent), m_up(MakeArrow(Qt::UpArrow, this)), m_down(MakeArrow(Qt::DownArrow, this)) {
    connect(m_up, &QToolButton::clicked, this, &CSpinArrows::lineUp);
    connect(m_down, &QToolButton::clicked, this, &CSpinArrows::lineDown);
}

void CSpinArrows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // An odd height gives the spare pixel to the lower arrow. With a height of 15, the upper arrow
    // covers rows 0 to 6 and the lower one covers rows 7 to 14.
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}
