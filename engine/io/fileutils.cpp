/*
 * Resolves file names through an ordered folder list, reads whole files, and creates or deletes
 * files and folders. One mutex guards the three path settings; it is held only to copy or replace
 * them, never during a file system call on a candidate or a read. Reads go from
 * fullPathForFilename to a path and then to a descriptor, while the static helpers take real paths
 * and touch no shared state. Folder settings pass through asFolder, so joining a name to one is
 * plain concatenation.
 */
#include "engine/io/fileutils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "engine/base/log.h"

namespace engine {

namespace {

std::string currentFolder() {
    char buffer[PATH_MAX];
    // When the working folder cannot be read, for example because its path is too long, a relative
    // "./" still works as a prefix.
    if (getcwd(buffer, sizeof buffer) == nullptr) return "./";
    std::string folder = buffer;
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    // stat follows symbolic links, so a link to a regular file counts as one; folders and devices
    // do not.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils()
    : writablePath_(currentFolder()), resourceRoot_(currentFolder()), searchPaths_{""} {}

std::string FileUtils::asFolder(const std::string& path) {
    // Empty stays empty: turning it into "/" would make the search entry that means the resource
    // root point at the file system root.
    if (path.empty() || path.back() == '/') return path;
    return path + '/';
}

void FileUtils::setWritablePath(const std::string& path) {
    std::string folder = asFolder(path.empty() ? currentFolder() : path);
    // The folder is created before the lock is taken, so disk work does not block other threads.
    // The path is stored even when creation fails, leaving later writes to report their own
    // errors.
    if (!createDirectories(folder)) {
        log("[FileUtils::setWritablePath] cannot create the writable folder %s", folder.c_str());
    }
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = folder;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writablePath_;
}

void FileUtils::setResourceRoot(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    resourceRoot_ = asFolder(path.empty() ? currentFolder() : path);
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resourceRoot_;
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> folders;
    folders.reserve(paths.size());
    for (const std::string& path : paths) folders.push_back(asFolder(path));
    std::lock_guard<std::mutex> lock(mutex_);
    // The new list is built before locking and swapped in whole, so readers see the old list or
    // the new one. The lock is destroyed before folders, so the old strings are freed after it is
    // let go.
    searchPaths_.swap(folders);
}

void FileUtils::insertSearchPathFirst(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.insert(searchPaths_.begin(), asFolder(path));
}

// With root "/app/" and search paths "/dl/" and "res/", the name "a.png" is tried as "/dl/a.png"
// and then "/app/res/a.png". The result describes the moment of the check; the file may be gone by
// the time it is opened.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return std::string();
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : std::string();
    std::vector<std::string> candidates;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& folder : searchPaths_) {
            candidates.push_back((isAbsolutePath(folder) ? folder : resourceRoot_ + folder) +
                                 filename);
        }
    }
    // The file system is asked outside the lock: a slow disk must not hold up other threads.
    for (const std::string& candidate : candidates) {
        if (isRegularFile(candidate)) return candidate;
    }
    return std::string();
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::getFileData(const std::string& filename, std::vector<uint8_t>& data) const {
    // Cleared first so that every early return leaves no bytes of an earlier read behind.
    data.clear();
    std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        log("[FileUtils::getFileData] no file %s in the search paths", filename.c_str());
        return false;
    }
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        log("[FileUtils::getFileData] cannot open %s: %s", path.c_str(), strerror(errno));
        return false;
    }
    struct stat info;
    // The size only reserves memory. The loop below reads until end of file, so a size that is
    // zero or changes meanwhile does not affect the result.
    if (fstat(fd, &info) == 0 && info.st_size > 0) {
        data.reserve(static_cast<std::size_t>(info.st_size));
    }
    uint8_t buffer[65536];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the read before any data arrived; the same read is simply tried
            // again.
            if (errno == EINTR) continue;
            log("[FileUtils::getFileData] cannot read %s: %s", path.c_str(), strerror(errno));
            close(fd);
            data.clear();
            return false;
        }
        if (got == 0) break;
        data.insert(data.end(), buffer, buffer + got);
    }
    close(fd);
    return true;
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

bool FileUtils::isDirectoryExist(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtils::createDirectories(const std::string& path, mode_t mode) {
    if (path.empty()) return false;
    std::string::size_type position = 0;
    while (position != std::string::npos) {
        // Starting one past the last slash skips a leading '/'. For "/x/y/" the prefixes are "/x",
        // "/x/y" and finally the whole path, when find answers npos and the loop ends.
        position = path.find('/', position + 1);
        std::string prefix = path.substr(0, position);
        if (prefix.empty() || isDirectoryExist(prefix)) continue;
        // EEXIST is let through because another thread or process may have created the folder
        // since the check. If something other than a folder has the name, a later mkdir or the
        // final check fails.
        if (mkdir(prefix.c_str(), mode) != 0 && errno != EEXIST) {
            log("[FileUtils::createDirectories] cannot create %s: %s", prefix.c_str(),
                strerror(errno));
            return false;
        }
    }
    return isDirectoryExist(path);
}

// Empties the folder and then removes it, since rmdir accepts only an empty one. Each nested
// folder is handled by a recursive call, which keeps one directory handle open per level.
bool FileUtils::removeDirectoryTree(const std::string& path) {
    DIR* folder = opendir(path.c_str());
    if (folder == nullptr) {
        log("[FileUtils::removeDirectoryTree] cannot open %s: %s", path.c_str(), strerror(errno));
        return false;
    }
    bool ok = true;
    while (ok) {
        errno = 0;
        struct dirent* entry = readdir(folder);
        if (entry == nullptr) break;
        // These entries name the folder itself and its parent; following them would recurse
        // without end or delete outside the tree.
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
        std::string child = asFolder(path) + entry->d_name;
        struct stat info;
        // lstat describes a link itself, so a link to a folder is unlinked below and its target is
        // left alone.
        if (lstat(child.c_str(), &info) != 0) {
            log("[FileUtils::removeDirectoryTree] cannot inspect %s: %s", child.c_str(),
                strerror(errno));
            ok = false;
        } else if (S_ISDIR(info.st_mode)) {
            // The nested call has already logged its failure, so nothing is added here; the false
            // result ends the loop at each level above.
            ok = removeDirectoryTree(child);
        } else if (unlink(child.c_str()) != 0) {
            log("[FileUtils::removeDirectoryTree] cannot delete %s: %s", child.c_str(),
                strerror(errno));
            ok = false;
        }
    }
    closedir(folder);
    if (!ok) return false;
    if (rmdir(path.c_str()) != 0) {
        log("[FileUtils::removeDirectoryTree] cannot remove %s: %s", path.c_str(), strerror(errno));
        return false;
    }
    return true;
}

bool FileUtils::removeFile(const std::string& path) {
    struct stat info;
    // A missing file gives false without a log line. Because lstat does not follow links, a link
    // whose target is gone can still be deleted.
    if (lstat(path.c_str(), &info) != 0) return false;
    if (S_ISDIR(info.st_mode)) {
        log("[FileUtils::removeFile] %s is a folder", path.c_str());
        return false;
    }
    if (unlink(path.c_str()) != 0) {
        log("[FileUtils::removeFile] cannot delete %s: %s", path.c_str(), strerror(errno));
        return false;
    }
    return true;
}

}  // namespace engine
