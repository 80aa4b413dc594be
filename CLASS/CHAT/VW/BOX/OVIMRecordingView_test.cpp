#include "CHAT/VW/BOX/OVIMRecordingView.h"

#include "CHAT/VW/BOX/OVIMBox.h"
#include "UIKit/Drawing/Snapshot.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct VoiceCalls : OVIMBoxDelegate {
  std::vector<std::string> calls;
  void chatBoxDidStartRecordingVoice(OVIMBox&) override { calls.push_back("start"); }
  void chatBoxDidStopRecordingVoice(OVIMBox&) override { calls.push_back("stop"); }
  void chatBoxDidCancelRecordingVoice(OVIMBox&) override { calls.push_back("cancel"); }
};

class RecordingViewTest : public testsupport::ManualClockTest {
 protected:
  RecordingViewTest() {
    box_->setFrame({0, 0, 375, 60});
    box_->setBackgroundColor(ui::Color::white(0.93));
    box_->delegate = delegate_;
    panel_->chatBox = box_;
    panel_->setFrame({8, 7, 359, OVIMRecordingView::kHeight});
    box_->addSubview(panel_);
    box_->layoutIfNeeded();
  }
  std::shared_ptr<OVIMBox> box_ = std::make_shared<OVIMBox>();
  std::shared_ptr<VoiceCalls> delegate_ = std::make_shared<VoiceCalls>();
  std::shared_ptr<OVIMRecordingView> panel_ = OVIMRecordingView::create();
};

TEST_F(RecordingViewTest, TheClockCountsAMinuteAndThenSends) {
  panel_->start();
  EXPECT_FALSE(panel_->isHidden());
  EXPECT_EQ(panel_->timeLabel->text(), "00:00");
  advance(59);
  EXPECT_EQ(panel_->timeLabel->text(), "00:59");
  EXPECT_EQ(delegate_->calls, (std::vector<std::string>{"start"}));
  advance(1);
  EXPECT_EQ(delegate_->calls, (std::vector<std::string>{"start", "stop"}));
  EXPECT_TRUE(panel_->isHidden());
  advance(30);  // parked until the next recording
  EXPECT_EQ(delegate_->calls.size(), 2u);

  panel_->start();
  EXPECT_EQ(panel_->timeLabel->text(), "00:00");
  advance(2);
  EXPECT_EQ(panel_->timeLabel->text(), "00:02");
}

TEST_F(RecordingViewTest, DeleteCancelsAndSendStopsBothHidingThePanel) {
  testsupport::TouchDriver finger(box_, clock());
  const struct {
    bool send;
    const char* call;
  } cases[] = {{false, "cancel"}, {true, "stop"}};
  for (const auto& c : cases) {
    delegate_->calls.clear();
    panel_->start();
    advance(3);
    finger.tap(c.send ? *panel_->sendButton : *panel_->deleteButton);
    EXPECT_EQ(delegate_->calls, (std::vector<std::string>{"start", c.call}));
    EXPECT_TRUE(panel_->isHidden());
    EXPECT_EQ(panel_->count(), 0);
  }
}

TEST_F(RecordingViewTest, WithoutABarOrDelegateItStillCounts) {
  auto lone = OVIMRecordingView::create();
  lone->start();
  advance(5);
  EXPECT_EQ(lone->timeLabel->text(), "00:05");
}

TEST_F(RecordingViewTest, LaysOutThePillFromLeftToRight) {
  panel_->start();
  advance(12);
  box_->layoutIfNeeded();
  EXPECT_EQ(panel_->deleteButton->frame(), (ui::Rect{12, 11, 24, 24}));
  EXPECT_EQ(panel_->sendButton->frame(), (ui::Rect{359 - 15 - 32, 7, 32, 32}));
  EXPECT_NEAR(panel_->voiceImageView->frame().minX(), panel_->timeLabel->frame().maxX() + 5, 1e-6);
  EXPECT_NEAR(panel_->timeLabel->frame().minX(), 56, 1e-6);
  // The free middle says what the two buttons do, between the microphone and send.
  EXPECT_FALSE(panel_->hintLabel->text().empty());
  EXPECT_GE(panel_->hintLabel->frame().minX(), panel_->voiceImageView->frame().maxX());
  EXPECT_LE(panel_->hintLabel->frame().maxX(), panel_->sendButton->frame().minX());
  const auto picture = ui::snapshot(*box_, 2.0);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->writePng(renderPath("chat-recording-panel.png").string()));
}

}  // namespace
