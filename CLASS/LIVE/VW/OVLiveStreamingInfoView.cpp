#include "LIVE/VW/OVLiveStreamingInfoView.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Count.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/TextLayout.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr double kPlayerRatio = 0.512;
// Between the cover and the row, the row, and the row and the sub-heading.
constexpr double kRowGap = 12, kRowHeight = 16, kSubtitleGap = 10;
}  // namespace

std::shared_ptr<OVLiveStreamingInfoView> OVLiveStreamingInfoView::initWithModel(
    std::shared_ptr<OVLiveStreamingPlaybackModel> model) {
  auto view = std::make_shared<OVLiveStreamingInfoView>();
  view->model_ = std::move(model);
  view->p_setupViews();
  return view;
}

double OVLiveStreamingInfoView::shortSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}

ui::Rect OVLiveStreamingInfoView::playerFrame() {
  const double s = shortSide();
  return {{0, 0}, {s, s * kPlayerRatio}};
}

std::optional<std::string> OVLiveStreamingInfoView::pillText(const OVLiveStreamingPlaybackModel& model) {
  switch (model.u_status()) {
    case 1: return std::nullopt;
    case 2: return OVLocalizedString("Living_Playback");
    default: {
      const double ms = std::strtod(model.liveTime.c_str(), nullptr);
      return OVLocalizedString("Living_Begin_Time") + " " +
             ov_dateText(foundation::Date(ms / 1000), OVDateShown::dayAndTime);
    }
  }
}

const std::shared_ptr<media::VideoPlayerView>& OVLiveStreamingInfoView::player() {
  if (!player_) {
    player_ = media::VideoPlayerView::create(playerFrame());
    player_->setHidden(true);
    // The player lays itself out again whenever its picture comes or goes.
    player_->setLayoutSubviewsCallback([weak = foundation::weakSelf(this)](ui::View& player) {
      auto self = weak.lock();
      if (self && &player == self->player_.get()) self->p_showCoverUnlessCovered(false);
    });
  }
  return player_;
}

void OVLiveStreamingInfoView::didAddSubview(ui::View& view) {
  ui::View::didAddSubview(view);
  if (player_ && &view == player_.get()) p_showCoverUnlessCovered(false);
}

void OVLiveStreamingInfoView::willRemoveSubview(ui::View& view) {
  ui::View::willRemoveSubview(view);
  if (player_ && &view == player_.get()) p_showCoverUnlessCovered(true);
}

void OVLiveStreamingInfoView::subviewVisibilityChanged(ui::View& view) {
  ui::View::subviewVisibilityChanged(view);
  if (player_ && &view == player_.get()) p_showCoverUnlessCovered(false);
}

void OVLiveStreamingInfoView::p_showCoverUnlessCovered(bool playerLeaving) {
  if (!coverImageView || !player_) return;
  const bool home = !playerLeaving && !player_->isHidden() && player_->superview().get() == this;
  // Until the stream's first picture the player lets the cover show through around its mark;
  // once a picture shows, its opaque frame hides the cover, which would otherwise hold its whole
  // decoded picture for nothing while the stream plays.
  const bool picture = player_->pictureView()->image() != nullptr;
  coverImageView->setHidden(home && picture);
  const ui::Color frame = home && !picture ? ui::Color::clear() : ui::Color::black();
  if (player_->backgroundColor() != frame) player_->setBackgroundColor(frame);
}

void OVLiveStreamingInfoView::setModel(std::shared_ptr<OVLiveStreamingPlaybackModel> model) {
  model_ = std::move(model);
  p_handle();
}

