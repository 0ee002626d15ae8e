// The context type of the connection's dispatchers and callbacks: an empty type, the context
// pointer always null. It keeps the templates open to a context without the game needing one.
#pragma once

namespace Qar {

struct NullType {};

}  // namespace Qar
