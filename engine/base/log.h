// The engine's printf-style log call. On the phone it writes to the Android log; on this
// machine to standard error, each line prefixed with the engine's tag. Safe from any thread.
#pragma once

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Turns every later log line off (false) or on again (true, the start). Tools that feed the
// game masses of bad input, as the fuzz targets do, switch it off once at start-up.
void setLogEnabled(bool enabled);

}  // namespace engine
