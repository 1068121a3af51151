// The INI reader and writer shared by the application profile and the INI lookups.
#include "ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <vector>

namespace kwz::ini {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// One line of INI text and what it holds.
struct Line {
    enum Kind { Other, Section, Entry };
    std::size_t begin = 0;  // first character
    std::size_t next = 0;   // first character of the next line (past the line break)
    Kind kind = Other;
    std::string_view name;   // section name or key
    std::string_view value;  // entry value, quotes still on
    bool blank = true;       // nothing but blanks
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        std::size_t end = eol == std::string_view::npos ? text.size() : eol;
        Line line;
        line.begin = pos;
        line.next = eol == std::string_view::npos ? text.size() : eol + 1;
        std::string_view body = TrimBlanks(text.substr(pos, end - pos));
        line.blank = body.empty();
        if (!body.empty() && body.front() == '[') {
            std::size_t close = body.find(']');
            line.kind = Line::Section;
            line.name = TrimBlanks(body.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        } else if (!body.empty() && body.front() != ';') {
            std::size_t eq = body.find('=');
            if (eq != std::string_view::npos) {
                line.kind = Line::Entry;
                line.name = TrimBlanks(body.substr(0, eq));
                line.value = TrimBlanks(body.substr(eq + 1));
            }
        }
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The lines [first, last) of the first section of that name; first is the header's index.
struct SectionRange {
    std::size_t first;
    std::size_t last;
};

std::optional<SectionRange> FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section || !SameName(lines[i].name, section)) continue;
        std::size_t j = i + 1;
        while (j < lines.size() && lines[j].kind != Line::Section) ++j;
        return SectionRange{i, j};
    }
    return std::nullopt;
}

