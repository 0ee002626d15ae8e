// A fresh folder under /tmp for the lifetime of the object, removed with its contents.
#pragma once

#include <dirent.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

namespace testsupport {

// The permission bits of a file; 0 when it does not exist.
inline mode_t fileMode(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/kesra-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        path_ = made ? std::string(made) + "/" : std::string();
    }
    ~TempFolder() {
        if (!path_.empty()) nftw(path_.c_str(), &removeOne, 16, FTW_DEPTH | FTW_PHYS);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    // The folder, ending in '/'.
    const std::string& path() const { return path_; }
    // Writes `bytes` to the file `name` directly inside the folder; answers its path.
    std::string put(const std::string& name, const std::string& bytes) const {
        const std::string file = path_ + name;
        if (FILE* out = fopen(file.c_str(), "wb")) {
            fwrite(bytes.data(), 1, bytes.size(), out);
            fclose(out);
        }
        return file;
    }
    // The names directly inside the folder.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        if (DIR* dir = opendir(path_.c_str())) {
            while (struct dirent* entry = readdir(dir)) {
                std::string name = entry->d_name;
                if (name != "." && name != "..") names.insert(name);
            }
            closedir(dir);
        }
        return names;
    }

private:
    static int removeOne(const char* path, const struct stat*, int, struct FTW*) {
        remove(path);
        return 0;
    }

    std::string path_;
};

}  // namespace testsupport
