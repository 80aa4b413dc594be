#include "WebPages.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

TEST(WebPages, OnlyOurPagesAreServedAndOnlyToGet) {
  auto page = webPage("GET", "/web/message-echo.html");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200u);
  EXPECT_EQ(page->contentType.rfind("text/html", 0), 0u);
  EXPECT_NE(page->body.find("messageHandlers.echo.postMessage"), std::string::npos);

  auto posted = webPage("POST", "/web/message-echo.html");
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->status, 405u);

  for (const char* other : {"/web/", "/web/../RESOURCES/config/body-key-table", "/web/message-echo.htm", "/common/x"})
    EXPECT_FALSE(webPage("GET", other)) << other;
}

}  // namespace
}  // namespace sim
