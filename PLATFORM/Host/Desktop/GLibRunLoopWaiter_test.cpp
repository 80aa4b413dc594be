#include "Host/Desktop/GLibRunLoopWaiter.h"

#include "Foundation/RunLoop.h"
#include "Foundation/RunLoopDescriptors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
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

// A wait with nothing ready sleeps until its deadline, with or without descriptors (a wait that
// woke its own next wait spun the window's main thread), and a changed set of descriptors is
// the one reported.
TEST(GLibRunLoopWaiter, AWaitWithNothingReadySleepsToItsDeadlineAndAChangedSetIsTheOneReported) {
  GLibRunLoopWaiter waiter;
  int a[2], b[2];
  ASSERT_EQ(::pipe2(a, O_NONBLOCK | O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(b, O_NONBLOCK | O_CLOEXEC), 0);
  for (const bool withDescriptor : {false, true}) {
    SCOPED_TRACE(withDescriptor ? "a descriptor watched" : "no descriptor");
    pollfd watched[] = {{a[0], POLLIN, 0}};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
    int waits = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      if (withDescriptor) waiter.waitUntil(deadline, watched);
      else waiter.waitUntil(deadline);
      ++waits;
      EXPECT_EQ(watched[0].revents, 0);
    }
    // A wake-up left by an earlier wait may end the first one early; a spinning wait returns thousands of times.
    EXPECT_LE(waits, 3);
  }
  EXPECT_EQ(::write(b[1], "x", 1), 1);
  pollfd other[] = {{b[0], POLLIN, 0}};
  waiter.waitUntil(std::chrono::steady_clock::now() + std::chrono::seconds(10), other);
  EXPECT_TRUE(other[0].revents & POLLIN);
  for (int fd : {a[0], a[1], b[0], b[1]}) ::close(fd);
}

}  // namespace
}  // namespace host
