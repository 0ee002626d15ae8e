/*
 * Defines the virtual destructor through which an owner deletes a concrete backend.
 */
#include "engine/audio/soundbackend.h"

namespace engine {

SoundBackend::~SoundBackend() = default;

}  // namespace engine
