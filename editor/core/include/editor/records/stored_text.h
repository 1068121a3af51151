// Texts as the game database stores them: a list of entries in one column, joined by
// "/", the length of a text in characters (a column's declared width counts characters,
// and the editor's texts are UTF-8), and the letters a stored text shows. Another program
// may have stored a text in Windows-1252: each of its bytes that is no part of a
// well-formed UTF-8 sequence is one letter of that code page.
#pragma once
#include <vector>

#include "platform/cstring.h"

// The entries of a stored list: the text cut at every "/" from the left, the rest after
// the last "/" the last entry. An empty text holds no entry.
std::vector<CString> SplitStoredList(const CString& text);

// The entries joined by "/", with no "/" at either end; no entries give the empty text.
CString JoinStoredList(const std::vector<CString>& entries);

// The number of characters of a UTF-8 text; a byte that is no part of a well-formed
// UTF-8 sequence (a text of another encoding) counts as one character.
int CharacterCount(const CString& text);
// The longest start of text that holds at most count characters, as CharacterCount
// counts them: it ends between two characters, never inside one.
CString FirstCharacters(const CString& text, int count);

// The letters text shows, in UTF-8: each well-formed UTF-8 sequence as it stands, each
// other byte as its Windows-1252 letter, so the letters shown are the characters
// CharacterCount counts. A well-formed UTF-8 text comes back as it is. The editor keeps
// a stored text's bytes and turns them into letters only to show or compare them, so a
// text nobody changed goes back to the database byte for byte.
CString ShownText(const CString& text);
