#pragma once
// A video player view: a stream URL, play, pause and stop over a small state machine, a title,
// and two looks: plain (inside a screen) and small (floating over the window). Playing, it shows
// the stream's pictures (StreamPlayer: decoded off the main thread, on the run loop's clock) with
// a small live dot when the stream is live; paused, the picture it stopped on under the pause mark; stopped, or when the
// stream ended or failed, no picture but the dark frame with the play mark, never a frozen
// picture. Main thread only.

#include "Media/StreamPlayer.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>
#include <string>

namespace media {

class VideoPlayerView : public ui::View, public StreamPlayerListener {
 public:
  enum class State { Stopped, Playing, Paused };
  enum class Style { Plain, Small };

  static std::shared_ptr<VideoPlayerView> create(const ui::Rect& frame);
  // Use create(): the subviews come once a shared_ptr holds the view.
  explicit VideoPlayerView(const ui::Rect& frame);

  // Stream ---
  const std::optional<std::string>& url() const { return url_; }
  // Text that is no absolute URL (or none) leaves the player without one, stopped.
  void setUrl(const std::optional<std::string>& url);
  // Without a URL nothing plays.
  void play();
  // Only a playing stream pauses.
  void pause();
  void stop();
  State state() const { return state_; }
  bool isPlaying() const { return state_ == State::Playing; }

  // Look ---
  // Drawn in white on a dark band, whatever colour the text asks for, until the stream's first
  // picture: the pictures carry their own caption, which a second title would lie over.
  void setTitle(std::optional<ui::AttributedString> title);
  const std::optional<ui::AttributedString>& title() const { return title_; }
  Style style() const { return style_; }
  // A live stream plays under the red live dot; a recording plays without it.
  void setLive(bool live);
  bool isLive() const { return live_; }
  // The small look hides the title, which would not fit.
  void setStyle(Style style);

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& stateLabel() const { return stateLabel_; }
  // The stream's picture, empty while none is shown.
  const std::shared_ptr<ui::ImageView>& pictureView() const { return pictureView_; }
  // Whether the last stream ended or failed by itself (cleared by the next play).
  bool streamEnded() const { return streamEnded_; }
  const std::shared_ptr<StreamPlayer>& streamPlayer() const { return stream_; }

  void streamPlayerShowsPicture(const ui::ImagePtr& picture) override;
  void streamPlayerEnded(bool failed, const std::string& reason) override;

  void layoutSubviews() override;

 private:
  void p_setupViews();
  void refreshLook();
  void dropStream();

  std::optional<ui::AttributedString> title_;
  std::optional<std::string> url_;
  State state_ = State::Stopped;
  Style style_ = Style::Plain;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> stateLabel_;  // the play, pause or live mark
  std::shared_ptr<ui::ImageView> pictureView_;
  std::shared_ptr<ui::View> titleBand_;  // keeps the white title readable over a bright picture
  std::shared_ptr<StreamPlayer> stream_;
  bool streamEnded_ = false;
  bool live_ = true;
};

}  // namespace media
