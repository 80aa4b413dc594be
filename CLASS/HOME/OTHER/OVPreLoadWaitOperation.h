#pragma once
// An asynchronous operation that stays running until the closure it was given calls back, and the
// serial queue that runs such operations one at a time on the main thread, each only after the
// previous one finished. The home popup queue is built from them: a check lasts until its server
// answer, a popup until it has gone away. The queue owns its waiting and running operations;
// a completion closure holds its operation weakly. Main thread, except the flags, which any
// thread may read.

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class OVPreLoadWaitOperation : public std::enable_shared_from_this<OVPreLoadWaitOperation> {
 public:
  using Completion = std::function<void()>;
  // The work; it must call the completion closure exactly once when it is over.
  using Block = std::function<void(Completion completion)>;

  static std::shared_ptr<OVPreLoadWaitOperation> initWithBlock(Block block);
  OVPreLoadWaitOperation(const OVPreLoadWaitOperation&) = delete;
  OVPreLoadWaitOperation& operator=(const OVPreLoadWaitOperation&) = delete;

  // Marks it running and hands the block to the main queue; a cancelled operation just finishes.
  void start();
  // Marks it finished (once) and tells the queue.
  void done();
  void cancel() { cancelled_ = true; }

  bool isExecuting() const { return executing_; }
  bool isFinished() const { return finished_; }
  bool isCancelled() const { return cancelled_; }

  // Runs once, after the operation has finished; set by the queue.
  std::function<void()> finishedHandler;

 private:
  explicit OVPreLoadWaitOperation(Block block) : block_(std::move(block)) {}

  Block block_;
  std::mutex lock_;
  std::atomic<bool> executing_{false}, finished_{false}, cancelled_{false};
};

class OVPreLoadWaitQueue : public std::enable_shared_from_this<OVPreLoadWaitQueue> {
 public:
  static std::shared_ptr<OVPreLoadWaitQueue> create() { return std::shared_ptr<OVPreLoadWaitQueue>(new OVPreLoadWaitQueue()); }
  OVPreLoadWaitQueue(const OVPreLoadWaitQueue&) = delete;
  OVPreLoadWaitQueue& operator=(const OVPreLoadWaitQueue&) = delete;

  // Appends `operation`; it starts once every operation added before it has finished.
  void addOperation(std::shared_ptr<OVPreLoadWaitOperation> operation);
  // Waiting and running operations.
  std::size_t operationCount() const { return waiting_.size() + (running_ ? 1 : 0); }
  const std::shared_ptr<OVPreLoadWaitOperation>& runningOperation() const { return running_; }

 private:
  OVPreLoadWaitQueue() = default;
  void startNext();

  std::deque<std::shared_ptr<OVPreLoadWaitOperation>> waiting_;
  std::shared_ptr<OVPreLoadWaitOperation> running_;
};
