#include "UTIL/QDLNetWorkManager/QDLSocketWatch.h"

#include <sys/epoll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace {

bool addReadable(int set, int fd) {
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = fd;
  return ::epoll_ctl(set, EPOLL_CTL_ADD, fd, &event) == 0;
}

}  // namespace

QDLSocketWatch::QDLSocketWatch() {
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  timer_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  worker_ = ::epoll_create1(EPOLL_CLOEXEC);
  grace_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (epoll_ < 0 || timer_ < 0 || worker_ < 0 || grace_ < 0) throw std::runtime_error("no socket watch for the transfers");
  if (!addReadable(epoll_, timer_)) throw std::runtime_error("no timer for the transfers");
  if (!addReadable(worker_, epoll_) || !addReadable(worker_, grace_)) throw std::runtime_error("no worker's watch for the transfers");
}

QDLSocketWatch::~QDLSocketWatch() {
  if (grace_ >= 0) ::close(grace_);
  if (worker_ >= 0) ::close(worker_);
  if (timer_ >= 0) ::close(timer_);
  if (epoll_ >= 0) ::close(epoll_);
}

std::uint8_t& QDLSocketWatch::state(int fd) {
  const auto at = static_cast<std::size_t>(fd);
  if (at >= state_.size()) state_.resize(at + 1, 0);
  return state_[at];
}

void QDLSocketWatch::remove(int fd) {
  ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
  std::uint8_t& s = state(fd);
  s &= kConnection;
}

void QDLSocketWatch::watch(int fd, bool in, bool out) {
  std::uint8_t& s = state(fd);
  const std::uint8_t want = (in ? kIn : 0) | (out ? kOut : 0);
  // Left in the set for just this: nothing to change.
  if ((s & kLeft) && (s & (kIn | kOut)) == want) {
    s = static_cast<std::uint8_t>((s & kConnection) | kHeld | want);
    return;
  }
  epoll_event event{};
  event.events = (in ? EPOLLIN : 0u) | (out ? EPOLLOUT : 0u);
  event.data.fd = fd;
  // What the set holds, as this watch last changed it, picks the call: one call, not a failed one
  // first. A number closed and opened again may still be in the set, or a changed one no longer.
  const int first = (s & kHeld) ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
  if (::epoll_ctl(epoll_, first, fd, &event) != 0 && (errno == ENOENT || errno == EEXIST))
    ::epoll_ctl(epoll_, first == EPOLL_CTL_MOD ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, fd, &event);
  s = static_cast<std::uint8_t>((s & kConnection) | kHeld | want);
}

void QDLSocketWatch::forget(int fd) {
  std::uint8_t& s = state(fd);
  // Its closing is heard of, so it never stays in the set under a number used again. Not one
  // watched for writing: a socket is writable while idle, and would wake the set at once.
  if ((s & kConnection) && (s & kHeld) && (s & (kIn | kOut)) == kIn) {
    s |= kLeft;
    return;
  }
  remove(fd);
}

void QDLSocketWatch::opened(int fd) { state(fd) = kConnection; }

void QDLSocketWatch::closing(int fd) {
  if (state(fd) & kHeld) ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
  state(fd) = 0;
}

bool QDLSocketWatch::dropIfLeft(int fd) {
  if (fd < 0 || static_cast<std::size_t>(fd) >= state_.size() || !(state_[static_cast<std::size_t>(fd)] & kLeft)) return false;
  remove(fd);
  return true;
}

void QDLSocketWatch::armIn(long ms) {
  itimerspec when{};
  if (ms == 0) {
    when.it_value.tv_nsec = 1;  // all zero would stop it
  } else if (ms > 0) {
    when.it_value.tv_sec = ms / 1000;
    when.it_value.tv_nsec = (ms % 1000) * 1000000L;
  }
  ::timerfd_settime(timer_, 0, &when, nullptr);
}

void QDLSocketWatch::setWorkerWatching(bool watching) {
  if (watching == workerWatching_) return;
  workerWatching_ = watching;
  // Kept in the worker's set with no events rather than taken out: a change is cheaper than an
  // add, and looks at the set at once, so what became ready meanwhile wakes the worker.
  epoll_event event{};
  event.events = watching ? EPOLLIN : 0u;
  event.data.fd = epoll_;
  ::epoll_ctl(worker_, EPOLL_CTL_MOD, epoll_, &event);
}

void QDLSocketWatch::mainSleeps() {
  std::lock_guard lock(lendMutex_);
  mainSleeping_ = true;
  setWorkerWatching(false);
}

void QDLSocketWatch::mainWoke(std::chrono::steady_clock::duration grace) {
  std::lock_guard lock(lendMutex_);
  mainSleeping_ = false;
  if (workerWatching_) return;
  graceEnds_ = std::chrono::steady_clock::now() + grace;
  // Set once, not at each wake: when it goes off the worker looks at when the main thread last
  // woke, and sets it again for the rest of that grace.
  if (!graceArmed_) armGrace(grace);
}

void QDLSocketWatch::armGrace(std::chrono::steady_clock::duration in) {
  graceArmed_ = true;
  const auto ns = std::max<std::int64_t>(1, std::chrono::duration_cast<std::chrono::nanoseconds>(in).count());
  itimerspec when{};
  when.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
  when.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
  ::timerfd_settime(grace_, 0, &when, nullptr);
}

void QDLSocketWatch::leaveToWorker() {
  std::lock_guard lock(lendMutex_);
  setWorkerWatching(true);
}

void QDLSocketWatch::graceEnded() {
  std::lock_guard lock(lendMutex_);
  graceArmed_ = false;
  if (workerWatching_ || mainSleeping_) return;
  const auto left = graceEnds_ - std::chrono::steady_clock::now();
  if (left <= std::chrono::steady_clock::duration::zero()) {
    setWorkerWatching(true);
    return;
  }
  armGrace(left);
}

bool QDLSocketWatch::wait(std::vector<Ready>& ready) {
  ready.clear();
  epoll_event outer[2];
  const int n = ::epoll_wait(worker_, outer, 2, -1);  // interrupted: the caller waits again
  bool sockets = false;
  for (int i = 0; i < n; ++i) {
    if (outer[i].data.fd != grace_) {
      sockets = true;
      continue;
    }
    // Set again meanwhile, it has not gone off: nothing to read.
    std::uint64_t expirations = 0;
    if (::read(grace_, &expirations, sizeof expirations) > 0) graceEnded();
  }
  return sockets && collect(ready);
}

bool QDLSocketWatch::collect(std::vector<Ready>& ready) {
  ready.clear();
  epoll_event events[32];
  const int n = ::epoll_wait(epoll_, events, 32, 0);
  bool timedOut = false;
  for (int i = 0; i < n; ++i) {
    const int fd = events[i].data.fd;
    if (fd == timer_) {
      std::uint64_t expirations = 0;
      if (::read(timer_, &expirations, sizeof expirations) > 0) timedOut = true;
      continue;
    }
    const std::uint32_t e = events[i].events;
    ready.push_back({fd, (e & (EPOLLIN | EPOLLHUP)) != 0, (e & EPOLLOUT) != 0, (e & EPOLLERR) != 0});
  }
  return timedOut;
}
