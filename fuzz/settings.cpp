// The settings files: the first byte chooses which file the rest of the input becomes, in the
// fuzz target's own writable folder, and that file's reader then runs over it:
//   0  a key-value file as such: read, written again and read back to the same entries;
//   1  the stored settings: values read, one set and flushed, and read back by a fresh reader;
//   2  the protected storage: a value read, one stored, read back and removed;
//   3  the installation identifier file: the identifier asked for twice gives the same one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/fileutils.h"
#include "engine/io/keyvaluefile.h"
#include "engine/io/userdefault.h"
#include "platform/desktop/desktopandroidbridge.h"
#include "platform/desktop/desktopprotectedstorage.h"
#include "scratch.h"

namespace {

using engine::KeyValueFile;

void keyValueFile(const std::string& path) {
    KeyValueFile::Entries entries;
    if (KeyValueFile::load(path, entries) != KeyValueFile::LoadResult::Loaded) return;
    const std::string copy = fuzz::scratchFolder() + "copy.txt";
    if (!KeyValueFile::save(copy, entries, 0600)) return;
    KeyValueFile::Entries again;
    int malformed = -1;
    if (KeyValueFile::load(copy, again, &malformed) != KeyValueFile::LoadResult::Loaded ||
        malformed != 0 || again != entries) {
        __builtin_trap();
    }
}

void storedSettings(const std::string& path) {
    KeyValueFile::Entries entries;
    KeyValueFile::load(path, entries);
    {
        engine::UserDefault settings(path);
        for (const auto& [key, value] : entries) {
            settings.getBool(key, true);
            settings.getInt(key, 7);
            settings.getString(key, "none");
        }
        settings.setString("fuzz key", "a value\n=%");
        if (!settings.flush()) return;
    }
    engine::UserDefault again(path);
    if (again.getString("fuzz key") != "a value\n=%") __builtin_trap();
}

void protectedStorage() {
    platform::desktop::DesktopProtectedStorage& storage =
        platform::desktop::DesktopProtectedStorage::shared();
    std::string value;
    storage.get("token", value);
    if (storage.put("fuzz key", "secret")) {
        if (!storage.get("fuzz key", value) || value != "secret") __builtin_trap();
    }
    storage.remove("fuzz key");
}

void installationId() {
    platform::desktop::DesktopAndroidBridge& bridge =
        platform::desktop::DesktopAndroidBridge::shared();
    const std::string id = bridge.installationId();
    if (id.empty() || bridge.installationId() != id) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::FileUtils::getInstance()->setWritablePath(fuzz::scratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string folder = fuzz::scratchFolder();
    std::string path;
    switch (data[0] % 4) {
        case 0:
            path = folder + "settings.txt";
            break;
        case 1:
            path = folder + "stored_settings.txt";
            break;
        case 2:
            path = platform::desktop::DesktopProtectedStorage::filePath();
            break;
        default:
            path = folder + platform::desktop::DesktopAndroidBridge::kInstallationIdFile;
            break;
    }
    if (!fuzz::writeFile(path, data + 1, size - 1)) return 0;
    switch (data[0] % 4) {
        case 0:
            keyValueFile(path);
            break;
        case 1:
            storedSettings(path);
            break;
        case 2:
            protectedStorage();
            break;
        default:
            installationId();
            break;
    }
    engine::FileUtils::removeFile(path);
    engine::FileUtils::removeFile(path + ".bad");
    return 0;
}
