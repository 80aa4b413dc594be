#include "Media/VideoPlayerView.h"

#include "Foundation/URLComponents.h"
#include "Foundation/WeakSelf.h"

namespace media {

namespace {
// The marks: a triangle while it could play, bars while paused, a dot while live.
constexpr const char* kPlayMark = "\u25B6";
constexpr const char* kPauseMark = "\u2759\u2759";
constexpr const char* kLiveMark = "\u25CF";
}  // namespace

std::shared_ptr<VideoPlayerView> VideoPlayerView::create(const ui::Rect& frame) {
  auto player = std::make_shared<VideoPlayerView>(frame);
  player->p_setupViews();
  return player;
}

VideoPlayerView::VideoPlayerView(const ui::Rect& frame) : ui::View(frame) {}

void VideoPlayerView::p_setupViews() {
  setBackgroundColor(ui::Color::black());
  setClipsToBounds(true);
  pictureView_ = std::make_shared<ui::ImageView>();
  pictureView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  addSubview(pictureView_);
  titleBand_ = std::make_shared<ui::View>();
  titleBand_->setBackgroundColor(ui::Color::black().withAlpha(0.45));
  addSubview(titleBand_);
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setTextColor(ui::Color::whiteColor());
  titleLabel_->setFont(ui::Font::systemFont(15));
  titleLabel_->setNumberOfLines(1);
  addSubview(titleLabel_);
  stateLabel_ = std::make_shared<ui::Label>();
  stateLabel_->setTextColor(ui::Color::whiteColor());
  stateLabel_->setTextAlignment(ui::TextAlignment::Center);
  addSubview(stateLabel_);
  refreshLook();
}

void VideoPlayerView::setUrl(const std::optional<std::string>& url) {
  std::optional<std::string> valid;
  if (url && !url->empty())
    if (auto parts = foundation::URLComponents::fromString(*url); parts && parts->scheme() && !parts->scheme()->empty()) valid = url;
  if (valid != url_ || !valid) {
    state_ = State::Stopped;
    dropStream();
  }
  url_ = std::move(valid);
  refreshLook();
}

void VideoPlayerView::play() {
  if (!url_) return;
  if (state_ == State::Paused && stream_) {
    stream_->resume();
  } else if (state_ != State::Playing) {
    dropStream();
    streamEnded_ = false;
    stream_ = StreamPlayer::start(*url_, foundation::weakSelf(this));
  }
  state_ = State::Playing;
  refreshLook();
}

void VideoPlayerView::pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (stream_) stream_->pause();
  refreshLook();
}

void VideoPlayerView::stop() {
  state_ = State::Stopped;
  dropStream();
  refreshLook();
}

void VideoPlayerView::dropStream() {
  if (stream_) stream_->stop();
  stream_.reset();
  pictureView_->setImage(nullptr);
}

void VideoPlayerView::streamPlayerShowsPicture(const ui::ImagePtr& picture) {
  if (state_ == State::Playing) pictureView_->setImage(picture);
  refreshLook();
}

void VideoPlayerView::streamPlayerEnded(bool /*failed*/, const std::string& /*reason*/) {
  streamEnded_ = true;
  state_ = State::Stopped;
  dropStream();
  refreshLook();
}

void VideoPlayerView::setTitle(std::optional<ui::AttributedString> title) {
  title_ = std::move(title);
  if (title_) {
    ui::AttributedString shown = *title_;
    shown.addAttributes({0, shown.string().size()}, ui::TextAttributes{.foregroundColor = ui::Color::whiteColor()});
    titleLabel_->setAttributedText(std::move(shown));
  } else {
    titleLabel_->setText("");
  }
  refreshLook();
}

void VideoPlayerView::setStyle(Style style) {
  style_ = style;
  refreshLook();
  setNeedsLayout();
}

void VideoPlayerView::setLive(bool live) {
  if (live_ == live) return;
  live_ = live;
  refreshLook();
}

void VideoPlayerView::refreshLook() {
  const bool titleShows = style_ != Style::Small && title_ && !pictureView_->image();
  titleLabel_->setHidden(!titleShows);
  titleBand_->setHidden(!titleShows);
  const char* mark = state_ == State::Playing ? (live_ ? kLiveMark : "") : state_ == State::Paused ? kPauseMark : kPlayMark;
  stateLabel_->setText(mark);
  stateLabel_->setTextColor(state_ == State::Playing ? ui::Color::hexOr("FF3B30", ui::Color::whiteColor()) : ui::Color::whiteColor());
  const bool overPicture = state_ == State::Playing && pictureView_->image();
  stateLabel_->setFont(ui::Font::systemFont(overPicture ? 14 : style_ == Style::Small ? 18 : 32));
  setNeedsLayout();
}

void VideoPlayerView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  pictureView_->setFrame(b);
  titleBand_->setFrame(ui::Rect{{0, 0}, {b.width(), 40}});
  titleLabel_->setFrame(ui::Rect{{12, 10}, {std::max(0.0, b.width() - 24), 20}});
  // Over a live picture the dot moves to the top right corner, out of the picture's way.
  if (state_ == State::Playing && pictureView_->image()) {
    stateLabel_->setTextAlignment(ui::TextAlignment::Right);
    stateLabel_->setFrame(ui::Rect{{b.width() - 40, style_ == Style::Small ? 4.0 : 8.0}, {30, 24}});
  } else {
    stateLabel_->setTextAlignment(ui::TextAlignment::Center);
    stateLabel_->setFrame(ui::Rect{{0, b.height() / 2 - 20}, {b.width(), 40}});
  }
}

}  // namespace media
