// A test process talks to no shipped host. Unless a test starts the simulated back end and points
// VUVUZ_FRONT_DOMAIN or VUVUZ_SOCKET_URL at it, requests and a signed-in session's chat connections
// dial a loopback port nobody listens on (refused at once) instead of waiting on the shipped host's
// name look-ups. A test that clears either variable gets the loopback one back once it ends, so the
// settings a later test loads never name the shipped host, whatever order the tests run in.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void keepDeploymentOnLoopback() {
  ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 0);
  ::setenv("VUVUZ_SOCKET_URL", "ws://127.0.0.1:9", 0);
}

class LoopbackDeployment : public testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const testing::TestInfo&) override { keepDeploymentOnLoopback(); }
};

[[maybe_unused]] const bool installed = [] {
  keepDeploymentOnLoopback();
  testing::UnitTest::GetInstance()->listeners().Append(new LoopbackDeployment);
  return true;
}();

}  // namespace
