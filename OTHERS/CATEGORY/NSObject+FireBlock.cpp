#include "CATEGORY/NSObject+FireBlock.h"

#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"

#include <condition_variable>
#include <mutex>

void runMainThreadWithBlock(const std::function<void()>& block) {
  if (foundation::isMainThread()) {
    block();
    return;
  }
  std::mutex mutex;
  std::condition_variable done;
  bool ran = false;
  dispatch::main().async([&] {
    block();
    std::lock_guard lock(mutex);
    ran = true;
    done.notify_one();
  });
  std::unique_lock lock(mutex);
  done.wait(lock, [&] { return ran; });
}

void performAfterDelay(double delay, std::function<void()> block) { dispatch::main().after(delay, std::move(block)); }
