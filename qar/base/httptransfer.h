// The game's one HTTP transport: one exchange over libcurl (`HttpTransfer`), and a set of them
// driven together on one thread (`HttpTransferSet`). Every download and request of the tree
// goes through it, so the rules every transfer follows live here alone:
// - Only "http" and "https" addresses are fetched, on the first request and on any redirect.
//   Another scheme ("file:", "ftp:", "gopher:", ...) is refused before anything is read or
//   sent, with a log line. Addresses come from the server's configuration and file lists.
// - Redirects are never followed: a 3xx reaches the caller with its "Location" line.
// - The body has a cap (64 MiB unless the caller gives another): a longer announced length is
//   refused before the body, and the transfer ends at the first byte past the cap. The header
//   text, kept when the caller asks for it, has a cap of 64 MiB.
// - The time-outs are the caller's: one for the whole exchange, one for the connection.
// - libcurl never raises signals (transfers run on worker threads), and verifies TLS peers
//   and host names.
// - A POST never waits for an interim "100 Continue".
// - Progress: a caller's sink sees each piece of the body as it arrives. Cancellation: a
//   caller's test, asked at each piece and at libcurl's progress ticks, ends the transfer.
// A transfer is used by one thread at a time; it may be prepared and run again and again (its
// handle is reset before each exchange, so nothing of the last one carries over).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Qar {

class HttpTransfer {
public:
    // The most a body may hold when the caller gives no cap, and the most the header text may.
    static constexpr size_t kDefaultMaxBodyBytes = size_t{64} << 20;
    static constexpr size_t kMaxHeaderBytes = size_t{64} << 20;
    // The schemes fetched, in libcurl's form.
    static constexpr const char* kAllowedProtocols = "http,https";

    // Gets each piece of the body (after the cap check); false ends the transfer as failed.
    using BodySink = std::function<bool(const char* data, size_t bytes)>;
    // Asked during the transfer; true ends it as cancelled.
    using CancelTest = std::function<bool()>;

    struct Options {
        std::string url;            // sent as given
        long timeoutMs = 0;         // the whole exchange; 0: none
        long connectTimeoutMs = 0;  // the connection; 0: libcurl's own
        size_t maxBodyBytes = kDefaultMaxBodyBytes;
        bool post = false;                     // POST with `postBody`, else GET
        std::string postBody;                  // any bytes
        std::vector<std::string> headerLines;  // "Name: value"
        bool keepHeaderText = false;           // fill Result::headerText
        BodySink sink;                         // none: the body is kept in Result::body
        CancelTest cancelled;
    };

    enum class Outcome {
        kDone,       // the exchange completed (whatever its status)
        kRefused,    // the address's scheme is not fetched
        kTooLarge,   // the body or the header text passed its cap
        kCancelled,  // the cancel test said so
        kFailed,     // anything else: no connection, time-out, the sink refused, ...
    };

    struct Result {
        Outcome outcome = Outcome::kFailed;
        long status = 0;         // the HTTP status; 0 without a response
        std::string body;        // without a sink
        std::string headerText;  // with keepHeaderText: every header line as received
        std::string error;       // empty when done
        bool done() const { return outcome == Outcome::kDone; }
        // Done with status 200.
        bool ok() const { return done() && status == 200; }
    };

    // libcurl's global state (all features), for the whole process; the calls nest.
    static bool initLibrary();
    static void cleanupLibrary();
    // `text` percent-encoded as a URL query value; empty when it cannot be.
    static std::string escape(const std::string& text);

    // Makes the libcurl handle; `valid` is false (logged) when none could be made.
    HttpTransfer();
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool valid() const { return easy_ != nullptr; }
    // Sets up the next exchange. False (logged) without a handle or when libcurl refuses an
    // option; the result then says so.
    bool prepare(Options options);
    // Runs the prepared exchange on the calling thread until it ends. The caller may take the
    // result's texts; the next `prepare` starts afresh.
    Result& perform();
    const Result& result() const { return result_; }
    Result& result() { return result_; }
    const Options& options() const { return options_; }

private:
    friend class HttpTransferSet;

    void finish(int code);
    void fail(const std::string& error);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, long long, long long, long long, long long);

    void* easy_ = nullptr;     // the libcurl easy handle
    void* headers_ = nullptr;  // the request's header list
    Options options_;
    Result result_;
    size_t received_ = 0;
    bool tooLarge_ = false;
    size_t exceededCap_ = 0;  // the cap that tooLarge_ is about
    bool cancelled_ = false;
    char error_[256] = {0};  // libcurl's error buffer (CURL_ERROR_SIZE)
};

// Prepared transfers run together by one thread (libcurl's multi interface), so that a slow
// one holds up none of the others. Only `wakeup` may be called from another thread.
class HttpTransferSet {
public:
    HttpTransferSet();
    ~HttpTransferSet();
    HttpTransferSet(const HttpTransferSet&) = delete;
    HttpTransferSet& operator=(const HttpTransferSet&) = delete;

    bool valid() const { return multi_ != nullptr; }
    // Adds a prepared transfer; false, with its result's error set, when it cannot run.
    bool add(HttpTransfer* transfer);
    // Takes a transfer out before it ends (it is never finished).
    void remove(HttpTransfer* transfer);
    // Moves every transfer as far as it can go without waiting; returns those that ended, in
    // the order they ended, their results filled and themselves out of the set.
    std::vector<HttpTransfer*> step();
    // Waits until a transfer can move, `wakeup` is called or `limitMs` has passed.
    void wait(int limitMs);
    // Ends a `wait` at once. Any thread.
    void wakeup();

private:
    void* multi_ = nullptr;  // the libcurl multi handle
};

}  // namespace Qar
