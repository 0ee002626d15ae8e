/*
 * Reads and writes a map of texts as escaped "key=value" lines. save builds the whole file in
 * memory and gives it to writeAtomically, which fills a temporary file, syncs it and renames it
 * over the old one. load reads the whole file, splits it into lines and reverses the escaping,
 * skipping lines that do not decode. escape and unescape must stay exact opposites, since the line
 * and key boundaries depend on no raw line break or '=' being left in a key or value.
 */
#include "engine/io/keyvaluefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/log.h"

namespace engine {

namespace {

// Starts with '#', so load passes over it like a comment and does not check its text.
const char kHeader[] = "# kesra key-value file 1";

bool isEscaped(unsigned char c) {
    // '#' is escaped so that no entry line can look like the header or a comment.
    return c < 0x20 || c == 0x7f || c == '%' || c == '=' || c == '#';
}

// Accepts both cases, though escape writes capitals only; -1 marks any other character.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends to bytes until read reports the end of the file with 0. A read interrupted by a signal
// is repeated; after any other failure errno is left for the caller.
bool readWhole(int fd, std::string& bytes) {
    char buffer[16384];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

bool writeWhole(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may accept fewer bytes than asked: if 4 of 10 are taken, the next round offers the
        // 6 bytes from offset 4.
        ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/", which an ordinary cut at the
// slash would turn into an empty path.
std::string folderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::string KeyValueFile::escape(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The bytes must be unsigned: as negative chars, UTF-8 bytes would pass the c < 0x20 test and
    // c >> 4 would index outside digits. Example: '=' is 0x3D, so digits 3 and 13 give "%3D".
    for (unsigned char c : text) {
        if (isEscaped(c)) {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0x0f];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool KeyValueFile::unescape(const std::string& escaped, std::string& text) {
    text.clear();
    text.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        if (c != '%') {
            text += c;
            continue;
        }
        // Both digits must exist: "%4" has size 2 and fails at i = 0, while "%41" has size 3 and
        // yields 0x41, 'A'. On failure, text holds what was decoded so far.
        if (i + 2 >= escaped.size()) return false;
        int high = hexValue(escaped[i + 1]);
        int low = hexValue(escaped[i + 2]);
        if (high < 0 || low < 0) return false;
        text += static_cast<char>((high << 4) | low);
        i += 2;
    }
    return true;
}

KeyValueFile::LoadResult KeyValueFile::load(const std::string& path, Entries& entries,
                                            int* malformedLines) {
    entries.clear();
    if (malformedLines) *malformedLines = 0;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return LoadResult::Missing;
        log("[KeyValueFile::load] cannot open %s: %s", path.c_str(), strerror(errno));
        return LoadResult::Unreadable;
    }
    std::string bytes;
    bool ok = readWhole(fd, bytes);
    // Saved at once, because close may overwrite errno.
    int readError = errno;
    close(fd);
    if (!ok) {
        log("[KeyValueFile::load] cannot read %s: %s", path.c_str(), strerror(readError));
        return LoadResult::Unreadable;
    }

    int bad = 0;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // A last line without a line break still counts.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        // The first '=' is the separator, since escape leaves none in a key. "a%3Db=c" splits at
        // index 5 into key "a=b" and value "c".
        std::string::size_type equals = line.find('=');
        std::string key, value;
        if (equals == std::string::npos || !unescape(line.substr(0, equals), key) ||
            !unescape(line.substr(equals + 1), value)) {
            // Only the line number is logged: values may be secrets.
            log("[KeyValueFile::load] %s: line %zu is malformed and skipped", path.c_str(),
                lineNumber);
            ++bad;
            continue;
        }
        // If a key occurs twice, the later line wins.
        entries[key] = value;
    }
    if (malformedLines) *malformedLines = bad;
    return LoadResult::Loaded;
}

bool KeyValueFile::writeAtomically(const std::string& path, const std::string& bytes, mode_t mode) {
    std::vector<char> temporary(path.begin(), path.end());
    static const char suffix[] = ".tmp.XXXXXX";
    // sizeof includes the terminating zero, which mkostemp needs; it writes the chosen name over
    // the X characters, hence the modifiable vector. Staying in the target's folder matters
    // because rename cannot cross file systems.
    temporary.insert(temporary.end(), suffix, suffix + sizeof suffix);
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        log("[KeyValueFile::writeAtomically] cannot create a temporary file beside %s: %s",
            path.c_str(), strerror(errno));
        return false;
    }
    const char* step = nullptr;
    // mkostemp creates the file for its owner only. fchmod sets exactly the requested bits,
    // unaffected by the umask, and does so before any content is written.
    if (fchmod(fd, mode) != 0) {
        step = "set the mode of";
    } else if (!writeWhole(fd, bytes)) {
        // Syncing before the rename ensures that the new name does not reach the disk ahead of the
        // content.
        step = "write";
    } else if (fsync(fd) != 0) {
        step = "sync";
    }
    // Caught before close can change it; it has meaning only when step is set. step names the
    // first failure, and a later close error does not replace it.
    int error = errno;
    if (close(fd) != 0 && !step) {
        step = "close";
        error = errno;
    }
    if (!step && rename(temporary.data(), path.c_str()) != 0) {
        step = "rename";
        error = errno;
    }
    if (step) {
        log("[KeyValueFile::writeAtomically] cannot %s the temporary file of %s: %s", step,
            path.c_str(), strerror(error));
        unlink(temporary.data());
        return false;
    }
    // The rename is only durable once the folder's entry is on disk.
    int folder = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

bool KeyValueFile::save(const std::string& path, const Entries& entries, mode_t mode) {
    std::string bytes = kHeader;
    bytes += '\n';
    // The map is sorted, so equal entries produce identical bytes. An empty map leaves just the
    // header line.
    for (const auto& entry : entries) {
        bytes += escape(entry.first);
        bytes += '=';
        bytes += escape(entry.second);
        bytes += '\n';
    }
    return writeAtomically(path, bytes, mode);
}

}  // namespace engine
