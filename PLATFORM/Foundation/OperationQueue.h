#pragma once
// Operations and a queue that runs them on worker threads, at most maxConcurrentOperationCount at
// a time, in the order they were added. An operation can be cancelled at any time (a waiting one
// is skipped, a running one sees isCancelled()); its completion block runs on the worker thread
// once it has ended, cancelled or not. Thread-safe.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace foundation {

class Operation {
 public:
  virtual ~Operation() = default;

  void cancel() { cancelled_ = true; }
  bool isCancelled() const { return cancelled_; }
  bool isExecuting() const { return executing_; }
  bool isFinished() const { return finished_; }
  void setCompletionBlock(std::function<void()> block);
  std::function<void()> completionBlock() const;

 protected:
  virtual void main() = 0;

 private:
  friend class OperationQueue;
  void start();

  std::atomic<bool> cancelled_{false}, executing_{false}, finished_{false};
  mutable std::mutex mutex_;
  std::function<void()> completion_;  // guarded by mutex_
};

class BlockOperation : public Operation {
 public:
  // Before the operation is queued.
  void addExecutionBlock(std::function<void()> block) { blocks_.push_back(std::move(block)); }

 protected:
  void main() override;

 private:
  std::vector<std::function<void()>> blocks_;
};

class OperationQueue {
 public:
  explicit OperationQueue(std::size_t maxConcurrentOperationCount);
  // Cancels what waits, lets what runs end, then joins.
  ~OperationQueue();
  OperationQueue(const OperationQueue&) = delete;
  OperationQueue& operator=(const OperationQueue&) = delete;

  void addOperation(std::shared_ptr<Operation> operation);
  void cancelAllOperations();
  std::size_t maxConcurrentOperationCount() const { return max_; }
  // Waiting and running operations.
  std::size_t operationCount() const;
  // The most operations that ever ran at once (what a test reads to see the limit held).
  std::size_t peakConcurrentOperationCount() const { return peak_; }

 private:
  void work();

  const std::size_t max_;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::shared_ptr<Operation>> waiting_;     // guarded by mutex_
  std::vector<std::shared_ptr<Operation>> running_;    // guarded by mutex_
  bool stopping_ = false;                              // guarded by mutex_
  std::atomic<std::size_t> peak_{0};
  std::vector<std::thread> threads_;
};

}  // namespace foundation
