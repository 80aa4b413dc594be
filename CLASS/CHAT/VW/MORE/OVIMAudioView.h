#pragma once
// The chat file preview's player of a local audio file: its name, its length, a play and pause
// button and a progress bar moved by a 0.1-second timer. Plays through the voice manager, as
// its play delegate. Main thread.

#include "CHAT/TOOL/OVApplicationRecordManager.h"
#include "Foundation/Timer.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressView.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

class OVIMAudioView : public ui::View, public OVApplicationRecordManagerDelegate {
 public:
  static std::shared_ptr<OVIMAudioView> create(const ui::Rect& frame);
  ~OVIMAudioView() override;

  void setAudioName(const std::string& name);
  const std::string& audioName() const { return audioName_; }
  void setAudioPath(const std::string& path);
  const std::string& audioPath() const { return audioPath_; }
  // Stops the progress timer (the preview calls it when it goes away).
  void releaseTimer();
  void voiceDidPlayFinished() override;

  std::shared_ptr<ui::ImageView> recordImageView;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Label> endTimeLabel;
  std::shared_ptr<ui::Button> playButton;
  std::shared_ptr<ui::ProgressView> progressView;

  explicit OVIMAudioView(const ui::Rect& frame) : ui::View(frame) {}

 private:
  void buildViews();
  void playTapped();
  void startProgressTimer();

  std::string audioName_;
  std::string audioPath_;
  std::shared_ptr<foundation::Timer> progressTimer_;
};
