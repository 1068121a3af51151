// Character files for the host: saving a character to a file and loading one from it.
//
// A character file is exactly the archive of one CChar_Character's Serialize: it begins
// with the magic "KWZ" and the version text, with no object record around the character
// (the framework's document serialization writes it so).
//
// Loading treats the file as outside input: a damaged or hostile file ends the load with
// a clear error and no character, never a half-loaded one; a file with another magic
// shows the character's "not a character file" message once and loads nothing. Saving
// writes a temporary file beside the target and renames it over the target once it is
// complete, so a failed save leaves the old file as it was. Through a symbolic link the
// target is the file the link leads to (the link stays); a file the user may not write
// is never replaced, and the new file keeps the old one's mode, and its owner and group
// where the process may give them.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/cstring.h"
#include "platform/wintypes.h"

class CChar_Character;
class CFile;

// Stores the character at the file's current position. Exceptions of the archive and
// the file (CArchiveException, CFileException, CNotSupportedException) pass to the caller.
void StoreCharacter(CChar_Character& character, CFile& file);

// Loads a character from the file's current position (the file must allow seeking back
// to that position). Returns a new character that the caller owns, or null with the
// reason in *error (when given): the archive's or the file's error text, or that the file
// is not a character file. Never throws the archive's or the file's exceptions.
CChar_Character* LoadCharacter(CFile& file, CString* error = nullptr);

// The same over bytes in memory.
std::vector<BYTE> StoreCharacterToBytes(CChar_Character& character);
CChar_Character* LoadCharacterFromBytes(const BYTE* bytes, std::size_t size, CString* error = nullptr);

// Saves the character to path (created or replaced, through a link to its file). FALSE,
// with the reason in *error when given, when it cannot be written (a file the user may
// not write among them); the file at path is then unchanged.
BOOL SaveCharacterFile(CChar_Character& character, const CString& path, CString* error = nullptr);

// Loads the character file at path: a new character that the caller owns, or null with
// the reason in *error when given.
CChar_Character* LoadCharacterFile(const CString& path, CString* error = nullptr);
