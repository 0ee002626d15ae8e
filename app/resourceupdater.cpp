/*
 * Brings the download folder up to the server's resource version in steps that feed each other:
 * checkVersion sets serverVersion_, loadVersionFile uses it to store the file list,
 * checkNeedUpdateFiles turns that list into pending_, createAllResFileDir makes the folders, and
 * repeated loadAssets calls work pending_ off from the front. File list, assets and zone list go
 * through fetch, which checks a body before storing it and keeps backoff_ up to date; the version
 * request uses perform directly. mutex_ guards pending_ and currentFile_, and the progress
 * counters are atomic, so other threads can watch the work.
 */
#include "app/resourceupdater.h"

#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "app/globlesession.h"
#include "app/statistics.h"
#include "config/httpheader.h"
#include "config/orvconfig.h"
#include "config/qarconfigdata.h"
#include "engine/io/fileutils.h"
#include "nak2000/download/nak_httpdownload.h"
#include "qar/base/filepack.h"
#include "qar/base/fileversioninfolist.h"
#include "qar/base/httptransfer.h"
#include "qar/base/systemutil.h"
#include "qar/base/trace.h"

namespace {

const char kFileListName[] = "flist.dat";

// The server's resource version goes into the file list's address and the stored settings:
// only digits and dots are taken.
bool isVersionText(const std::string& text) {
    // The loop below would let an empty text pass, so it is refused here.
    if (text.empty()) return false;
    for (char c : text)
        if (!(c >= '0' && c <= '9') && c != '.') return false;
    return true;
}

// A name as it may be logged: control and non-ASCII bytes as \xNN.
std::string printable(const std::string& text) {
    std::string out;
    // The bytes are read as unsigned: a negative char would be widened and print more than two hex
    // digits. The backslash is escaped too, so that an escape in the log cannot be confused with
    // the same characters in a name.
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            // Four characters such as \x0A and the terminating zero.
            char escaped[5];
            snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out;
}

std::string withBlanksEncoded(const std::string& url) {
    std::string out = url;
    Qar::SystemUtil::replace_all(out, " ", "%20");
    return out;
}

// `path` resolved (through existing folders) lies inside `folder`. The file itself may not
// exist yet, so its folder is resolved and the last segment checked by name.
bool resolvesInside(const std::string& folder, const std::string& path) {
    char root[PATH_MAX];
    if (!realpath(folder.c_str(), root)) return false;
    std::string::size_type slash = path.rfind('/');
    std::string parent = path.substr(0, slash);
    char resolved[PATH_MAX];
    // realpath fails on a folder that does not exist, so the parent folder must have been created
    // before a file is stored in it.
    if (!realpath(parent.c_str(), resolved)) return false;
    std::string base(root);
    std::string got(resolved);
    // The slash is part of the comparison so that a sibling with the same beginning does not
    // match: for the base "/data/res", "/data/res/ui" passes and "/data/res2" does not.
    return got == base || got.compare(0, base.size() + 1, base + "/") == 0;
}

}  // namespace

int RetryBackoff::delayMs() const {
    if (failures_ <= 0) return 0;
    long delay = kFirstDelayMs;
    // The first failure waits 1000 ms, the second 2000, the fifth 16000; the sixth reaches 32000
    // and is cut to 30000. The loop stops once the maximum is reached, so a long row of failures
    // cannot overflow the delay.
    for (int i = 1; i < failures_ && delay < kMaxDelayMs; ++i) delay *= 2;
    return static_cast<int>(std::min<long>(delay, kMaxDelayMs));
}

ResourceUpdater::ResourceUpdater(const std::string& downloadFolder) : folder_(downloadFolder) {
    curlReady_ = Qar::HttpTransfer::initLibrary();
    if (curlReady_) transfer_ = std::make_unique<Qar::HttpTransfer>();
    // Without a usable handle transfer_ stays null and perform returns false at once, so the
    // updater can still be called and its requests count as failed.
    if (!transfer_ || !transfer_->valid()) {
        Qar::TRACE("ResourceUpdater: no HTTP handle");
        transfer_.reset();
    }
}

