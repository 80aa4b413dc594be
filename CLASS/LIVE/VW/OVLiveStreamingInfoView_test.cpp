// The room header: the pill by record state, the height from the sub-heading, which record
// starts, keeps or stops the player, and the cover under it.
#include "LIVE/VW/OVLiveStreamingInfoView.h"

#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Text/TextLayout.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVLiveStreamingPlaybackModel> record(std::string status, std::string url = "", std::string sub = "") {
  auto r = std::make_shared<OVLiveStreamingPlaybackModel>();
  r->id = 7;
  r->status = std::move(status);
  r->title = "Live now: gold after the jobs report";
  r->liveTime = "1701680400000";  // 4 December 2023, 09:00 UTC
  r->videoUrl = std::move(url);
  r->subheading = std::move(sub);
  return r;
}

TEST(OVLiveStreamingInfoView, ThePillFollowsTheRecordsState) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  struct Case {
    const char* status;
    std::optional<std::string> pill;
  } cases[] = {
      {"ENABLE", OVLocalizedString("Living_Begin_Time") + " 12/4/2023, 9:00\u00a0AM"},
      {"NOT_START", OVLocalizedString("Living_Begin_Time") + " 12/4/2023, 9:00\u00a0AM"},
      {"LIVING", std::nullopt},
      {"END", OVLocalizedString("Living_Playback")},
  };
  for (const auto& c : cases) {
    auto view = OVLiveStreamingInfoView::initWithModel(record(c.status));
    EXPECT_EQ(view->timeLabel->isHidden(), !c.pill) << c.status;
    if (c.pill) {
      EXPECT_EQ(view->timeLabel->text(), *c.pill) << c.status;
    }
  }
  auto noTime = record("ENABLE");
  noTime->liveTime.clear();
  EXPECT_EQ(OVLiveStreamingInfoView::pillText(*noTime), OVLocalizedString("Living_Begin_Time") + " 1/1/1970, 12:00\u00a0AM");
}

TEST(OVLiveStreamingInfoView, TheHeightGrowsOnlyWithASubheadingAndCountsShowInFull) {
  const double s = OVLiveStreamingInfoView::shortSide();
  auto plain = OVLiveStreamingInfoView::initWithModel(record("LIVING"));
  EXPECT_DOUBLE_EQ(plain->frame().height(), s * 0.512 + 38);
  EXPECT_DOUBLE_EQ(plain->frame().width(), s);
  EXPECT_TRUE(plain->subtitleLabel->isHidden());

  int relayouts = 0;
  plain->relayoutBlock = [&] { ++relayouts; };
  auto withSub = record("LIVING", "", "Markets live with the desk");
  withSub->pageviews = 1234567;
  withSub->commentCount = 0;
  plain->setModel(withSub);
  EXPECT_EQ(relayouts, 1);
  ui::TextStyle style;
  style.font = ui::Font::systemFont(14);
  style.numberOfLines = 0;
  ui::ParagraphStyle paragraph;
  paragraph.lineSpacing = 3;
  const double line = ui::TextLayout::measure(
      ui::AttributedString(withSub->subheading, ui::TextAttributes{.font = style.font, .paragraphStyle = paragraph}), style,
      s - 30).height;
  EXPECT_DOUBLE_EQ(plain->frame().height(), s * 0.512 + 38 + line + 11);
  EXPECT_FALSE(plain->subtitleLabel->isHidden());
  EXPECT_EQ(plain->seenLabel->text(), "1,234,567");
  EXPECT_EQ(plain->commentLabel->text(), "0");

  // The count never reads less than the messages the chat shows, whichever comes first.
  struct Count {
    std::int64_t server, chat;
    const char* shown;
  } counts[] = {{0, 2, "2"}, {3, 2, "3"}, {2, 2, "2"}, {1250, 100, "1,250"}};
  for (const auto& c : counts) {
    auto r = record("LIVING");
    r->commentCount = c.server;
    plain->setModel(r);
    plain->setChatMessageCount(c.chat);
    EXPECT_EQ(plain->commentLabel->text(), c.shown) << c.server << " counted, " << c.chat << " in the chat";
    plain->setModel(r);
    EXPECT_EQ(plain->commentLabel->text(), c.shown) << "a refreshed record keeps the chat's count";
  }
}

TEST(OVLiveStreamingInfoView, AStartedStreamKeepsPlayingUntilARecordWithoutOne) {
  using State = media::VideoPlayerView::State;
  auto view = OVLiveStreamingInfoView::initWithModel(record("LIVING"));
  auto player = view->player();
  EXPECT_TRUE(player->isHidden()) << "no stream yet";
  EXPECT_FALSE(player->url());
  EXPECT_EQ(player->frame(), OVLiveStreamingInfoView::playerFrame());

  struct Step {
    const char* url;
    std::optional<std::string> playing;  // the stream afterwards
    State state;
  } steps[] = {
      {"http://127.0.0.1/live/7.mp4", "http://127.0.0.1/live/7.mp4", State::Playing},
      {"http://127.0.0.1/live/other.mp4", "http://127.0.0.1/live/7.mp4", State::Playing},
      {"", std::nullopt, State::Stopped},
      {"http://127.0.0.1/live/other.mp4", "http://127.0.0.1/live/other.mp4", State::Playing},
  };
  for (const auto& step : steps) {
    view->setModel(record("LIVING", step.url));
    EXPECT_EQ(player->url(), step.playing) << "after '" << step.url << "'";
    EXPECT_EQ(player->state(), step.state) << "after '" << step.url << "'";
    EXPECT_FALSE(player->isHidden()) << "a started player stays shown";
  }
  EXPECT_EQ(player->title()->string(), "Live now: gold after the jobs report");
  EXPECT_TRUE(player->isLive());
  view->setModel(record("END", "http://127.0.0.1/replay-9.mp4"));
  EXPECT_FALSE(player->isLive()) << "a recording plays without the live dot";
}

