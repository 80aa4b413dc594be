#include "CHAT/VC/CHAT/OVIMViewController.h"

#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/TOOL/VIDEO/OVApplicationVideoManager.h"
#include "CHAT/VW/MORE/OVIMVideoView.h"
#include "Media/CameraAuthorization.h"
#include "UIKit/Application/Screen.h"
#include "support/ManualClock.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

class ChatScreenShortVideo : public testsupport::ManualClockTest {
 protected:
  ~ChatScreenShortVideo() override {
    OVApplicationVideoManager::shareManager().exit();
    media::setCameraAuthorizationStatus(media::CameraAuthorizationStatus::NotDetermined);
  }
  testsupport::TemporaryDataRoot root_;
};

TEST_F(ChatScreenShortVideo, TheShortVideoItemRaisesThePanelAndStartsTheCameraInIt) {
  auto chat = std::make_shared<OVIMViewController>();
  chat->chatListModel = std::make_shared<OVIMListModel>();
  chat->loadViewIfNeeded();
  auto& input = *chat->chatBoxVC();
  input.chatBoxMoreViewDidSelectItem(*input.chatBoxMoreView(), 2);
  advance(0.3);
  const auto panel = input.videoView.lock();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->isHidden());
  advance(0.5);
  const double H = ui::Screen::mainScreen().size().height;
  EXPECT_DOUBLE_EQ(input.view()->frame().minY(), 0.36 * H + 64);
  EXPECT_DOUBLE_EQ(input.view()->frame().size.height, 0.64 * H);
  EXPECT_EQ(input.chatBox()->status(), OVIMBoxStatusVideo);
  const auto preview = OVApplicationVideoManager::shareManager().preLayer();
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->superview(), panel->viewWithTag(OVIMVideoView::kPreviewTag));
  EXPECT_TRUE(OVApplicationVideoManager::shareManager().session()->isRunning());
  EXPECT_TRUE(panel->viewWithTag(OVIMVideoView::kLoadingTag));
  advance(1);
  EXPECT_FALSE(panel->viewWithTag(OVIMVideoView::kLoadingTag)) << "the loading label goes a second later";

  // Closing the panel takes the area back to rest and stops the camera off the main thread.
  input.resignFirstResponder();
  advance(0.3);
  EXPECT_FALSE(panel->superview());
  EXPECT_EQ(input.chatBox()->status(), OVIMBoxStatusNone);
}

}  // namespace
