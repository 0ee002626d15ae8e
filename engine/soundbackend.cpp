/*
 * Defines the destructor of SoundBackend out of line, with default behaviour.
 */
#include "engine/soundbackend.h"

namespace engine {

SoundBackend::~SoundBackend() = default;

}  // namespace engine
