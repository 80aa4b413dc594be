#include "CHAT/VW/BOX/FACE/OVIMBoxFaceView.h"

#include "CHAT/TOOL/OVApplicationFaceManager.h"
#include "CHAT/VW/BOX/FACE/OVIMEmotionNotifications.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Drawing/Snapshot.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class EmojiPanelTest : public testsupport::ManualClockTest {
 protected:
  // The controller's frame on a 375-point screen.
  std::shared_ptr<OVIMBoxFaceView> panel =
      OVIMBoxFaceView::create({0, 62, 375, QDLDeviceInfo::safeAreaBottomAdapter(215)});
  std::vector<OVApplicationEmotion> emotions(std::size_t n) {
    const auto& custom = OVApplicationFaceManager::customEmotion();
    return {custom.begin(), custom.begin() + static_cast<std::ptrdiff_t>(n)};
  }
};

TEST_F(EmojiPanelTest, PagesOfTwentyWithTheDeleteKeyAfterTheLastEmotion) {
  const struct {
    std::size_t count;
    std::size_t pages;
    std::size_t lastPageCount;
  } cases[] = {{27, 2, 7}, {20, 1, 20}, {21, 2, 1}, {0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    auto list = OVIMEmotionListView::create();
    list->setFrame({0, 0, 375, 179});
    list->setEmotions(emotions(c.count));
    list->layoutIfNeeded();
    ASSERT_EQ(list->pages().size(), c.pages);
    EXPECT_EQ(list->pageControl()->numberOfPages(), static_cast<std::int64_t>(c.pages));
    if (!c.pages) continue;
    auto& last = *list->pages().back();
    last.layoutIfNeeded();
    EXPECT_EQ(last.emotions().size(), c.lastPageCount);
    // The delete key sits in cell `count` of its page: column count mod 7, row count div 7.
    const double w = (375 - 30) / 7.0, h = (164 - 30) / 3.0;
    const auto key = last.deleteBtn()->frame();
    EXPECT_NEAR(key.minX(), 15 + static_cast<double>(c.lastPageCount % 7) * w, 1e-6);
    EXPECT_NEAR(key.minY(), 15 + static_cast<double>(c.lastPageCount / 7) * h, 1e-6);
    EXPECT_NEAR(key.size.width, w, 1e-6);
    EXPECT_NEAR(key.size.height, h, 1e-6);
  }
}

TEST_F(EmojiPanelTest, TheCustomSetHasTwoPagesAndTheEmojiTabIsChosenFirst) {
  panel->layoutIfNeeded();
  EXPECT_EQ(panel->custumListView()->pages().size(), 2u);
  EXPECT_EQ(panel->showingListView(), panel->emojiListView());
  EXPECT_EQ(panel->menuView()->selectedBtn()->tag(), OVIMBoxMenuView::kEmojiTag);
  EXPECT_NEAR(panel->showingListView()->frame().size.height, 179, 1e-6);
  panel->menuView()->selectTab(*panel->menuView()->tabs()[1]);
  EXPECT_EQ(panel->showingListView(), panel->custumListView());
  EXPECT_EQ(panel->emojiListView()->superview(), nullptr);
  // Selecting it again keeps the same list attached.
  panel->menuView()->selectTab(*panel->menuView()->tabs()[1]);
  EXPECT_EQ(panel->showingListView(), panel->custumListView());
  EXPECT_EQ(panel->custumListView()->superview().get(), panel.get());
}

TEST_F(EmojiPanelTest, TapsArePostedWithThePanelAsSender) {
  panel->menuView()->selectTab(*panel->menuView()->tabs()[1]);
  panel->layoutIfNeeded();
  std::vector<std::string> heard;
  auto& center = foundation::NotificationCenter::defaultCenter();
  auto record = [&](const foundation::Notification& n) {
    EXPECT_EQ(n.object.get(), static_cast<void*>(panel.get()));
    auto e = emotionFromUserInfo(n.userInfo);
    heard.push_back(n.name + (e ? " " + e->face_id : ""));
  };
  auto t1 = center.addObserver(NQEmotionDidSelectNotification, record);
  auto t2 = center.addObserver(NQEmotionDidDeleteNotification, record);
  auto t3 = center.addObserver(NQEmotionDidSendNotification, record);
  testsupport::TouchDriver finger(panel, clock());
  auto& page = *panel->custumListView()->pages().front();
  finger.tap(*page.buttons()[2]);
  finger.tap(*page.deleteBtn());
  finger.tap(*panel->menuView()->sendBtn());
  const auto& custom = OVApplicationFaceManager::customEmotion();
  EXPECT_EQ(heard, (std::vector<std::string>{std::string(NQEmotionDidSelectNotification) + " " + custom[2].face_id,
                                             NQEmotionDidDeleteNotification, NQEmotionDidSendNotification}));
}

TEST_F(EmojiPanelTest, TheDotFollowsTheNearestPage) {
  auto list = panel->custumListView();
  panel->menuView()->selectTab(*panel->menuView()->tabs()[1]);
  panel->layoutIfNeeded();
  auto& scroll = *list->scrollView();
  scroll.setContentOffset({375 * 0.49, 0});
  EXPECT_EQ(list->pageControl()->currentPage(), 0);
  scroll.setContentOffset({375 * 0.51, 0});
  EXPECT_EQ(list->pageControl()->currentPage(), 1);
}

TEST_F(EmojiPanelTest, RendersBothSets) {
  for (int tab : {0, 1}) {
    panel->menuView()->selectTab(*panel->menuView()->tabs()[static_cast<std::size_t>(tab)]);
    panel->layoutIfNeeded();
    const auto picture = ui::snapshot(*panel, 2.0);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->writePng(renderPath(tab ? "chat-emoji-custom.png" : "chat-emoji-system.png").string()));
  }
}

}  // namespace