std::optional<std::size_t> FindEntry(const std::vector<Line>& lines, const SectionRange& range, std::string_view key) {
    for (std::size_t i = range.first + 1; i < range.last; ++i)
        if (lines[i].kind == Line::Entry && SameName(lines[i].name, key)) return i;
    return std::nullopt;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

// A name that reads back as itself once written: no line break, not empty once trimmed.
bool ValidSection(std::string_view s) {
    return !HasLineBreak(s) && !TrimBlanks(s).empty() && s.find(']') == std::string_view::npos;
}

bool ValidKey(std::string_view s) {
    std::string_view t = TrimBlanks(s);
    return !HasLineBreak(s) && !t.empty() && t.front() != '[' && t.front() != ';' &&
           s.find('=') == std::string_view::npos;
}

// A value as it is written so that it reads back as itself: between double quotes when
// reading would take blanks off its ends or a matching pair of quotes off it.
std::string StoredValue(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    if (TrimBlanks(value).size() != value.size() || quoted) return "\"" + std::string(value) + "\"";
    return std::string(value);
}

// Tells on stderr, once for each file, why a file that is there cannot be read as INI
// text; its entries then read as their defaults.
void ReportUnreadable(const std::string& path, const std::string& reason) {
    static std::mutex mutex;
    static auto* reported = new std::set<std::string>;
    {
        std::lock_guard lock(mutex);
        if (!reported->insert(path).second) return;
    }
    std::fprintf(stderr, "KWZDrask: the settings file %s cannot be read (%s); its entries read as their defaults.\n",
                 path.c_str(), reason.c_str());
}

// The text with the change applied; nothing when the text needs no change.
std::optional<std::string> Apply(std::string_view text, std::string_view section,
                                 const std::optional<std::string_view>& key,
                                 const std::optional<std::string_view>& value) {
    std::vector<Line> lines = SplitLines(text);
    std::optional<SectionRange> range = FindSection(lines, section);
    auto lineStart = [&](std::size_t index) { return index < lines.size() ? lines[index].begin : text.size(); };
    std::string result(text);

    if (!key) {  // remove the section
        if (!range) return std::nullopt;
        result.erase(lineStart(range->first), lineStart(range->last) - lineStart(range->first));
        return result;
    }
    std::string entry = std::string(TrimBlanks(*key)) + "=" + StoredValue(value.value_or("")) + "\n";
    if (!range) {
        if (!value) return std::nullopt;
        if (!result.empty() && result.back() != '\n') result += '\n';
        if (!result.empty() && !lines.back().blank) result += '\n';
        result += "[" + std::string(TrimBlanks(section)) + "]\n" + entry;
        return result;
    }
    if (std::optional<std::size_t> at = FindEntry(lines, *range, TrimBlanks(*key))) {
        std::size_t begin = lines[*at].begin;
        result.erase(begin, lines[*at].next - begin);
        if (value) result.insert(begin, entry);
        return result;
    }
    if (!value) return std::nullopt;
    // After the section's last line that holds something, so blank separators stay below.
    std::size_t last = range->first;
    for (std::size_t i = range->first + 1; i < range->last; ++i)
        if (!lines[i].blank) last = i;
    std::size_t insertAt = lines[last].next;
    if (insertAt == result.size() && !result.empty() && result.back() != '\n') {
        result += '\n';
        ++insertAt;
    }
    result.insert(insertAt, entry);
    return result;
}

mode_t NewFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Writes the text beside the file and renames it over the file, so the file is either
// as it was or whole with the text, never part written. On failure the temporary file is
// gone and errno tells the first step that failed (a full disk, say).
bool Replace(const std::string& path, const std::string& text, mode_t mode) {
    std::filesystem::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string temp = path + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    int failure = 0;
    auto step = [&failure](bool done) {
        if (!done && failure == 0) failure = errno != 0 ? errno : EIO;
        return done;
    };
    bool ok = step(fchmod(fd, mode) == 0);
    for (std::size_t done = 0; ok && done < text.size();) {
        errno = 0;
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = step(n > 0);
        if (ok) done += static_cast<std::size_t>(n);
    }
    ok = step(fsync(fd) == 0) && ok;
    ok = step(close(fd) == 0) && ok;
    if (ok) ok = step(std::rename(temp.c_str(), path.c_str()) == 0);
    if (ok) return true;
    unlink(temp.c_str());
    errno = failure;
    return false;
}

}  // namespace

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<std::string> LoadText(const std::string& path) {
    if (path.empty()) return std::nullopt;
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) ReportUnreadable(path, std::strerror(errno));
        return std::nullopt;  // a missing file is no fault: everything reads as its default
    }
    struct stat st {};
    std::optional<std::string> text;
    const char* fault = nullptr;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fault = "not a regular file";
    } else if (static_cast<std::size_t>(st.st_size) > kMaxFileSize) {
        fault = "larger than 4 MiB";
    } else {
        std::string buffer(static_cast<std::size_t>(st.st_size) + 1, '\0');
        std::size_t got = 0;
        bool failed = false;
        // Read one byte beyond the size seen, so a file that grew past the limit is noticed.
        while (got < buffer.size()) {
            ssize_t n = read(fd, buffer.data() + got, buffer.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        buffer.resize(got);
        if (failed) {
            fault = "a read failed";
        } else if (got > kMaxFileSize) {
            fault = "larger than 4 MiB";
        } else if (buffer.find('\0') != std::string::npos) {
            fault = "it holds binary data";
        } else {
            if (buffer.compare(0, 3, "\xEF\xBB\xBF") == 0) buffer.erase(0, 3);
            text = std::move(buffer);
        }
    }
    close(fd);
    if (fault) ReportUnreadable(path, fault);
    return text;
}

std::optional<std::string> FindValue(std::string_view text, std::string_view section, std::string_view key) {
    std::vector<Line> lines = SplitLines(text);
    std::optional<SectionRange> range = FindSection(lines, TrimBlanks(section));
    if (!range) return std::nullopt;
    std::optional<std::size_t> at = FindEntry(lines, *range, TrimBlanks(key));
    if (!at) return std::nullopt;
    return std::string(Unquote(lines[*at].value));
}

std::optional<std::string> ReadValue(const std::string& path, std::string_view section, std::string_view key) {
    std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    return FindValue(*text, section, key);
}

bool WriteValues(const std::string& path, std::span<const Change> changes) {
    if (path.empty()) return false;
    for (const Change& change : changes) {
        if (!ValidSection(change.section)) return false;
        if (change.key && !ValidKey(*change.key)) return false;
        if (change.key && change.value && HasLineBreak(*change.value)) return false;
    }

    // Write through a link to the file it names, so the link stays a link.
    std::string target = path;
    std::string text;
    mode_t mode = NewFileMode();
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        std::optional<std::string> old = LoadText(path);
        if (!old) return false;  // a file we cannot read as INI text is never overwritten
        text = std::move(*old);
        mode = st.st_mode & 07777;
        if (char* real = realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    } else if (errno != ENOENT) {
        return false;
    }
    bool unchanged = true;
    for (const Change& change : changes) {
        // Nothing comes back for a change that changes nothing (removing what is not there).
        if (std::optional<std::string> changed = Apply(text, TrimBlanks(change.section), change.key, change.value)) {
            text = std::move(*changed);
            unchanged = false;
        }
    }
    if (unchanged) return true;
    if (text.size() > kMaxFileSize) return false;  // it could no longer be read
    return Replace(target, text, mode);
}

}  // namespace kwz::ini
