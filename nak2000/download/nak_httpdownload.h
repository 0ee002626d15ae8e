// Fetches a list of files one after another on a background thread (over the HTTP transport,
// qar/base/httptransfer.h, whose rules it follows), unpacks the packed ones,
// checks each against the CRC-32 in its name, stores it in a folder and reports progress,
// success and failure to a delegate on the game thread through its NAK_Helper.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/ref.h"

namespace nak2000 {

// Told on the game thread, one report per frame, what a downloader did.
class NAK_HttpDownloadDelegate {
public:
    // The run stopped at a file that could not be fetched, checked or stored; that file and
    // the ones after it stay pending.
    virtual void onDownloadError() = 0;
    // One file was stored; `bytes` is its stored size.
    virtual void onDownloadProgress(double bytes) = 0;
    // Every file of the list was stored.
    virtual void onDownloadSuccess() = 0;

protected:
    ~NAK_HttpDownloadDelegate() = default;
};

class NAK_HttpDownload {
public:
    enum { kSuccessMessage = 1, kProgressMessage = 2, kErrorMessage = 3 };

    struct _DownloadMessage {
        int type;  // kSuccessMessage, kProgressMessage or kErrorMessage
        NAK_HttpDownload* downloader;
        double value;  // progress only: the byte count of the file just stored
    };

    // Carries the download thread's messages to the game thread. The engine schedules its
    // `update` every frame while it lives.
    class NAK_Helper : public engine::Ref {
    public:
        // Game thread: schedules `update` every frame on the director's scheduler, and
        // unschedules it when destroyed.
        NAK_Helper();
        ~NAK_Helper() override;

        // Game thread, once per frame: delivers the oldest message, if any, to its
        // downloader's delegate.
        virtual void update(float dt);
        // Any thread.
        void post(std::unique_ptr<_DownloadMessage> message);
        // Game thread: drops the messages not yet delivered.
        void discard();

    private:
        std::mutex mutex_;
        std::deque<std::unique_ptr<_DownloadMessage>> messages_;  // guarded by mutex_
    };

    NAK_HttpDownload();
    // Stops a running transfer at its next progress check and joins the thread; messages
    // not yet delivered are dropped.
    virtual ~NAK_HttpDownload();
    NAK_HttpDownload(const NAK_HttpDownload&) = delete;
    NAK_HttpDownload& operator=(const NAK_HttpDownload&) = delete;

    // Game thread. The delegate is not owned; null stops deliveries.
    void setDelegate(NAK_HttpDownloadDelegate* delegate) { delegate_ = delegate; }
    NAK_HttpDownloadDelegate* getDelegate() const { return delegate_; }

    // Game thread. Starts fetching `baseUrl` + "/" + each name into `folder`. A name is
    // "<stored name>_<CRC-32 of the stored bytes in decimal>"; a name containing ".orv" has a
    // zlib body and is stored unpacked, without the last 4 characters of its stored name. A
    // file is stored only when whole and matching its CRC-32, and never outside `folder`.
    // Fails (false, log line) while this object's previous run is still going, for an empty
    // folder, or when no thread can be started.
    bool update(const std::string& folder, const std::string& baseUrl,
                const std::vector<std::string>& names);

    // Any thread.
    bool isDownloading() const;
    std::vector<std::string> getPendingNames() const;

    NAK_Helper* getHelper() const { return pump_; }

    // The whole-transfer time-out of each file in milliseconds; tests shorten it.
    static void setTimeoutMs(long milliseconds);

    // How a packed body is laid out.
    enum class PackForm {
        kZlib,            // one zlib stream of unknown unpacked size
        kLengthPrefixed,  // a u32 little-endian unpacked size, then one zlib stream
    };
    // Replaces `bytes` by their unpacked form. With kLengthPrefixed the announced size must
    // not exceed `maxSize` and must be exactly what the stream inflates to. False (bytes
    // unchanged, log line) when the body does not unpack.
    static bool uncompressData(std::string& bytes, PackForm form = PackForm::kZlib,
                               uint32_t maxSize = 0xFFFFFFFFu);
    // Writes the bytes under a hidden temporary name beside `path` (creating its folders)
    // and renames it into place when whole, so `path` never holds a partial file.
    static bool storeFile(const std::string& path, const std::string& bytes);

private:
    void nakHttpDownloadDownload();
    int downLoad();
    bool fetch(const std::string& url, std::string& body);
    // The transfer's body sink: appends to the receive buffer.
    static size_t downLoadPackage(void* buffer, size_t size, size_t count, void* user);
    void sendSuccessMessage();
    void sendErrorsMessage();
    void sendProgressMessage(double value);
    void post(int type, double value);
    // Posts the run's last message (kSuccessMessage, kErrorMessage or 0) and marks the run
    // ended, in one step under mutex_.
    void disposeThread(int lastMessage);

    mutable std::mutex mutex_;
    std::vector<std::string> fileList_;  // guarded by mutex_: names not yet stored, in order
    std::string receiveBuffer_;          // guarded by mutex_: body of the file being received
    bool running_ = false;               // guarded by mutex_: a run has started, not ended
    // Set by update before the thread starts; read only by that thread.
    std::string saveFolder_;
    std::string baseUrl_;
    std::atomic<bool> stopping_{false};             // set by the destructor, polled by the thread
    NAK_HttpDownloadDelegate* delegate_ = nullptr;  // game thread only
    std::thread thread_;                            // owner's (game) thread only
    NAK_Helper* pump_;                              // one reference, held for life
    bool curlReady_ = false;

    static std::atomic<long> timeoutMs_;
};

}  // namespace nak2000
