// The message dispatcher: handlers register one operation per generated message class,
// found on receipt of a carrier (command 10001) by the message's full type name.
// Registration and dispatch belong to the game thread.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "net/protodispatcherbase.h"
#include "net/protomessagecallback.h"

namespace Qar {

template <class Context>
class ProtoDispatcher : public ProtoDispatcherBase<Context> {
public:
    explicit ProtoDispatcher(std::string name) : ProtoDispatcherBase<Context>(std::move(name)) {}

    // Registers `function` for the generated class T (as corps::RetCorpsList); a later
    // registration for T replaces the earlier one.
    template <class T>
    void func_reg(typename ProtoMessageCallback<T, Context>::Function function) {
        this->store(T::descriptor(),
                    std::make_unique<ProtoMessageCallback<T, Context>>(std::move(function)));
    }
};

}  // namespace Qar
