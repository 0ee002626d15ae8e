/*
 * Runs a list of downloads on one background thread and hands the results to the game thread
 * through a queue. update records the folder, address and names and starts the thread; downLoad
 * then takes the first name, fetches it, unpacks it if packed, checks it, stores it and drops it
 * from the list. Messages travel through the helper, whose own update delivers one per call. Two
 * mutexes are in play: the downloader's guards the list, buffer and running flag, the helper's
 * guards the queue. When both are needed, the downloader's is taken first.
 */
#include "nak2000/download/nak_httpdownload.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "qar/base/entryname.h"
#include "qar/base/httptransfer.h"
#include "qar/base/systemutil.h"
#include "qar/base/trace.h"

namespace nak2000 {

// Atomic because setTimeoutMs may run while the download thread reads it. fetch loads it once per
// file, so a change reaches the next file, not the one under way.
std::atomic<long> NAK_HttpDownload::timeoutMs_{30000};

namespace {

// "<stored name>_<CRC-32 of the stored contents in decimal>", with ".orv" before the "_" on
// files that travel packed.
bool parseDownloadName(const std::string& name, std::string& stored, uint32_t& crc, bool& packed) {
    // The last underscore is the separator, so the stored name may hold others:
    // "ui_main.xml_305419896" gives "ui_main.xml" and 305419896.
    std::string::size_type underscore = name.rfind('_');
    if (underscore == std::string::npos) return false;
    std::string digits = name.substr(underscore + 1);
    // Ten digits are enough for 4294967295, the largest CRC-32, and keep the sum below from
    // overflowing 64 bits; larger ten-digit numbers are refused after the loop.
    if (digits.empty() || digits.size() > 10) return false;
    unsigned long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > 0xFFFFFFFFull) return false;
    crc = static_cast<uint32_t>(value);
    stored = name.substr(0, underscore);
    packed = name.find(".orv") != std::string::npos;
    if (packed) {
        if (stored.size() < 4) return false;
        stored.resize(stored.size() - 4);
    }
    // A name that is all suffix leaves no file to write: "ui/.orv_7" shrinks to "ui/" and is
    // refused.
    return !stored.empty() && stored.back() != '/';
}

}  // namespace

void NAK_HttpDownload::NAK_Helper::update(float) {
    // The message is taken out under the lock and delivered after the lock is dropped, so the
    // download thread can go on posting while a delegate works, and a delegate that destroys the
    // downloader does not lock mutex_ twice through discard.
    std::unique_ptr<_DownloadMessage> message;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (messages_.empty()) return;
        message = std::move(messages_.front());
        messages_.pop_front();
    }
    // A delegate may destroy its downloader, and with it this helper, while being told.
    retain();
    // The delegate is looked up at delivery, not at posting: if it has been set to null by then,
    // the message is consumed and lost. The downloader pointer still holds here because the
    // downloader's destructor empties the queue.
    NAK_HttpDownloadDelegate* delegate =
        message->downloader ? message->downloader->getDelegate() : nullptr;
    if (delegate) {
        switch (message->type) {
            case kSuccessMessage:
                delegate->onDownloadSuccess();
                break;
            case kProgressMessage:
                delegate->onDownloadProgress(message->value);
                break;
            case kErrorMessage:
                delegate->onDownloadError();
                break;
            default:
                break;
        }
    }
    release();
}

NAK_HttpDownload::NAK_Helper::NAK_Helper() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        this, static_cast<engine::SelSchedule>(&NAK_Helper::update), 0, false);
}

NAK_HttpDownload::NAK_Helper::~NAK_Helper() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void NAK_HttpDownload::NAK_Helper::post(std::unique_ptr<_DownloadMessage> message) {
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.push_back(std::move(message));
}

void NAK_HttpDownload::NAK_Helper::discard() {
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.clear();
}

NAK_HttpDownload::NAK_HttpDownload() : pump_(new NAK_Helper()) {
    // Done here, on the owner's thread, so that the download thread's curl_easy_init never
    // has to set up libcurl's global state itself.
    curlReady_ = Qar::HttpTransfer::initLibrary();
    if (!curlReady_) Qar::TRACE("NAK_HttpDownload: curl_global_init failed");
}

NAK_HttpDownload::~NAK_HttpDownload() {
    // The order matters: the flag lets the thread finish early, the join guarantees that it posts
    // nothing more, and then the queue can be emptied of messages that point at this object. The
    // helper outlives the release below if its update is on the stack, as that holds a reference
    // of its own.
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    pump_->discard();
    pump_->release();
    if (curlReady_) Qar::HttpTransfer::cleanupLibrary();
}

void NAK_HttpDownload::setTimeoutMs(long milliseconds) {
    timeoutMs_ = milliseconds;
}

