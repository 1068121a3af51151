// Texts as the game database stores them and the letters they show. A stored text that is
// well-formed UTF-8 as a whole is UTF-8; any other text (another program wrote it in
// Windows-1252) is Windows-1252 throughout, one letter a byte. That one decision gives
// the letters shown, the characters a column's width counts and what an edit writes.
// Line breaks are stored as CR LF, as the system's own files hold them; a text that
// breaks its lines with LF alone keeps LF. A field shows each line break as one LF, as
// the widgets hold them. The editor keeps a stored text's bytes until the user changes
// its letters, so a text nobody changed goes back to the database byte for byte.
#pragma once
#include <vector>

#include "platform/cstring.h"

// The letters stored shows, in UTF-8, each line break (CR LF, or a CR or a LF alone) one
// LF. A well-formed UTF-8 text without a CR comes back as it is.
CString ShownText(const CString& stored);

// What a field that held stored holds once the user leaves it showing letters (UTF-8, a
// line break as LF, CR LF or CR): stored itself while letters are the letters it shows;
// otherwise letters in UTF-8, each line break LF when stored broke its lines with LF
// alone, CR LF when it broke them otherwise, with both or with none.
CString EditedText(const CString& stored, const CString& letters);

// The number of characters of a stored text as its column counts them: a UTF-8 text's
// characters, a Windows-1252 text's bytes; a CR LF is two.
int CharacterCount(const CString& stored);
// The longest start of text that holds at most count characters, as CharacterCount
// counts them: it ends between two characters, never inside one.
CString FirstCharacters(const CString& text, int count);

// The entries of a stored list, in the letters they show: the letters cut at every "/"
// from the left, the rest after the last "/" the last entry. An empty text holds none.
std::vector<CString> SplitStoredList(const CString& stored);
// The entries joined by "/", with no "/" at either end, as a column that held stored takes
// them (EditedText): stored itself while they show its letters, else UTF-8 throughout.
CString JoinStoredList(const CString& stored, const std::vector<CString>& entries);
