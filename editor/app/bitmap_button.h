// A button drawn with four bitmaps, named by the button's text in capitals plus "U"
// (up), "D" (down), "F" (focused) and "X" (disabled), and sized to them.
#pragma once
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>

class CBitmapButton : public QAbstractButton {
    Q_OBJECT
public:
    // Loads ":/bitmaps/<NAME>U.png" and the others for the template text name.
    CBitmapButton(const QString& name, QWidget* parent);

    QSize sizeHint() const override;
    // The bitmap the button shows now: disabled, down, focused or up, in that order.
    const QPixmap& CurrentBitmap() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_up, m_down, m_focused, m_disabled;
};
