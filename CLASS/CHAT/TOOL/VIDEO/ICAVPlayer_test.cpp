#include "CHAT/TOOL/VIDEO/ICAVPlayer.h"

#include "UIKit/Application/Application.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UIKit/Drawing/Snapshot.h"
#include "support/PollUntil.h"
#include "support/PresentingTest.h"
#include "support/RenderPath.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestMovies.h"

#include <gtest/gtest.h>

namespace {

struct Closing : ICAVPlayerDelegate {
  void closePlayerViewAction() override { ++closed; }
  void didClosePlayerView() override {
    ++didClose;
    auto shown = player.lock();
    releasedBefore = shown && !shown->player() && !shown->superview();
  }
  int closed = 0;
  int didClose = 0;
  bool releasedBefore = false;
  std::weak_ptr<ICAVPlayer> player;
};

class FullScreenPlayerTest : public testsupport::PresentingTest {
 protected:
  FullScreenPlayerTest() { EXPECT_TRUE(testsupport::writeTestMovie(path, 3, 10)); }
  ~FullScreenPlayerTest() override { ui::Application::sharedApplication().setStatusBarHidden(false); }
  std::uint32_t shownFrame(const ICAVPlayer& player) const {
    return testsupport::frameIndexOfPixel(player.playerLayer()->image()->pixel(0, 0));
  }

  testsupport::TemporaryFolder folder;
  std::string path = (folder.path() / "clip.mp4").string();
  std::shared_ptr<ui::View> message = std::make_shared<ui::View>(ui::Rect{20, 100, 150, 100});
};

TEST_F(FullScreenPlayerTest, WithoutAContainerItCoversTheRootViewInTheMessagesShapeAndLoops) {
  auto player = ICAVPlayer::initWithPlayerURL("file://" + path);
  ASSERT_TRUE(testsupport::pollUntil([&] { return player->player()->isLoaded(); })) << "decoded off the main thread";
  EXPECT_TRUE(player->player()->hasItem());
  player->presentFromVideoView(message, nullptr, true, nullptr);
  EXPECT_EQ(player->superview(), root->view());
  EXPECT_EQ(player->frame(), (ui::Rect{0, 0, 375, 812}));
  finish();
  EXPECT_DOUBLE_EQ(player->alpha(), 1);
  EXPECT_EQ(player->playerLayer()->frame(), (ui::Rect{0, 406 - 125, 375, 250})) << "150 x 100 at full width";
  EXPECT_TRUE(ui::snapshot(*root->view(), 1.0)->writePng(renderPath("chat-video-player.png").string()));

  // Three frames at ten a second, the end rewinding to the first: 0, 1, 2, 0, 1, ...
  const std::uint32_t first = shownFrame(*player);
  for (std::uint32_t k = 1; k <= 4; ++k) {
    // The player decodes a frame ahead; the tick shows it once it is in.
    ASSERT_TRUE(testsupport::pollUntil([&] { return player->player()->nextFrameReady(); }));
    advance(0.1);
    settle();
    EXPECT_EQ(shownFrame(*player), (first + k) % 3);
  }
}

TEST_F(FullScreenPlayerTest, ClosingRestoresTheStatusBarTellsTheDelegateReleasesThePlayerAndThenTellsItAgain) {
  for (const bool hiddenBefore : {false, true}) {
    auto& app = ui::Application::sharedApplication();
    app.setStatusBarHidden(hiddenBefore);
    auto closing = std::make_shared<Closing>();
    auto player = ICAVPlayer::initWithPlayerURL("file://" + path);
    player->delegate = closing;
    closing->player = player;
    player->presentFromVideoView(message, nullptr, false, nullptr);
    EXPECT_TRUE(app.isStatusBarHidden());
    bool done = false;
    player->dismissAnimated(true, [&] { done = true; });
    EXPECT_EQ(app.isStatusBarHidden(), hiddenBefore);
    EXPECT_EQ(closing->closed, 1);
    advance(0.25);
    settle();
    EXPECT_EQ(closing->didClose, 0) << "still fading out, the movie still open";
    finish();
    EXPECT_TRUE(done);
    EXPECT_FALSE(player->superview());
    EXPECT_FALSE(player->player());
    EXPECT_EQ(closing->didClose, 1);
    EXPECT_TRUE(closing->releasedBefore) << "told once the movie is given back";
  }
}

// The controls answer a tap each; a tap away from them still closes the player.
TEST_F(FullScreenPlayerTest, ItsControlsPauseAndPlayAndCloseItWhileATapElsewhereStillCloses) {
  for (const bool closeWithButton : {true, false}) {
    SCOPED_TRACE(closeWithButton);
    auto closing = std::make_shared<Closing>();
    auto player = ICAVPlayer::initWithPlayerURL("file://" + path);
    player->delegate = closing;
    ASSERT_TRUE(testsupport::pollUntil([&] { return player->player()->isLoaded(); }));
    player->presentFromVideoView(message, nullptr, false, nullptr);
    finish();
    const auto controls = player->controls();
    ASSERT_TRUE(controls);
    EXPECT_EQ(controls->closeButton()->accessibilityLabel(), OVLocalizedString("Btn_Close"));
    EXPECT_EQ(controls->playButton()->accessibilityLabel(), OVLocalizedString("Chat_Video_Pause"));

    tap(*controls->playButton());
    EXPECT_FALSE(player->player()->isPlaying());
    EXPECT_EQ(controls->playButton()->accessibilityLabel(), OVLocalizedString("Chat_Video_Play"));
    EXPECT_EQ(closing->closed, 0) << "the button keeps its tap from the player";
    tap(*controls->playButton());
    EXPECT_TRUE(player->player()->isPlaying());

    if (closeWithButton) tap(*controls->closeButton());
    else tap(*player->playerLayer());
    EXPECT_EQ(closing->closed, 1);
    EXPECT_FALSE(player->superview());
    EXPECT_FALSE(player->controls()) << "its clock stops with it";
  }
}

TEST(FullScreenPlayerTime, ReadsAsMinutesAndSecondsOfTheLength) {
  struct Case {
    double current, duration;
    const char* text;
  } cases[] = {
      {0, 8.4, "0:00 / 0:08"},
      {3.99, 8.4, "0:03 / 0:08"},
      {9, 8.4, "0:08 / 0:08"},  // the last frame's time never passes the length
      {61, 125, "1:01 / 2:05"},
      {2.5, 0, "0:02"},  // a file that does not say its length
      {-1, 10, "0:00 / 0:10"},
  };
  for (const auto& c : cases) EXPECT_EQ(ICAVPlayerControls::timeText(c.current, c.duration), c.text) << c.current;
}

}  // namespace
