// The one INI reader and writer of the platform: the application profile and the INI
// files named by callers both go through it. Private to the platform library.
//
// Format, as the Windows profile functions read it:
// - "[name]" starts a section; blanks around the name are ignored.
// - "key=value" is an entry; blanks around key and value are ignored, and a value
//   enclosed in a matching pair of double or single quotes loses the quotes.
// - Section and key names compare without regard to ASCII case; the first matching
//   section and the first matching key in it win.
// - Lines starting with ";" are comments; entries before the first section and lines
//   without "=" belong to nothing and are never found.
#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kwz::ini {

// Files larger than this are not profile files: they read as empty, are never rewritten,
// and no write makes a file this large.
inline constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;

// The file's text, or nothing when it is missing, not a regular file, unreadable,
// larger than kMaxFileSize or binary (holds a NUL byte). Never blocks on a pipe or device.
// A file that is there but cannot be read is reported on stderr, once for each file.
std::optional<std::string> LoadText(const std::string& path);

// The value of section/key in INI text, or nothing when the section or key is missing.
std::optional<std::string> FindValue(std::string_view text, std::string_view section, std::string_view key);

// The value of section/key in the file at path, or nothing (see LoadText and FindValue).
std::optional<std::string> ReadValue(const std::string& path, std::string_view section, std::string_view key);

// One change of the file: with a key and a value the entry is set (the section is added
// when missing); with a key and no value the entry is removed; with no key the whole
// section is removed.
struct Change {
    std::string_view section;
    std::optional<std::string_view> key;
    std::optional<std::string_view> value;
};

// Makes the changes to the file at path in order, keeping every other line as it was.
// The folder of a new file is created. The file is replaced in one step (a new file
// renamed over the old), so it holds all of the changes or none: a failure part way (a
// full disk) leaves the old file whole, or no file where there was none.
// A value that reading would change (blanks at its ends, a matching pair of quotes
// around it) is written between double quotes, so it reads back as written.
// Returns false, changing nothing, when a name or value could not be read back as written
// (line breaks, "=" in a key, "]" in a section, an empty name), when an existing file
// cannot be read as INI text, when the file would grow past kMaxFileSize, or when the
// write fails (errno then tells why).
bool WriteValues(const std::string& path, std::span<const Change> changes);

// The name with every blank at either end removed (space, tab, CR, LF, VT, FF).
std::string_view TrimBlanks(std::string_view s);

}  // namespace kwz::ini
