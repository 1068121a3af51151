// Texts as the game database stores them: a list of entries in one column, joined by
// "/", and the length of a text in characters (a column's declared width counts
// characters, and the editor's texts are UTF-8).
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
