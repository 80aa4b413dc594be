#include "Foundation/RunLoop.h"
#include "Foundation/RunLoopDescriptors.h"
#include "Foundation/RunLoopWaiter.h"

#include "Foundation/Assert.h"
#include "Foundation/Clock.h"
#include "Foundation/Log.h"
#include "Foundation/Timer.h"
#include "Foundation/WorkInFlight.h"

#include <malloc.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Gives the free pages inside the heap back to the system when the loop runs out of work, at
// most once a second: pictures and screens are freed in the middle of the heap, where the
// allocator keeps them resident otherwise, so the process would stay as large as its busiest
// moment plus every hole it left.
void returnFreedMemoryWhenIdle() {
  using Steady = std::chrono::steady_clock;
  static Steady::time_point last{};
  const auto now = Steady::now();
  if (now - last < std::chrono::seconds(1)) return;
  last = now;
  malloc_trim(0);
}

}  // namespace

namespace foundation {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Min-heap order on (due, sequence).
bool laterThan(double due, std::uint64_t sequence, double otherDue, std::uint64_t otherSequence) {
  return due > otherDue || (due == otherDue && sequence > otherSequence);
}

SteadyClock::time_point realTimeAfter(double seconds) {
  // Caps absurd waits so the time_point arithmetic cannot overflow.
  seconds = std::clamp(seconds, 0.0, 1e6);
  return SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

// The main loop's waiter, if a host installed one. Kept here rather than in the loop so the widely
// included loop header stays as it is; never destroyed, as threads may still post during exit.
struct WaiterSlot {
  std::mutex mutex;
  std::shared_ptr<RunLoopWaiter> waiter;
};
WaiterSlot& waiterSlot() {
  static WaiterSlot* slot = new WaiterSlot;
  return *slot;
}

std::shared_ptr<RunLoopWaiter> currentWaiter() {
  std::lock_guard lock(waiterSlot().mutex);
  return waiterSlot().waiter;
}

void wakeWaiter() {
  if (auto waiter = currentWaiter()) waiter->wake();
}

// The watched descriptors, in one epoll set with the wake-up eventfd: a wait costs the same
// however many there are, and a host's waiter needs to wait on the set's one descriptor only.
// Kept here, like the waiter, so the loop's header stays as it is.
struct Watch {
  WatchId id;
  int fd;
  std::shared_ptr<std::function<void()>> ready;
  std::shared_ptr<SleepHooks> hooks;  // null for most watches
  bool running = false;
};
constexpr std::uint64_t kWakeUp = 0;  // the eventfd's tag in the set; watches count from 1
constexpr std::uint64_t kDeadline = ~std::uint64_t{0};  // the timerfd's
struct Descriptors {
  bool pollSleeping = false;  // guarded by the main loop's mutex_: it sleeps in epoll_wait() and wakeFd wakes it
  int wakeFd = -1;            // an eventfd, made with the set and kept
  int setFd = -1;             // the epoll set, made at the first watch and kept
  // A sleep's deadline, in the set, armed again only when it moves: a timeout of epoll_wait()
  // arms and cancels a kernel timer at every sleep, which a feed that wakes the loop for each
  // message pays each time. -1 when the system refused one (the timeout serves then).
  int deadlineFd = -1;
  std::optional<SteadyClock::time_point> armedFor;  // until it fires
  std::vector<Watch> watches;
  WatchId next = kWakeUp;
  SteadyClock::time_point lastLook{};
};
Descriptors& descriptors() {
  static Descriptors* d = new Descriptors;  // never destroyed, like the loop
  return *d;
}

// Makes the set, with the eventfd and the deadline timer in it, once; false when the system refuses.
bool haveSet() {
  auto& d = descriptors();
  if (d.setFd >= 0) return true;
  const int set = ::epoll_create1(EPOLL_CLOEXEC);
  const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u64 = kWakeUp;
  if (set < 0 || wake < 0 || ::epoll_ctl(set, EPOLL_CTL_ADD, wake, &event) != 0) {
    if (set >= 0) ::close(set);
    if (wake >= 0) ::close(wake);
    return false;
  }
  d.wakeFd = wake;
  d.setFd = set;
  const int deadline = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
  event.data.u64 = kDeadline;
  if (deadline >= 0 && ::epoll_ctl(set, EPOLL_CTL_ADD, deadline, &event) == 0) d.deadlineFd = deadline;
  else if (deadline >= 0) ::close(deadline);
  return true;
}

using SetEvents = std::array<epoll_event, 16>;

// Waits up to `timeoutMs` (0: not at all) for the set; returns how many events came.
int waitSet(int timeoutMs, SetEvents& events) {
  auto& d = descriptors();
  const int count = ::epoll_wait(d.setFd, events.data(), static_cast<int>(events.size()), timeoutMs);
  d.lastLook = SteadyClock::now();
  return count;
}

// Calls each ready watch of what waitSet() gave.
void callReady(const SetEvents& events, int count) {
  auto& d = descriptors();
  for (int i = 0; i < count; ++i) {
    const WatchId id = events[static_cast<std::size_t>(i)].data.u64;
    if (id == kWakeUp || id == kDeadline) {
      std::uint64_t ticks;
      [[maybe_unused]] const auto drained = ::read(id == kWakeUp ? d.wakeFd : d.deadlineFd, &ticks, sizeof ticks);
      if (id == kDeadline) d.armedFor.reset();
      continue;
    }
    auto find = [&d, id] { return std::find_if(d.watches.begin(), d.watches.end(), [id](const Watch& w) { return w.id == id; }); };
    auto it = find();
    if (it == d.watches.end() || it->running) continue;
    it->running = true;
    auto call = it->ready;  // the watch may end inside the call
    (*call)();
    if (it = find(); it != d.watches.end()) it->running = false;
  }
}

// Waits up to `timeoutMs` for the set, then calls each ready watch.
void serveSet(int timeoutMs) {
  SetEvents events;
  callReady(events, waitSet(timeoutMs, events));
}

// The watches' sleep hooks, taken before the sleep: a hook may end a watch.
std::vector<std::shared_ptr<SleepHooks>> sleepHooks() {
  std::vector<std::shared_ptr<SleepHooks>> hooks;
  for (const Watch& w : descriptors().watches)
    if (w.hooks) hooks.push_back(w.hooks);
  return hooks;
}

// Runs the hooks around one sleep of the loop.
struct AroundSleep {
  std::vector<std::shared_ptr<SleepHooks>> hooks = sleepHooks();
  AroundSleep() {
    for (const auto& h : hooks)
      if (h->beforeSleep) h->beforeSleep();
  }
  ~AroundSleep() {
    for (const auto& h : hooks)
      if (h->afterWake) h->afterWake();
  }
  AroundSleep(const AroundSleep&) = delete;
  AroundSleep& operator=(const AroundSleep&) = delete;
};

int pollTimeoutMs(std::optional<SteadyClock::time_point> until) {
  if (!until) return -1;
  const auto left = *until - SteadyClock::now();
  if (left <= SteadyClock::duration::zero()) return 0;
  // Rounded up: waking a millisecond early would only spin.
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return static_cast<int>(std::min<long long>(ms, 1 << 30));
}

// The epoll_wait() timeout of a sleep until `until`: none (-1) when the deadline timer wakes it.
int setTimeoutMs(std::optional<SteadyClock::time_point> until) {
  auto& d = descriptors();
  if (!until || d.deadlineFd < 0) return pollTimeoutMs(until);
  if (*until <= SteadyClock::now()) return 0;
  if (d.armedFor == until) return -1;
  // The steady clock is CLOCK_MONOTONIC.
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(until->time_since_epoch()).count();
  itimerspec at{};
  at.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
  at.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
  if (::timerfd_settime(d.deadlineFd, TFD_TIMER_ABSTIME, &at, nullptr) != 0) return pollTimeoutMs(until);
  d.armedFor = until;
  return -1;
}

}  // namespace

WatchId watchReadable(int fd, std::function<void()> ready) { return watchReadable(fd, std::move(ready), SleepHooks{}); }

WatchId watchReadable(int fd, std::function<void()> ready, SleepHooks hooks) {
  OV_ASSERT(isMainThread(), "the main run loop runs on the main thread");
  auto& d = descriptors();
  const WatchId id = ++d.next;
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u64 = id;
  // A descriptor the set refuses is never ready; its owner learns of its end some other way.
  if (!haveSet() || ::epoll_ctl(d.setFd, EPOLL_CTL_ADD, fd, &event) != 0) {
    log::warn("run loop: cannot watch descriptor {}: {}", fd, std::strerror(errno));
    return id;
  }
  std::shared_ptr<SleepHooks> held;
  if (hooks.beforeSleep || hooks.afterWake) held = std::make_shared<SleepHooks>(std::move(hooks));
  d.watches.push_back(Watch{id, fd, std::make_shared<std::function<void()>>(std::move(ready)), std::move(held)});
  return id;
}

void stopWatching(WatchId id) {
  OV_ASSERT(isMainThread(), "the main run loop runs on the main thread");
  auto& d = descriptors();
  auto it = std::find_if(d.watches.begin(), d.watches.end(), [id](const Watch& each) { return each.id == id; });
  if (it == d.watches.end()) return;
  ::epoll_ctl(d.setFd, EPOLL_CTL_DEL, it->fd, nullptr);
  d.watches.erase(it);
}

void RunLoopWaiter::waitUntil(std::optional<SteadyClock::time_point> deadline, std::span<pollfd> fds) {
  const auto slice = SteadyClock::now() + kDescriptorSlice;
  waitUntil(deadline && *deadline < slice ? *deadline : slice);
  ::poll(fds.data(), fds.size(), 0);
}

void setRunLoopWaiter(std::shared_ptr<RunLoopWaiter> waiter) {
  OV_ASSERT(isMainThread(), "the main run loop runs on the main thread");
  std::lock_guard lock(waiterSlot().mutex);
  waiterSlot().waiter = std::move(waiter);
}

// Heap order for delayed blocks: the earliest (due, sequence) on top.
struct RunLoop::DueLater {
  bool operator()(const Delayed& a, const Delayed& b) const { return laterThan(a.due, a.sequence, b.due, b.sequence); }
};

bool isMainThread() {
  // On Linux the first thread's id is the process id; no start-up registration needed.
  static thread_local const bool isMain = ::gettid() == ::getpid();
  return isMain;
}

RunLoop& RunLoop::main() {
  static RunLoop* loop = new RunLoop;  // never destroyed: threads may still post during exit
  return *loop;
}

std::uint64_t RunLoop::nextSequence() {
  static std::atomic<std::uint64_t> sequence{0};
  return ++sequence;
}

// Posting ---

namespace {

// Ends a sleep in poll(): `kick` says the loop sleeps there (read and cleared under its lock).
void kickPoll(bool kick) {
  if (!kick) return;
  const std::uint64_t one = 1;
  while (::write(descriptors().wakeFd, &one, sizeof one) < 0 && errno == EINTR) {
  }
}

}  // namespace

void RunLoop::post(std::function<void()> block) {
  bool kick;
  {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(block));
    ++generation_;
    ++posts_;
    kick = std::exchange(descriptors().pollSleeping, false);
  }
  wake_.notify_one();
  kickPoll(kick);
  wakeWaiter();
}

