// The on-disk form of a text-to-text map, shared by the stored settings and the desktop's
// protected storage: one "key=value" line per entry under a header line, both texts
// percent-escaped so that any key or value (spaces, '=', line breaks, UTF-8) reads back intact.
// Writing goes to a temporary file that replaces the old one by rename, so a crash leaves
// either the old or the new file, never a mix. Stateless; callable from any thread (callers
// serialise writes to the same file).
#pragma once

#include <sys/types.h>

#include <map>
#include <string>

namespace engine {

class KeyValueFile {
public:
    using Entries = std::map<std::string, std::string>;

    enum class LoadResult {
        Loaded,     // the file was read; malformed lines, if any, were skipped and logged
        Missing,    // there is no file: an empty map
        Unreadable  // the file exists but could not be read; `entries` is left empty
    };

    // Reads `path` into `entries` (emptied first). `malformedLines` counts the lines that were
    // skipped because they did not decode.
    static LoadResult load(const std::string& path, Entries& entries,
                           int* malformedLines = nullptr);

    // Writes every entry to `path` with the permission bits `mode`, atomically. Fails (false,
    // and a log line) when the folder is missing or not writable or the disk is full; the old
    // file is then unchanged.
    static bool save(const std::string& path, const Entries& entries, mode_t mode);

    // The escaped form of a text, as it appears in the file, and back. `unescape` fails on a '%'
    // that is not followed by two hexadecimal digits.
    static std::string escape(const std::string& text);
    static bool unescape(const std::string& escaped, std::string& text);

    // Replaces `path` by `bytes` through a temporary file in the same folder.
    static bool writeAtomically(const std::string& path, const std::string& bytes, mode_t mode);
};

}  // namespace engine
