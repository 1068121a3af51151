// The editor's message boxes as an interface its logic is given, so tests can answer
// them and the window can show them. CAfxPrompt hands every box to AfxMessageBox, whose
// handler the program installs (the same road the database layer's messages take).
#pragma once
#include "platform/cstring.h"
#include "platform/wintypes.h"

class IPrompt {
public:
    virtual ~IPrompt() = default;
    // Shows text with the style's buttons and icon (MB_*); returns the button chosen (ID*).
    virtual int MessageBox(const CString& text, UINT type) = 0;
};

class CAfxPrompt : public IPrompt {
public:
    int MessageBox(const CString& text, UINT type) override;
};
