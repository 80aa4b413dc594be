#include "RestApi.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

TEST(WebPages, OurPagesAreServedToGetAndOtherWebPathsAreNotFound) {
  for (const char* path : {"/web/message-echo.html", "/web/bridge-demo.html", "/web/share.html"}) {
    auto page = webPage("GET", path);
    ASSERT_TRUE(page) << path;
    EXPECT_EQ(page->status, 200u) << path;
    EXPECT_EQ(page->contentType.rfind("text/html", 0), 0u) << path;
    EXPECT_NE(page->body.find("window.webkit.messageHandlers"), std::string::npos) << path;
  }
  auto posted = webPage("POST", "/web/message-echo.html");
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->status, 405u);

  for (const char* missing : {"/web/", "/web/../RESOURCES/config/body-key-table", "/web/message-echo.htm"}) {
    auto page = webPage("GET", missing);
    ASSERT_TRUE(page) << missing;
    EXPECT_EQ(page->status, 404u) << missing;
  }
  EXPECT_FALSE(webPage("GET", "/common/switch/getSwitchList"));
}

}  // namespace
}  // namespace sim
