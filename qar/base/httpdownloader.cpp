/*
 * Runs one HttpTransfer at a time and gathers its body in static storage. Initial must succeed
 * before DownloadFile, which stores the expected size, name and progress callback in statics, then
 * blocks in perform while ProcessHttpData appends each piece. The checks on outcome, status and
 * length follow, and only then is the completion callback called.
 */
#include "qar/base/httpdownloader.h"

#include <cstdint>
#include <utility>

#include "qar/base/httptransfer.h"
#include "qar/base/systemutil.h"
#include "qar/base/trace.h"

namespace Qar {

// Also serves as the initialised flag: null before Initial and after Uninitial.
void* HttpDownloader::urlObject = nullptr;
std::string HttpDownloader::msFileContents;
uint32_t HttpDownloader::msFileSize = 0;
std::string HttpDownloader::msFilename;
HttpDownloader::DownloadingCallBack HttpDownloader::msDownloadingCallBack;
long HttpDownloader::msTimeoutMs = 5000;

// A repeated call returns early without another library initialisation, so a single Uninitial
// undoes any number of calls.
bool HttpDownloader::Initial() {
    if (urlObject) return true;
    if (!HttpTransfer::initLibrary()) {
        TRACE("HttpDownloader::Initial: curl_global_init failed");
        return false;
    }
    auto* transfer = new HttpTransfer();
    if (!transfer->valid()) {
        TRACE("HttpDownloader::Initial: curl_easy_init failed");
        delete transfer;
        // Balances the initLibrary above, since urlObject stays null and Uninitial would then do
        // nothing.
        HttpTransfer::cleanupLibrary();
        return false;
    }
    urlObject = transfer;
    return true;
}

void HttpDownloader::Uninitial() {
    if (!urlObject) return;
    // The transfer goes first, because its destructor still calls libcurl.
    delete static_cast<HttpTransfer*>(urlObject);
    urlObject = nullptr;
    HttpTransfer::cleanupLibrary();
}

void HttpDownloader::setTimeoutMs(long milliseconds) {
    msTimeoutMs = milliseconds;
}

size_t HttpDownloader::ProcessHttpData(void* buffer, size_t size, size_t count, void*) {
    size_t bytes = size * count;
    // Appended before the callback, so the reported total includes this piece. The total fits 32
    // bits because DownloadFile caps the body at UINT32_MAX.
    msFileContents.append(static_cast<const char*>(buffer), bytes);
    if (msDownloadingCallBack)
        msDownloadingCallBack(msFilename, static_cast<uint32_t>(msFileContents.size()), msFileSize);
    return bytes;
}

bool HttpDownloader::DownloadFile(const std::string& url, uint32_t fileSize,
                                  const CompleteCallBack& complete,
                                  const DownloadingCallBack& downloading) {
    if (url.empty()) {
        TRACE("HttpDownloader::DownloadFile: empty URL");
        return false;
    }
    auto* transfer = static_cast<HttpTransfer*>(urlObject);
    if (!transfer) {
        TRACE("HttpDownloader::DownloadFile %s: not initialised", url.c_str());
        return false;
    }
    HttpTransfer::Options options;
    options.url = url;
    // Only the copy that is sent changes; the callbacks get the URL with its spaces.
    SystemUtil::replace_all(options.url, " ", "%20");
    options.timeoutMs = msTimeoutMs;
    // The byte count is handed on as 32 bits.
    options.maxBodyBytes = UINT32_MAX;
    // A length other than the piece's own would make the sink return false and end the transfer as
    // failed.
    options.sink = [](const char* data, size_t bytes) {
        return ProcessHttpData(const_cast<char*>(data), 1, bytes, nullptr) == bytes;
    };
    if (!transfer->prepare(std::move(options))) return false;

    msFileContents.clear();
    msFileSize = fileSize;
    msDownloadingCallBack = downloading;
    msFilename = url;
    const HttpTransfer::Result& result = transfer->perform();
    // Drops the caller's callback and whatever it captured as soon as the transfer ends, on
    // success and failure alike.
    msDownloadingCallBack = nullptr;

    if (!result.done()) {
        TRACE("HttpDownloader::DownloadFile %s: %s", url.c_str(), result.error.c_str());
        return false;
    }
    // Redirects are not followed, so a 301 ends here too. Its body has already passed through the
    // sink and the progress callback.
    if (result.status != 200) {
        TRACE("HttpDownloader::DownloadFile %s: response %ld", url.c_str(), result.status);
        return false;
    }
    size_t received = msFileContents.size();
    // With 1000 expected and 998 received the download fails, even though the transfer itself
    // completed.
    if (fileSize != 0 && fileSize != received) {
        TRACE("HttpDownloader::DownloadFile %s: %zu bytes received, %u expected", url.c_str(),
              received, fileSize);
        return false;
    }
    // The data pointer refers to the static buffer, which the next DownloadFile clears; a callback
    // that needs the bytes longer must copy them.
    if (complete)
        complete(msFilename, msFileContents.data(), static_cast<uint32_t>(received), msFileSize);
    return true;
}

}  // namespace Qar
