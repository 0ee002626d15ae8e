// Stateless helpers of the framework: checksums, zlib wrappers, paths and files, time texts
// and text measuring. Every operation may be called from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Qar {

// One file found by SystemUtil::FindFiles.
struct FileSimpleInfo {
    std::string path;  // the folder given to FindFiles + "/" + name
    std::string name;
    uint32_t size = 0;  // 0 when the entry cannot be examined
};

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

    // Empties `list`, then lists the files (not folders) of `folder`, entering sub-folders
    // when `recursive` is set. Names beginning with '.' are skipped. A folder that cannot be
    // opened adds nothing.
    static void FindFiles(const std::string& folder, std::vector<FileSimpleInfo>& list,
                          bool recursive);
    // FindFiles without emptying `list` first.
    static void InnerFindFiles(const std::string& folder, std::vector<FileSimpleInfo>& list,
                               bool recursive);

    // Not measured on this platform: both return 0.
    static uint32_t GetCurrentUseMemory();
    static uint32_t GetAvailableMemory();

    // "mm:ss" of the minutes within the hour and the seconds within the minute.
    static std::string getFormatTime(uint32_t seconds);
    // "hh:mm:ss" with whole hours (not limited to 24).
    static std::string getFormatTimeHMS(uint32_t seconds);
    // The device's local time of `timestamp` as "[MM月DD日 hh:mm:ss]".
    static std::string getLocalTime(uint32_t timestamp);

    // Text measuring over UTF-8: a byte below 0x80 counts half the font size, any other
    // character the whole font size (each count a whole number). A character is as long as
    // its lead byte says (a stray continuation or invalid lead byte is one byte), cut short
    // at the end of the text.
    //
    // The byte index of the first character after which the running width exceeds `width`,
    // or the text's length when everything fits (0 when even the first character is wider).
    static size_t getChIndexByWidth(const std::string& text, int width, int fontSize);
    // The number of lines the text takes when cut repeatedly with getChIndexByWidth; a line
    // holds at least one character, so a character wider than `width` takes a line of its
    // own. An empty text takes no line.
    static int getStringLine(const std::string& text, int width, int fontSize);
    // Appends each character of the text (up to a zero byte) to `list` as its own text.
    static void getCharVecForCN(const std::string& text, std::vector<std::string>& list);
};

}  // namespace Qar

// printf-style formatting into one buffer of 1024 bytes per thread, overwritten by the next
// call on the same thread; the result is cut to 1023 characters. Copy it before calling again.
const char* formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// memcpy that returns `dest`.
void* qar_memcpy(void* dest, const void* source, size_t count);
