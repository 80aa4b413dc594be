#include "BASE/OVDispatchGroup.h"

#include "Foundation/Dispatch.h"

void OVDispatchGroup::leave() {
  if (outstanding_ > 0 && --outstanding_ == 0) fire();
}

void OVDispatchGroup::notify(std::function<void()> block) {
  waiting_.push_back(std::move(block));
  if (outstanding_ == 0) fire();
}

void OVDispatchGroup::fire() {
  auto blocks = std::move(waiting_);
  waiting_.clear();
  for (auto& block : blocks) dispatch::main().async(std::move(block));
}
