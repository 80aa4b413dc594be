#include "Network/LinuxReachability.h"

#include <gtest/gtest.h>

namespace {

const char* kHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(LinuxReachability, ADefaultRouteOnARealInterfaceMeansReachable) {
  struct Case {
    const char* what;
    std::string v4, v6;
    bool reachable;
  };
  const std::string link = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
  const std::string v6Default =
      "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 "
      "00000400 00000001 00000000 00450003     eth0\n";
  const std::string v6Loopback =
      "00000000000000000000000000000001 80 00000000000000000000000000000000 00 00000000000000000000000000000000 "
      "00000000 00000002 00000000 80200001       lo\n";
  const Case cases[] = {
      {"IPv4 default route", kHeader + link + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "", true},
      {"only a local network", kHeader + link, v6Loopback, false},
      {"a default route that is down", kHeader + std::string("eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n"), "", false},
      {"IPv6 default route", kHeader, v6Loopback + v6Default, true},
      {"nothing readable", "", "", false},
      {"garbage", "eth0 zz\n\n\t\t\n", "xx\n", false},
  };
  for (const auto& c : cases) EXPECT_EQ(net::hasDefaultRoute(c.v4, c.v6), c.reachable) << c.what;
}

}  // namespace
