// The message dispatcher's callback for the generated message class T: holds the handler
// operation registered for T, typically a member operation bound to its handler object.
#pragma once

#include <functional>
#include <utility>

#include "net/protobufcallback.h"

namespace Qar {

template <class T, class Context>
class ProtoMessageCallback : public ProtobufCallback<Context> {
public:
    using Function = std::function<void(const T&)>;

    explicit ProtoMessageCallback(Function function) : function_(std::move(function)) {}

    // Does nothing for a null message or one of another class than T.
    void exec(Context*, const google::protobuf::Message* message) override {
        const T* typed = google::protobuf::DynamicCastToGenerated<T>(message);
        if (typed != nullptr && function_) function_(*typed);
    }

private:
    Function function_;
};

}  // namespace Qar
