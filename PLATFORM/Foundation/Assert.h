#pragma once
// Assertions for our own bugs (a caller broke a contract), never for bad input:
// input from the server, the user or a file is an error value handled where it arrives.

namespace foundation {
[[noreturn]] void assertionFailed(const char* message);
}

// Throws std::logic_error carrying `message`.
#define OV_ASSERT(cond, message)                    \
  do {                                              \
    if (!(cond)) ::foundation::assertionFailed(message); \
  } while (0)
