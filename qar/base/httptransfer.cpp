/*
 * Wraps libcurl's easy and multi handles so that a transfer follows the same path alone or in a
 * set. prepare resets the handle and sets each option, then either perform or
 * HttpTransferSet::step drives it, and both end in finish, which turns libcurl's code into a
 * Result. During the run libcurl calls the static callbacks with the transfer as context. They
 * stop it by their return value and leave the reason in tooLarge_ or cancelled_, which finish
 * reads. A non-empty result error marks a transfer that must not be run until it is prepared
 * again.
 */
#include "qar/base/httptransfer.h"

#include <curl/curl.h>

#include <utility>

#include "qar/base/trace.h"

namespace Qar {

namespace {

static_assert(CURL_ERROR_SIZE <= 256, "the error buffer holds libcurl's longest text");

CURL* easyOf(void* handle) {
    return static_cast<CURL*>(handle);
}

}  // namespace

// libcurl counts these calls, so each success needs its own cleanupLibrary.
bool HttpTransfer::initLibrary() {
    CURLcode code = curl_global_init(CURL_GLOBAL_ALL);
    if (code != CURLE_OK) TRACE("HttpTransfer: libcurl initialisation failed: %d", code);
    return code == CURLE_OK;
}

void HttpTransfer::cleanupLibrary() {
    curl_global_cleanup();
}

std::string HttpTransfer::escape(const std::string& text) {
    // A short-lived handle serves only this call, so no prepared transfer is touched.
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return {};
    std::string escaped;
    if (char* out = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()))) {
        escaped = out;
        // The text was allocated by libcurl and must go back through curl_free.
        curl_free(out);
    }
    curl_easy_cleanup(curl);
    return escaped;
}

HttpTransfer::HttpTransfer() : easy_(curl_easy_init()) {
    if (easy_ == nullptr) TRACE("HttpTransfer: cannot create a libcurl handle");
}

// The handle is freed before the header list it points to, since libcurl does not copy that list.
HttpTransfer::~HttpTransfer() {
    if (easy_) curl_easy_cleanup(easyOf(easy_));
    curl_slist_free_all(static_cast<curl_slist*>(headers_));
}

// The error text must not be empty: perform and HttpTransferSet::add test it to decide whether the
// transfer may run.
void HttpTransfer::fail(const std::string& error) {
    result_.outcome = Outcome::kFailed;
    result_.error = error;
}

// Must not be called while the transfer runs or is in a set, as it replaces the options and header
// list that libcurl points to. State is cleared before the handle is checked, so even a failed
// call leaves nothing of the previous result.
bool HttpTransfer::prepare(Options options) {
    options_ = std::move(options);
    result_ = Result();
    received_ = 0;
    tooLarge_ = cancelled_ = false;
    exceededCap_ = 0;
    error_[0] = '\0';
    curl_slist_free_all(static_cast<curl_slist*>(headers_));
    headers_ = nullptr;
    if (easy_ == nullptr) {
        fail("cannot create a libcurl transfer");
        return false;
    }
    CURL* easy = easyOf(easy_);
    // Drops every option, including the pointer to the header list just freed, but keeps live
    // connections for reuse.
    curl_easy_reset(easy);

    curl_slist* headers = nullptr;
    for (const std::string& line : options_.headerLines)
        headers = curl_slist_append(headers, line.c_str());
    // Without this a larger POST waits for an interim "100 Continue" whose lines would
    // precede the real response's in the header text.
    if (options_.post) headers = curl_slist_append(headers, "Expect:");
    headers_ = headers;

    // The chain stops at the first refused option. libcurl copies the URL but keeps the pointers
    // to this object and to error_, so the transfer must stay at its address while it is in use.
    bool set =
        curl_easy_setopt(easy, CURLOPT_URL, options_.url.c_str()) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.timeoutMs) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this) == CURLE_OK;
    // libcurl refuses an announced length over the cap before any byte arrives (0 would mean
    // no limit there; the write callback refuses every byte then).
    if (set && options_.maxBodyBytes > 0)
        set = curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                               static_cast<curl_off_t>(options_.maxBodyBytes)) == CURLE_OK;
    // libcurl calls the progress function only with NOPROGRESS off, so it is switched on just for
    // transfers that have a cancel test. onProgress relies on that and calls the test unchecked.
    if (set && options_.cancelled)
        set = curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::onProgress) ==
                  CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this) == CURLE_OK;
    // The explicit size lets the body contain zero bytes. POSTFIELDS is not copied, so it points
    // into options_ and not at the caller's string.
    if (set && options_.post) {
        // The options stay unchanged while the transfer runs.
        set = curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                               static_cast<curl_off_t>(options_.postBody.size())) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_POSTFIELDS, options_.postBody.data()) == CURLE_OK;
    }
    // libcurl keeps only the pointer; headers_ owns the list until the next prepare or the
    // destructor.
    if (set && headers) set = curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers) == CURLE_OK;
    if (!set) {
        TRACE("HttpTransfer %s: option refused", options_.url.c_str());
        fail("libcurl refused an option");
    }
    return set;
}

HttpTransfer::Result& HttpTransfer::perform() {
    // After a failed prepare the error is already set, so the result is returned as it stands and
    // libcurl is not started.
    if (easy_ != nullptr && result_.error.empty()) finish(curl_easy_perform(easyOf(easy_)));
    return result_;
}

