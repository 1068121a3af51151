// The About box: built from its template; OK ends it.
#include "about_dialog.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "editor/layout/window_templates.h"
#include "platform/msgbox.h"
#include "qt_text.h"
#include "template_view.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    const DialogTemplate& dialog = AboutBoxTemplate();
    setWindowTitle(ToQt(dialog.caption));
    auto* client = new QWidget(this);
    // The view builds the template's controls inside client; here it is needed only to find the OK
    // button.
    CTemplateView view(dialog, client);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client);
    // The dialog takes the template's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // With no OK button in the template, nothing is connected, and only the close box ends the
    // dialog.
    if (auto* ok = view.ControlAs<QPushButton>(IDOK)) {
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        ok->setFocus();
    }
}
