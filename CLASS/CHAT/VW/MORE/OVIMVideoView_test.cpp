#include "CHAT/VW/MORE/OVIMVideoView.h"

#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/UIResponder+chat.h"
#include "CHAT/TOOL/VIDEO/OVApplicationVideoManager.h"
#include "Foundation/RunLoop.h"
#include "Media/MovieFile.h"
#include "support/TestMovies.h"
#include "UIKit/Drawing/Snapshot.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"
#include "support/PollUntil.h"
#include "support/TemporaryDataRoot.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct EventSink : ui::View, OVChatEventResponder {
  void routerEventWithName(const std::string& name, const OVChatEventInfo& info) override {
    std::string path;
    if (auto it = info.find(VideoPathKey); it != info.end()) path = std::any_cast<std::string>(it->second);
    events.push_back({name, path});
  }
  std::vector<std::pair<std::string, std::string>> events;
};

class ShortVideoTest : public testsupport::ManualClockTest {
 protected:
  ShortVideoTest() {
    sink->setFrame({0, 0, 375, 812});
    sink->addSubview(panel);
    OVApplicationVideoManager::shareManager().setVideoPreviewLayer(panel->videoLayerView);
  }
  ~ShortVideoTest() override {
    auto& manager = OVApplicationVideoManager::shareManager();
    manager.stopRecordingVideo({});
    manager.exit();
  }
  ui::Rect control() const { return panel->recordBtn.lock()->frame(); }
  bool recording() const { return panel->recordBtn.lock()->isHidden(); }
  void waitFor(const std::function<bool()>& done) { ASSERT_TRUE(testsupport::pollUntil(done)); }
  std::vector<std::string> videoFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(*OVApplicationFileTool::createPathWithChildPath("Chat/Video")))
      names.push_back(e.path().filename().string());
    return names;
  }

  testsupport::TemporaryDataRoot root_;
  std::shared_ptr<EventSink> sink = std::make_shared<EventSink>();
  std::shared_ptr<OVIMVideoView> panel = OVIMVideoView::initWithFrame({0, 0, 375, 0.64 * 812});
  testsupport::TouchDriver finger{sink, clock()};
};

TEST_F(ShortVideoTest, TheRecordZoneReachesEightyPointsLeftAndFiftyRightAtTheControlsHeight) {
  const ui::Rect c = control();
  const double left = c.origin.x, right = c.origin.x + c.size.width, midY = c.origin.y + c.size.height / 2;
  const struct {
    ui::Point at;
    bool starts;
  } cases[] = {
      {{left - 80, midY}, true},  {{left - 81, midY}, false},
      {{right + 50, midY}, true}, {{right + 51, midY}, false},
      {{left + 35, c.origin.y}, true}, {{left + 35, c.origin.y - 1}, false},
      {{left + 35, c.origin.y + c.size.height + 1}, false},
  };
  for (const auto& k : cases) {
    panel = OVIMVideoView::initWithFrame({0, 0, 375, 0.64 * 812});
    sink->addSubview(panel);
    finger.down(k.at);
    EXPECT_EQ(recording(), k.starts) << k.at.x << "," << k.at.y;
    finger.cancel();
    panel->removeFromSuperview();
  }
}

TEST_F(ShortVideoTest, ReleasingNinePointsAboveFinishesOnceAndElevenPointsAboveCancelsLeavingNoFile) {
  const ui::Rect c = control();
  const ui::Point start{c.origin.x + 35, c.origin.y + 35};

  finger.down(start);
  advance(2);
  finger.move({start.x, c.origin.y - 11});
  EXPECT_FALSE(panel->promptLabel.lock()->isHidden());
  finger.up({start.x, c.origin.y - 11});
  waitFor([&] { return !recording(); });
  waitFor([&] { return videoFiles().empty(); });
  EXPECT_TRUE(sink->events.empty()) << "a cancelled video is not delivered";

  finger.down(start);
  advance(2);
  finger.up({start.x, c.origin.y - 9});
  waitFor([&] { return !sink->events.empty(); });
  ASSERT_EQ(sink->events.size(), 1u);
  EXPECT_EQ(sink->events[0].first, NQRouterEventVideoRecordFinish);
  const std::string delivered = sink->events[0].second;
  EXPECT_EQ(testsupport::countMovieFrames(delivered), 20) << "two seconds of the camera";
  waitFor([&] { return videoFiles().size() == 1; });
  EXPECT_EQ(videoFiles(), std::vector<std::string>{std::filesystem::path(delivered).filename().string()})
      << "only the compressed copy stays";
}

TEST_F(ShortVideoTest, HoldingTwelveSecondsDeliversOnceAtTheLimit) {
  const ui::Rect c = control();
  finger.down({c.origin.x + 35, c.origin.y + 35});
  advance(12);
  waitFor([&] { return !sink->events.empty(); });
  finger.up({c.origin.x + 35, c.origin.y + 35});
  foundation::RunLoop::main().runPending();
  ASSERT_EQ(sink->events.size(), 1u);
  EXPECT_EQ(testsupport::countMovieFrames(sink->events[0].second), 100) << "stopped at 10 s";
}

TEST_F(ShortVideoTest, TheCancelButtonClosesAtAnyTime) {
  for (const bool whileRecording : {false, true}) {
    sink->events.clear();
    OVApplicationVideoManager::shareManager().setVideoPreviewLayer(panel->videoLayerView);
    if (whileRecording) finger.down({control().origin.x + 35, control().origin.y + 35});
    panel->cancelButton.lock()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(sink->events[0].first, NQRouterEventVideoRecordExit);
    EXPECT_FALSE(OVApplicationVideoManager::shareManager().session()->isRunning());
    finger.cancel();
  }
}

TEST_F(ShortVideoTest, RendersIdleAndHalfWayThroughARecording) {
  sink->layoutIfNeeded();
  EXPECT_TRUE(ui::snapshot(*panel, 2.0)->writePng(renderPath("chat-short-video-idle.png").string()));
  const ui::Rect c = control();
  finger.down({c.origin.x + 35, c.origin.y + 35});
  advance(5);
  const auto line = panel->timeLine.lock();
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->presentationBounds().size.width, 375.0 / 2, 2) << "half the limit gone, half the line";
  EXPECT_NEAR(line->presentationCenter().x, 375.0 / 2, 0.5) << "it shrinks towards its centre";
  EXPECT_TRUE(ui::snapshot(*panel, 2.0)->writePng(renderPath("chat-short-video-recording.png").string()));
  finger.cancel();
}

}  // namespace
