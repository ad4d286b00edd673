#pragma once
// PUZZLE_ASSERT: a check of what a caller must never do, in debug builds only
// (the sanitizer tree and the tests built with it). The message says what the
// caller did wrong; release builds compile the check away.

#ifdef NDEBUG
#define PUZZLE_ASSERT(condition, message) ((void)0)
#else
#define PUZZLE_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::engine::AssertionFailed(#condition, message, __FILE__, __LINE__))
#endif

namespace engine {

// Logs the failed check as an error and aborts.
[[noreturn]] void AssertionFailed(const char* condition, const char* message, const char* file, int line);

} // namespace engine
