#pragma once
// A group of parallel requests: enter() before each, leave() in each completion; notify() runs
// its closure once on the main queue when every enter has been matched (at once, queued, when
// none is outstanding). Main thread.

#include <functional>
#include <memory>
#include <vector>

class OVDispatchGroup : public std::enable_shared_from_this<OVDispatchGroup> {
 public:
  static std::shared_ptr<OVDispatchGroup> create() { return std::shared_ptr<OVDispatchGroup>(new OVDispatchGroup()); }
  OVDispatchGroup(const OVDispatchGroup&) = delete;
  OVDispatchGroup& operator=(const OVDispatchGroup&) = delete;

  void enter() { ++outstanding_; }
  void leave();
  void notify(std::function<void()> block);

 private:
  OVDispatchGroup() = default;
  void fire();

  int outstanding_ = 0;
  std::vector<std::function<void()>> waiting_;
};
