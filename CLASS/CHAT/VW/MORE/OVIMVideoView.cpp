#include "CHAT/VW/MORE/OVIMVideoView.h"

#include "CHAT/TOOL/NSString+emotion.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/UIResponder+chat.h"
#include "CHAT/TOOL/VIDEO/OVApplicationVideoManager.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Gestures/Touch.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

namespace {
constexpr double kControlSide = 70;
const ui::Color kGreen = ui::Color::rgb255(52, 199, 89);
const ui::Color kRed = ui::Color::rgb255(255, 59, 48);
}  // namespace

std::shared_ptr<OVIMVideoView> OVIMVideoView::initWithFrame(const ui::Rect& frame) {
  auto view = std::make_shared<OVIMVideoView>();
  view->setFrame(frame);
  view->buildViews();
  return view;
}

OVIMVideoView::~OVIMVideoView() { destroyTimer(); }

void OVIMVideoView::buildViews() {
  const double W = ui::Screen::mainScreen().shorterSide();
  const double H = frame().size.height;
  setBackgroundColor(ui::Color::black());

  auto control = std::make_shared<ui::Label>(
      ui::Rect{(frame().size.width - kControlSide) / 2, H - 20 - kControlSide - 64, kControlSide, kControlSide});
  control->setCornerRadius(kControlSide / 2);
  control->setClipsToBounds(true);
  control->setBorderWidth(2);
  control->setBorderColor(kGreen);
  addSubview(control);
  recordBtn = control;
  const ui::Rect c = control->frame();

  auto cancel = std::make_shared<ui::Button>();
  cancel->setTitle(OVLocalizedString("Btn_Cancel"), ui::ControlStateNormal);
  cancel->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
  cancel->titleLabel()->setFont(ui::Font::systemFont(16));
  // 40 points, wider to the right where the language's word needs it, so it stays clear of the
  // record zone on its left.
  cancel->sizeToFit();
  const double cancelWidth = std::max(40.0, cancel->frame().size.width + 8);
  cancel->setFrame({frame().size.width - 50 - 40, c.origin.y + (kControlSide - 40) / 2, cancelWidth, 40});
  auto weak = foundation::weakSelf(this);
  cancel->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto self = weak.lock()) self->exit();
  }, ui::ControlEventTouchUpInside);
  addSubview(cancel);
  cancelButton = cancel;

  videoLayerView = std::make_shared<ui::View>(ui::Rect{0, 10, W, c.origin.y - 30});
  videoLayerView->setBackgroundColor(ui::Color::black());
  videoLayerView->setTag(kPreviewTag);
  // Taps on the camera area do nothing yet; the recogniser keeps them from starting a recording.
  videoLayerView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([](ui::GestureRecognizer&) {}));
  addSubview(videoLayerView);

  auto loading = std::make_shared<ui::Label>();
  loading->setTag(kLoadingTag);
  loading->setText(OVLocalizedString("Load_Loading"));
  loading->setTextColor(ui::Color::whiteColor());
  loading->sizeToFit();
  loading->setCenter({videoLayerView->bounds().size.width / 2, videoLayerView->bounds().size.height / 2});
  videoLayerView->addSubview(loading);
}

ui::Label& OVIMVideoView::prompt() {
  auto label = promptLabel.lock();
  if (!label) {
    label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::systemFont(15));
    addSubview(label);
    promptLabel = label;
  }
  return *label;
}

ui::View& OVIMVideoView::line() {
  auto view = timeLine.lock();
  if (!view) {
    view = std::make_shared<ui::View>();
    view->setBackgroundColor(kGreen);
    addSubview(view);
    timeLine = view;
  }
  return *view;
}

// Touches ---

bool OVIMVideoView::touchInButtonWithPoint(ui::Point p) const {
  const auto control = recordBtn.lock();
  if (!control) return false;
  const ui::Rect r = control->frame();
  return p.x >= r.origin.x - 80 && p.x <= r.origin.x + r.size.width + 50 && p.y >= r.origin.y &&
         p.y <= r.origin.y + r.size.height;
}

bool OVIMVideoView::isMoveToTop(ui::Point p) const {
  const auto control = recordBtn.lock();
  return control && p.y < control->frame().origin.y - 10;
}

void OVIMVideoView::touchesBegan(const ui::TouchSet& touches, const ui::TouchEvent& event) {
  if (touches.empty() || recording_ || !touchInButtonWithPoint(touches.front()->locationInView(this))) {
    ui::View::touchesBegan(touches, event);
    return;
  }
  recordVideoStarted();
  setTimeLineAndPromptView();
  promptStatuesChanged(false);
}

void OVIMVideoView::touchesMoved(const ui::TouchSet& touches, const ui::TouchEvent& event) {
  if (!recording_ || touches.empty()) return ui::View::touchesMoved(touches, event);
  promptStatuesChanged(isMoveToTop(touches.front()->locationInView(this)));
}

