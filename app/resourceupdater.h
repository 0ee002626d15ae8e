// The preloader's update work: it asks the server for the current resource version, fetches
// the file list "flist.dat", compares it with the local files by size and CRC-32, downloads
// what differs into the download folder (unpacking the ".orv" bodies), fetches the zone list
// and clears the downloads of an older version. Everything here blocks on the network or the
// file system and runs on the preloader's worker thread, except `initDownUrl` and
// `removeAllDownloadFiles`, which the game thread calls while the worker is idle.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "qar/base/fileversion.h"
#include "qar/base/httptransfer.h"

// Grows the wait before the next try of a failed transfer: 1 s, doubling up to 30 s. After
// kPromptAfter failures in a row the player is asked whether to go on.
class RetryBackoff {
public:
    static constexpr int kFirstDelayMs = 1000;
    static constexpr int kMaxDelayMs = 30000;
    static constexpr int kPromptAfter = 3;

    void failed() { ++failures_; }
    void succeeded() { failures_ = 0; }
    int failures() const { return failures_; }
    // 0 while nothing failed.
    int delayMs() const;
    bool shouldPrompt() const { return failures_ >= kPromptAfter; }

private:
    int failures_ = 0;
};

class ResourceUpdater {
public:
    // A statistics report: code and the text sent after it. Failures (codes 200 to 204) are
    // reported once per process run, guarded by the flags of GlobleSession.
    using Report = std::function<void(int code, const std::string& text)>;

    // `downloadFolder` ends in '/'. Sets up libcurl's global state on the calling thread.
    explicit ResourceUpdater(const std::string& downloadFolder);
    ~ResourceUpdater();
    ResourceUpdater(const ResourceUpdater&) = delete;
    ResourceUpdater& operator=(const ResourceUpdater&) = delete;

    void setReport(Report report) { report_ = std::move(report); }
    // The whole-transfer time-out in milliseconds (30 s); tests shorten it.
    void setTimeoutMs(long ms) { timeoutMs_ = ms; }

    // The three addresses from the server configuration of channel `channel` (reports code
    // 4). A missing version address becomes the resource address + "/version.html".
    void initDownUrl(const std::string& channel);
    // Sets the addresses directly.
    void setUrls(const std::string& resourceUrl, const std::string& zoneListUrl,
                 const std::string& versionUrl);
    const std::string& resourceUrl() const { return resourceUrl_; }
    const std::string& zoneListUrl() const { return zoneListUrl_; }
    const std::string& versionUrl() const { return versionUrl_; }

    // Fetches the server's resource version. failed: not fetched, or not digits and dots
    // (code 200 once); stale: it differs from `cachedVersion`; needed: stale and it differs
    // from `baseVersion` too.
    void checkVersion(const std::string& cachedVersion, const std::string& baseVersion,
                      bool& failed, bool& stale, bool& needed);
    const std::string& serverVersion() const { return serverVersion_; }

    // The packaged base resource version ("kesra_sysm/resVersion.kesra"), empty when missing.
    static std::string getBaseVersion();

    // The most each body may hold; a longer one ends its transfer as a failure. A listed
    // file may hold its record's download size, the file list its longest form.
    static constexpr size_t kMaxVersionBytes = 64;
    static constexpr size_t kMaxZoneListBytes = 1 << 20;

    // Downloads the file list of the server version into the download folder. A list whose
    // length is not 4 + 144 × its count is refused as a failed transfer and not stored.
    bool loadVersionFile();
    // Fills the to-download list from the stored file list and sets `total` to the progress
    // total (three times the summed download sizes). Records whose names are refused are
    // skipped and counted in one log line. False, with nothing listed, when the stored list
    // cannot be read or its count does not fit its length: the list must be fetched again.
    bool checkNeedUpdateFiles(double& total);
    // Whether the file named by the record (download folder first, then the packaged assets)
    // differs from the record by size or CRC-32.
    static bool checkFileNeedUpdate(const std::string& name, const Qar::FileVersion& record);
    // Creates the folders the to-download list needs.
    void createAllResFileDir();

    enum class Step { kAllDone, kStored, kFailed };
    // Downloads the first file of the to-download list and, when it is stored, drops it from
    // the list; kAllDone when the list is empty.
    Step loadAssets();
    // Fetches the zone list into "<download folder>/config/zonelist.xml".
    bool loadZoneList();

    // One transfer to `savePath`. A save path ending in ".orv" is stored without that suffix
    // after unpacking. With `record`, the body may hold at most its download size and the
    // stored bytes must match its content size and CRC-32; without, at most
    // kMaxZoneListBytes.
    bool download(const std::string& url, const std::string& savePath,
                  const Qar::FileVersion* record = nullptr);

    // Deletes the files that the file list of `folder` names (the downloads of the previous
    // version); names that would leave the folder are skipped.
    static void removeAllDownloadFiles(const std::string& folder);

    // The name a file travels under: + ".orv" unless its kind is stored unpacked.
    static std::string downloadName(const std::string& name);
    // The record's name when it is safe as a path below the download folder: only
    // [A-Za-z0-9._/ -], no "..", no empty segment, terminated inside its field. Refusals are
    // not logged here: the callers count them.
    static bool acceptedName(const Qar::FileVersion& record, std::string& name);

    // Any thread.
    std::vector<Qar::FileVersion> pending() const;
    uint32_t filesListed() const { return filesListed_; }
    uint32_t filesChecked() const { return filesChecked_; }
    double downloadedBytes() const { return downloadedBytes_; }
    std::string currentFile() const;
    const RetryBackoff& backoff() const { return backoff_; }

private:
    // One transfer; a body over `cap` bytes ends it as a failure.
    bool perform(const std::string& url, std::string& body, std::string& headers, long& status,
                 size_t cap);
    // download with the body's cap given; `fileList`: the body must be a whole file list.
    bool fetch(const std::string& url, const std::string& savePath, const Qar::FileVersion* record,
               size_t cap, bool fileList);
    void reportOnce(std::atomic<bool>& flag, int code, const std::string& text);
    void report(int code, const std::string& text);

    std::string folder_;
    std::string resourceUrl_, zoneListUrl_, versionUrl_;
    std::string serverVersion_;
    Report report_;
    long timeoutMs_ = 30000;
    // The worker's transfer (one libcurl easy handle), reset before each exchange.
    std::unique_ptr<Qar::HttpTransfer> transfer_;
    bool curlReady_ = false;
    RetryBackoff backoff_;

    mutable std::mutex mutex_;
    std::vector<Qar::FileVersion> pending_;  // guarded by mutex_
    std::string currentFile_;                // guarded by mutex_
    std::atomic<uint32_t> filesListed_{0};
    std::atomic<uint32_t> filesChecked_{0};
    std::atomic<double> downloadedBytes_{0};
};
