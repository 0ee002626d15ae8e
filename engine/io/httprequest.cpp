/*
 * Keeps the handler's object retained from the moment it is set until it is replaced or the
 * request is destroyed.
 */
#include "engine/io/httprequest.h"

namespace engine {

HttpRequest::~HttpRequest() {
    if (target_) target_->release();
}

void HttpRequest::setResponseCallback(Ref* target, SelHttpResponse selector) {
    // hasHandler looks at the target alone, so a target without a selector has to be cleared as
    // well.
    if (target == nullptr || selector == nullptr) {
        target = nullptr;
        selector = nullptr;
    }
    assignRetained(target_, target);
    selector_ = selector;
}

}  // namespace engine
