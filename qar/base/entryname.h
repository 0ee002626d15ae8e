// File names carried inside stored formats (pack entries, the resource file list): how a
// fixed-width name field is read, and whether a name may serve as a path below a folder.
#pragma once

#include <cstddef>
#include <string>

namespace Qar {

class EntryName {
public:
    // The field's text up to its first zero byte, or the whole field when it has none.
    static std::string fromField(const char* field, size_t width);

    // True when `name` stays inside the folder it is joined to: not empty, not absolute
    // (no leading '/' or '\\'), no zero byte, and no ".." component ('/' and '\\' both
    // separate). The one rule for every name from outside that becomes a path.
    static bool staysInside(const std::string& name);

    // Fills a fixed-width name field with `text`, zero-padded; false (field unchanged) when
    // the text is longer than the field.
    static bool toField(char* field, size_t width, const std::string& text);

    // fromField, then staysInside; a refused name is logged under `where` and leaves `out`
    // unchanged.
    static bool checked(const char* field, size_t width, const char* where, std::string& out);
};

}  // namespace Qar
