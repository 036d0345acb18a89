#include "engine/core/assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

// Straight to standard error, past the log's sinks: the process is about to stop and a sink may be what broke.
void AssertFailed(const char* condition, const std::string& message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", file, line, condition, message.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
