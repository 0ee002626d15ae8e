// The local save file of a zone: one serialized `Proto::Serialize`, no header, in the
// writable folder under "zone_%d.dat". The player data reads it when a login starts from the
// idle phase. Game thread only; the file operations block on the file system.
#pragma once

#include <string>

#include "proto/serialize.pb.h"

class SaveRecord {
public:
    // "zone_%d.dat" for the zone's number (0 when no zone is stored).
    static std::string fileName(int zone);

    // Reads the whole file at `path` as one record. A file that does not open returns false
    // and leaves `record` as it was. A file that opens but is not a complete record
    // (malformed, truncated, or without the required `maindata`) returns false and leaves
    // `record` empty, never partly filled. Each failure is logged with the path.
    static bool read(const std::string& path, Proto::Serialize& record);

    // Writes `record` to `path` through a temporary file beside it that replaces the old
    // file only once it is complete, so a failed write keeps the previous save. A record
    // without `maindata` could not be read back and is refused. False, logged, on failure.
    static bool write(const std::string& path, const Proto::Serialize& record);
};
