#include "Foundation/RunLoop.h"
#include "Foundation/RunLoopDescriptors.h"
#include "Foundation/RunLoopWaiter.h"

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Timer.h"
#include "Foundation/WorkInFlight.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using foundation::isMainThread;
using foundation::RunLoop;

TEST(MainThread, IsTheProcessFirstThreadOnly) {
  EXPECT_TRUE(isMainThread());
  bool onWorker = true;
  std::thread([&] { onWorker = isMainThread(); }).join();
  EXPECT_FALSE(onWorker);
}

TEST(MainQueue, PostsFromEightThreadsAllRunOnTheMainThreadEachInItsOwnOrder) {
  constexpr int kThreads = 8;
  constexpr int kPostsPerThread = 1000;
  RunLoop::main().removeAllWork();

  std::vector<std::vector<int>> seen(kThreads);  // touched on the main thread only
  int offMain = 0;
  int total = 0;
  std::atomic<bool> go{false};
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kPostsPerThread; ++i) {
        dispatch::main().async([&, t, i] {
          if (!isMainThread()) ++offMain;
          seen[t].push_back(i);
          ++total;
        });
      }
    });
  }
  go = true;
  const bool finished = RunLoop::main().runUntil([&] { return total == kThreads * kPostsPerThread; }, 30.0);
  for (auto& w : workers) w.join();

  ASSERT_TRUE(finished) << "ran " << total;
  EXPECT_EQ(offMain, 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPostsPerThread)) << "thread " << t;
    for (int i = 0; i < kPostsPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

class RunLoopManualTest : public testsupport::ManualClockTest {};

TEST_F(RunLoopManualTest, RunPendingRunsPostedAndDueWorkButNothingEarly) {
  std::vector<int> order;
  dispatch::main().after(1.0, [&] { order.push_back(3); });
  dispatch::main().after(0, [&] { order.push_back(2); });
  dispatch::main().async([&] {
    order.push_back(1);
    dispatch::main().async([&] { order.push_back(4); });  // posted while draining: still this drain
  });
  EXPECT_EQ(RunLoop::main().runPending(), 3u);
  EXPECT_EQ(order, (std::vector<int>{1, 4, 2})) << "posted blocks go before delayed ones";
  ASSERT_TRUE(RunLoop::main().nextDueTime().has_value());
  EXPECT_DOUBLE_EQ(*RunLoop::main().nextDueTime(), 1.0);
  advance(1.0);
  EXPECT_EQ(order, (std::vector<int>{1, 4, 2, 3}));
  EXPECT_FALSE(RunLoop::main().nextDueTime().has_value());
}

TEST_F(RunLoopManualTest, JoinedBlocksShareATaskYetEveryBlockKeepsItsPostingOrder) {
  std::vector<int> order;
  auto record = [&order](int id) { return [&order, id] { order.push_back(id); }; };
  dispatch::main().asyncJoined(record(1));
  dispatch::main().asyncJoined(record(2));  // joins 1
  dispatch::main().async(record(3));
  dispatch::main().asyncJoined(record(4));  // after 3: a task of its own
  dispatch::main().asyncJoined([&] {
    order.push_back(5);
    dispatch::main().asyncJoined(record(7));  // its batch has started: queued after 6
  });
  std::thread([&] { dispatch::main().asyncJoined(record(6)); }).join();  // off the main thread: a plain post
  EXPECT_EQ(RunLoop::main().runPending(), 5u) << "1+2, 3, 4+5, 6, 7";
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(RunLoopManualTest, DelayedBlocksRunInDueOrderThenPostingOrder) {
  std::vector<int> order;
  // (delay, id): equal delays keep posting order.
  const std::vector<std::pair<double, int>> posts{{3.0, 5}, {1.0, 1}, {2.0, 3}, {1.0, 2}, {2.0, 4}, {-1.0, 0}};
  for (auto [delay, id] : posts) dispatch::main().after(delay, [&order, id = id] { order.push_back(id); });
  advance(5);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(RunLoopManualTest, DelayedBlockPostedFromAWorkerUsesTheManualClock) {
  double ranAt = -1;
  std::thread([&] { dispatch::main().after(2.0, [&] { ranAt = now(); }); }).join();
  advance(1.9);
  EXPECT_EQ(ranAt, -1);
  advance(0.2);
  EXPECT_DOUBLE_EQ(ranAt, 2.0);
}

TEST_F(RunLoopManualTest, RemoveAllWorkDropsEverything) {
  int ran = 0;
  dispatch::main().async([&] { ++ran; });
  dispatch::main().after(1, [&] { ++ran; });
  RunLoop::main().beginTracking();
  RunLoop::main().removeAllWork();
  EXPECT_EQ(RunLoop::main().currentMode(), foundation::RunLoopMode::Default);
  advance(5);
  EXPECT_EQ(ran, 0);
}

TEST_F(RunLoopManualTest, ThrowingBlockReachesTheCallerAndLosesNoOtherWork) {
  int ran = 0;
  int timerRuns = 0;
  dispatch::main().async([] { throw std::runtime_error("bug in a block"); });
  dispatch::main().async([&] { ++ran; });
  auto timer = foundation::Timer::scheduledTimerWithTimeInterval(1.0, false, [&](foundation::Timer&) {
    ++timerRuns;
    throw std::runtime_error("bug in a timer");
  });
  EXPECT_THROW(RunLoop::main().runPending(), std::runtime_error);
  RunLoop::main().runPending();
  EXPECT_EQ(ran, 1);
  EXPECT_THROW(advance(1), std::runtime_error);
  advance(5);
  EXPECT_EQ(timerRuns, 1) << "a one-shot that threw must not fire again";
  EXPECT_FALSE(timer->isValid());
}

TEST_F(RunLoopManualTest, MisuseIsReportedAsOurBug) {
  EXPECT_THROW(advance(-1), std::logic_error);
  EXPECT_THROW(RunLoop::main().endTracking(), std::logic_error);
  foundation::ManualClock notInstalled;
  EXPECT_THROW(notInstalled.advance(1), std::logic_error);
}

TEST(RunLoopRealClock, RunUntilWaitsForADelayedBlockAndTimesOutOtherwise) {
  RunLoop::main().removeAllWork();
  bool ran = false;
  dispatch::main().after(0.02, [&] { ran = true; });
  EXPECT_TRUE(RunLoop::main().runUntil([&] { return ran; }, 10.0));

  EXPECT_FALSE(RunLoop::main().runUntil([] { return false; }, 0.01));
}

// A scripted wait ends once nothing is left to happen, but not before outside work has landed or
// while something falls due within it.
TEST(RunLoopRealClock, RunUntilIdleWaitsForWorkInFlightAndWhatFallsDueWithinTheWait) {
  auto& loop = RunLoop::main();
  loop.removeAllWork();
  EXPECT_TRUE(loop.runUntilIdle(30)) << "nothing to do is idle at once";

  bool landed = false;
  std::thread worker;
  {
    auto token = foundation::beginWorkInFlight();
    worker = std::thread([&landed, token = std::move(token)]() mutable {
      dispatch::main().async([&landed, token = std::move(token)]() mutable {
        landed = true;
        token.reset();
      });
    });
  }
  EXPECT_TRUE(loop.runUntilIdle(30));
  EXPECT_TRUE(landed) << "idle only once the exchange's answer ran";
  worker.join();

  bool fired = false;
  dispatch::main().after(0.05, [&] { fired = true; });
  EXPECT_TRUE(loop.runUntilIdle(30));
  EXPECT_TRUE(fired) << "a block due within the wait runs before the wait ends";

  dispatch::main().after(60, [] {});
  EXPECT_TRUE(loop.runUntilIdle(5)) << "a block due after the wait does not hold it";
  loop.removeAllWork();

  auto countdown = foundation::Timer::scheduledTimerWithTimeInterval(1, true, [](foundation::Timer&) {});
  EXPECT_TRUE(loop.runUntilIdle(5)) << "a countdown's clock does not hold the wait";
  countdown->invalidate();
  int frameCount = 0;
  auto frames = foundation::Timer::scheduledTimerWithTimeInterval(1.0 / 60, true, [&](foundation::Timer&) { ++frameCount; });
  const double started = foundation::Clock::current().now();
  loop.runUntilIdle(0.1);
  EXPECT_GE(foundation::Clock::current().now() - started, 0.1 - 1.0 / 60) << "an animation's frames hold it to its end";
  EXPECT_GT(frameCount, 0);
  frames->invalidate();

  auto held = foundation::beginWorkInFlight();
  EXPECT_FALSE(loop.runUntilIdle(0.01)) << "work that never lands keeps the wait to its end";
  held.reset();
}

// Ends the test program when the loop under test has not returned within a minute: a loop that
// waits on its own lock would hang the whole suite instead of failing.
class Watchdog {
 public:
  explicit Watchdog(const char* what)
      : thread_([this, what] {
          std::unique_lock lock(mutex_);
          if (released_cv_.wait_for(lock, std::chrono::minutes(1), [this] { return released_; })) return;
          std::fprintf(stderr, "%s did not return\n", what);
          std::abort();
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    released_cv_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_cv_;
  bool released_ = false;
  std::thread thread_;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A stop or an end that comes while the loop waits to go idle ends the wait long before its
// length, whether it comes from a block or from another thread (a signal's watcher).
TEST(RunLoopRealClock, AStopOrAnEndDuringRunUntilIdleEndsItBeforeItsLength) {
  auto& loop = RunLoop::main();
  const std::pair<const char*, std::function<void()>> requests[] = {
      {"stop from a block", [&loop] { loop.stop(); }},
      {"end from another thread", [&loop] { std::thread([&loop] { loop.end(); }).join(); }},
  };
  for (const auto& [name, request] : requests) {
    SCOPED_TRACE(name);
    loop.removeAllWork();
    auto held = foundation::beginWorkInFlight();  // never idle on its own
    dispatch::main().after(0.05, request);
    const auto started = std::chrono::steady_clock::now();
    bool idle = true;
    {
      Watchdog watchdog("runUntilIdle");
      idle = loop.runUntilIdle(60);
    }
    EXPECT_FALSE(idle);
    EXPECT_LT(secondsSince(started), 30) << "the wait ran out its length";
  }
  loop.removeAllWork();
}

// Once ending, no loop waits any more, however it is asked, yet what the shutdown posts still runs.
TEST(RunLoopRealClock, AfterAnEndNoLoopWaitsButQueuedWorkStillRuns) {
  auto& loop = RunLoop::main();
  loop.removeAllWork();
  auto held = foundation::beginWorkInFlight();
  loop.end();
  EXPECT_TRUE(loop.isEnding());
  const auto started = std::chrono::steady_clock::now();
  {
    Watchdog watchdog("a loop after the end");
    loop.run();
    loop.runFor(60);
    EXPECT_FALSE(loop.runUntil([] { return false; }, 60));
    EXPECT_FALSE(loop.runUntilIdle(60));
  }
  EXPECT_LT(secondsSince(started), 30);
  int ran = 0;
  dispatch::main().async([&] { ++ran; });
  loop.runPending();
  EXPECT_EQ(ran, 1);
  loop.removeAllWork();
  EXPECT_FALSE(loop.isEnding()) << "a later test starts afresh";
}

TEST(RunLoopRealClock, StopFromAnotherThreadEndsRun) {
  RunLoop::main().removeAllWork();
  std::thread stopper([] { dispatch::main().async([] { RunLoop::main().stop(); }); });
  RunLoop::main().run();  // returns only through stop()
  stopper.join();
  SUCCEED();
}

TEST(RunLoopRealClock, WorkerWakesAWaitingLoop) {
  RunLoop::main().removeAllWork();
  std::atomic<bool> done{false};
  std::thread worker([&] {
    dispatch::background().async([&] { dispatch::main().async([&] { done = true; }); });
  });
  EXPECT_TRUE(RunLoop::main().runUntil([&] { return done.load(); }, 10.0));
  worker.join();
}

// A waiter in the spirit of a host's event loop: it counts its waits and wakes, and sleeps on its own
// condition variable.
class CountingWaiter : public foundation::RunLoopWaiter {
 public:
  void waitUntil(std::optional<std::chrono::steady_clock::time_point> deadline) override {
    std::unique_lock lock(mutex_);
    ++waits;
    auto woken = [&] { return pendingWake_; };
    if (deadline) wake_.wait_until(lock, *deadline, woken);
    else wake_.wait(lock, woken);
    pendingWake_ = false;
  }
  void wake() override {
    {
      std::lock_guard lock(mutex_);
      ++wakes;
      pendingWake_ = true;  // kept for a wait that has not started yet
    }
    wake_.notify_one();
  }
  std::atomic<int> waits{0}, wakes{0};

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool pendingWake_ = false;
};

TEST(RunLoopRealClock, AnInstalledWaiterDoesTheSleepingAndPostsFromAnyThreadWakeIt) {
  RunLoop::main().removeAllWork();
  auto waiter = std::make_shared<CountingWaiter>();
  foundation::setRunLoopWaiter(waiter);

  std::atomic<bool> done{false};
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    dispatch::main().async([&] { done = true; });
  });
  EXPECT_TRUE(RunLoop::main().runUntil([&] { return done.load(); }, 10.0));
  worker.join();
  EXPECT_GE(waiter->waits.load(), 1) << "the idle loop slept in the waiter";
  EXPECT_GE(waiter->wakes.load(), 1);

  // Timed work and stop() end the waiter's sleep as well.
  bool ran = false;
  dispatch::main().after(0.02, [&] { ran = true; });
  EXPECT_TRUE(RunLoop::main().runUntil([&] { return ran; }, 10.0));
  std::thread stopper([] { RunLoop::main().stop(); });
  RunLoop::main().run();
  stopper.join();

  foundation::setRunLoopWaiter(nullptr);
  const int waits = waiter->waits;
  EXPECT_FALSE(RunLoop::main().runUntil([] { return false; }, 0.01));
  EXPECT_EQ(waiter->waits.load(), waits) << "gone once removed";
}

struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) read = fds[0], write = fds[1];
  }
  ~Pipe() {
    ::close(read);
    ::close(write);
  }
  void put() const { EXPECT_EQ(::write(write, "x", 1), 1); }
  void drain() const {
    char bytes[64];
    while (::read(read, bytes, sizeof bytes) > 0) {
    }
  }
};

struct Form {
  const char* name;
  std::shared_ptr<foundation::RunLoopWaiter> waiter;
};
// The forms the loop sleeps in: poll() on its own, and a host's waiter that cannot wait on
// descriptors (the loop then looks at them after each slice).
const Form kForms[] = {{"poll", nullptr}, {"a waiter that only sleeps", std::make_shared<CountingWaiter>()}};

TEST(RunLoopDescriptors, AWatchedDescriptorWakesTheSleepingLoopOnTheMainThreadUntilItsWatchEnds) {
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.name);
    RunLoop::main().removeAllWork();
    foundation::setRunLoopWaiter(form.waiter);
    Pipe pipe;
    int calls = 0;
    bool onMain = true;
    const auto id = foundation::watchReadable(pipe.read, [&] {
      ++calls;
      onMain = onMain && foundation::isMainThread();
      pipe.drain();
    });
    std::thread writer([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      pipe.put();
    });
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return calls == 1; }, 10.0));
    writer.join();
    EXPECT_TRUE(onMain);
    // A post still wakes the loop while it waits on the descriptor too.
    bool posted = false;
    std::thread poster([&] { dispatch::main().async([&] { posted = true; }); });
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return posted; }, 10.0));
    poster.join();

    foundation::stopWatching(id);
    pipe.put();
    RunLoop::main().runFor(0.03);
    EXPECT_EQ(calls, 1) << "no call once the watch ended";
    foundation::setRunLoopWaiter(nullptr);
  }
}

