// The file chooser the record dialogs open, as an interface their logic is given, so
// tests can answer it and the program can show its own.
#pragma once
#include "platform/cstring.h"

class IFileChooser {
public:
    virtual ~IFileChooser() = default;
    // Lets the user choose a file or type the name of a new one, starting in folder (the
    // working folder when it is empty), offering the files that filter names ("KIT files
    // (*.kit)", several separated by ";;"). Returns the chosen file's path, or the empty
    // text when the user chose none.
    virtual CString ChooseFile(const CString& caption, const CString& folder, const CString& filter) = 0;
};
