#include "BASE/OVDispatchGroup.h"

#include "Foundation/Dispatch.h"

namespace {
void post(std::vector<std::function<void()>> blocks) {
  for (auto& block : blocks) dispatch::main().async(std::move(block));
}
}  // namespace

void OVDispatchGroup::enter() {
  std::lock_guard lock(mutex_);
  ++outstanding_;
}

void OVDispatchGroup::leave() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    if (outstanding_ == 0) return;
    if (--outstanding_ == 0) ready = takeWaiting();
  }
  post(std::move(ready));
}

void OVDispatchGroup::notify(std::function<void()> block) {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(block));
    if (outstanding_ == 0) ready = takeWaiting();
  }
  post(std::move(ready));
}

std::vector<std::function<void()>> OVDispatchGroup::takeWaiting() {
  auto blocks = std::move(waiting_);
  waiting_.clear();
  return blocks;
}
