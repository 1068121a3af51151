// GetPrivateProfileString over the platform's INI reader.
#include "platform/profile.h"

#include <cstring>
#include <optional>
#include <string>

#include "ini_file.h"

namespace {

// Windows takes "\" as a folder separator; a bare name stays relative to the working folder.
std::string ResolveIniPath(LPCTSTR fileName) {
    std::string path(fileName ? fileName : "");
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// The number of bytes of text that fit in maxBytes without splitting a UTF-8 character.
std::size_t CutLength(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t n = maxBytes;
    for (int back = 0; back < 3 && n > 0 && (byte(n) & 0xC0) == 0x80; ++back) --n;
    // Back to the lead byte of the character the cut would split; text that is not
    // UTF-8 there is cut where asked.
    return (byte(n) & 0xC0) == 0xC0 ? n : maxBytes;
}

std::string_view TrimRightBlanks(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

DWORD GetPrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue, LPTSTR buffer, DWORD size,
                              LPCTSTR fileName) {
    if (!buffer || size == 0) return 0;
    std::optional<std::string> found;
    if (section && key) found = kwz::ini::ReadValue(ResolveIniPath(fileName), section, key);
    std::string_view text = found ? std::string_view(*found) : TrimRightBlanks(defaultValue ? defaultValue : "");
    std::size_t n = CutLength(text, size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}