ResourceUpdater::~ResourceUpdater() {
    // The handle has to go before libcurl's global cleanup. Left to the member's own destructor,
    // it would be released only after this body has run.
    transfer_.reset();
    if (curlReady_) Qar::HttpTransfer::cleanupLibrary();
}

void ResourceUpdater::report(int code, const std::string& text) {
    // Calling an empty std::function throws, so the report is dropped when none is installed.
    if (report_) report_(code, text);
}

void ResourceUpdater::reportOnce(std::atomic<bool>& flag, int code, const std::string& text) {
    // exchange sets the flag and returns its old value in one step, so of several threads only one
    // reports. The flag is used up even when no report function is installed, so setReport belongs
    // before the first transfer.
    if (!flag.exchange(true)) report(code, text);
}

void ResourceUpdater::initDownUrl(const std::string& channel) {
    const QarConfigData& config = ORVConfig::instance()->getQarConfigData();
    // A key that is not configured gives an empty address.
    auto link = [&](const std::string& key) {
        const QarURLData* data = config.getURLDataByKey(key);
        return data ? data->link : std::string();
    };
    resourceUrl_ = link(channel + "_resUpdateUrl");
    zoneListUrl_ = link(channel + "_zonelistUrl");
    std::string versionKey = channel + "_and_versionHtmlUrl";
    versionUrl_ = link(versionKey);
    if (versionUrl_.empty()) {
        versionUrl_ = resourceUrl_ + "/version.html";
        Qar::TRACE("m_versionHtmlUrl is empty,key=%s.change to %s", versionKey.c_str(),
                   versionUrl_.c_str());
    }
    // Sent after the fallback above, so the report carries the version address that will really be
    // used.
    report(4, statisticsField("resUrl", resourceUrl_) +
                  statisticsField("versionHtmlUrl", versionUrl_) +
                  statisticsField("zoneListUrl", zoneListUrl_));
}

void ResourceUpdater::setUrls(const std::string& resourceUrl, const std::string& zoneListUrl,
                              const std::string& versionUrl) {
    resourceUrl_ = resourceUrl;
    zoneListUrl_ = zoneListUrl;
    versionUrl_ = versionUrl;
}

bool ResourceUpdater::perform(const std::string& url, std::string& body, std::string& headers,
                              long& status, size_t cap) {
    // The outputs are reset before the first exit, so a caller does not see values of an earlier
    // request; a status of 0 means that no answer was recorded.
    status = 0;
    body.clear();
    headers.clear();
    if (!transfer_) return false;
    Qar::HttpTransfer::Options options;
    options.url = url;
    options.timeoutMs = timeoutMs_;
    options.maxBodyBytes = cap;
    options.keepHeaderText = true;
    if (!transfer_->prepare(std::move(options))) return false;
    Qar::HttpTransfer::Result& result = transfer_->perform();
    // Taken before the failure exits, because fetch puts the status into its 201 report.
    status = result.status;
    if (result.outcome == Qar::HttpTransfer::Outcome::kTooLarge) {
        Qar::TRACE("ResourceUpdater: %s: the body is longer than the %zu bytes it may have",
                   url.c_str(), cap);
        return false;
    }
    if (!result.done()) {
        Qar::TRACE("ResourceUpdater: %s: %s", url.c_str(), result.error.c_str());
        return false;
    }
    // The texts are handed over even when the status is not 200, so on false the caller must not
    // use the body.
    body.swap(result.body);
    headers.swap(result.headerText);
    return status == 200;
}

