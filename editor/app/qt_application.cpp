// The Qt application's names and icon.
#include "qt_application.h"

#include <QtWidgets/QApplication>

#include "template_view.h"

void ConfigureQtApplication() {
    QApplication::setApplicationName("KWZDrask Editor");
    QApplication::setDesktopFileName("kwzdrask-editor");
    QApplication::setWindowIcon(ApplicationIcon());
}
