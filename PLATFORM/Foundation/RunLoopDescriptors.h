#pragma once
// Descriptors the main run loop waits on besides its own work: while it sleeps it waits on them
// too (in an epoll set, or in the host's waiter), and calls a watch's `ready` on the main thread when its
// descriptor is readable, at its end or in error. A socket read so costs its reader one wake-up,
// with no hand-off from another thread. A loop kept busy still looks every kBusyLook. Main thread.

#include <chrono>
#include <cstdint>
#include <functional>

namespace foundation {

using WatchId = std::uint64_t;

// Watches `fd` in every mode. `ready` is not called again while it runs (a nested loop inside it
// does not re-enter it). The caller keeps `fd` open until it stops the watch.
WatchId watchReadable(int fd, std::function<void()> ready);

// What a watch's owner does around each sleep of the loop, on the main thread: `beforeSleep` just
// before it waits, `afterWake` once the wait has ended and the ready watches have been called. A
// descriptor another thread also waits on can so be left to the main thread while it sleeps,
// and taken back when it wakes, without waking either thread to hand it over.
struct SleepHooks {
  std::function<void()> beforeSleep;
  std::function<void()> afterWake;
};
WatchId watchReadable(int fd, std::function<void()> ready, SleepHooks hooks);
// Ends a watch: `ready` is not called after this returns. Unknown ids are ignored.
void stopWatching(WatchId id);

inline constexpr std::chrono::milliseconds kBusyLook{4};

}  // namespace foundation