void RunLoop::postJoined(std::function<void()> block) {
  OV_ASSERT(isMainThread(), "joined blocks are posted from the main thread");
  {
    std::lock_guard lock(mutex_);
    // Still the last thing queued and not yet started: the block joins it.
    if (joined_ && joinedAt_ == posts_) {
      joined_->push_back(std::move(block));
      return;
    }
  }
  auto batch = std::make_shared<std::vector<std::function<void()>>>();
  // A quote tick joins a call per touched position and one for the capital: grown once, not by
  // doubling from one.
  batch->reserve(32);
  batch->push_back(std::move(block));
  {
    std::lock_guard lock(mutex_);
    joined_ = batch;
    posted_.push_back([this, batch] {
      if (joined_ == batch) joined_.reset();  // what its blocks post joins a later task
      for (auto& each : *batch) each();
    });
    ++generation_;
    joinedAt_ = ++posts_;
  }
  wake_.notify_one();
  wakeWaiter();
}

void RunLoop::postAfter(double delaySeconds, std::function<void()> block) {
  if (!(delaySeconds > 0)) delaySeconds = 0;  // also NaN
  const double due = Clock::current().now() + delaySeconds;
  bool kick;
  {
    std::lock_guard lock(mutex_);
    delayed_.push_back(Delayed{due, nextSequence(), std::move(block)});
    std::push_heap(delayed_.begin(), delayed_.end(), DueLater{});
    ++generation_;
    kick = std::exchange(descriptors().pollSleeping, false);
  }
  wake_.notify_one();
  kickPoll(kick);
  wakeWaiter();
}

