// The video player's state machine: what plays, pauses and stops for each URL it is given.
#include "Media/VideoPlayerView.h"

#include <gtest/gtest.h>

namespace {

using media::VideoPlayerView;
using State = VideoPlayerView::State;

TEST(VideoPlayerView, PlaysOnlyWithAValidUrlAndPausesOnlyWhilePlaying) {
  struct Case {
    std::optional<std::string> url;
    bool hasUrl;
    State afterPlay, afterPause;
  } cases[] = {
      {"http://127.0.0.1:8080/live/stream.mp4", true, State::Playing, State::Paused},
      {"rtmp://live.example/room/7", true, State::Playing, State::Paused},
      {"", false, State::Stopped, State::Stopped},
      {std::nullopt, false, State::Stopped, State::Stopped},
      {"not a url", false, State::Stopped, State::Stopped},
  };
  for (const auto& c : cases) {
    auto player = VideoPlayerView::create({{0, 0}, {375, 192}});
    player->setUrl(c.url);
    EXPECT_EQ(player->url().has_value(), c.hasUrl) << c.url.value_or("<none>");
    player->play();
    EXPECT_EQ(player->state(), c.afterPlay) << c.url.value_or("<none>");
    player->pause();
    EXPECT_EQ(player->state(), c.afterPause) << c.url.value_or("<none>");
    player->play();
    player->stop();
    EXPECT_EQ(player->state(), State::Stopped);
    EXPECT_EQ(player->url().has_value(), c.hasUrl) << "stop keeps the stream";
  }
}

TEST(VideoPlayerView, ANewOrClearedUrlStopsAndTheSmallLookHidesTheTitle) {
  auto player = VideoPlayerView::create({{0, 0}, {375, 192}});
  player->setTitle(ui::AttributedString("Gold after the jobs report"));
  player->setUrl("http://127.0.0.1/a.mp4");
  player->play();
  player->setUrl("http://127.0.0.1/a.mp4");
  EXPECT_TRUE(player->isPlaying()) << "the same stream goes on";
  player->setUrl("http://127.0.0.1/b.mp4");
  EXPECT_EQ(player->state(), State::Stopped);
  player->play();
  player->setUrl(std::nullopt);
  EXPECT_EQ(player->state(), State::Stopped);
  EXPECT_FALSE(player->url());

  EXPECT_FALSE(player->titleLabel()->isHidden());
  player->setStyle(VideoPlayerView::Style::Small);
  EXPECT_TRUE(player->titleLabel()->isHidden());
  player->setStyle(VideoPlayerView::Style::Plain);
  EXPECT_FALSE(player->titleLabel()->isHidden());
  EXPECT_EQ(player->title()->string(), "Gold after the jobs report");
}

}  // namespace
