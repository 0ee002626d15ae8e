/*
 * Names, loads and stores a zone's save record. Both file operations work on something disposable
 * first, a scratch record when reading and a ".tmp" file when writing, and hand over the result
 * only after it proved complete.
 */
#include "proto/saverecord.h"

#include <cstdio>
#include <fstream>

#include "qar/base/trace.h"

std::string SaveRecord::fileName(int zone) {
    // The longest int has 11 characters with its sign, so the name needs at most 21 bytes with the
    // terminator.
    char name[32];
    snprintf(name, sizeof name, "zone_%d.dat", zone);
    return name;
}

bool SaveRecord::read(const std::string& path, Proto::Serialize& record) {
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        Qar::TRACE("SaveRecord::read: cannot open %s", path.c_str());
        return false;
    }
    // The library clears its target before parsing and leaves what it read before a
    // failure; parsing into a scratch record keeps a broken file from leaving half a save.
    Proto::Serialize parsed;
    if (!parsed.ParseFromIstream(&in)) {
        record.Clear();
        Qar::TRACE("SaveRecord::read: %s is not a complete save record, record left empty",
                   path.c_str());
        return false;
    }
    // Swapping hands over the parsed content without copying it; the old content goes away with
    // the scratch record.
    record.Swap(&parsed);
    return true;
}

bool SaveRecord::write(const std::string& path, const Proto::Serialize& record) {
    if (!record.IsInitialized()) {
        Qar::TRACE("SaveRecord::write: record for %s lacks %s, not written", path.c_str(),
                   record.InitializationErrorString().c_str());
        return false;
    }
    const std::string scratch = path + ".tmp";
    bool written;
    {
        std::ofstream out(scratch, std::ios::out | std::ios::binary | std::ios::trunc);
        written = out.is_open() && record.SerializeToOstream(&out);
        if (written) {
            // Buffered bytes may reach the file only on closing, so a full disk can first show
            // here; the state is checked again afterwards.
            out.close();
            written = !out.fail();
        }
    }
    // The rename is tried only after a complete write, and the stream is already closed by the end
    // of its block.
    if (!written || std::rename(scratch.c_str(), path.c_str()) != 0) {
        std::remove(scratch.c_str());
        Qar::TRACE("SaveRecord::write: cannot write %s", path.c_str());
        return false;
    }
    return true;
}
