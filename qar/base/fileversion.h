// One record of the resource file list "flist.dat": a resource's relative name with its
// download size, CRC-32, file size and update flag. Stored as 144 little-endian bytes.
#pragma once

#include <cstdint>
#include <string>

namespace Qar {

struct FileVersion {
    static constexpr uint32_t kSize = 144;
    static constexpr uint32_t kNameSize = 128;

    char name[kNameSize] = {};  // zero-terminated unless the name fills the field
    uint32_t downloadSize = 0;
    uint32_t crc32 = 0;
    uint32_t fileSize = 0;
    uint8_t updateFlag = 0;   // the list's sort key
    uint8_t reserved = 0;     // copied with the record
    uint8_t padding[2] = {};  // kept when a record is replaced in place

    // The name as text, cut at the field's end when it has no terminator.
    std::string getName() const;
    // The name, when it can be used as a path below the resource folder; a name that is
    // absolute or climbs out with ".." is logged and refused.
    bool safeName(std::string& out) const;
    // False (name unchanged) when `text` does not fit the field.
    bool setName(const std::string& text);

    static FileVersion parse(const uint8_t* bytes);  // reads kSize bytes
    void serialize(uint8_t* bytes) const;            // writes kSize bytes
};

}  // namespace Qar
