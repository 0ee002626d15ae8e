// A blocking download of one URL into memory over the HTTP transport (qar/base/httptransfer.h,
// whose rules it follows), with a completion and a progress callback. All state is static: one
// download at a time in the process, on one thread; `DownloadFile` blocks its caller for the whole
// transfer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Qar {

class HttpDownloader {
public:
    // (URL as given, bytes, byte count, expected size)
    using CompleteCallBack =
        std::function<void(const std::string&, const char*, uint32_t, uint32_t)>;
    // (URL as given, bytes received so far, expected size)
    using DownloadingCallBack = std::function<void(const std::string&, uint32_t, uint32_t)>;

    // Initialises libcurl's global state and makes the transfer; false when no handle could be
    // made.
    static bool Initial();
    // Frees the easy handle and libcurl's global state.
    static void Uninitial();

    // Fetches `url` (every " " sent as "%20"). Succeeds only on a completed transfer with
    // response 200 whose byte count equals `fileSize` (0 accepts any size); then calls
    // `complete` and returns true. Any other outcome returns false without calling it.
    // Blocks for at most the time-out (5 s for the whole transfer).
    static bool DownloadFile(const std::string& url, uint32_t fileSize,
                             const CompleteCallBack& complete,
                             const DownloadingCallBack& downloading);

    // The transfer's body sink: appends the bytes and reports the running total.
    static size_t ProcessHttpData(void* buffer, size_t size, size_t count, void* user);

    // The whole-transfer time-out in milliseconds; tests shorten it.
    static void setTimeoutMs(long milliseconds);

private:
    static void* urlObject;  // the Qar::HttpTransfer, holding the libcurl easy handle
    static std::string msFileContents;
    static uint32_t msFileSize;
    static std::string msFilename;
    static DownloadingCallBack msDownloadingCallBack;
    static long msTimeoutMs;
};

}  // namespace Qar
