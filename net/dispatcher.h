// The command dispatcher: handlers register one operation per command type, found on receipt
// by the command's 16-bit id. Registration and lookup belong to the game thread.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "net/cmdcallback.h"
#include "net/dispatcherbase.h"

namespace Qar {

template <class Context>
class Dispatcher : public DispatcherBase<Context> {
public:
    explicit Dispatcher(std::string name) : DispatcherBase<Context>(std::move(name)) {}

    // Registers `function` under T::ID (T a command type of net/cmdtypes.h or one written
    // with its fields); a later registration for the same id replaces the earlier one.
    template <class T>
    void func_reg(typename CmdCallback<T, Context>::Function function) {
        this->store(T::ID, std::make_unique<CmdCallback<T, Context>>(std::move(function)));
    }
};

}  // namespace Qar
