// Clicking as a person does: the press and release go to the top-level window, at the
// point where the control's centre is drawn, and the window passes them to whatever lies
// there, so a control covered by another is not reached.
#pragma once
#include <QtCore/QPoint>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace kwztest {

// The control's centre in the coordinates of its top-level window.
inline QPoint CentreOnWindow(const QWidget& control) {
    return control.mapTo(control.window(), control.rect().center());
}

// The window must be shown.
inline void ClickAsPerson(const QWidget& control) {
    QTest::mouseClick(control.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, CentreOnWindow(control));
}

}  // namespace kwztest
