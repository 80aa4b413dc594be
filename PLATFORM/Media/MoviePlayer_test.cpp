#include "Media/MoviePlayer.h"

#include "Foundation/NotificationCenter.h"
#include "Media/MovieFile.h"
#include "support/BuildPaths.h"
#include "support/ManualClock.h"
#include "support/PollUntil.h"

#include <gtest/gtest.h>

namespace media {
namespace {

// The simulated back end's chat video: H.264 with an AAC tone, made at build time.
std::string chatVideo() { return std::string(testsupport::binaryDir()) + "/tools/backend-sim/media/chat-video.mp4"; }

std::size_t framesIn(const std::string& path) {
  auto reader = MovieReader::open(path);
  std::size_t frames = 0;
  while (reader && reader->copyNextFrame()) ++frames;
  return frames;
}

class MoviePlayerTest : public testsupport::ManualClockTest {
 protected:
  // A player of the chat clip, loaded, drawing into `view`; `ends` counts its end notices.
  std::shared_ptr<MoviePlayer> loadedChatClip() {
    auto player = MoviePlayer::playerWithURL("file://" + chatVideo());
    EXPECT_TRUE(testsupport::pollUntil([&] { return player->isLoaded(); }));
    player->layer = view;
    return player;
  }
  std::shared_ptr<ui::ImageView> view = std::make_shared<ui::ImageView>();
  int ends = 0;
  foundation::NotificationCenter::Token token = foundation::NotificationCenter::defaultCenter().addObserver(
      kPlayerItemDidPlayToEndTimeNotification, [this](const foundation::Notification&) { ++ends; });
};

// A clip plays frame by frame to its end without holding more than three pictures, never skips a
// frame however late a decode is, and a seek to zero shows the first frame again and plays on.
TEST_F(MoviePlayerTest, PlaysEveryFrameInTurnHoldingAtMostThreePicturesAndASeekToZeroPlaysOn) {
  const std::size_t total = framesIn(chatVideo());
  ASSERT_GT(total, 10u);
  const double frame = MovieReader::open(chatVideo())->minFrameDuration();
  ASSERT_GT(frame, 0);

  auto player = loadedChatClip();
  ASSERT_TRUE(player->hasItem());

  player->play();
  ASSERT_TRUE(view->image());
  const ui::ImagePtr first = view->image();
  std::size_t shown = 0;
  for (int tick = 0; ends == 0 && tick < 4 * int(total); ++tick) {
    // Every other tick may come before the next frame is decoded: that frame waits, it is not dropped.
    if (tick % 2 == 0) {
      ASSERT_TRUE(testsupport::pollUntil([&] { return player->nextFrameReady(); }, 10));
    }
    advance(frame);
    EXPECT_LE(player->currentFrame(), shown + 1) << "one frame a tick at most";
    shown = player->currentFrame();
    EXPECT_LE(player->heldPictures(), 3u);
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(shown, total - 1) << "every frame of the clip was shown";
  EXPECT_NE(view->image(), first);

  player->seekToZero();
  EXPECT_EQ(player->currentFrame(), 0u);
  EXPECT_EQ(view->image(), first);
  ASSERT_TRUE(testsupport::pollUntil([&] { return player->nextFrameReady(); }, 10));
  EXPECT_EQ(player->heldPictures(), 2u) << "the first, shown again, and the second";
  advance(frame);
  EXPECT_EQ(player->currentFrame(), 1u);
  EXPECT_NE(view->image(), first);

  player->replaceCurrentItemWithNone();
  EXPECT_FALSE(player->hasItem());
  EXPECT_EQ(player->heldPictures(), 0u);
}

// The file's pipeline and decoder are given back at the end of the clip, not kept while the last
// frame stays on screen; a seek to zero opens the file again and plays from its start.
TEST_F(MoviePlayerTest, AtItsEndTheFileIsGivenBackAndASeekToZeroOpensItAgain) {
  const double frame = MovieReader::open(chatVideo())->minFrameDuration();
  auto player = loadedChatClip();
  EXPECT_TRUE(player->holdsOpenFile());
  player->play();
  for (int tick = 0; ends == 0 && tick < 1000; ++tick) {
    ASSERT_TRUE(testsupport::pollUntil([&] { return player->nextFrameReady(); }, 10));
    advance(frame);
  }
  ASSERT_EQ(ends, 1);
  EXPECT_FALSE(player->holdsOpenFile()) << "nothing more to read";
  const std::size_t last = player->currentFrame();
  EXPECT_GT(last, 10u);

  player->seekToZero();
  ASSERT_TRUE(testsupport::pollUntil([&] { return player->nextFrameReady(); }, 10));
  EXPECT_TRUE(player->holdsOpenFile());
  for (std::size_t tick = 0; tick < last && ends == 1; ++tick) {
    ASSERT_TRUE(testsupport::pollUntil([&] { return player->nextFrameReady(); }, 10));
    advance(frame);
  }
  EXPECT_EQ(player->currentFrame(), last) << "the second run shows every frame again";
  player->replaceCurrentItemWithNone();
  EXPECT_FALSE(player->holdsOpenFile());
}

TEST_F(MoviePlayerTest, AFileThatHoldsNoMovieFailsAndShowsNothing) {
  auto player = MoviePlayer::playerWithURL("file:///nonexistent/clip.mp4");
  ASSERT_TRUE(testsupport::pollUntil([&] { return player->isLoaded(); }));
  EXPECT_TRUE(player->failed());
  EXPECT_FALSE(player->hasItem());
  player->play();
  advance(1);
  EXPECT_EQ(player->heldPictures(), 0u);
}

}  // namespace
}  // namespace media
