// A small vertical scroll bar used only for its two arrows: the upper arrow reports a
// line up, the lower one a line down; held down, an arrow repeats as a scroll bar's does.
#pragma once
#include <QtWidgets/QWidget>

class QToolButton;

class CSpinArrows : public QWidget {
    Q_OBJECT
public:
    explicit CSpinArrows(QWidget* parent);

    QToolButton* UpArrow() const { return m_up; }
    QToolButton* DownArrow() const { return m_down; }

signals:
    void lineUp();
    void lineDown();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
