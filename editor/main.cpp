// KWZDrask Editor: the application object and the program's start. The application keeps
// its profile under the registry key "Corvessa", makes the profile and the user-defined
// database on its first start (and ends when it can make neither), shows every message
// box through Qt, and runs the main window modally; the program ends when the window
// closes.
#include <QtWidgets/QApplication>

#include "editor/main_window/first_start.h"
#include "editor_dialog.h"
#include "message_boxes.h"
#include "platform/msgbox.h"
#include "platform/winapp.h"
#include "qt_application.h"
#include "record_dialogs.h"

class CEditorApp : public CWinApp {
public:
    CEditorApp() : CWinApp("KWZDrask Editor") {}
    BOOL InitInstance() override;
};

BOOL CEditorApp::InitInstance() {
    SetRegistryKey("Corvessa");
    InstallQtMessageBoxHandler();
    const FirstStartResult setup = PrepareFirstStart(*this, InstalledSchemaPath());
    if (setup.profileMissing) {
        AfxMessageBox(setup.error + "\n\nThe editor ends without its database; it sets itself up again at its next start.",
                      MB_ICONSTOP);
        return FALSE;
    }
    if (!setup.error.IsEmpty()) AfxMessageBox(setup.error, MB_ICONSTOP);

    CQtRecordDialogs dialogs;
    CEditorDlg window(dialogs);
    dialogs.SetParent(&window);
    window.exec();
    return FALSE;
}

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    ConfigureQtApplication();
    CEditorApp app;
    app.InitInstance();
    return app.ExitInstance();
}
