#pragma once
// The engine's invariant check. Unlike assert it does not follow NDEBUG: it stays on in debug and sanitizer
// builds alike (the tests run in an optimised sanitizer build) and only a release build, which defines
// KESTRUNE_NO_ASSERTS, compiles it out. The message is built only when the check fails.

#include <string>

namespace engine {

// Prints where and why to standard error, then aborts.
[[noreturn]] void AssertFailed(const char* condition, const std::string& message, const char* file, int line);

}  // namespace engine

#if defined(KESTRUNE_NO_ASSERTS)
#define KESTRUNE_ASSERT(condition, message) ((void)0)
#else
#define KESTRUNE_ASSERT(condition, message)             \
    (__builtin_expect(static_cast<bool>(condition), 1) \
         ? (void)0                                     \
         : ::engine::AssertFailed(#condition, (message), __FILE__, __LINE__))
#endif