bool NAK_HttpDownload::update(const std::string& folder, const std::string& baseUrl,
                              const std::vector<std::string>& names) {
    if (folder.empty()) {
        Qar::TRACE("NAK_HttpDownload::update: no save folder");
        return false;
    }
    if (isDownloading()) {
        Qar::TRACE("NAK_HttpDownload::update: the previous download is still running");
        return false;
    }
    // A run that has ended only needs its thread reaped.
    if (thread_.joinable()) thread_.join();
    saveFolder_ = folder;
    baseUrl_ = baseUrl;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        fileList_ = names;
        receiveBuffer_.clear();
        running_ = true;
    }
    stopping_ = false;
    try {
        // Assigning to a std::thread that is still joinable ends the process, which is why the old
        // one is joined above. The folder and address need no lock: they are written before the
        // thread exists, and not again until its run has ended.
        thread_ = std::thread(&NAK_HttpDownload::nakHttpDownloadDownload, this);
    } catch (const std::system_error& e) {
        Qar::TRACE("NAK_HttpDownload::update: cannot start the thread: %s", e.what());
        // Undone here since no thread will do it; left true, each later update would be refused.
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
        return false;
    }
    return true;
}

bool NAK_HttpDownload::isDownloading() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

std::vector<std::string> NAK_HttpDownload::getPendingNames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fileList_;
}

void NAK_HttpDownload::nakHttpDownloadDownload() {
    disposeThread(downLoad());
}

void NAK_HttpDownload::disposeThread(int last) {
    // The run's last message is posted in the same step that marks the run ended: whoever
    // sees the run ended finds its last message queued, and a delegate told of the end may
    // start the next run at once (update then only reaps this thread).
    std::lock_guard<std::mutex> lock(mutex_);
    // Posting takes the helper's mutex while mutex_ is held. Delivery does not take the two in
    // reverse, because the helper drops its lock before it calls the delegate.
    if (!stopping_) {
        if (last == kSuccessMessage) sendSuccessMessage();
        if (last == kErrorMessage) sendErrorsMessage();
    }
    running_ = false;
}

// Returns the message that ends the run: success, error, or 0 for none (nothing to do, or
// stopped by the destructor).
int NAK_HttpDownload::downLoad() {
    for (;;) {
        std::string name;
        {
            // Held just for the copy, so that getPendingNames does not wait for a whole transfer.
            // An empty list ends the run with no message: update with no names returns true and
            // the delegate hears nothing.
            std::lock_guard<std::mutex> lock(mutex_);
            if (fileList_.empty()) return 0;
            name = fileList_.front();
        }
        std::string stored;
        uint32_t crc = 0;
        bool packed = false;
        // A name from the download list becomes a path under the save folder only when it
        // cannot leave that folder.
        if (!Qar::EntryName::staysInside(name) || !parseDownloadName(name, stored, crc, packed) ||
            !Qar::EntryName::staysInside(stored)) {
            Qar::TRACE("NAK_HttpDownload: refused file name \"%s\"", name.c_str());
            return kErrorMessage;
        }

        std::string body;
        bool fetched = fetch(baseUrl_ + "/" + name, body);
        // A stop can make fetch fail as well, so it is tested first and a cancelled transfer is
        // not reported as an error.
        if (stopping_) return 0;
        if (!fetched) return kErrorMessage;
        if (packed && !uncompressData(body)) {
            Qar::TRACE("NAK_HttpDownload: cannot unpack %s", name.c_str());
            return kErrorMessage;
        }
        // The checksum is that of the stored bytes, so it has to follow the unpacking.
        uint32_t actual = Qar::SystemUtil::GeneratorCRC32(body.data(), body.size());
        if (actual != crc) {
            Qar::TRACE("NAK_HttpDownload: %s has CRC-32 %u, its name says %u", name.c_str(), actual,
                       crc);
            return kErrorMessage;
        }
        if (!storeFile(saveFolder_ + "/" + stored, body)) return kErrorMessage;

        // Queued before the name is dropped, so that the last file's progress comes ahead of the
        // success message. The name leaves the list with its file in place: after an error at the
        // second of three names, the second and third are still pending.
        sendProgressMessage(static_cast<double>(body.size()));
        std::lock_guard<std::mutex> lock(mutex_);
        fileList_.erase(fileList_.begin());
        if (fileList_.empty()) return kSuccessMessage;
    }
}

bool NAK_HttpDownload::fetch(const std::string& url, std::string& body) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        receiveBuffer_.clear();
    }
    Qar::HttpTransfer transfer;
    if (!transfer.valid()) {
        Qar::TRACE("NAK_HttpDownload: curl_easy_init failed for %s", url.c_str());
        return false;
    }
    Qar::HttpTransfer::Options options;
    options.url = url;
    options.timeoutMs = timeoutMs_.load();
    // The stored size and the checksum count 32 bits.
    options.maxBodyBytes = UINT32_MAX;
    options.sink = [this](const char* data, size_t bytes) {
        return downLoadPackage(const_cast<char*>(data), 1, bytes, this) == bytes;
    };
    // Lets the destructor cut a transfer short.
    options.cancelled = [this] { return stopping_.load(); };
    if (!transfer.prepare(std::move(options))) return false;
    const Qar::HttpTransfer::Result& result = transfer.perform();
    if (!result.done()) {
        Qar::TRACE("NAK_HttpDownload: %s: %s", url.c_str(), result.error.c_str());
        return false;
    }
    // A transfer can complete and still carry an error page, so any status but 200 counts as a
    // failure.
    if (result.status != 200) {
        Qar::TRACE("NAK_HttpDownload: %s: response %ld", url.c_str(), result.status);
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Hands the bytes over without copying them.
    body.swap(receiveBuffer_);
    return true;
}