// Called once libcurl has ended the transfer. The flags are tested before the code because a
// callback that stops a transfer yields only a general write or abort error; for instance, a body
// over the cap would otherwise be reported as kFailed.
void HttpTransfer::finish(int result) {
    CURLcode code = static_cast<CURLcode>(result);
    long status = 0;
    if (curl_easy_getinfo(easyOf(easy_), CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) status = 0;
    result_.status = status;
    // libcurl can refuse an announced length itself, before onBody runs, so the flag and the cap
    // for the message are set here.
    if (code == CURLE_FILESIZE_EXCEEDED && !tooLarge_) {
        tooLarge_ = true;
        exceededCap_ = options_.maxBodyBytes;
    }
    if (tooLarge_) {
        result_.outcome = Outcome::kTooLarge;
        result_.error = "the response is larger than " + std::to_string(exceededCap_) + " bytes";
    } else if (cancelled_) {
        result_.outcome = Outcome::kCancelled;
        result_.error = "cancelled";
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        result_.outcome = Outcome::kRefused;
        // The error buffer usually has more detail than the code's fixed text, but libcurl may
        // leave it empty.
        result_.error = error_[0] ? error_ : curl_easy_strerror(code);
        TRACE("HttpTransfer: refused \"%s\": only http and https addresses are fetched (%s)",
              options_.url.c_str(), result_.error.c_str());
    } else if (code != CURLE_OK) {
        result_.outcome = Outcome::kFailed;
        result_.error = error_[0] ? error_ : curl_easy_strerror(code);
    } else {
        result_.outcome = Outcome::kDone;
    }
    // A partial body is never handed out. The status and header text stay, so a caller can still
    // see what the server answered.
    if (!result_.done()) result_.body.clear();
}

// Returns the piece's full size to go on; a smaller count ends the transfer. The cancel test comes
// first, then the cap, then the sink, so a sink never sees bytes past the cap.
size_t HttpTransfer::onBody(char* data, size_t size, size_t count, void* context) {
    auto* self = static_cast<HttpTransfer*>(context);
    size_t bytes = size * count;
    if (self->options_.cancelled && self->options_.cancelled()) {
        self->cancelled_ = true;
        return 0;  // a short count makes libcurl end the transfer
    }
    // received_ never exceeds the cap, so the subtraction cannot wrap, while adding the sizes
    // could. With a cap of 100 and 90 received, a piece of 10 passes and one of 11 is refused
    // whole.
    if (bytes > self->options_.maxBodyBytes - self->received_) {
        self->tooLarge_ = true;
        self->exceededCap_ = self->options_.maxBodyBytes;
        return 0;
    }
    self->received_ += bytes;
    if (self->options_.sink) return self->options_.sink(data, bytes) ? bytes : 0;
    self->result_.body.append(data, bytes);
    return bytes;
}

size_t HttpTransfer::onHeader(char* data, size_t size, size_t count, void* context) {
    auto* self = static_cast<HttpTransfer*>(context);
    size_t bytes = size * count;
    std::string& text = self->result_.headerText;
    // Returning the full size accepts the line without storing it, and the header cap then does
    // not apply.
    if (!self->options_.keepHeaderText) return bytes;
    if (bytes > kMaxHeaderBytes - text.size()) {
        self->tooLarge_ = true;
        // Records which cap was passed, since finish names it in the error and the body's cap may
        // differ.
        self->exceededCap_ = kMaxHeaderBytes;
        return 0;
    }
    text.append(data, bytes);
    return bytes;
}

// Runs even when no data arrives, so a stalled transfer can be cancelled too. A non-zero return
// makes libcurl abort.
int HttpTransfer::onProgress(void* context, long long, long long, long long, long long) {
    auto* self = static_cast<HttpTransfer*>(context);
    if (self->options_.cancelled()) self->cancelled_ = true;
    return self->cancelled_ ? 1 : 0;
}

HttpTransferSet::HttpTransferSet() : multi_(curl_multi_init()) {
    if (multi_ == nullptr) TRACE("HttpTransferSet: cannot create the libcurl multi handle");
}

// Frees only the multi handle; the set holds plain pointers and never deletes a transfer.
HttpTransferSet::~HttpTransferSet() {
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpTransferSet::add(HttpTransfer* transfer) {
    // A transfer whose prepare failed keeps its first error and is not added.
    if (!transfer->result_.error.empty()) return false;
    if (multi_ == nullptr) {
        transfer->fail("no libcurl multi handle");
        return false;
    }
    CURLMcode added = curl_multi_add_handle(static_cast<CURLM*>(multi_), easyOf(transfer->easy_));
    if (added != CURLM_OK) {
        transfer->fail(curl_multi_strerror(added));
        return false;
    }
    return true;
}

// finish is not called, so the result keeps the state it had and its outcome is not filled in.
void HttpTransferSet::remove(HttpTransfer* transfer) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easyOf(transfer->easy_));
}

// Does not block. An ended transfer is finished and taken out before it is returned, so the caller
// may prepare and add it again at once.
std::vector<HttpTransfer*> HttpTransferSet::step() {
    std::vector<HttpTransfer*> ended;
    if (multi_ == nullptr) return ended;
    CURLM* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* transfer = nullptr;
        // Finds the transfer from its easy handle through the pointer that prepare stored with
        // CURLOPT_PRIVATE.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Read before the handle is removed, because libcurl's message does not survive
        // curl_multi_remove_handle.
        CURLcode result = message->data.result;
        transfer->finish(result);
        curl_multi_remove_handle(multi, message->easy_handle);
        ended.push_back(transfer);
    }
    return ended;
}

void HttpTransferSet::wait(int limitMs) {
    // curl_multi_poll, unlike curl_multi_wait, can be ended by curl_multi_wakeup and waits out the
    // limit even when there is no socket to watch.
    if (multi_) curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, limitMs, nullptr);
}

void HttpTransferSet::wakeup() {
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

}  // namespace Qar
