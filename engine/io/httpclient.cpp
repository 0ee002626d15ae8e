/*
 * Moves HTTP requests from the threads that send them to one worker thread, and their responses
 * back to the game thread. A request waits in submitted_ until the worker's loop in run takes it
 * and begin turns it into a Transfer; when the transfer ends, finish fills in its response and
 * complete puts it in completed_, from which dispatchResponses calls the handlers. mutex_ guards
 * these queues and the stop flag and is not held while a transfer is set up or a handler runs. One
 * reference travels with each request or response, and whoever takes it off a queue must pass it
 * on or release it.
 */
#include "engine/io/httpclient.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/base/log.h"
#include "qar/base/httptransfer.h"

namespace engine {

namespace {

// A larger body (or header text) is refused rather than allowed to exhaust memory.
constexpr std::size_t kMaxBodySize = Qar::HttpTransfer::kDefaultMaxBodyBytes;
// Stops the build if the transport's two limits ever differ, since kMaxBodySize is meant to
// describe both.
static_assert(kMaxBodySize == Qar::HttpTransfer::kMaxHeaderBytes, "one cap for both texts");
// The worker wakes at least this often even when nothing happens.
constexpr int kIdlePollMs = 1000;

std::mutex gInstanceMutex;
HttpClient* gInstance = nullptr;  // guarded by gInstanceMutex

// Rounds to the nearest millisecond: 0.0006 s gives 0.6 + 0.5 = 1.1, cut to 1. Zero, negative and
// NaN inputs all give 0.
long toMilliseconds(float seconds) {
    return seconds > 0.0f ? static_cast<long>(seconds * 1000.0f + 0.5f) : 0L;
}

}  // namespace

// One running exchange, owned by the worker. The address of http identifies it when the transfer
// set reports an end. Deleting a Transfer does not release response, so that reference must first
// go to complete or to abandoned_.
struct HttpClient::Transfer {
    Qar::HttpTransfer http;
    HttpResponse* response = nullptr;  // retained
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
        // Only the pointer is taken under the lock. The delete joins the worker, and other threads
        // can use gInstanceMutex meanwhile.
        std::swap(doomed, gInstance);
    }
    delete doomed;
}

std::size_t HttpClient::dispatchPendingResponses() {
    HttpClient* client = nullptr;
    {
        std::lock_guard<std::mutex> lock(gInstanceMutex);
        // The lock ends before delivery because a handler may call getInstance, which locks the
        // same non-recursive mutex.
        client = gInstance;
    }
    // The game thread is the only one that destroys the instance, so it stays valid here.
    return client ? client->dispatchResponses() : 0;
}

HttpClient::HttpClient() {
    static std::once_flag globalInit;
    std::call_once(globalInit, [] {
        if (!Qar::HttpTransfer::initLibrary()) log("[HttpClient] libcurl initialisation failed");
    });
    if (!transfers_.valid()) log("[HttpClient] cannot create the libcurl multi handle");
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // Cuts short the worker's idle wait so that it sees stopping_ at once. mutex_ must be free by
    // now, as the worker needs it both to read the flag and to fill abandoned_ before it ends.
    transfers_.wakeup();
    // No worker exists if nothing was ever sent.
    if (worker_.joinable()) worker_.join();
    // The worker is gone: nothing else touches these any more.
    for (HttpRequest* request : submitted_) request->release();
    for (HttpResponse* response : completed_) response->release();
    for (HttpResponse* response : abandoned_) response->release();
    submitted_.clear();
    completed_.clear();
    abandoned_.clear();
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
    if (!transfers_.valid()) {
        log("[HttpClient::send] the client has no libcurl handle");
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            log("[HttpClient::send] the client is shutting down");
            return false;
        }
        // The queue's own reference, taken before the worker can see the request; it passes to
        // begin, or to the destructor if the worker never picks the request up.
        request->retain();
        submitted_.push_back(request);
        // Testing and starting under mutex_ keeps two simultaneous first sends from starting two
        // workers.
        if (!worker_.joinable()) worker_ = std::thread(&HttpClient::run, this);
    }
    transfers_.wakeup();
    return true;
}

