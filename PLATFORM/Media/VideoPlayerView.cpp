#include "Media/VideoPlayerView.h"

#include "Foundation/URLComponents.h"

namespace media {

namespace {
// The still frame's marks: a triangle while it could play, bars while paused, a dot while live.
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
  if (valid != url_ || !valid) state_ = State::Stopped;
  url_ = std::move(valid);
  refreshLook();
}

void VideoPlayerView::play() {
  if (!url_) return;
  state_ = State::Playing;
  refreshLook();
}

void VideoPlayerView::pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  refreshLook();
}

void VideoPlayerView::stop() {
  state_ = State::Stopped;
  refreshLook();
}

void VideoPlayerView::setTitle(std::optional<ui::AttributedString> title) {
  title_ = std::move(title);
  if (!title_) return titleLabel_->setText("");
  ui::AttributedString shown = *title_;
  shown.addAttributes({0, shown.string().size()}, ui::TextAttributes{.foregroundColor = ui::Color::whiteColor()});
  titleLabel_->setAttributedText(std::move(shown));
}

void VideoPlayerView::setStyle(Style style) {
  style_ = style;
  refreshLook();
  setNeedsLayout();
}

void VideoPlayerView::refreshLook() {
  titleLabel_->setHidden(style_ == Style::Small);
  const char* mark = state_ == State::Playing ? kLiveMark : state_ == State::Paused ? kPauseMark : kPlayMark;
  stateLabel_->setText(mark);
  stateLabel_->setTextColor(state_ == State::Playing ? ui::Color::hexOr("FF3B30", ui::Color::whiteColor()) : ui::Color::whiteColor());
  stateLabel_->setFont(ui::Font::systemFont(style_ == Style::Small ? 18 : 32));
}

void VideoPlayerView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  titleLabel_->setFrame(ui::Rect{{12, 10}, {std::max(0.0, b.width() - 24), 20}});
  stateLabel_->setFrame(ui::Rect{{0, b.height() / 2 - 20}, {b.width(), 40}});
}

}  // namespace media
