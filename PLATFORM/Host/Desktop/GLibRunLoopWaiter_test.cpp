#include "Host/Desktop/GLibRunLoopWaiter.h"

#include "Foundation/RunLoop.h"
#include "Foundation/RunLoopDescriptors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace host {
namespace {

// The window's loop sleeps in GLib: a watched socket's bytes wake it there and are served on the
// main thread, and an ended watch is not served again.
TEST(GLibRunLoopWaiter, AWatchedDescriptorWakesTheLoopSleepingInGLib) {
  auto waiter = std::make_shared<GLibRunLoopWaiter>();
  foundation::RunLoop::main().removeAllWork();
  foundation::setRunLoopWaiter(waiter);
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
  int calls = 0;
  bool onMain = true;
  const auto id = foundation::watchReadable(fds[0], [&] {
    ++calls;
    onMain = onMain && foundation::isMainThread();
    char bytes[16];
    while (::read(fds[0], bytes, sizeof bytes) > 0) {
    }
  });
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(::write(fds[1], "x", 1), 1);
  });
  EXPECT_TRUE(foundation::RunLoop::main().runUntil([&] { return calls == 1; }, 10.0));
  writer.join();
  EXPECT_TRUE(onMain);
  foundation::stopWatching(id);
  EXPECT_EQ(::write(fds[1], "y", 1), 1);
  foundation::RunLoop::main().runFor(0.03);
  EXPECT_EQ(calls, 1);
  foundation::setRunLoopWaiter(nullptr);
  ::close(fds[0]);
  ::close(fds[1]);
}

}  // namespace
}  // namespace host