std::size_t HttpClient::dispatchResponses() {
    // Set while handlers run, so a nested call from one of them returns 0 and leaves the queue for
    // the next frame.
    if (dispatching_) return 0;
    // A vector, not a deque: swapping with an empty one allocates nothing on the frames
    // (nearly all of them) that have no response to deliver.
    std::vector<HttpResponse*> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Takes the whole batch and frees the mutex, so handlers may call send. Responses that
        // complete during the loop wait for the next call.
        ready.swap(completed_);
    }
    dispatching_ = true;
    for (HttpResponse* response : ready) {
        HttpRequest* request = response->getRequest();
        Ref* target = request->getTarget();
        SelHttpResponse selector = request->getSelector();
        if (target && selector) (target->*selector)(this, response);
        // Gives up the queue's reference; a handler that wants the response for longer must retain
        // it.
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
    // The condition is tested before waiting and after each wake-up, so a count of 0 returns true
    // at once and a spurious wake-up does no harm.
    return responsesReady_.wait_for(lock, limit, [&] { return completed_.size() >= count; });
}

// Runs on the worker and takes over the reference that send added. A null result means that the
// transfer could not start and that its response has already gone through complete, so the caller
// has nothing left to clean up.
HttpClient::Transfer* HttpClient::begin(HttpRequest* request) {
    auto* transfer = new Transfer();
    transfer->response = new HttpResponse(request);
    // Must follow the construction of the response, which retains the request; the sender may have
    // let go already, and this could then be the last reference.
    request->release();  // the response holds the request from here on
    Qar::HttpTransfer::Options options;
    options.url = request->getUrl();
    options.connectTimeoutMs = toMilliseconds(request->getConnectTimeout());
    options.timeoutMs = toMilliseconds(request->getTimeout());
    options.maxBodyBytes = kMaxBodySize;
    options.keepHeaderText = true;
    options.post = request->getRequestType() == HttpRequest::Type::Post;
    if (options.post) options.postBody = request->getRequestData();
    options.headerLines = request->getHeaders();
    // A transfer joins the set only if prepare succeeded. On failure the response keeps its
    // defaults, no success and status 0, plus the error text.
    if (!transfer->http.prepare(std::move(options)) || !transfers_.add(&transfer->http)) {
        transfer->response->setErrorText(transfer->http.result().error);
        complete(transfer->response);
        delete transfer;
        return nullptr;
    }
    return transfer;
}

void HttpClient::finish(Transfer* transfer) {
    HttpResponse* response = transfer->response;
    Qar::HttpTransfer::Result& result = transfer->http.result();
    response->setStatusCode(result.status);
    response->setSuccess(result.done());
    response->setErrorText(result.error);
    // Swapping hands over the buffers without copying a possibly large body. The result lives
    // inside the transfer, so all of this must come before the delete.
    response->body().swap(result.body);
    response->headerText().swap(result.headerText);
    delete transfer;
    // Comes last because the game thread may take the response as soon as it is queued.
    complete(response);
}

void HttpClient::complete(HttpResponse* response) {
    if (!response->getRequest()->hasHandler()) {
        // Nothing waits for it; a request without a handler holds no object of the game.
        response->release();
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // The worker's reference passes to the queue here; the worker must not touch the response
    // afterwards.
    completed_.push_back(response);
    responsesReady_.notify_all();
}

void HttpClient::run() {
    std::vector<Transfer*> active;
    for (;;) {
        std::vector<HttpRequest*> incoming;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            incoming.swap(submitted_);
        }
        // Done without mutex_, because a begin that fails calls complete, which locks it.
        for (HttpRequest* request : incoming) {
            if (Transfer* transfer = begin(request)) active.push_back(transfer);
        }
        for (Qar::HttpTransfer* ended : transfers_.step()) {
            auto found = std::find_if(active.begin(), active.end(),
                                      [&](Transfer* transfer) { return &transfer->http == ended; });
            // An ended transfer that is not in the active list is ignored.
            if (found == active.end()) continue;
            Transfer* transfer = *found;
            active.erase(found);
            finish(transfer);
        }
        transfers_.wait(kIdlePollMs);
    }
    // Shutting down: transfers still running are cut off and never delivered.
    std::lock_guard<std::mutex> lock(mutex_);
    for (Transfer* transfer : active) {
        // Taken out of the set before the delete, so that the set keeps no pointer to a destroyed
        // transfer.
        transfers_.remove(&transfer->http);
        // Kept for the destructor to release after the join, so that a handler's object does not
        // lose its last reference on the worker thread.
        abandoned_.push_back(transfer->response);
        delete transfer;
    }
}

}  // namespace engine
