#include "support/BackendSim.h"
#include "support/SimControl.h"

#include <gtest/gtest.h>

namespace {

TEST(BackendSim, StartsOnAFreePortServesAndStopsCleanlyOnEitherSignal) {
  for (int signal : {SIGTERM, SIGINT}) {
    auto sim = testsupport::BackendSim::start({"--tick-ms", "50"});
    ASSERT_NE(sim->port(), 0);
    // Without the device header the answer is an error envelope, not a crash.
    EXPECT_NE(testsupport::SimControl(sim->port()).raw("GET", "/front/common/update").find("\"code\":400"), std::string::npos);
    EXPECT_EQ(sim->stop(signal), 0) << signal;
    EXPECT_NE(sim->output().find("stopped"), std::string::npos);
  }
}

TEST(BackendSim, TwoServersRunSideBySideOnTheirOwnPorts) {
  auto a = testsupport::BackendSim::start();
  auto b = testsupport::BackendSim::start();
  EXPECT_NE(a->port(), b->port());
}

TEST(BackendSim, ABadSettingIsReportedNotServed) {
  EXPECT_THROW(testsupport::BackendSim::start({"--key-table", "not-hex"}), std::runtime_error);
}

}  // namespace
