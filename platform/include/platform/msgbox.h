// Message boxes: AfxMessageBox hands the text and style to a replaceable handler and
// returns its answer. The editor installs a window handler; tests install a recorder.
// With no handler the text goes to stderr and the box answers by itself (see
// AfxDefaultMessageBoxAnswer), so a program without a user never waits.
#pragma once
#include <functional>

#include "platform/api.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

// Buttons (the low four bits of the style).
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_TYPEMASK = 0x000F;

// Icons.
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0x00F0;

// The button that has the focus when the box opens.
inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_DEFMASK = 0x0F00;

// Answers (also the results of modal dialogs).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows a box and returns the button chosen. The help context is accepted and not used.
KWZ_PLATFORM_API int AfxMessageBox(const CString& text, UINT type = MB_OK, UINT helpId = 0);

// The handler gets the text and the whole style (buttons, icon and default button).
using KWZMessageBoxHandler = std::function<int(const CString& text, UINT type)>;

// Installs the handler for the whole process (an empty one removes it); returns the previous one.
KWZ_PLATFORM_API KWZMessageBoxHandler AfxSetMessageBoxHandler(KWZMessageBoxHandler handler);

// The answer of a box nobody can see: the answer that goes on without doing harm.
// OK, OK/Cancel: IDOK. Yes/No, Yes/No/Cancel: IDNO. Retry/Cancel: IDCANCEL (a retry would
// only fail again). Abort/Retry/Ignore: IDABORT. Any other button set: IDCANCEL.
KWZ_PLATFORM_API int AfxDefaultMessageBoxAnswer(UINT type);
