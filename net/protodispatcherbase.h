// The message dispatcher's store and its dispatch: callbacks keyed by the generated message
// type (its descriptor, compared by identity), a message found by its full type name, parsed
// and handed to its callback. Filled while the connection is built and used on the game
// thread only; it holds no lock.
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "net/protobufcallback.h"

namespace Qar {

template <class Context>
class ProtoDispatcherBase : private Noncopyable {
public:
    explicit ProtoDispatcherBase(std::string name) : name_(std::move(name)) {}
    // Destroys every callback held.
    virtual ~ProtoDispatcherBase() = default;

    const std::string& name() const { return name_; }

    // Finds the type named `fullName` (package, a dot, message name) in the generated pool,
    // parses the `length` bytes into a new message of it and runs its callback with it. False,
    // without a callback run, when the type is unknown, has no callback or the bytes do not
    // parse; the caller's log line names the carrier.
    bool dispatch(const std::string& fullName, const void* bytes, uint32_t length,
                  Context* context) {
        const google::protobuf::Descriptor* type =
            google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(fullName);
        if (type == nullptr) return false;
        auto found = callbacks_.find(type);
        if (found == callbacks_.end()) return false;
        const google::protobuf::Message* prototype =
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
        if (prototype == nullptr || (bytes == nullptr && length > 0) || length > INT_MAX)
            return false;
        std::unique_ptr<google::protobuf::Message> message(prototype->New());
        if (!message->ParseFromArray(bytes, static_cast<int>(length))) return false;
        found->second->exec(context, message.get());
        return true;
    }

protected:
    // Takes ownership; a callback already held for the type is destroyed and replaced.
    void store(const google::protobuf::Descriptor* type,
               std::unique_ptr<ProtobufCallback<Context>> callback) {
        callbacks_[type] = std::move(callback);
    }

private:
    std::string name_;
    std::map<const google::protobuf::Descriptor*, std::unique_ptr<ProtobufCallback<Context>>>
        callbacks_;
};

}  // namespace Qar
