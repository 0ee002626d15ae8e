// Stateless helpers of the framework: checksums, zlib wrappers, paths and files, time texts
// and text measuring.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Qar {

class SystemUtil {
public:
    // CRC-32 as zlib computes it (reflected 0xEDB88320, initial all ones, final complement);
    // 0 for no bytes.
    static uint32_t GeneratorCRC32(const void* data, uint32_t count);

    // One zlib uncompress call. `destSize` goes in as the capacity of `dest` and comes out as
    // the number of bytes produced. On a zlib error prints a fatal line and returns false.
    static bool zlibUncompress(const void* source, uint32_t sourceSize, void* dest,
                               uint32_t& destSize);

    // Compresses at zlib's default level into `out` (resized to the produced length).
    // Prints a fatal line and returns false on a zlib error.
    static bool zlibCompress(const void* source, uint32_t size, std::vector<uint8_t>& out);

    // A copy of `path` with every '/' turned into '\\' (the form pack entries are named in).
    static std::string replaceSlash(const std::string& path);

    // Replaces every occurrence of `searched` in `text`, continuing after each inserted
    // replacement (so a replacement that contains the searched text still ends).
    static void replace_all(std::string& text, const std::string& searched,
                            const std::string& replacement);

    // The text after the last '/', or the whole text.
    static std::string getShortName(const std::string& path);

    // Creates (mode 0775) every folder whose path is a prefix of `path` ending just before a
    // '/'. A last component without a trailing '/' is not created.
    static void makeDir(const std::string& path);
};

}  // namespace Qar
