// The outcome of one HTTP request, handed to its handler on the game thread: whether the
// exchange completed, the status code, the body, the raw header text and, on failure, the
// error text. It keeps its request (and so the handler's object) alive.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/io/httprequest.h"

namespace engine {

class HttpResponse : public Ref {
public:
    // Retains `request`.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getRequest() const { return request_; }

    // True when a complete response was received, whatever its status code (a 404 is a
    // success with status 404); false when the connection, the transfer or a time-out failed.
    bool isSuccess() const { return success_; }
    // The HTTP status code; 0 when no response arrived.
    long getStatusCode() const { return statusCode_; }
    // The body bytes as received (not decoded).
    const std::string& getBody() const { return body_; }
    // Every header line of the response as received, status line first, "\r\n" after each.
    const std::string& getHeaderText() const { return headerText_; }
    // Why the request failed; empty on success.
    const std::string& getErrorText() const { return errorText_; }

    // Filled in by the client's worker.
    void setSuccess(bool success) { success_ = success; }
    void setStatusCode(long code) { statusCode_ = code; }
    std::string& body() { return body_; }
    std::string& headerText() { return headerText_; }
    void setErrorText(const std::string& text) { errorText_ = text; }

private:
    HttpRequest* request_;  // retained
    bool success_ = false;
    long statusCode_ = 0;
    std::string body_;
    std::string headerText_;
    std::string errorText_;
};

}  // namespace engine
