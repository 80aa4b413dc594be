#include "CHAT/VW/MORE/OVIMAudioView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "Foundation/Clock.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Layout/Constraint.h"

namespace {
constexpr const char* kPlayImage = "iconfont-kaishianniu";
constexpr const char* kPauseImage = "iconfont-zhanting";
const ui::Color kAudioTextColor = colorWithHexStringOrClear("535f62");
}  // namespace

std::shared_ptr<OVIMAudioView> OVIMAudioView::create(const ui::Rect& frame) {
  auto view = std::make_shared<OVIMAudioView>(frame);
  view->buildViews();
  return view;
}

OVIMAudioView::~OVIMAudioView() {
  auto& manager = OVApplicationRecordManager::shareManager();
  if (manager.playDelegate().get() == nullptr || manager.playDelegate().get() == this) {
    manager.stopPlayRecorder();
    manager.setPlayDelegate({});
  }
  releaseTimer();
}

void OVIMAudioView::buildViews() {
  auto self = std::static_pointer_cast<ui::View>(shared_from_this());
  recordImageView = std::make_shared<ui::ImageView>();
  recordImageView->setImage(ui::Image::named("iconfont-luyin"));
  addSubview(recordImageView);
  ui::makeConstraints(*recordImageView, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(self).offset(105);
    make.centerX().equalTo(self);
    make.size().equalTo(ui::Size{99, 143});
  });

  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setFont(ui::Font::systemFont(15));
  nameLabel->setTextColor(kAudioTextColor);
  nameLabel->setTextAlignment(ui::TextAlignment::Center);
  nameLabel->setLineBreakMode(ui::LineBreakMode::TruncateMiddle);
  addSubview(nameLabel);
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(recordImageView, ui::LayoutAttribute::Bottom)).offset(27);
    make.centerX().equalTo(self);
    make.size().equalTo(ui::Size{250, 20});
  });

  auto weak = foundation::weakSelf(this);
  playButton = std::make_shared<ui::Button>();
  playButton->setBackgroundImage(ui::Image::named(kPlayImage));
  playButton->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto me = weak.lock()) me->playTapped();
  }, ui::ControlEventTouchUpInside);
  addSubview(playButton);
  ui::makeConstraints(*playButton, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(nameLabel, ui::LayoutAttribute::Bottom)).offset(200);
    make.left().equalTo(self).offset(25);
    make.size().equalTo(ui::Size{50, 50});
  });

  progressView = std::make_shared<ui::ProgressView>();
  progressView->setProgressTintColor(colorWithHexStringOrClear("0d6787"));
  addSubview(progressView);
  ui::makeConstraints(*progressView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(playButton, ui::LayoutAttribute::Right)).offset(16);
    make.right().equalTo(self).offset(-25);
    make.centerY().equalTo(playButton);
    make.height().equalTo(10);
  });

  endTimeLabel = std::make_shared<ui::Label>();
  endTimeLabel->setFont(ui::Font::systemFont(14));
  endTimeLabel->setTextColor(kAudioTextColor);
  endTimeLabel->setTextAlignment(ui::TextAlignment::Right);
  addSubview(endTimeLabel);
  ui::makeConstraints(*endTimeLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(progressView, ui::LayoutAttribute::Bottom)).offset(14);
    make.right().equalTo(progressView);
    make.size().equalTo(ui::Size{100, 20});
  });
}

void OVIMAudioView::setAudioName(const std::string& name) {
  audioName_ = name;
  nameLabel->setText(name);
}

void OVIMAudioView::setAudioPath(const std::string& path) {
  audioPath_ = path;
  endTimeLabel->setText(
      OVAdvisoryHelper::timeDurationFormatter(OVApplicationRecordManager::shareManager().durationWithVideo(path)));
}

void OVIMAudioView::playTapped() {
  auto& manager = OVApplicationRecordManager::shareManager();
  if (const auto& player = manager.player()) {
    if (player->isPlaying()) {
      playButton->setBackgroundImage(ui::Image::named(kPlayImage));
      manager.pause();
      if (progressTimer_) progressTimer_->setFireDate(foundation::Timer::distantFuture);
    } else {
      playButton->setBackgroundImage(ui::Image::named(kPauseImage));
      player->play();
      if (progressTimer_) progressTimer_->setFireDate(foundation::Clock::current().now());
    }
    return;
  }
  playButton->setBackgroundImage(ui::Image::named(kPauseImage));
  manager.setPlayDelegate(std::dynamic_pointer_cast<OVApplicationRecordManagerDelegate>(shared_from_this()));
  manager.startPlayRecorder(audioPath_);
  startProgressTimer();
}

void OVIMAudioView::startProgressTimer() {
  releaseTimer();
  auto weak = foundation::weakSelf(this);
  progressTimer_ = foundation::Timer::scheduledTimerWithTimeInterval(0.1, true, [weak](foundation::Timer&) {
    auto self = weak.lock();
    const auto& player = OVApplicationRecordManager::shareManager().player();
    if (!self || !player || player->duration() <= 0) return;
    self->progressView->setProgress(static_cast<float>(player->currentTime() / player->duration()));
  });
}

void OVIMAudioView::releaseTimer() {
  if (progressTimer_) progressTimer_->invalidate();
  progressTimer_.reset();
}

void OVIMAudioView::voiceDidPlayFinished() {
  releaseTimer();
  auto& manager = OVApplicationRecordManager::shareManager();
  manager.stopPlayRecorder();
  manager.setPlayDelegate({});
  playButton->setBackgroundImage(ui::Image::named(kPlayImage));
}
