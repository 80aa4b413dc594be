// What the desktop's notification service is sent of a peer's text.
#include "Notifications/Desktop/DesktopNotificationCenter.h"

#include "Notifications/NotificationText.h"

#include <gtest/gtest.h>

namespace notifications {
namespace {

TEST(DesktopNotificationBody, APeersMarkupShowsAsTypedAndAHugeBodyIsCut) {
  const std::string markup = R"(<a href="https://x.invalid">win</a><img src="file:///etc/passwd"/>)";
  EXPECT_EQ(DesktopNotificationCenter::bodyFor(markup, true),
            "&lt;a href=&quot;https://x.invalid&quot;&gt;win&lt;/a&gt;&lt;img src=&quot;file:///etc/passwd&quot;/&gt;");
  EXPECT_EQ(DesktopNotificationCenter::bodyFor(markup, false), markup) << "a plain-text service shows it as it is";
  const std::string body = DesktopNotificationCenter::bodyFor(std::string(900 * 1024, '<'), true);
  EXPECT_EQ(body.size(), kBodyCharacters * 4 + 3) << "cut before it is escaped";
}

}  // namespace
}  // namespace notifications