std::uint64_t RunLoop::postCount() const {
  std::lock_guard lock(mutex_);
  return posts_;
}

// Timers ---

void RunLoop::addTimer(const std::shared_ptr<Timer>& timer, RunLoopMode mode) {
  OV_ASSERT(isMainThread(), "timers belong to the main run loop's thread");
  OV_ASSERT(timer != nullptr, "timer can not be nil");
  if (!timer->valid_) return;
  timer->modes_ |= static_cast<std::uint8_t>(mode);
  if (!timer->scheduled_) {
    timer->scheduled_ = true;
    timers_.push_back(timer);
  }
}

void RunLoop::removeTimer(const Timer* timer) {
  auto it = std::find_if(timers_.begin(), timers_.end(), [timer](const auto& t) { return t.get() == timer; });
  if (it == timers_.end()) return;
  auto keep = std::move(*it);  // released after the vector is consistent again
  timers_.erase(it);
}

Timer* RunLoop::earliestTimer() const {
  const auto mode = static_cast<std::uint8_t>(currentMode());
  Timer* best = nullptr;
  for (const auto& timer : timers_) {
    if (!timer->valid_ || !(timer->modes_ & mode)) continue;
    if (!best || laterThan(best->fireDate_, best->sequence_, timer->fireDate_, timer->sequence_)) best = timer.get();
  }
  return best;
}

