// String formatting, splitting, conversion and path operations of the framework. Every
// operation is static and may be called from any thread; avar2's result lives in a buffer of
// the calling thread that its next call overwrites.
#pragma once

#include <cstdint>
#include <ios>
#include <string>
#include <vector>

// Four numbers in order: the components of a rectangle or of a colour.
struct QarRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

class StringUtil {
public:
    // printf-style formatting into one buffer of 1024 bytes per thread, overwritten by the
    // next call on the same thread; the result is cut to 1022 characters.
    static const char* avar2(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // printf-style formatting into a string of whatever length the result needs.
    static std::string formatToString(const char* format, ...)
        __attribute__((format(printf, 1, 2)));

    // Replaces every occurrence of `searched` in place, going on just after each inserted
    // replacement. An empty `searched` changes nothing.
    static void replace(std::string& text, const std::string& searched,
                        const std::string& replacement);

    // Cuts `text` at any of the characters of `delimiters`; runs of delimiters give no empty
    // pieces, and an empty text gives one empty piece. With `maxSplits` above 0, the piece
    // taken in step maxSplits + 1 is the whole rest of the text (a skipped leading delimiter
    // uses a step).
    static std::vector<std::string> split(const std::string& text,
                                          const std::string& delimiters = "\t\n ",
                                          unsigned int maxSplits = 0);

    // The four bytes of `colour`, highest first, as decimal numbers separated by spaces.
    static std::string toColorString(uint32_t colour);
    // The first four integers of `text` split at ',' and ' '; a missing or unreadable one is 0.
    static QarRect parseRect(const std::string& text);
    // The colour (a << 24) + (b << 16) + (c << 8) + d of the four integers of parseRect.
    static uint32_t parseColor(const std::string& text);

    // Removes spaces, tabs and carriage returns from the chosen ends.
    static void trim(std::string& text, bool left = true, bool right = true);
    // Change the case of ASCII letters in place.
    static void toLowerCase(std::string& text);
    static void toUpperCase(std::string& text);
    // False for an empty pattern or one longer than the text. With `lower` set the text is
    // lower-cased before comparing; the pattern never is.
    static bool startsWith(const std::string& text, const std::string& pattern, bool lower = true);
    static bool endsWith(const std::string& text, const std::string& pattern, bool lower = true);

    // '\\' turned into '/', and a '/' appended when missing (an empty path stays empty).
    static std::string standardisePath(const std::string& path);
    // With '\\' read as '/': the name after the last '/' and the folder up to and including it.
    static void splitFilename(const std::string& path, std::string& name, std::string& folder);
    // Cuts at the last '.'; without one the base is the whole name.
    static void splitBaseFilename(const std::string& name, std::string& base,
                                  std::string& extension);
    static void splitFullFilename(const std::string& path, std::string& base,
                                  std::string& extension, std::string& folder);
    // Wildcard match of the whole text: '*' stands for any run of characters (also none).
    static bool match(const std::string& text, const std::string& pattern,
                      bool caseSensitive = true);

    // Numbers printed by the standard stream formatting with the given settings.
    static std::string toString(float value, unsigned short precision = 6, unsigned short width = 0,
                                char fill = ' ', std::ios::fmtflags flags = std::ios::fmtflags(0));
    static std::string toString(double value, unsigned short precision = 6,
                                unsigned short width = 0, char fill = ' ',
                                std::ios::fmtflags flags = std::ios::fmtflags(0));
    static std::string toString(int value, unsigned short width = 0, char fill = ' ',
                                std::ios::fmtflags flags = std::ios::fmtflags(0));
    static std::string toString(unsigned int value, unsigned short width = 0, char fill = ' ',
                                std::ios::fmtflags flags = std::ios::fmtflags(0));
    static std::string toString(long value, unsigned short width = 0, char fill = ' ',
                                std::ios::fmtflags flags = std::ios::fmtflags(0));
    static std::string toString(unsigned long value, unsigned short width = 0, char fill = ' ',
                                std::ios::fmtflags flags = std::ios::fmtflags(0));
    static std::string toString(long long value, unsigned short width = 0, char fill = ' ',
                                std::ios::fmtflags flags = std::ios::fmtflags(0));
    static std::string toString(unsigned long long value, unsigned short width = 0, char fill = ' ',
                                std::ios::fmtflags flags = std::ios::fmtflags(0));
    // The four numbers separated by single spaces.
    static std::string toString(const QarRect& rect);
    // "true"/"false", or "yes"/"no" when `yesNo` is set.
    static std::string toString(bool value, bool yesNo = false);
    // The texts separated by single spaces.
    static std::string toString(const std::vector<std::string>& texts);

    // The number at the start of the text by standard stream extraction; 0 when none reads.
    static float parseFloat(const std::string& text);
    static int parseInt(const std::string& text);
    static unsigned int parseUnsignedInt(const std::string& text);
    static long parseLong(const std::string& text);
    static unsigned long parseUnsignedLong(const std::string& text);
    // True when the lower-cased text begins with "true", "yes" or "1".
    static bool parseBool(const std::string& text);
    // True when the whole text reads as a number.
    static bool isNumber(const std::string& text);

    // ' ' becomes '+', letters, digits and "-._~" stay, every other byte becomes %XX.
    static std::string urlencode(const std::string& text);
    // split at ',' and ' ' without a limit.
    static std::vector<std::string> parseStringVector(const std::string& text);
};
