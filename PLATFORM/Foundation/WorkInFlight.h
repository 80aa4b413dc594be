#pragma once
// Work that has left the main thread and will post its result back to it: an HTTP exchange, a
// background block. While any is out the application is not idle, so a scripted `wait` that
// ends on idle keeps waiting for it. Thread-safe.

#include <cstdint>
#include <memory>

namespace foundation {

// Counts one piece of outside work until the returned token is dropped. Capture the token in the
// block that delivers the result, so the count falls only once the result has landed.
std::shared_ptr<void> beginWorkInFlight();
// How many tokens are alive.
std::int64_t workInFlight();

}  // namespace foundation
