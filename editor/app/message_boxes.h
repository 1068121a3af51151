// Message boxes as Qt shows them: the handler the editor installs in the platform's
// message-box slot, so every AfxMessageBox of the editor and of the database layer
// opens a modal box with the style's buttons and icon.
#pragma once
#include <QtWidgets/QMessageBox>

#include "platform/cstring.h"
#include "platform/wintypes.h"

// The box of a text and style (MB_*) before it runs: its buttons, icon and default.
QMessageBox* MakeMessageBox(const CString& text, UINT type, QWidget* parent = nullptr);

// Runs the box and returns the button chosen as an ID* answer.
int ShowMessageBox(const CString& text, UINT type);

// Installs ShowMessageBox as the platform's message-box handler.
void InstallQtMessageBoxHandler();
