#include "qar/base/httpdownloader.h"

#include <curl/curl.h>

#include "qar/base/systemutil.h"
#include "qar/base/trace.h"

namespace Qar {

void* HttpDownloader::urlObject = nullptr;
std::string HttpDownloader::msFileContents;
uint32_t HttpDownloader::msFileSize = 0;
std::string HttpDownloader::msFilename;
HttpDownloader::DownloadingCallBack HttpDownloader::msDownloadingCallBack;
long HttpDownloader::msTimeoutMs = 5000;

bool HttpDownloader::Initial() {
    if (urlObject) return true;
    if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK) {
        TRACE("HttpDownloader::Initial: curl_global_init failed");
        return false;
    }
    urlObject = curl_easy_init();
    if (!urlObject) {
        TRACE("HttpDownloader::Initial: curl_easy_init failed");
        curl_global_cleanup();
        return false;
    }
    return true;
}

void HttpDownloader::Uninitial() {
    if (!urlObject) return;
    curl_easy_cleanup(static_cast<CURL*>(urlObject));
    urlObject = nullptr;
    curl_global_cleanup();
}

void HttpDownloader::setTimeoutMs(long milliseconds) {
    msTimeoutMs = milliseconds;
}

size_t HttpDownloader::ProcessHttpData(void* buffer, size_t size, size_t count, void*) {
    size_t bytes = size * count;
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
    CURL* curl = static_cast<CURL*>(urlObject);
    if (!curl) {
        TRACE("HttpDownloader::DownloadFile %s: not initialised", url.c_str());
        return false;
    }
    curl_easy_reset(curl);
    std::string escaped = url;
    SystemUtil::replace_all(escaped, " ", "%20");

    if (curl_easy_setopt(curl, CURLOPT_URL, escaped.c_str()) != CURLE_OK ||
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpDownloader::ProcessHttpData) !=
            CURLE_OK ||
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, msTimeoutMs) != CURLE_OK ||
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) != CURLE_OK ||
        // Addresses come from the server: "file:", "ftp:" and the like are never fetched.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK ||
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") != CURLE_OK) {
        TRACE("HttpDownloader::DownloadFile %s: option refused", url.c_str());
        return false;
    }

    msFileContents.clear();
    msFileSize = fileSize;
    msDownloadingCallBack = downloading;
    msFilename = url;
    CURLcode rc = curl_easy_perform(curl);
    msDownloadingCallBack = nullptr;

    long code = 0;
    if (rc != CURLE_OK) {
        TRACE("HttpDownloader::DownloadFile %s: %s", url.c_str(), curl_easy_strerror(rc));
        return false;
    }
    if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK || code != 200) {
        TRACE("HttpDownloader::DownloadFile %s: response %ld", url.c_str(), code);
        return false;
    }
    size_t received = msFileContents.size();
    if (received > UINT32_MAX || (fileSize != 0 && fileSize != received)) {
        TRACE("HttpDownloader::DownloadFile %s: %zu bytes received, %u expected", url.c_str(),
              received, fileSize);
        return false;
    }
    if (complete)
        complete(msFilename, msFileContents.data(), static_cast<uint32_t>(received), msFileSize);
    return true;
}

}  // namespace Qar
