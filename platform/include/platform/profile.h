// Values from INI files named by the caller, as the Windows profile functions give them.
//
// Where the file is: a name is used as a path, with "\" taken as a folder separator as
// Windows takes it; a name without a folder is looked up in the working folder.
// Reading never fails: a missing, unreadable, binary (a NUL byte) or oversized (over
// 4 MiB) file, a missing section or a missing key gives the default. A file that is there
// but cannot be read is reported once on stderr.
#pragma once
#include "platform/api.h"
#include "platform/wintypes.h"

// Copies the value of section/key (or the default, its trailing blanks removed; a null
// default is the empty text) into buffer, cut to size - 1 bytes and ended by a NUL.
// Returns the number of bytes copied, without the NUL: size - 1 when the text was cut,
// or up to three bytes less when a cut there would have split a UTF-8 character.
// Section and key names are compared without regard to ASCII case; blanks around names
// and values are ignored, and a value in a matching pair of double or single quotes loses
// them. A null section or key gives the default (the name lists are not offered). A null
// buffer or a size of 0 copies nothing and returns 0.
KWZ_PLATFORM_API DWORD GetPrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue,
                                               LPTSTR buffer, DWORD size, LPCTSTR fileName);
