#pragma once
// The opening-bonus countdown the account cards and the opening flow's quit alert share: a 48-hour
// window that runs from the user's registration and starts again whenever it ends, ticked once a
// second by a timer that holds its owner weakly. Main thread only.

#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

inline constexpr int64_t kRegistrationWindowSeconds = 172800;
// Per user (appendUserID); written by the app when the registration succeeds.
inline constexpr const char* kRegistrationTimeKey = "kRegisterSuccessTimeKey";

// The signed-in user's stored registration time in seconds since 1970, text or number alike;
// none when nothing usable is stored (not a number, or not finite).
std::optional<double> ov_registrationTime();
// The seconds left of the window at `now` for a registration at `registered`. C++ truncates toward
// zero as the window needs: a registration in the future gives more than 48 h.
int64_t ov_registrationSecondsLeft(double registered, double now);
// The seconds left now from the stored registration time; without one, a window starting now,
// whose start is stored for the signed-in user so the next countdown goes on from it.
int64_t ov_registrationSecondsLeftNow();
// "HH:MM:SS".
std::string ov_countdownClock(int64_t seconds);

// A repeating one-second timer, parked (making it starts nothing), that calls `tick` on `owner`
// while the owner lives.
template <class T>
std::shared_ptr<foundation::Timer> ov_parkedSecondTimer(T* owner, void (T::*tick)()) {
  auto weak = foundation::weakSelf(owner);
  auto timer = foundation::Timer::scheduledTimerWithTimeInterval(1, true, [weak, tick](foundation::Timer&) {
    if (auto self = weak.lock()) ((*self).*tick)();
  });
  timer->setFireDate(foundation::Timer::distantFuture);
  return timer;
}