void ResourceUpdater::checkVersion(const std::string& cachedVersion, const std::string& baseVersion,
                                   bool& failed, bool& stale, bool& needed) {
    failed = stale = needed = false;
    serverVersion_.clear();
    std::string headers;
    long status = 0;
    bool fetched =
        perform(withBlanksEncoded(versionUrl_), serverVersion_, headers, status, kMaxVersionBytes);
    if (fetched && !isVersionText(serverVersion_)) {
        Qar::TRACE("ResourceUpdater: the version text of %s (%zu bytes) is not digits and dots",
                   versionUrl_.c_str(), serverVersion_.size());
        fetched = false;
    }
    if (!fetched) {
        failed = true;
        // perform wrote straight into serverVersion_, which may now hold an error page or a
        // refused text. It must not get into the address that loadVersionFile builds.
        serverVersion_.clear();
        reportOnce(GlobleSession::instance()->sentStat200, 200,
                   statisticsField("versionHtmlUrl", versionUrl_));
        return;
    }
    Qar::TRACE("check version. version=%s, cacheVersion=%s, baseVersion=%s.",
               serverVersion_.c_str(), cachedVersion.c_str(), baseVersion.c_str());
    // With server "1.3", cached "1.2" and base "1.3" the result is stale but not needed: the
    // package already holds that version. The texts are compared as they are, so "1.3" and "1.3.0"
    // count as different.
    stale = serverVersion_ != cachedVersion;
    needed = stale && serverVersion_ != baseVersion;
}

std::string ResourceUpdater::getBaseVersion() {
    std::vector<uint8_t> data;
    if (!engine::FileUtils::getInstance()->getFileData("kesra_sysm/resVersion.kesra", data))
        return std::string();
    // The bytes are returned untrimmed; a line break at the end of the file would make the version
    // differ from the server's.
    return std::string(data.begin(), data.end());
}

bool ResourceUpdater::loadVersionFile() {
    engine::FileUtils::createDirectories(folder_);
    // The version is appended without a separator, so version "1.2" asks for "flist.dat1.2", while
    // the local name stays the same for every version. checkVersion must have succeeded first, or
    // serverVersion_ is empty.
    return fetch(resourceUrl_ + "/" + kFileListName + serverVersion_, folder_ + "/" + kFileListName,
                 nullptr, Qar::FileVersionInfoList::SizeFor(Qar::FileVersionInfoList::kMaxRecords),
                 true);
}

bool ResourceUpdater::acceptedName(const Qar::FileVersion& record, std::string& name) {
    // The search is limited to the field, so a name without a terminator is refused and not read
    // beyond its end.
    const char* end = static_cast<const char*>(memchr(record.name, '\0', sizeof record.name));
    std::string text = end ? std::string(record.name, end) : std::string();
    bool ok = end != nullptr && !text.empty();
    for (char c : text) {
        // A blank cannot lead out of the folder; it travels as "%20" in the address.
        bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '/' || c == '-' || c == ' ';
        if (!allowed) ok = false;
    }
    std::string::size_type start = 0;
    while (ok) {
        std::string::size_type slash = text.find('/', start);
        std::string segment =
            text.substr(start, slash == std::string::npos ? slash : slash - start);
        // Empty segments cover a leading slash, a trailing slash and a double one: "/a", "a/" and
        // "a//b" are all refused. Only a segment that is exactly ".." is refused, so "a..b"
        // passes.
        if (segment.empty() || segment == "..") ok = false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (!ok) return false;
    name = text;
    return true;
}

bool ResourceUpdater::checkFileNeedUpdate(const std::string& name, const Qar::FileVersion& record) {
    std::vector<uint8_t> data;
    if (!engine::FileUtils::getInstance()->getFileData(name, data)) return true;
    // The size is compared first, which spares the CRC of files that differ in length. An empty
    // local file counts as different whatever the record says.
    if (data.empty() || data.size() != record.fileSize) return true;
    return Qar::SystemUtil::GeneratorCRC32(data.data(), static_cast<uint32_t>(data.size())) !=
           record.crc32;
}

bool ResourceUpdater::checkNeedUpdateFiles(double& total) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.clear();
    }
    total = 0;
    filesChecked_ = 0;
    filesListed_ = 0;
    std::string path = folder_ + "/" + kFileListName;
    Qar::FileVersionInfoList list(path);
    // Checked before reading, so that a count the bytes cannot hold allocates nothing.
    if (!list.FitsItsCount() || !list.Load()) {
        backoff_.failed();
        Qar::TRACE(
            "ResourceUpdater: the file list %s is unreadable or its count does not fit "
            "its length; it is fetched again",
            path.c_str());
        return false;
    }
    filesListed_ = static_cast<uint32_t>(list.GetRecords().size());
    uint32_t refused = 0;
    std::string firstRefused;
    for (const Qar::FileVersion& record : list.GetRecords()) {
        std::string name;
        if (!acceptedName(record, name)) {
            if (refused++ == 0) firstRefused = printable(record.getName());
        } else if (checkFileNeedUpdate(name, record)) {
            // Locked only for the append, so that pending() on another thread does not wait while
            // files are read and their CRC computed.
            std::lock_guard<std::mutex> lock(mutex_);
            pending_.push_back(record);
            total += record.downloadSize;
        }
        // Refused records count as well, so filesChecked_ ends equal to filesListed_.
        ++filesChecked_;
    }
    if (refused > 0)
        Qar::TRACE(
            "ResourceUpdater: %u of %u names of the file list refused as paths, the "
            "first \"%s\"",
            refused, filesListed_.load(), firstRefused.c_str());
    // Two files of 1000 and 500 bytes to download give a total of 4500.
    total *= 3;
    return true;
}

