// The engine's HTTP client. Requests run on one worker thread of the client (the HTTP transport
// of qar/base/httptransfer.h, whose rules they follow; several transfers at once); their responses
// wait until the game thread calls `dispatchResponses` once per frame, which hands each to its
// request's handler. `send` may be called from any thread. A request without a handler is
// fire-and-forget: it is dropped on the worker when done. Destroying the client stops the worker,
// joins it and drops pending requests and undelivered responses without calling their handlers.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/httprequest.h"
#include "engine/io/httpresponse.h"
#include "qar/base/httptransfer.h"

namespace engine {

class HttpClient {
public:
    // The process-wide client, created on first use (from any thread).
    static HttpClient* getInstance();
    // Destroys the process-wide client (joining its worker); at shutdown, on the game thread.
    static void destroyInstance();
    // The main loop's delivery step: `dispatchResponses` on the process-wide client when one
    // exists (none is created for it). Game thread.
    static std::size_t dispatchPendingResponses();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request (retaining it) and returns at once; the caller releases its own
    // reference when it likes. False (logged) for a null request, an empty address or a client
    // that is shutting down. Any thread.
    bool send(HttpRequest* request);

    // Game thread, once per frame: calls the handler of every response completed so far, in
    // the order they completed, then releases the response (and with it the request and the
    // handler's object). Returns the number of responses delivered. A call from inside a
    // handler delivers nothing.
    std::size_t dispatchResponses();

    // Responses completed and waiting for `dispatchResponses`. Any thread.
    std::size_t readyResponseCount() const;

    // Blocks until at least `count` responses wait for delivery or `limit` has passed; answers
    // whether they are there. For hosts without a frame loop, and tests. Any thread.
    bool waitForResponses(std::size_t count, std::chrono::milliseconds limit);

private:
    struct Transfer;

    void run();
    Transfer* begin(HttpRequest* request);
    void finish(Transfer* transfer);
    void complete(HttpResponse* response);

    Qar::HttpTransferSet transfers_;  // driven by the worker only; `wakeup` from any thread
    mutable std::mutex mutex_;
    std::condition_variable responsesReady_;  // signalled under mutex_ when completed_ grows
    bool stopping_ = false;                   // guarded by mutex_
    std::vector<HttpRequest*> submitted_;     // guarded by mutex_; retained
    std::vector<HttpResponse*> completed_;    // guarded by mutex_; retained
    std::vector<HttpResponse*> abandoned_;    // guarded by mutex_; retained, never delivered
    std::thread worker_;                      // started under mutex_ by the first send
    bool dispatching_ = false;                // game thread only
};

}  // namespace engine
