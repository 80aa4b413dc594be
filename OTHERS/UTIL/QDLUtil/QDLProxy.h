#pragma once
// A weak forwarding proxy: repeating timers of countdown screens call their screen through it, so
// a timer never keeps its screen alive; a call after the screen is gone does nothing. A small
// value; used on the thread of its target.

#include <memory>
#include <utility>

template <class Target>
class QDLProxy {
 public:
  explicit QDLProxy(const std::shared_ptr<Target>& target) : target_(target) {}

  // The target, or none once it has been destroyed.
  std::shared_ptr<Target> target() const { return target_.lock(); }

  // Calls `operation` on the target when it still exists; answers whether it ran.
  template <class Operation, class... Args>
  bool perform(Operation operation, Args&&... args) const {
    auto target = target_.lock();
    if (!target) return false;
    ((*target).*operation)(std::forward<Args>(args)...);
    return true;
  }

 private:
  std::weak_ptr<Target> target_;
};
