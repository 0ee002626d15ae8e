// Base of the callbacks that the command dispatcher holds, one per command id.
#pragma once

#include "net/nullcmd.h"
#include "qar/base/noncopyable.h"

namespace Qar {

template <class Context>
class MessageCallback : private Noncopyable {
public:
    virtual ~MessageCallback() = default;
    // Handles one received command of `size` bytes, header included. True when handled.
    virtual bool exec(Context* context, const Cmd::NullCmd* cmd, unsigned size) = 0;
};

}  // namespace Qar
