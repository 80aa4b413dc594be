#include "UTIL/QDLUtil/QDLProxy.h"

#include <gtest/gtest.h>

namespace {

struct Countdown {
  int ticks = 0;
  void tick() { ++ticks; }
};

TEST(QDLProxy, NeitherKeepsNorCallsAGoneTarget) {
  auto screen = std::make_shared<Countdown>();
  QDLProxy<Countdown> proxy(screen);
  EXPECT_TRUE(proxy.perform(&Countdown::tick));
  EXPECT_EQ(screen->ticks, 1);

  std::weak_ptr<Countdown> watch = screen;
  screen.reset();
  EXPECT_TRUE(watch.expired()) << "the proxy holds its target weakly";
  EXPECT_EQ(proxy.target(), nullptr);
  EXPECT_FALSE(proxy.perform(&Countdown::tick));
}

}  // namespace