TEST(RunLoopDescriptors, ALoopKeptBusyStillServesItsDescriptorsAndAReadyCallIsNotEnteredAgain) {
  RunLoop::main().removeAllWork();
  Pipe pipe;
  pipe.put();
  // Work that never ends: the loop never runs out of it to sleep.
  bool busy = true;
  std::function<void()> again = [&] {
    if (busy) dispatch::main().async(again);
  };
  dispatch::main().async(again);
  int calls = 0, depth = 0, deepest = 0;
  const auto id = foundation::watchReadable(pipe.read, [&] {
    ++calls;
    deepest = std::max(deepest, ++depth);
    // Still readable: a nested loop that looks at the descriptors must not call this again.
    // (Ended by its predicate, asked after each block: a deadline is only looked at when idle.)
    const auto until = std::chrono::steady_clock::now() + 4 * foundation::kBusyLook;
    if (calls == 1) RunLoop::main().runUntil([&] { return std::chrono::steady_clock::now() >= until; }, 10.0);
    pipe.drain();
    --depth;
  });
  EXPECT_TRUE(RunLoop::main().runUntil([&] { return calls >= 1 && depth == 0; }, 10.0));
  EXPECT_EQ(deepest, 1);
  busy = false;
  foundation::stopWatching(id);
  RunLoop::main().runUntilIdle(1.0);
}