void ResourceUpdater::createAllResFileDir() {
    engine::FileUtils::createDirectories(folder_);
    std::set<std::string> made;
    // pending() returns a copy that lives as long as the loop, so mutex_ is not held while folders
    // are created.
    for (const Qar::FileVersion& record : pending()) {
        std::string name = record.getName();
        std::string::size_type slash = 0;
        // For "ui/icons/a.png" this makes "ui" and then "ui/icons"; the last segment is the file
        // and gets no folder. The set spares repeated calls for files that share a folder.
        while ((slash = name.find('/', slash)) != std::string::npos) {
            std::string prefix = name.substr(0, slash++);
            if (made.insert(prefix).second)
                engine::FileUtils::createDirectories(folder_ + "/" + prefix);
        }
    }
}

std::string ResourceUpdater::downloadName(const std::string& name) {
    return Qar::FilePack::getCompressType(name) == 0 ? name + ".orv" : name;
}

ResourceUpdater::Step ResourceUpdater::loadAssets() {
    Qar::FileVersion record;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (pending_.empty()) return Step::kAllDone;
        // Copied so that the lock can be released during the transfer. The record stays in the
        // list until its file is stored.
        record = pending_.front();
    }
    std::string name;
    if (!acceptedName(record, name)) {
        // Never comes from checkNeedUpdateFiles; dropped so that the list still ends.
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.erase(pending_.begin());
        return Step::kFailed;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        currentFile_ = name;
    }
    // The ".orv" suffix added here is what makes fetch unpack the body. The CRC in the address is
    // that of the unpacked content, as fetch checks it.
    std::string travel = downloadName(name);
    std::string url = resourceUrl_ + "/" + travel + "_" + std::to_string(record.crc32);
    // The record stays at the front, so the next call tries the same file again.
    if (!download(url, folder_ + "/" + travel, &record)) return Step::kFailed;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!pending_.empty()) pending_.erase(pending_.begin());
    return Step::kStored;
}

bool ResourceUpdater::loadZoneList() {
    engine::FileUtils::createDirectories(folder_ + "/config");
    return download(zoneListUrl_, folder_ + "/config/zonelist.xml");
}

bool ResourceUpdater::download(const std::string& url, const std::string& savePath,
                               const Qar::FileVersion* record) {
    return fetch(url, savePath, record, record ? record->downloadSize : kMaxZoneListBytes, false);
}

