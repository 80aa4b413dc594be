#include "Network/NetworkThread.h"

#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

namespace {

// A process-wide service made before the network thread and ended after it, as a static socket
// owner is: its last words still reach the context (and are dropped), never freed memory.
struct LateService {
  ~LateService() {
    boost::asio::post(net::NetworkThread::shared().context(), [] { std::abort(); });
  }
};

void postAtExit() {
  static LateService service;
  std::promise<void> ran;
  boost::asio::post(net::NetworkThread::shared().context(), [&ran] { ran.set_value(); });
  ran.get_future().wait();
  std::exit(0);
}

TEST(NetworkThread, WorkPostedAfterItEndedAtExitIsDropped) {
  ::testing::GTEST_FLAG(death_test_style) = "threadsafe";  // a fresh process: the statics start unmade
  EXPECT_EXIT(postAtExit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
