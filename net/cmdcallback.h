// The command dispatcher's callback for the command type T: holds the handler operation
// registered for T's id, typically a member operation bound to its handler object.
#pragma once

#include <functional>
#include <utility>

#include "net/messagecallback.h"

namespace Qar {

template <class T, class Context>
class CmdCallback : public MessageCallback<Context> {
public:
    // The handler operation: the whole received command (header included) and its size in
    // bytes. The size, not T, tells how many bytes may be read (Qar::CmdReader).
    using Function = std::function<bool(const T*, unsigned)>;

    explicit CmdCallback(Function function) : function_(std::move(function)) {}

    // False for a null command, without calling the handler.
    bool exec(Context*, const Cmd::NullCmd* cmd, unsigned size) override {
        if (cmd == nullptr || !function_) return false;
        return function_(static_cast<const T*>(cmd), size);
    }

private:
    Function function_;
};

}  // namespace Qar
