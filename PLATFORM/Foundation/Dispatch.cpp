#include "Foundation/Dispatch.h"

#include "Foundation/RunLoop.h"

#include <utility>

namespace dispatch {

void MainQueue::async(std::function<void()> block) { foundation::RunLoop::main().post(std::move(block)); }

void MainQueue::asyncJoined(std::function<void()> block) {
  auto& loop = foundation::RunLoop::main();
  if (foundation::isMainThread()) loop.postJoined(std::move(block));
  else loop.post(std::move(block));
}

void MainQueue::after(double delaySeconds, std::function<void()> block) {
  foundation::RunLoop::main().postAfter(delaySeconds, std::move(block));
}

MainQueue& main() {
  static MainQueue queue;
  return queue;
}

}  // namespace dispatch