// Until the stream's first picture the cover shows through the player; while a picture shows
// over it, the cover is neither drawn nor decoded, and the header looks the same; it shows again
// when the picture goes, or the player leaves (floating over the quiz) or hides.
TEST(OVLiveStreamingInfoView, TheCoverShowsUntilTheFirstPictureAndHoldsNoPictureUnderOne) {
  const ui::Rect cover = OVLiveStreamingInfoView::playerFrame();
  const std::size_t coverBytes = std::size_t(cover.width()) * std::size_t(cover.height()) * 4;
  const std::uint32_t kRed = 0xFFFF0000u;
  auto view = OVLiveStreamingInfoView::initWithModel(record("LIVING"));
  // Kept as its bytes, so drawing it is what decodes it (a record's cover address comes later).
  const auto showRecord = [&](const char* url) {
    view->setModel(record("LIVING", url));
    view->coverImageView->setImage(
        ui::Image::fromEncoded(ui::Image::filled(cover.size, ui::Color::rgba(1, 0, 0))->pngData(), 1));
  };
  showRecord("");
  // A point of the cover clear of the player's title and marks, in pixels.
  const int x = 60, y = 300;
  const auto render = [&] {
    view->layoutIfNeeded();
    ui::DecodedImageCache::shared().clear();
    return ui::renderView(*view);
  };
  const auto coverDecoded = [&] { return ui::DecodedImageCache::shared().bytesHeld() >= coverBytes; };

  auto shown = render();
  EXPECT_TRUE(coverDecoded()) << "no stream: the cover shows";
  EXPECT_EQ(shown->pixel(x, y), kRed);

  showRecord("http://127.0.0.1/live/7.mp4");
  auto player = view->player();
  ASSERT_FALSE(player->isHidden());
  EXPECT_EQ(render()->pixel(x, y), kRed) << "no picture yet: the cover, not a black box";
  EXPECT_TRUE(coverDecoded());

  // Dark blue, so the picture is neither the cover nor the black frame.
  const auto picture = ui::Image::filled(cover.size, ui::Color::rgba(0, 0, 0.5));
  player->streamPlayerShowsPicture(picture);
  auto playing = render();
  EXPECT_FALSE(coverDecoded()) << "the cover under the picture holds its whole picture for nothing";
  EXPECT_NE(playing->pixel(x, y), kRed);
  view->coverImageView->setHidden(false);  // the old look, the cover drawn under the player
  EXPECT_TRUE(testsupport::samePixels(render(), playing)) << "the header looks the same without the cover under it";

  player->removeFromSuperview();  // floats over the quiz
  EXPECT_EQ(render()->pixel(x, y), kRed) << "the cover shows where the player was";
  EXPECT_TRUE(coverDecoded());
  view->addSubview(player);  // back home
  render();
  EXPECT_FALSE(coverDecoded()) << "home again over the cover";
  player->setHidden(true);
  EXPECT_EQ(render()->pixel(x, y), kRed) << "a hidden player leaves the cover in sight";
  player->setHidden(false);
  render();
  EXPECT_FALSE(coverDecoded()) << "shown again over its picture";
  player->stop();  // the picture goes with the stream
  EXPECT_EQ(render()->pixel(x, y), kRed) << "a stopped player shows the cover around its play mark";
}

// On screen, the cover drawn while no picture has come lets its decode go as soon as the stream's
// first picture hides it.
class InfoViewOnScreen : public testsupport::ControllerTest {
 protected:
  InfoViewOnScreen() {
    window->makeKeyAndVisible();
    ui::DecodedImageCache::shared().clear();
  }
  ~InfoViewOnScreen() override {
    ui::DecodedImageCache::shared().setByteBudget(ui::DecodedImageCache::kDefaultByteBudget);
    ui::DecodedImageCache::shared().clear();
  }
};

TEST_F(InfoViewOnScreen, TheCoversDecodeGoesOnceTheFirstPictureShows) {
  const ui::Rect cover = OVLiveStreamingInfoView::playerFrame();
  auto view = OVLiveStreamingInfoView::initWithModel(record("LIVING", "http://127.0.0.1/live/7.mp4"));
  view->coverImageView->setImage(
      ui::Image::fromEncoded(ui::Image::filled(cover.size, ui::Color::rgba(1, 0, 0))->pngData(), 1));
  window->addSubview(view);
  window->layoutIfNeeded();
  ui::renderView(*window);
  const std::size_t drawn = ui::DecodedImageCache::shared().bytesHeld();
  ASSERT_GT(drawn, 0u) << "the cover is drawn while no picture has come";
  // Nothing kept for later: what no view holds goes at once.
  ui::DecodedImageCache::shared().setByteBudget(0);
  view->player()->streamPlayerShowsPicture(ui::Image::filled(cover.size, ui::Color::rgba(0, 0, 0.5)));
  view->layoutIfNeeded();
  EXPECT_TRUE(view->coverImageView->isHidden());
  EXPECT_LT(ui::DecodedImageCache::shared().bytesHeld(), drawn) << "the hidden cover still holds its picture";
  view->player()->stop();
  view->removeFromSuperview();
}

}  // namespace
