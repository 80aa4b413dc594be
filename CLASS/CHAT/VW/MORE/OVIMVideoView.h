#pragma once
// The short-video panel: a black camera area, a round record control held down to record, a
// 10-second limit drawn as a line that shrinks from both ends, slide up to cancel, and a cancel
// button that closes the panel. It reports finished videos and its closing up the chat event bus.
// Created per opening by the input controller and owned by its view. Main thread.

#include "Foundation/Date.h"
#include "Foundation/Timer.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>
#include <string>

class OVIMVideoView : public ui::View {
 public:
  static constexpr double kMaxSeconds = 10;
  static constexpr int kPreviewTag = 1000;
  static constexpr int kLoadingTag = 1001;

  static std::shared_ptr<OVIMVideoView> initWithFrame(const ui::Rect& frame);
  ~OVIMVideoView() override;

  // Stops the timer and the camera and posts the exit event.
  void exit();

  std::shared_ptr<ui::View> videoLayerView;
  std::weak_ptr<ui::Label> recordBtn;
  std::weak_ptr<ui::Label> promptLabel;
  std::weak_ptr<ui::View> timeLine;
  std::weak_ptr<ui::Button> cancelButton;
  const std::string& videoName() const { return videoName_; }

  void touchesBegan(const ui::TouchSet& touches, const ui::TouchEvent& event) override;
  void touchesMoved(const ui::TouchSet& touches, const ui::TouchEvent& event) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::TouchEvent& event) override;

 private:
  void buildViews();
  void recordVideoStarted();
  void recordVideoFinished();
  void recordVideoCanceled();
  void recordTimeOver();
  void setTimeLineAndPromptView();
  void promptStatuesChanged(bool warning);
  bool touchInButtonWithPoint(ui::Point p) const;
  bool isMoveToTop(ui::Point p) const;
  void destroyTimer();
  static std::string freeVideoName();
  ui::Label& prompt();
  ui::View& line();
  // The block that posts the finish event with the delivered path.
  std::function<void(const std::string&)> postFinish();

  std::shared_ptr<foundation::Timer> recordTimer_;
  std::string videoName_;
  std::optional<foundation::Date> startDate_, endDate_;
  bool recording_ = false;
};
