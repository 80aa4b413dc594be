#pragma once
// A group of parallel requests: enter() before each, leave() in each completion; notify() runs
// its closure once on the main queue when every enter has been matched (in the next turn of the
// main queue when none is outstanding). Callers own it by shared_ptr; any thread may call it.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class OVDispatchGroup {
 public:
  static std::shared_ptr<OVDispatchGroup> create() { return std::shared_ptr<OVDispatchGroup>(new OVDispatchGroup()); }
  OVDispatchGroup(const OVDispatchGroup&) = delete;
  OVDispatchGroup& operator=(const OVDispatchGroup&) = delete;

  void enter();
  // A leave without a matching enter is ignored: the count never goes below zero.
  void leave();
  void notify(std::function<void()> block);

 private:
  OVDispatchGroup() = default;
  // Takes the waiting blocks (called with the lock held) so they can be posted outside it.
  std::vector<std::function<void()>> takeWaiting();

  std::mutex mutex_;
  int outstanding_ = 0;
  std::vector<std::function<void()>> waiting_;
};
