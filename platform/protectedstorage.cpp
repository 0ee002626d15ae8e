/*
 * Defines the base destructor that runs when any implementation is destroyed.
 */
#include "platform/protectedstorage.h"

namespace platform {

ProtectedStorage::~ProtectedStorage() = default;

}  // namespace platform
