// The prompt that hands every box to the platform's message-box handler.
#include "editor/dialogs/prompt.h"

#include "platform/msgbox.h"

int CAfxPrompt::MessageBox(const CString& text, UINT type) { return AfxMessageBox(text, type); }
