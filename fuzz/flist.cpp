// The resource file list reader: checks whether the input's length fits its count (on the
// file and in memory alike), loads a list file holding the input, uses every record's name,
// edits the list, saves it and checks that a fresh load gives back what was saved.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "qar/base/bytes.h"
#include "qar/base/fileversioninfolist.h"

namespace {
std::string gPath;
// The largest count read from a list shorter than it (at most 144 KiB of zero-filling).
constexpr uint32_t kMaxShortCount = 1024;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gPath = "/tmp/kesra-fuzz-flist-" + std::to_string(getpid()) + ".dat";
    std::atexit([] { unlink(gPath.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = fopen(gPath.c_str(), "wb");
    if (file == nullptr) return 0;
    fwrite(data, 1, size, file);
    fclose(file);

    Qar::FileVersionInfoList list(gPath);
    // The updater takes only a list whose length fits its count and checks that first. A list
    // that does not fit is still read when its count is small, for the reader's zero-filling;
    // a large claim (up to 2^20 records, 150 MB) would only slow every run down.
    bool fits = list.FitsItsCount();
    if (fits != Qar::FileVersionInfoList::FitsItsCount(data, size)) __builtin_trap();
    // The count as the reader takes it: a file shorter than four bytes is zero-filled too.
    uint8_t countBytes[4] = {};
    std::memcpy(countBytes, data, size < 4 ? size : 4);
    uint32_t count = Qar::readU32(countBytes);
    if (!fits && count > kMaxShortCount) return 0;
    if (!list.Load()) {
        if (!list.IsEmpty()) __builtin_trap();
        return 0;
    }
    if (list.GetRecords().size() != count) __builtin_trap();
    std::string name;
    for (const Qar::FileVersion& record : list.GetRecords()) {
        record.safeName(name);
        if (record.getName().size() > Qar::FileVersion::kNameSize) __builtin_trap();
    }
    list.Sort();
    if (!list.IsEmpty()) {
        Qar::FileVersion changed = list.GetRecords().front();
        changed.crc32 ^= 0x5A5A5A5A;
        list.AddFileVersionRecord(changed);
        list.RemoveFileVersionRecord(list.GetRecords().back().getName());
    }
    if (!list.Save()) return 0;

    Qar::FileVersionInfoList again(gPath);
    if (!again.Load() || again.GetRecords().size() != list.GetRecords().size()) __builtin_trap();
    for (size_t i = 0; i < list.GetRecords().size(); ++i) {
        uint8_t a[Qar::FileVersion::kSize], b[Qar::FileVersion::kSize];
        list.GetRecords()[i].serialize(a);
        again.GetRecords()[i].serialize(b);
        if (std::memcmp(a, b, sizeof a) != 0) __builtin_trap();
    }
    return 0;
}
