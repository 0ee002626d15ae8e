// One HTTP request for the engine's HTTP client: method, address, body, header lines, a tag
// for the handler, time-outs and an optional response handler (object plus member
// operation). The handler's object is retained for as long as the request lives, so it is
// still there when the response arrives. A request is filled in by one thread and must not
// be changed once it has been sent.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

// The response handler form: called on the game thread with the client and the response.
using SelHttpResponse = void (Ref::*)(HttpClient* sender, HttpResponse* response);

class HttpRequest : public Ref {
public:
    enum class Type { Get, Post };

    HttpRequest() = default;
    ~HttpRequest() override;

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }

    // The body of a POST (any bytes); a GET sends none.
    void setRequestData(const std::string& data) { data_ = data; }
    void setRequestData(const char* data, std::size_t size) { data_.assign(data, size); }
    const std::string& getRequestData() const { return data_; }

    // Header lines as sent, e.g. "Content-Type: text/plain".
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }

    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }

    // Seconds allowed to establish the connection (default 30) and for the whole exchange
    // (default 60); a stalled server thus never holds a request for ever.
    void setConnectTimeout(float seconds) { connectTimeout_ = seconds; }
    float getConnectTimeout() const { return connectTimeout_; }
    void setTimeout(float seconds) { timeout_ = seconds; }
    float getTimeout() const { return timeout_; }

    // The handler called with the response; retains `target` (and releases the previous
    // one). A null target or selector means no handler: the request is fire-and-forget.
    void setResponseCallback(Ref* target, SelHttpResponse selector);
    Ref* getTarget() const { return target_; }
    SelHttpResponse getSelector() const { return selector_; }
    bool hasHandler() const { return target_ != nullptr; }

private:
    Type type_ = Type::Get;
    std::string url_;
    std::string data_;
    std::vector<std::string> headers_;
    std::string tag_;
    float connectTimeout_ = 30.0f;
    float timeout_ = 60.0f;
    Ref* target_ = nullptr;  // retained
    SelHttpResponse selector_ = nullptr;
};

}  // namespace engine
