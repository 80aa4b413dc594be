#pragma once
// The main run loop: runs posted blocks, delayed blocks and timers on the main thread (the process's
// first thread), reading time from Clock::current(). It is the engine behind dispatch::main() and
// Timer. One instance for the process, never destroyed. Posting is thread-safe; running, modes and
// timers belong to the main thread.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace foundation {

class Timer;

// True on the process's first thread, the one that runs the main loop.
bool isMainThread();

// Timer modes form a set: Default, Tracking, or Common (both). The loop itself is always in exactly
// one of Default or Tracking; posted and delayed blocks run in every mode.
enum class RunLoopMode : std::uint8_t { Default = 1, Tracking = 2, Common = 3 };

class RunLoop {
 public:
  static RunLoop& main();

  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  // Running (main thread) ---
  // Runs until stop() or end() is called (from a block or another thread).
  void run();
  // Asks the innermost run(), runUntil() or runFor() to return after the current block. Any thread.
  void stop();
  // The program is ending: every run, runUntil, runFor and runUntilIdle under way returns after the
  // current block and later ones return at once, so no wait outlasts the request. runPending()
  // still runs what is queued, for the shutdown. Any thread.
  void end();
  bool isEnding() const;
  // Runs until `done()` holds (checked after each block) or `timeoutSeconds` of real time pass.
  // Returns whether `done()` held. On a real clock timers fire as they fall due; on a manual clock
  // only posted work and what is already due runs.
  bool runUntil(const std::function<bool()>& done, double timeoutSeconds);
  // Runs for `seconds` of real time.
  void runFor(double seconds);
  // Runs until the application is idle (nothing posted, no outside work in flight, no animation
  // frame and no delayed block or one-shot timer due within `seconds` of the start) or `seconds` of
  // real time pass. Returns whether it went idle. Repeating timers slower than kIdleFrameLimit
  // (countdowns, polls) do not keep it busy.
  bool runUntilIdle(double seconds);
  static constexpr double kIdleFrameLimit = 0.1;
  // Runs, without waiting, every posted block and everything due at the current clock reading
  // (including work that this work makes due now). Returns how many blocks and firings ran.
  std::size_t runPending();

  // Modes (main thread) ---
  RunLoopMode currentMode() const { return trackingDepth_ > 0 ? RunLoopMode::Tracking : RunLoopMode::Default; }
  // A touch-tracking control (a scroll view being dragged) brackets its tracking with these;
  // nesting is counted. Default-mode timers due meanwhile fire on the next pass after the end.
  void beginTracking();
  void endTracking();

  // Timers (main thread) ---
  // Schedules `timer` in `mode` (adding it again adds the mode). The loop keeps the timer alive
  // until it is invalidated; a one-shot timer invalidates itself after firing.
  void addTimer(const std::shared_ptr<Timer>& timer, RunLoopMode mode);

  // Posting (any thread) ---
  // FIFO: blocks posted by one thread run in the order that thread posted them.
  void post(std::function<void()> block);
  // Runs `block` once `delaySeconds` have passed on the current clock.
  void postAfter(double delaySeconds, std::function<void()> block);
  // Like post(), from the main thread: consecutive blocks posted so, with nothing else posted between
  // them, share one queued task, so a burst of listener calls does not queue one task per call.
  // The order of every block, joined or not, stays the order of posting.
  void postJoined(std::function<void()> block);

  // Inspection ---
  // Tasks queued by post() and postJoined() so far (a joined batch counts once): each is a wake-up
  // of the main thread when it sleeps. Any thread.
  std::uint64_t postCount() const;
  // The earliest due time (Clock::now() scale) of anything that may run in the current mode:
  // a delayed block or a timer. Empty when nothing is scheduled. Main thread.
  std::optional<double> nextDueTime() const;
  // Drops all queued and delayed blocks, invalidates every timer and forgets a stop or an end; the
  // mode returns to Default. For test isolation (a clock is swapped between tests). Main thread.
  void removeAllWork();

 private:
  friend class Timer;
  struct Delayed {
    double due;
    std::uint64_t sequence;
    std::function<void()> block;
  };
  struct DueLater;

  RunLoop() = default;
  static std::uint64_t nextSequence();

  // One step: the next posted block, else the earliest item due now. False when nothing ran.
  bool runOne();
  // Whether nothing would run before `horizon` (Clock::now() scale) but what never rests.
  bool isIdleUntil(double horizon) const;
  // Runs until `done` holds, stop() is called or the real-time deadline passes.
  bool loop(const std::function<bool()>& done, std::optional<std::chrono::steady_clock::time_point> deadline);
  // Sleeps until something is posted, the next due time comes (real clock) or the deadline passes.
  void waitForWork(std::optional<std::chrono::steady_clock::time_point> deadline);
  void removeTimer(const Timer* timer);
  // Sets `flag` (stopRequested_ or ending_) and wakes the loop wherever it sleeps.
  void raiseAndWake(bool& flag);
  // The earliest timer that may fire in the current mode, or null.
  Timer* earliestTimer() const;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> posted_;  // guarded by mutex_
  std::vector<Delayed> delayed_;             // guarded by mutex_; a heap on (due, sequence)
  bool stopRequested_ = false;               // guarded by mutex_
  bool ending_ = false;                      // guarded by mutex_
  std::uint64_t generation_ = 0;             // guarded by mutex_; bumped by every post and stop
  std::uint64_t posts_ = 0;                  // guarded by mutex_; blocks posted so far
  std::uint64_t joinedAt_ = 0;               // guarded by mutex_; posts_ when the open batch was queued
  std::shared_ptr<std::vector<std::function<void()>>> joined_;  // main thread; the batch still open

  std::vector<std::shared_ptr<Timer>> timers_;  // main thread
  int trackingDepth_ = 0;                       // main thread
};

}  // namespace foundation
