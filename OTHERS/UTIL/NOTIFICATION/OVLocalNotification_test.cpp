// The banner the app schedules for a peer's chat message: plain text, one banner's worth.
#include "UTIL/NOTIFICATION/OVLocalNotification.h"

#include "Notifications/HeadlessNotificationCenter.h"
#include "Notifications/NotificationText.h"
#include "support/FreshApplication.h"

#include <gtest/gtest.h>

namespace {

class LocalNotification : public testsupport::FreshApplicationTest {
 protected:
  LocalNotification() { notifications::UserNotificationCenter::setFactory({}); }
  ~LocalNotification() override { notifications::UserNotificationCenter::setFactory({}); }
};

TEST_F(LocalNotification, APeersHugeNameAndTextAreScheduledAsABannersWorth) {
  const std::string name(100 * 1024, 'n');
  const std::string text = "<b>free</b>\n" + std::string(900 * 1024, 'x');
  OVPushLocalNotification(name, text, {});
  const auto* centre = notifications::HeadlessNotificationCenter::current();
  ASSERT_NE(centre, nullptr);
  ASSERT_EQ(centre->scheduledRequests().size(), 1u);
  const auto& content = centre->scheduledRequests()[0].content;
  EXPECT_EQ(content.title, std::string(notifications::kTitleCharacters, 'n') + "\xE2\x80\xA6");
  EXPECT_TRUE(content.body.starts_with("<b>free</b>\nxxx")) << "kept as typed: the service escapes it";
  EXPECT_LE(content.body.size(), notifications::kBodyCharacters + 3);
}

}  // namespace
