#include "HOME/OTHER/OVPreLoadWaitOperation.h"

#include "Foundation/Dispatch.h"

std::shared_ptr<OVPreLoadWaitOperation> OVPreLoadWaitOperation::initWithBlock(Block block) {
  return std::shared_ptr<OVPreLoadWaitOperation>(new OVPreLoadWaitOperation(std::move(block)));
}

void OVPreLoadWaitOperation::start() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!cancelled_) {
      executing_ = true;
      finished_ = false;
    }
  }
  if (cancelled_) return done();
  std::weak_ptr<OVPreLoadWaitOperation> weak = weak_from_this();
  dispatch::main().async([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->cancelled_ || !self->block_) return self->done();
    self->block_([weak] {
      if (auto op = weak.lock()) op->done();
    });
  });
}

void OVPreLoadWaitOperation::done() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (finished_) return;  // a second call of the completion changes nothing
    executing_ = false;
    finished_ = true;
  }
  if (auto handler = std::move(finishedHandler)) handler();
}

void OVPreLoadWaitQueue::addOperation(std::shared_ptr<OVPreLoadWaitOperation> operation) {
  if (!operation) return;
  waiting_.push_back(std::move(operation));
  if (!running_) startNext();
}

void OVPreLoadWaitQueue::startNext() {
  if (running_ || waiting_.empty()) return;
  running_ = waiting_.front();
  waiting_.pop_front();
  std::weak_ptr<OVPreLoadWaitQueue> weak = weak_from_this();
  // Held weakly by its own handler: the queue owns it, and an operation that never calls back
  // goes with its queue instead of keeping itself alive.
  std::weak_ptr<OVPreLoadWaitOperation> weakOperation = running_;
  running_->finishedHandler = [weak, weakOperation] {
    // The next one starts on a later turn, never inside the finishing call.
    dispatch::main().async([weak, weakOperation] {
      auto queue = weak.lock();
      if (!queue || !queue->running_ || queue->running_ != weakOperation.lock()) return;
      queue->running_.reset();
      queue->startNext();
    });
  };
  auto operation = running_;
  operation->start();
}
