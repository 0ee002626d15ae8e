#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {

void log(const char* format, ...) {
    char message[4096];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::string line = std::string("kesra: ") + message + "\n";
    fputs(line.c_str(), stderr);
}

}  // namespace engine
