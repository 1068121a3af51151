// Builds the widgets of a dialog template: one widget per control, placed at its
// rectangle in dialog units converted with the template's font. Every window of the
// editor is made this way; the window code only connects and fills the widgets.
#pragma once
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtWidgets/QWidget>
#include <map>

#include "editor/layout/dialog_units.h"
#include "editor/layout/window_templates.h"

// The font a template names, as the system can give it (a missing family falls back to
// the system's sans-serif font).
QFont DialogFontOf(const DialogTemplate& dialog);
DialogBaseUnits BaseUnitsOf(const QFont& font);

// The application icon (resource 128), also the Icon control of a template.
QIcon ApplicationIcon();

class CTemplateView {
public:
    // Makes the controls as children of client and sizes client to the template.
    CTemplateView(const DialogTemplate& dialog, QWidget* client);

    // The widget of a control id (IDC_STATIC controls are not kept); null when none.
    QWidget* Control(int id) const;
    template <class Widget>
    Widget* ControlAs(int id) const {
        return qobject_cast<Widget*>(Control(id));
    }
    const DialogBaseUnits& Units() const { return m_units; }

private:
    QWidget* Make(const ControlTemplate& control, QWidget* client) const;

    DialogBaseUnits m_units;
    std::map<int, QWidget*> m_controls;
};