// Modes ---

void RunLoop::beginTracking() {
  OV_ASSERT(isMainThread(), "tracking happens on the main thread");
  ++trackingDepth_;
}

void RunLoop::endTracking() {
  OV_ASSERT(isMainThread(), "tracking happens on the main thread");
  OV_ASSERT(trackingDepth_ > 0, "endTracking without beginTracking");
  --trackingDepth_;
}

// Running ---

std::optional<double> RunLoop::nextDueTime() const {
  std::optional<double> due;
  if (Timer* timer = earliestTimer(); timer && timer->fireDate_ != Timer::distantFuture) due = timer->fireDate_;
  std::lock_guard lock(mutex_);
  if (!delayed_.empty() && delayed_.front().due != Timer::distantFuture && (!due || delayed_.front().due < *due)) {
    due = delayed_.front().due;
  }
  return due;
}

bool RunLoop::runOne() {
  std::function<void()> block;
  {
    std::lock_guard lock(mutex_);
    if (!posted_.empty()) {
      block = std::move(posted_.front());
      posted_.pop_front();
    }
  }
  if (block) {
    block();
    return true;
  }

  const double now = Clock::current().now();
  Timer* timer = earliestTimer();
  if (timer && !(timer->fireDate_ <= now)) timer = nullptr;
  {
    std::lock_guard lock(mutex_);
    const bool delayedDue = !delayed_.empty() && delayed_.front().due <= now;
    if (delayedDue &&
        (!timer || laterThan(timer->fireDate_, timer->sequence_, delayed_.front().due, delayed_.front().sequence))) {
      std::pop_heap(delayed_.begin(), delayed_.end(), DueLater{});
      block = std::move(delayed_.back().block);
      delayed_.pop_back();
    }
  }
  if (block) {
    block();
    return true;
  }
  if (!timer) return false;
  auto keep = timer->shared_from_this();  // the block may invalidate the timer and drop the loop's hold
  timer->fireFromLoop(now);
  return true;
}

std::size_t RunLoop::runPending() {
  OV_ASSERT(isMainThread(), "the main run loop runs on the main thread");
  std::size_t ran = 0;
  while (runOne()) ++ran;
  return ran;
}

void RunLoop::waitForWork(std::optional<SteadyClock::time_point> deadline) {
  std::uint64_t seen;
  {
    std::lock_guard lock(mutex_);
    seen = generation_;
  }
  auto until = deadline;
  Clock& clock = Clock::current();
  if (clock.advancesByItself()) {
    if (auto due = nextDueTime()) {
      auto dueAt = realTimeAfter(*due - clock.now());
      if (!until || dueAt < *until) until = dueAt;
    }
  }
  auto& d = descriptors();
  auto waiter = currentWaiter();
  if (!d.watches.empty()) {
    if (waiter) {
      {
        std::lock_guard lock(mutex_);
        if (generation_ != seen || !posted_.empty()) return;
      }
      const AroundSleep around;
      pollfd set{d.setFd, POLLIN, 0};
      waiter->waitUntil(until, std::span<pollfd>(&set, 1));
      if (set.revents != 0) serveSet(0);
      return;
    }
    {
      std::lock_guard lock(mutex_);
      if (generation_ != seen || !posted_.empty()) return;
      d.pollSleeping = true;  // a post from here on writes wakeFd
    }
    const AroundSleep around;
    SetEvents events;
    const int count = waitSet(setTimeoutMs(until), events);
    {
      // Awake: what the ready watches post needs no write to wakeFd.
      std::lock_guard lock(mutex_);
      d.pollSleeping = false;
    }
    callReady(events, count);
    return;
  }
  if (waiter) {
    {
      std::lock_guard lock(mutex_);
      if (generation_ != seen || !posted_.empty()) return;
    }
    // A post between the check and the wait wakes the waiter, which keeps the wake for its wait.
    waiter->waitUntil(until);
    return;
  }
  std::unique_lock lock(mutex_);
  auto woken = [&] { return generation_ != seen || !posted_.empty(); };
  if (until) {
    wake_.wait_until(lock, *until, woken);
  } else {
    wake_.wait(lock, woken);
  }
}