// While a descriptor is watched the loop sleeps in the set, its deadline a timer kept armed from
// one sleep to the next: a wait still ends at its own deadline, or at due work, after a longer
// deadline was armed, and again after an earlier one fired.
TEST(RunLoopDescriptors, AQuietWatchedDescriptorLetsEachWaitEndAtItsOwnDeadlineOrDueWork) {
  RunLoop::main().removeAllWork();
  Pipe pipe;
  const auto id = foundation::watchReadable(pipe.read, [&] { pipe.drain(); });
  // A wait of an hour, ended by a post: its deadline stays armed.
  bool posted = false;
  std::thread poster([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    dispatch::main().async([&] { posted = true; });
  });
  EXPECT_TRUE(RunLoop::main().runUntil([&] { return posted; }, 3600));
  poster.join();
  // Earlier than what is armed: the delayed block, then the short deadline, twice over.
  bool ran = false;
  dispatch::main().after(0.01, [&] { ran = true; });
  EXPECT_TRUE(RunLoop::main().runUntil([&] { return ran; }, 3600));
  EXPECT_FALSE(RunLoop::main().runUntil([] { return false; }, 0.01));
  EXPECT_FALSE(RunLoop::main().runUntil([] { return false; }, 0.01));
  foundation::stopWatching(id);
}

}  // namespace
