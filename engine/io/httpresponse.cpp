/*
 * Ties the request's lifetime to the response's with one reference, taken at construction and
 * given back at destruction.
 */
#include "engine/io/httpresponse.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
    if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
    if (request_) request_->release();
}

}  // namespace engine
