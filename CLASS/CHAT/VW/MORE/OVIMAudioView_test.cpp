#include "CHAT/VW/MORE/OVIMAudioView.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "Media/AudioSession.h"
#include "UIKit/Drawing/Snapshot.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"
#include "support/TemporaryDataRoot.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <fstream>

class AudioViewTest : public testsupport::ManualClockTest {
 protected:
  AudioViewTest() {
    OVApplicationRecordManager::shareManager().reset();
    const auto folder = *OVApplicationFileTool::createPathWithChildPath("Chat/File");
    path_ = folder + "/k1_minutes.amr";
    std::string bytes = "#!AMR\n";
    for (int i = 0; i < 75 * 50; ++i) bytes += char(0x3C) + std::string(31, '\x11');  // 75 s
    std::ofstream(path_, std::ios::binary) << bytes;
    view_->setAudioName("k1_minutes-of-the-weekly-market-briefing.amr");
    view_->setAudioPath(path_);
    view_->layoutIfNeeded();
  }
  ~AudioViewTest() override {
    view_.reset();
    OVApplicationRecordManager::shareManager().reset();
    media::AudioSession::sharedInstance().reset();
  }
  testsupport::TemporaryDataRoot root_;
  std::string path_;
  std::shared_ptr<OVIMAudioView> view_ = OVIMAudioView::create({0, 0, 375, 812});
};

TEST_F(AudioViewTest, ShowsTheNameAndLength) {
  EXPECT_EQ(view_->endTimeLabel->text(), "01:15");
  EXPECT_EQ(view_->nameLabel->text(), "k1_minutes-of-the-weekly-market-briefing.amr");
  EXPECT_EQ(view_->playButton->frame(), (ui::Rect{25, 105 + 143 + 27 + 20 + 200, 50, 50}));
  EXPECT_TRUE(ui::snapshot(*view_, 1.0)->writePng(renderPath("chat-audio-view.png").string()));
}

TEST_F(AudioViewTest, ThreeTapsPlayPauseAndResumeFromThePausedPosition) {
  testsupport::TouchDriver finger(view_, clock());
  auto& manager = OVApplicationRecordManager::shareManager();
  finger.tap(*view_->playButton);
  ASSERT_TRUE(manager.player());
  EXPECT_TRUE(manager.player()->isPlaying());
  advance(15);
  EXPECT_NEAR(view_->progressView->progress(), 0.2, 0.01);
  finger.tap(*view_->playButton);
  EXPECT_FALSE(manager.player()->isPlaying());
  const double paused = manager.player()->currentTime();
  advance(30);
  EXPECT_DOUBLE_EQ(manager.player()->currentTime(), paused);
  finger.tap(*view_->playButton);
  EXPECT_TRUE(manager.player()->isPlaying());
  advance(30);
  EXPECT_NEAR(manager.player()->currentTime(), paused + 30, 0.5);
  advance(60);  // to the end
  EXPECT_FALSE(manager.player());
  EXPECT_FALSE(manager.playDelegate());
  const double last = view_->progressView->progress();
  EXPECT_GT(last, 0.9f);  // the bar keeps its last value
  advance(1);
  EXPECT_EQ(view_->progressView->progress(), last);
}

TEST_F(AudioViewTest, GoingAwayStopsPlayback) {
  testsupport::TouchDriver finger(view_, clock());
  finger.tap(*view_->playButton);
  ASSERT_TRUE(OVApplicationRecordManager::shareManager().player());
  view_.reset();
  EXPECT_FALSE(OVApplicationRecordManager::shareManager().player());
  advance(100);
}
