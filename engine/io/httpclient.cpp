#include "engine/io/httpclient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/base/log.h"

namespace engine {

namespace {

// A larger body is refused rather than allowed to exhaust memory.
constexpr std::size_t kMaxBodySize = 64u << 20;
// The worker wakes at least this often even when nothing happens.
constexpr int kIdlePollMs = 1000;

std::mutex gInstanceMutex;
HttpClient* gInstance = nullptr;  // guarded by gInstanceMutex

long toMilliseconds(float seconds) {
    return seconds > 0.0f ? static_cast<long>(seconds * 1000.0f + 0.5f) : 0L;
}

}  // namespace

struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse* response = nullptr;  // retained
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {0};

    size_t append(std::string& to, const char* data, size_t bytes) {
        if (to.size() + bytes > kMaxBodySize) {
            tooLarge = true;
            return 0;  // makes libcurl abort the transfer
        }
        to.append(data, bytes);
        return bytes;
    }

    static size_t onBody(char* data, size_t size, size_t count, void* context) {
        auto* transfer = static_cast<Transfer*>(context);
        return transfer->append(transfer->response->body(), data, size * count);
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* context) {
        auto* transfer = static_cast<Transfer*>(context);
        return transfer->append(transfer->response->headerText(), data, size * count);
    }
};

HttpClient* HttpClient::getInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    if (gInstance == nullptr) gInstance = new HttpClient();
    return gInstance;
}

void HttpClient::destroyInstance() {
    HttpClient* doomed = nullptr;
    {
        std::lock_guard<std::mutex> lock(gInstanceMutex);
        std::swap(doomed, gInstance);
    }
    delete doomed;
}

std::size_t HttpClient::dispatchPendingResponses() {
    HttpClient* client = nullptr;
    {
        std::lock_guard<std::mutex> lock(gInstanceMutex);
        client = gInstance;
    }
    // The game thread is the only one that destroys the instance, so it stays valid here.
    return client ? client->dispatchResponses() : 0;
}

HttpClient::HttpClient() {
    static std::once_flag globalInit;
    std::call_once(globalInit, [] {
        CURLcode code = curl_global_init(CURL_GLOBAL_ALL);
        if (code != CURLE_OK) log("[HttpClient] libcurl initialisation failed: %d", code);
    });
    multi_ = curl_multi_init();
    if (multi_ == nullptr) log("[HttpClient] cannot create the libcurl multi handle");
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (worker_.joinable()) worker_.join();
    // The worker is gone: nothing else touches these any more.
    for (HttpRequest* request : submitted_) request->release();
    for (HttpResponse* response : completed_) response->release();
    for (HttpResponse* response : abandoned_) response->release();
    submitted_.clear();
    completed_.clear();
    abandoned_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpClient::send(HttpRequest* request) {
    if (request == nullptr) {
        log("[HttpClient::send] no request");
        return false;
    }
    if (request->getUrl().empty()) {
        log("[HttpClient::send] request \"%s\" has no address", request->getTag().c_str());
        return false;
    }
    if (multi_ == nullptr) {
        log("[HttpClient::send] the client has no libcurl handle");
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            log("[HttpClient::send] the client is shutting down");
            return false;
        }
        request->retain();
        submitted_.push_back(request);
        if (!worker_.joinable()) worker_ = std::thread(&HttpClient::run, this);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return true;
}

std::size_t HttpClient::dispatchResponses() {
    if (dispatching_) return 0;
    // A vector, not a deque: swapping with an empty one allocates nothing on the frames
    // (nearly all of them) that have no response to deliver.
    std::vector<HttpResponse*> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ready.swap(completed_);
    }
    dispatching_ = true;
    for (HttpResponse* response : ready) {
        HttpRequest* request = response->getRequest();
        Ref* target = request->getTarget();
        SelHttpResponse selector = request->getSelector();
        if (target && selector) (target->*selector)(this, response);
        response->release();
    }
    dispatching_ = false;
    return ready.size();
}

std::size_t HttpClient::readyResponseCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return completed_.size();
}

bool HttpClient::waitForResponses(std::size_t count, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return responsesReady_.wait_for(lock, limit, [&] { return completed_.size() >= count; });
}

HttpClient::Transfer* HttpClient::begin(HttpRequest* request) {
    auto* transfer = new Transfer();
    transfer->response = new HttpResponse(request);
    request->release();  // the response holds the request from here on
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        transfer->response->setErrorText("cannot create a libcurl transfer");
        complete(transfer->response);
        delete transfer;
        return nullptr;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
    curl_easy_setopt(easy, CURLOPT_URL, request->getUrl().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(request->getConnectTimeout()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, toMilliseconds(request->getTimeout()));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer);
    if (request->getRequestType() == HttpRequest::Type::Post) {
        const std::string& body = request->getRequestData();
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // The request stays retained and unchanged while the transfer runs.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const std::string& line : request->getHeaders()) {
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    // Without this a larger POST waits for an interim "100 Continue" whose lines would
    // precede the real response's in the header text.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    CURLMcode added = curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    if (added != CURLM_OK) {
        transfer->response->setErrorText(curl_multi_strerror(added));
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->headers);
        complete(transfer->response);
        delete transfer;
        return nullptr;
    }
    return transfer;
}

void HttpClient::finish(Transfer* transfer, int result) {
    CURLcode code = static_cast<CURLcode>(result);
    HttpResponse* response = transfer->response;
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    response->setStatusCode(status);
    response->setSuccess(code == CURLE_OK);
    if (transfer->tooLarge) {
        response->setErrorText("the response is larger than " + std::to_string(kMaxBodySize) +
                               " bytes");
    } else if (code != CURLE_OK) {
        response->setErrorText(transfer->error[0] ? transfer->error : curl_easy_strerror(code));
    }
    if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        log("[HttpClient] \"%s\" refused: %s", response->getRequest()->getUrl().c_str(),
            response->getErrorText().c_str());
    }
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    curl_slist_free_all(transfer->headers);
    delete transfer;
    complete(response);
}

void HttpClient::complete(HttpResponse* response) {
    if (!response->getRequest()->hasHandler()) {
        // Nothing waits for it; a request without a handler holds no object of the game.
        response->release();
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    completed_.push_back(response);
    responsesReady_.notify_all();
}

void HttpClient::run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::vector<Transfer*> active;
    for (;;) {
        std::vector<HttpRequest*> incoming;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            incoming.swap(submitted_);
        }
        for (HttpRequest* request : incoming) {
            if (Transfer* transfer = begin(request)) active.push_back(transfer);
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            CURLcode result = message->data.result;
            active.erase(std::remove(active.begin(), active.end(), transfer), active.end());
            finish(transfer, result);
        }
        curl_multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr);
    }
    // Shutting down: transfers still running are cut off and never delivered.
    std::lock_guard<std::mutex> lock(mutex_);
    for (Transfer* transfer : active) {
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        curl_slist_free_all(transfer->headers);
        abandoned_.push_back(transfer->response);
        delete transfer;
    }
}

}  // namespace engine
