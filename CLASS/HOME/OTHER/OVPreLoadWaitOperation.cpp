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
  auto operation = running_;
  operation->finishedHandler = [weak, operation] {
    // The next one starts on a later turn, never inside the finishing call.
    dispatch::main().async([weak, operation] {
      auto queue = weak.lock();
      if (!queue || queue->running_ != operation) return;
      queue->running_.reset();
      queue->startNext();
    });
  };
  operation->start();
}