bool ResourceUpdater::fetch(const std::string& rawUrl, const std::string& rawSavePath,
                            const Qar::FileVersion* record, size_t cap, bool fileList) {
    std::string url = withBlanksEncoded(rawUrl);
    std::string body, headers;
    long status = 0;
    // Each failure exit of this method calls backoff_.failed() exactly once, and only a stored
    // file resets the count. A new exit must do the same, or the wait and the retry prompt no
    // longer match the failures.
    if (!perform(url, body, headers, status, cap)) {
        backoff_.failed();
        reportOnce(
            GlobleSession::instance()->sentStat201, 201,
            statisticsField("code", std::to_string(status)) + statisticsField("packageUrl", url));
        return false;
    }
    int announced = getHttpHeaderContentSize(headers);
    // Zero or less is refused too, so an empty body does not pass as a file.
    if (announced <= 0 || static_cast<size_t>(announced) != body.size()) {
        backoff_.failed();
        Qar::TRACE("ResourceUpdater: %s announced %d bytes, %zu arrived", url.c_str(), announced,
                   body.size());
        reportOnce(GlobleSession::instance()->sentStat204, 204,
                   statisticsField("contentLength", std::to_string(announced)) +
                       statisticsField("loadedContentLength", std::to_string(body.size())) +
                       statisticsField("packageUrl", url));
        return false;
    }
    if (fileList && !Qar::FileVersionInfoList::FitsItsCount(
                        reinterpret_cast<const uint8_t*>(body.data()), body.size())) {
        // Stored, it would read as an empty (or zero-filled) list and complete the start
        // with nothing downloaded: a failed fetch instead, tried again.
        backoff_.failed();
        Qar::TRACE(
            "ResourceUpdater: the file list %s (%zu bytes) does not hold the count it "
            "starts with; refused",
            url.c_str(), body.size());
        return false;
    }
    std::string savePath = rawSavePath;
    std::string::size_type dot = savePath.rfind('.');
    // "a.png.orv" is stored as "a.png"; a path with another ending, such as "flist.dat", skips the
    // unpacking.
    if (dot != std::string::npos && savePath.compare(dot, std::string::npos, ".orv") == 0) {
        savePath.resize(savePath.size() - 4);
        // The length header may not claim more than the record says the file holds.
        uint32_t cap = record ? record->fileSize : 0xFFFFFFFFu;
        if (!nak2000::NAK_HttpDownload::uncompressData(
                body, nak2000::NAK_HttpDownload::PackForm::kLengthPrefixed, cap)) {
            backoff_.failed();
            reportOnce(GlobleSession::instance()->sentStat202, 202,
                       statisticsField("packageUrl", url));
            return false;
        }
    }
    // Checked after unpacking, because fileSize and crc32 describe the content as it is stored,
    // whereas downloadSize limited the body as it travelled.
    if (record) {
        uint32_t crc =
            Qar::SystemUtil::GeneratorCRC32(body.data(), static_cast<uint32_t>(body.size()));
        if (body.size() != record->fileSize || crc != record->crc32) {
            backoff_.failed();
            Qar::TRACE("ResourceUpdater: %s has %zu bytes and CRC-32 %u, the list says %u and %u",
                       url.c_str(), body.size(), crc, record->fileSize, record->crc32);
            return false;
        }
    }
    // Checked on the final path, just before writing. The target's folder must exist by now:
    // loadZoneList creates its own, and the assets rely on createAllResFileDir.
    if (!resolvesInside(folder_, savePath) ||
        !nak2000::NAK_HttpDownload::storeFile(savePath, body)) {
        backoff_.failed();
        reportOnce(GlobleSession::instance()->sentStat203, 203,
                   statisticsField("saveFullPath", savePath));
        return false;
    }
    backoff_.succeeded();
    Qar::TRACE("load one assets ok.%s", url.c_str());
    // A separate read and write, not one atomic addition, so it relies on a single thread doing
    // the downloads. The bytes counted are the unpacked ones.
    if (record) downloadedBytes_ = downloadedBytes_ + static_cast<double>(body.size());
    return true;
}

void ResourceUpdater::removeAllDownloadFiles(const std::string& folder) {
    Qar::FileVersionInfoList list(folder + "/" + kFileListName);
    // An unreadable list deletes nothing. The list must still be the old one here: loadVersionFile
    // stores the new list under the same name, and the old names are then lost.
    if (!list.FitsItsCount() || !list.Load()) return;
    uint32_t refused = 0;
    for (const Qar::FileVersion& record : list.GetRecords()) {
        std::string name;
        if (acceptedName(record, name)) {
            engine::FileUtils::removeFile(folder + "/" + name);
        } else {
            ++refused;
        }
    }
    if (refused > 0)
        Qar::TRACE("ResourceUpdater: %u names of the old file list not followed", refused);
}

std::vector<Qar::FileVersion> ResourceUpdater::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_;
}

std::string ResourceUpdater::currentFile() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return currentFile_;
}
