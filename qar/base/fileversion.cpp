#include "qar/base/fileversion.h"

#include <cstring>

#include "qar/base/bytes.h"
#include "qar/base/entryname.h"

namespace Qar {

std::string FileVersion::getName() const {
    return EntryName::fromField(name, kNameSize);
}

bool FileVersion::safeName(std::string& out) const {
    return EntryName::checked(name, kNameSize, "FileVersion::safeName", out);
}

bool FileVersion::setName(const std::string& text) {
    return EntryName::toField(name, kNameSize, text);
}

FileVersion FileVersion::parse(const uint8_t* bytes) {
    FileVersion record;
    std::memcpy(record.name, bytes, kNameSize);
    record.downloadSize = readU32(bytes + 128);
    record.crc32 = readU32(bytes + 132);
    record.fileSize = readU32(bytes + 136);
    record.updateFlag = bytes[140];
    record.reserved = bytes[141];
    record.padding[0] = bytes[142];
    record.padding[1] = bytes[143];
    return record;
}

void FileVersion::serialize(uint8_t* bytes) const {
    std::memcpy(bytes, name, kNameSize);
    writeU32(bytes + 128, downloadSize);
    writeU32(bytes + 132, crc32);
    writeU32(bytes + 136, fileSize);
    bytes[140] = updateFlag;
    bytes[141] = reserved;
    bytes[142] = padding[0];
    bytes[143] = padding[1];
}

}  // namespace Qar