void OVLiveStreamingInfoView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double s = shortSide();
  setFrame({{0, 0}, {s, s * kPlayerRatio + kRowGap + kRowHeight + kSubtitleGap}});
  setBackgroundColor(theme.backgroundColor);
  auto self = shared_from_this();

  coverImageView = std::make_shared<ui::ImageView>();
  coverImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  coverImageView->setClipsToBounds(true);
  addSubview(coverImageView);
  ui::makeConstraints(*coverImageView, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(self);
    make.height().equalTo(s * kPlayerRatio);
  });
  auto cover = coverImageView;

  // The pill is translucent over any cover; its text reads even where the cover is white.
  const ui::Color pill = ui::Color::black().withAlpha(0.7);
  const ui::Color pillText =
      ui::lightenedToContrast(theme.themeTextColor, ui::compositeOver(pill, ui::Color::whiteColor()), ui::kTextContrast);
  timeLabel = OVEdgeLabel::ov_createEdgeLabelWith(ui::EdgeInsets{0, 15, 0, 15}, "", pillText,
                                                  ui::Font::systemFont(14, ui::FontWeight::Medium),
                                                  ui::TextAlignment::Center);
  timeLabel->setBackgroundColor(pill);
  timeLabel->setCornerRadius(20);
  coverImageView->addSubview(timeLabel);
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(cover).offset(15);
    make.right().lessThanOrEqualTo(ui::anchor(cover, ui::LayoutAttribute::Right)).offset(-15);
    make.bottom().equalTo(cover).offset(-5);
    make.height().equalTo(40);
  });

  auto rowLabel = [&](const std::string& text) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(ui::Font::systemFont(13));
    label->setTextColor(theme.subTitleColor_new);
    label->setTextAlignment(ui::TextAlignment::Right);
    addSubview(label);
    return label;
  };
  auto icon = [&](const char* name) {
    auto image = std::make_shared<ui::ImageView>(ui::Image::named(name));
    addSubview(image);
    return image;
  };
  commentLabel = rowLabel(model_ ? ov_countText(model_->commentCount) : "");
  ui::makeConstraints(*commentLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(cover, ui::LayoutAttribute::Bottom)).offset(kRowGap);
    make.right().equalTo(self).offset(-15);
    make.height().equalTo(kRowHeight);
  });
  auto comments = commentLabel;
  commentImageView = icon("icon_living_comment");
  ui::makeConstraints(*commentImageView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{16, 16});
    make.centerY().equalTo(comments);
    make.right().equalTo(ui::anchor(comments, ui::LayoutAttribute::Left)).offset(-3);
  });
  auto commentIcon = commentImageView;
  seenLabel = rowLabel(model_ ? ov_countText(model_->pageviews) : "");
  ui::makeConstraints(*seenLabel, [&](ui::ConstraintMaker& make) {
    make.top().height().equalTo(comments);
    make.right().equalTo(ui::anchor(commentIcon, ui::LayoutAttribute::Left)).offset(-15);
  });
  auto seen = seenLabel;
  seenImageView = icon("icon_living_play");
  ui::makeConstraints(*seenImageView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{16, 16});
    make.centerY().equalTo(seen);
    make.right().equalTo(ui::anchor(seen, ui::LayoutAttribute::Left)).offset(-3);
  });
  auto seenIcon = seenImageView;
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(model_ ? model_->title : "");
  titleLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setNumberOfLines(1);
  // The server's title, cut to one line before the counts.
  ui::setAuditExemptions(*titleLabel, ui::AuditTruncatesServerValue);
  addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(15);
    make.right().lessThanOrEqualTo(ui::anchor(seenIcon, ui::LayoutAttribute::Left)).offset(-15);
    make.centerY().equalTo(seen);
  });

  subtitleLabel = std::make_shared<ui::Label>();
  subtitleLabel->setFont(ui::Font::systemFont(14));
  subtitleLabel->setTextColor(theme.subTitleColor_new);
  subtitleLabel->setNumberOfLines(0);
  addSubview(subtitleLabel);
  ui::makeConstraints(*subtitleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(15);
    make.right().equalTo(self).offset(-15);
    make.top().equalTo(ui::anchor(comments, ui::LayoutAttribute::Bottom)).offset(kSubtitleGap);
  });

  addSubview(player());

  line = std::make_shared<ui::View>();
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  addSubview(line);
  auto subtitle = subtitleLabel;
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(subtitle);
    make.height().equalTo(theme.separatorHeight);
    make.bottom().equalTo(self);
  });
  p_handle();
}

void OVLiveStreamingInfoView::p_handle() {
  if (!model_) return;
  ov_setImageWithURL(coverImageView, model_->coverImage);
  const auto pill = pillText(*model_);
  timeLabel->setHidden(!pill);
  if (pill) timeLabel->setText(*pill);
  titleLabel->setText(model_->title);
  seenLabel->setText(ov_countText(model_->pageviews));
  p_showCommentCount();

  const double s = shortSide();
  double height = s * kPlayerRatio + kRowGap + kRowHeight + kSubtitleGap;
  if (!model_->subheading.empty()) {
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    ui::AttributedString text(model_->subheading, ui::TextAttributes{.font = ui::Font::systemFont(14), .paragraphStyle = paragraph});
    subtitleLabel->setHidden(false);
    subtitleLabel->setAttributedText(text);
    ui::TextStyle style;
    style.font = ui::Font::systemFont(14);
    style.numberOfLines = 0;
    height += ui::TextLayout::measure(text, style, s - 30).height + 1 + kSubtitleGap;
  } else {
    subtitleLabel->setHidden(true);
  }
  setFrame({{0, 0}, {s, height}});
  if (relayoutBlock) relayoutBlock();
  p_handleLive();
}

void OVLiveStreamingInfoView::setChatMessageCount(std::int64_t count) {
  chatMessageCount_ = count;
  p_showCommentCount();
}

void OVLiveStreamingInfoView::p_showCommentCount() {
  if (!model_ || !commentLabel) return;
  commentLabel->setText(ov_countText(std::max<std::int64_t>(model_->commentCount, chatMessageCount_)));
}

void OVLiveStreamingInfoView::p_handleLive() {
  if (!model_) return;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto& video = player();
  video->setTitle(ui::AttributedString(
      model_->title, ui::TextAttributes{.font = ui::Font::systemFont(15), .foregroundColor = theme.themeTextColor}));
  video->setLive(model_->u_status() == 1);
  if (model_->videoUrl.empty()) {
    video->stop();
    video->setUrl(std::nullopt);
    return;
  }
  // A stream that was started keeps playing, even when a later record names another address.
  if (video->url()) return;
  video->setUrl(model_->videoUrl);
  video->play();
  video->setHidden(false);
}