size_t NAK_HttpDownload::downLoadPackage(void* buffer, size_t size, size_t count, void* user) {
    NAK_HttpDownload* self = static_cast<NAK_HttpDownload*>(user);
    size_t bytes = size * count;
    if (self->stopping_) return 0;
    std::lock_guard<std::mutex> lock(self->mutex_);
    self->receiveBuffer_.append(static_cast<const char*>(buffer), bytes);
    return bytes;
}

bool NAK_HttpDownload::storeFile(const std::string& path, const std::string& bytes) {
    Qar::SystemUtil::makeDir(path);
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the file
    // name. "/save/ui/a.xml" gets the pattern "/save/ui/.a.xml.XXXXXX"; staying in the same folder
    // lets rename replace the target in one step.
    std::string::size_type slash = path.rfind('/');
    std::string temp = path.substr(0, slash + 1) + "." + path.substr(slash + 1) + ".XXXXXX";
    int fd = mkstemp(&temp[0]);
    if (fd < 0) {
        Qar::TRACE("NAK_HttpDownload: cannot create %s: %s", temp.c_str(), strerror(errno));
        return false;
    }
    // mkstemp creates the file for its owner alone; this lets others read it.
    fchmod(fd, 0644);
    size_t written = 0;
    while (written < bytes.size()) {
        // write may take part of the bytes or be interrupted by a signal, so the loop goes on from
        // where it stopped.
        ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    bool ok = written == bytes.size();
    if (close(fd) != 0) ok = false;
    if (ok && rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        Qar::TRACE("NAK_HttpDownload: cannot store %s: %s", path.c_str(), strerror(errno));
        unlink(temp.c_str());
    }
    return ok;
}

// kLengthPrefixed: the announced size is the output buffer, and the stream must fill it.
// kZlib: the unpacked size is unknown, so try 20 times the packed size and double it, five
// attempts in all.
bool NAK_HttpDownload::uncompressData(std::string& bytes, PackForm form, uint32_t maxSize) {
    if (form == PackForm::kLengthPrefixed) {
        if (bytes.size() < 4) {
            Qar::TRACE("NAK_HttpDownload: packed body of %zu bytes has no length", bytes.size());
            return false;
        }
        const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
        // Each byte is widened first, since shifting a promoted int by 24 could reach the sign
        // bit. The bytes 10 27 00 00 (hexadecimal) announce 10000.
        uint32_t announced = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                             static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
        if (announced > maxSize) {
            Qar::TRACE("NAK_HttpDownload: packed body announces %u bytes, at most %u expected",
                       announced, maxSize);
            return false;
        }
        std::unique_ptr<char[]> out(new (std::nothrow) char[announced ? announced : 1]);
        if (!out) return false;
        uint32_t size = announced;
        if (!Qar::SystemUtil::zlibUncompress(
                bytes.data() + 4, static_cast<uint32_t>(bytes.size() - 4), out.get(), size) ||
            size != announced) {
            Qar::TRACE("NAK_HttpDownload: packed body does not unpack to its %u bytes", announced);
            return false;
        }
        bytes.assign(out.get(), size);
        return true;
    }
    // A body of 1000 bytes gets buffers of 20000, 40000, 80000, 160000 and 320000 bytes in turn.
    // The capacity is kept in 64 bits so that it can be compared with the 32-bit limit before the
    // cast; a body above 214748364 bytes fails without an attempt.
    unsigned long long capacity = static_cast<unsigned long long>(bytes.size()) * 20;
    for (int attempt = 0; attempt < 5; ++attempt, capacity *= 2) {
        if (capacity > 0xFFFFFFFFull) break;
        std::unique_ptr<char[]> out(new (std::nothrow) char[capacity ? capacity : 1]);
        if (!out) break;
        uint32_t size = static_cast<uint32_t>(capacity);
        if (Qar::SystemUtil::zlibUncompress(bytes.data(), static_cast<uint32_t>(bytes.size()),
                                            out.get(), size)) {
            bytes.assign(out.get(), size);
            return true;
        }
    }
    return false;
}

void NAK_HttpDownload::sendSuccessMessage() {
    post(kSuccessMessage, 0);
}
void NAK_HttpDownload::sendErrorsMessage() {
    post(kErrorMessage, 0);
}
void NAK_HttpDownload::sendProgressMessage(double value) {
    post(kProgressMessage, value);
}

void NAK_HttpDownload::post(int type, double value) {
    pump_->post(std::unique_ptr<_DownloadMessage>(new _DownloadMessage{type, this, value}));
}

}  // namespace nak2000
