#include "Foundation/OperationQueue.h"

#include <algorithm>

namespace foundation {

void Operation::setCompletionBlock(std::function<void()> block) {
  std::lock_guard lock(mutex_);
  completion_ = std::move(block);
}

std::function<void()> Operation::completionBlock() const {
  std::lock_guard lock(mutex_);
  return completion_;
}

void Operation::start() {
  if (!cancelled_) {
    executing_ = true;
    main();
    executing_ = false;
  }
  finished_ = true;
  if (auto done = completionBlock()) done();
}

void BlockOperation::main() {
  for (const auto& block : blocks_)
    if (block) block();
}

OperationQueue::OperationQueue(std::size_t maxConcurrentOperationCount)
    : max_(std::max<std::size_t>(1, maxConcurrentOperationCount)) {
  threads_.reserve(max_);
  for (std::size_t i = 0; i < max_; ++i) threads_.emplace_back([this] { work(); });
}

OperationQueue::~OperationQueue() {
  cancelAllOperations();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (auto& t : threads_) t.join();
}

void OperationQueue::addOperation(std::shared_ptr<Operation> operation) {
  if (!operation) return;
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(operation));
  }
  ready_.notify_one();
}

void OperationQueue::cancelAllOperations() {
  std::lock_guard lock(mutex_);
  for (const auto& op : waiting_) op->cancel();
  for (const auto& op : running_) op->cancel();
}

std::size_t OperationQueue::operationCount() const {
  std::lock_guard lock(mutex_);
  return waiting_.size() + running_.size();
}

// Each worker runs one operation at a time, so the threads themselves bound the concurrency.
void OperationQueue::work() {
  for (;;) {
    std::shared_ptr<Operation> op;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      op = std::move(waiting_.front());
      waiting_.pop_front();
      running_.push_back(op);
      const std::size_t now = running_.size();
      if (now > peak_) peak_ = now;
    }
    op->start();
    std::lock_guard lock(mutex_);
    running_.erase(std::find(running_.begin(), running_.end(), op));
  }
}

}  // namespace foundation