void OVIMVideoView::touchesEnded(const ui::TouchSet& touches, const ui::TouchEvent& event) {
  if (!recording_ || touches.empty()) return ui::View::touchesEnded(touches, event);
  recording_ = false;
  if (isMoveToTop(touches.front()->locationInView(this)))
    recordVideoCanceled();
  else
    recordVideoFinished();
}

// Prompt and line ---

void OVIMVideoView::promptStatuesChanged(bool warning) {
  auto& label = prompt();
  label.setText(OVLocalizedString(warning ? "Chat_Video_ReleaseCancel" : "Chat_Video_SlideUpCancel"));
  label.setTextColor(warning ? kRed : kGreen);
  label.sizeToFit();
  label.setCenter({frame().size.width / 2, label.center().y});
}

void OVIMVideoView::setTimeLineAndPromptView() {
  auto& label = prompt();
  label.setText(OVLocalizedString("Chat_Video_SlideUpCancel"));
  label.sizeToFit();
  const ui::Rect l = line().frame();
  auto f = label.frame();
  f.origin.y = l.origin.y + l.size.height - 40;
  f.origin.x = (frame().size.width - f.size.width) / 2;
  label.setFrame(f);
  label.setTextColor(kGreen);
  label.setBackgroundColor(ui::Color::clear());
}

// Recording ---

// The current time's name, with a counter when a recording of that name exists or was the last
// one started (its file may not be written yet), so two in one second never share a file.
std::string OVIMVideoView::freeVideoName() {
  static std::string last;
  const auto& manager = OVApplicationVideoManager::shareManager();
  const std::string base = currentName();
  auto taken = [&](const std::string& name) {
    const auto path = manager.videoPathWithFileName(name);
    return name == last || (path && OVApplicationFileTool::fileExistsAtPath(*path));
  };
  std::string name = base;
  for (int n = 1; taken(name); ++n) name = base + "_" + std::to_string(n);
  last = name;
  return name;
}

std::function<void(const std::string&)> OVIMVideoView::postFinish() {
  auto weak = foundation::weakSelf(this);
  return [weak](const std::string& path) {
    if (auto self = weak.lock()) routerEventWithName(*self, NQRouterEventVideoRecordFinish, {{VideoPathKey, path}});
  };
}

void OVIMVideoView::recordVideoStarted() {
  recording_ = true;
  const double W = ui::Screen::mainScreen().shorterSide();
  if (auto control = recordBtn.lock()) control->setHidden(true);
  auto& l = line();
  l.setFrame({0, videoLayerView->frame().origin.y + videoLayerView->frame().size.height, W, 1});
  l.setHidden(false);
  startDate_ = foundation::Date::now();
  prompt().setHidden(false);
  std::weak_ptr<ui::View> weakLine = timeLine;
  ui::animate(kMaxSeconds, [weakLine, W] {
    if (auto v = weakLine.lock()) v->setFrame({W / 2, v->frame().origin.y, 0, 1});
  });
  auto weak = foundation::weakSelf(this);
  recordTimer_ = foundation::Timer::scheduledTimerWithTimeInterval(kMaxSeconds, false, [weak](foundation::Timer&) {
    if (auto self = weak.lock()) self->recordTimeOver();
  });
  videoName_ = freeVideoName();
  OVApplicationVideoManager::shareManager().startRecordingVideoWithFileName(videoName_);
}

void OVIMVideoView::recordVideoFinished() {
  endDate_ = foundation::Date::now();
  destroyTimer();
  prompt().setHidden(true);
  if (endDate_->timeIntervalSince(*startDate_) > kMaxSeconds) return;  // the time-out stopped it
  if (auto control = recordBtn.lock()) control->setHidden(true);
  line().setHidden(true);
  OVApplicationVideoManager::shareManager().stopRecordingVideo(postFinish());
}

void OVIMVideoView::recordTimeOver() {
  prompt().setHidden(true);
  destroyTimer();
  OVApplicationVideoManager::shareManager().stopRecordingVideo(postFinish());
}

void OVIMVideoView::recordVideoCanceled() {
  destroyTimer();
  if (auto l = timeLine.lock()) {
    l->setHidden(true);
    l->removeFromSuperview();
  }
  if (auto control = recordBtn.lock()) control->setHidden(true);
  prompt().setHidden(true);
  auto weak = foundation::weakSelf(this);
  const std::string name = videoName_;
  OVApplicationVideoManager::shareManager().stopRecordingVideo([weak, name](const std::string& compressed) {
    if (auto self = weak.lock())
      if (auto control = self->recordBtn.lock()) control->setHidden(false);
    // A cancelled video leaves nothing behind: the recording and its compressed copy go.
    dispatch::background().async([name, compressed] {
      auto& manager = OVApplicationVideoManager::shareManager();
      manager.cancelRecordingVideoWithFileName(name);
      OVApplicationFileTool::removeFileAtPath(compressed);
    });
  });
}

void OVIMVideoView::exit() {
  destroyTimer();
  OVApplicationVideoManager::shareManager().exit();
  routerEventWithName(*this, NQRouterEventVideoRecordExit, {});
}

void OVIMVideoView::destroyTimer() {
  if (recordTimer_) recordTimer_->invalidate();
  recordTimer_.reset();
}
