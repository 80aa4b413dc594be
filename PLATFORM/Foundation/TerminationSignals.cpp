#include "Foundation/TerminationSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

namespace foundation::TerminationSignals {

namespace {

int wakeFds[2] = {-1, -1};
std::atomic<int> received{0};
std::atomic<bool> requestedFlag{false};
static_assert(std::atomic<int>::is_always_lock_free, "used in a signal handler");

// Only async-signal-safe calls here: the watcher thread does the rest.
void onSignal(int signal) {
  if (received.fetch_add(1) > 0) {
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    return;
  }
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(wakeFds[1], &byte, 1);
  errno = saved;
}

}  // namespace

void install(std::function<void()> onRequest) {
  static std::once_flag once;
  std::call_once(once, [&onRequest] {
    if (::pipe2(wakeFds, O_CLOEXEC) != 0) return;
    std::thread([onRequest = std::move(onRequest)] {
      char byte = 0;
      for (;;) {
        const auto n = ::read(wakeFds[0], &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        requestedFlag = true;
        if (onRequest) onRequest();
        return;
      }
    }).detach();
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // A hang-up ends the program the same way, unless it was started to outlive one (nohup).
    struct sigaction hangUp {};
    if (::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) ::sigaction(SIGHUP, &action, nullptr);
  });
}

bool requested() { return requestedFlag; }

}  // namespace foundation::TerminationSignals
