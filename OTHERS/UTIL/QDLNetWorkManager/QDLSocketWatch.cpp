#include "UTIL/QDLNetWorkManager/QDLSocketWatch.h"

#include <sys/epoll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

QDLSocketWatch::QDLSocketWatch() {
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  timer_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (epoll_ < 0 || timer_ < 0) throw std::runtime_error("no socket watch for the transfers");
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = timer_;
  if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, timer_, &event) != 0) throw std::runtime_error("no timer for the transfers");
}

QDLSocketWatch::~QDLSocketWatch() {
  if (timer_ >= 0) ::close(timer_);
  if (epoll_ >= 0) ::close(epoll_);
}

void QDLSocketWatch::watch(int fd, bool in, bool out) {
  epoll_event event{};
  event.events = (in ? EPOLLIN : 0u) | (out ? EPOLLOUT : 0u);
  event.data.fd = fd;
  // A number closed and opened again may still be in the set, or a changed one no longer.
  if (::epoll_ctl(epoll_, EPOLL_CTL_MOD, fd, &event) != 0 && errno == ENOENT)
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
}

void QDLSocketWatch::forget(int fd) { ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr); }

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

bool QDLSocketWatch::wait(std::vector<Ready>& ready) {
  ready.clear();
  epoll_event events[32];
  int n = ::epoll_wait(epoll_, events, 32, -1);
  if (n < 0) return false;  // interrupted: the caller waits again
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
