#include "Network/WebSocketURL.h"

#include <gtest/gtest.h>

namespace {

TEST(WebSocketURL, PartsOfWsAndWssURLs) {
  auto u = net::WebSocketURL::parse("wss://push.example.com/webSocket/market?x=1");
  ASSERT_TRUE(u);
  EXPECT_TRUE(u->secure);
  EXPECT_EQ(u->host, "push.example.com");
  EXPECT_EQ(u->port, 443);
  EXPECT_EQ(u->target, "/webSocket/market?x=1");
  u = net::WebSocketURL::parse("ws://127.0.0.1:8080");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->port, 8080);
  EXPECT_EQ(u->target, "/");
  for (const char* bad : {"http://127.0.0.1/x", "ws:///nohost", "wss//x", "", "ws://a b/"})
    EXPECT_FALSE(net::WebSocketURL::parse(bad)) << bad;
}

TEST(WebSocketURL, PlainWsIsAllowedOnlyToLoopbackHosts) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (const Case& c : {Case{"ws://127.0.0.1:1/", true}, Case{"ws://127.8.9.1/", true}, Case{"ws://localhost/", true},
                        Case{"ws://[::1]:80/", true}, Case{"wss://example.com/", true}, Case{"ws://example.com/", false},
                        Case{"ws://10.0.0.1/", false}, Case{"ws://localhost.example.com/", false},
                        Case{"ws://128.0.0.1/", false}}) {
    auto u = net::WebSocketURL::parse(c.url);
    ASSERT_TRUE(u) << c.url;
    EXPECT_EQ(!net::transportRefusal(*u), c.allowed) << c.url;
  }
}

}  // namespace
