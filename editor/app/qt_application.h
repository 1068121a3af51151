// The Qt application as the editor sets it up: its name (which message boxes take as
// their caption), its desktop entry and its icon. No display name is set: Qt would add
// one to every window's title, and each window's caption stands alone.
#pragma once

// Call once the QApplication exists.
void ConfigureQtApplication();