bool RunLoop::loop(const std::function<bool()>& done, std::optional<SteadyClock::time_point> deadline) {
  OV_ASSERT(isMainThread(), "the main run loop runs on the main thread");
  while (true) {
    if (done && done()) return true;
    bool stopping = false;
    {
      std::lock_guard lock(mutex_);
      stopping = stopRequested_ || ending_;
      stopRequested_ = false;
    }
    // Asked outside the lock: a predicate may look at the loop itself (runUntilIdle's does).
    if (stopping) return done && done();
    if (runOne()) {
      // Work that keeps coming does not keep a watched socket waiting.
      if (!descriptors().watches.empty() && SteadyClock::now() - descriptors().lastLook >= kBusyLook) serveSet(0);
      continue;
    }
    returnFreedMemoryWhenIdle();
    if (deadline && SteadyClock::now() >= *deadline) return done && done();
    waitForWork(deadline);
  }
}

void RunLoop::run() { loop(nullptr, std::nullopt); }

bool RunLoop::runUntil(const std::function<bool()>& done, double timeoutSeconds) {
  return loop(done, realTimeAfter(timeoutSeconds));
}

void RunLoop::runFor(double seconds) { loop(nullptr, realTimeAfter(seconds)); }

bool RunLoop::runUntilIdle(double seconds) {
  const double horizon = Clock::current().now() + seconds;
  const bool idle = runUntil([this, horizon] { return isIdleUntil(horizon); }, seconds);
  if (idle) returnFreedMemoryWhenIdle();
  return idle;
}

bool RunLoop::isIdleUntil(double horizon) const {
  {
    std::lock_guard lock(mutex_);
    if (!posted_.empty()) return false;
    if (!delayed_.empty() && delayed_.front().due <= horizon) return false;
  }
  if (workInFlight() > 0) return false;
  const auto mode = static_cast<std::uint8_t>(currentMode());
  for (const auto& timer : timers_) {
    if (!timer->valid_ || !(timer->modes_ & mode) || timer->fireDate_ > horizon) continue;
    // A repeating timer slower than a frame is a clock or a poll (a countdown, a refresh): it runs
    // as long as its screen shows and never lets the loop rest, so it does not count.
    if (!timer->repeats_ || timer->interval_ < kIdleFrameLimit) return false;
  }
  return true;
}

void RunLoop::stop() { raiseAndWake(stopRequested_); }

void RunLoop::end() { raiseAndWake(ending_); }

void RunLoop::raiseAndWake(bool& flag) {
  bool kick;
  {
    std::lock_guard lock(mutex_);
    flag = true;
    ++generation_;
    kick = std::exchange(descriptors().pollSleeping, false);
  }
  wake_.notify_one();
  kickPoll(kick);
  wakeWaiter();
}

bool RunLoop::isEnding() const {
  std::lock_guard lock(mutex_);
  return ending_;
}

void RunLoop::removeAllWork() {
  OV_ASSERT(isMainThread(), "the main run loop runs on the main thread");
  std::deque<std::function<void()>> posted;
  std::vector<Delayed> delayed;
  {
    std::lock_guard lock(mutex_);
    posted.swap(posted_);
    delayed.swap(delayed_);
    stopRequested_ = false;
    ending_ = false;
  }
  joined_.reset();
  auto timers = std::move(timers_);
  timers_.clear();
  for (auto& timer : timers) {
    timer->scheduled_ = false;
    timer->invalidate();
  }
  trackingDepth_ = 0;
}

}  // namespace foundation
