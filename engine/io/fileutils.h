// The engine's file access: the writable folder the host chose, the packaged resource folder,
// the search paths through which a file name is resolved (the first folder holding the file
// wins, so a downloaded copy in a folder placed first hides the packaged one), whole-file
// reads, and the folder and file helpers of a resource updater. Every operation may be called
// from any thread; the paths are guarded by one lock.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    // The process-wide instance, created on first use.
    static FileUtils* getInstance();

    FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // The folder for files the game writes (settings, downloads, saves), always ending in
    // '/'. Chosen by the host before the game starts; the folder is created when missing.
    // Until the host sets it, it is the current working folder.
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    // The folder of the packaged resources (on the phone, the app's assets), ending in '/';
    // relative search paths are taken below it. Until the host sets it, the current folder.
    void setResourceRoot(const std::string& path);
    std::string getResourceRoot() const;

    // Folders searched in order, each ending in '/' (an empty entry is the resource root
    // itself). Absolute entries stand for themselves, relative ones lie below the resource
    // root. Initially one empty entry.
    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(const std::vector<std::string>& paths);
    void insertSearchPathFirst(const std::string& path);

    // The path of the first regular file named `filename` in the search paths; an absolute
    // name stands for itself. Empty when no such file exists.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;

    // Reads the whole file that `filename` resolves to into `data`. False (and `data` empty)
    // when the file is missing or cannot be read; both are logged.
    bool getFileData(const std::string& filename, std::vector<uint8_t>& data) const;

    // Plain POSIX helpers on actual paths (not resolved through the search paths).
    static bool isAbsolutePath(const std::string& path);
    static bool isDirectoryExist(const std::string& path);
    // Creates the folder and every missing parent with `mode` (less the process umask). True
    // when the folder exists afterwards.
    static bool createDirectories(const std::string& path, mode_t mode = 0777);
    // Deletes the folder with everything below it, depth first, without following symbolic
    // links. Stops at the first entry it cannot delete (already deleted entries stay deleted)
    // and answers whether the folder itself was removed.
    static bool removeDirectoryTree(const std::string& path);
    // Deletes one file (not a folder). False when it was missing or could not be deleted.
    static bool removeFile(const std::string& path);

private:
    static std::string asFolder(const std::string& path);

    mutable std::mutex mutex_;
    std::string writablePath_;              // guarded by mutex_
    std::string resourceRoot_;              // guarded by mutex_
    std::vector<std::string> searchPaths_;  // guarded by mutex_
};

}  // namespace engine
