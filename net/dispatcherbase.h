// The command dispatcher's store: a name for log lines and the callbacks by command id.
// Filled while the connection is built and read on the game thread only; it holds no lock.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "net/messagecallback.h"

namespace Qar {

template <class Context>
class DispatcherBase : private Noncopyable {
public:
    explicit DispatcherBase(std::string name) : name_(std::move(name)) {}
    // Destroys every callback held.
    virtual ~DispatcherBase() = default;

    const std::string& name() const { return name_; }

    // The callback registered for `id`, or null.
    MessageCallback<Context>* find(uint16_t id) const {
        auto found = callbacks_.find(id);
        return found == callbacks_.end() ? nullptr : found->second.get();
    }

protected:
    // Takes ownership; a callback already held under the id is destroyed and replaced.
    void store(uint16_t id, std::unique_ptr<MessageCallback<Context>> callback) {
        callbacks_[id] = std::move(callback);
    }

private:
    std::string name_;
    std::map<uint16_t, std::unique_ptr<MessageCallback<Context>>> callbacks_;
};

}  // namespace Qar
