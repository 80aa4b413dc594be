#pragma once
// The pill the input bar shows while a voice is recorded: delete, a minute clock, a line on
// what the two buttons do, and send.
// The clock shows "00:00" at the start and sends by itself one minute in. Made once by the bar
// and reused for every recording. Main thread.

#include "Foundation/Timer.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>

class OVIMBox;
class OVIMBoxDelegate;

class OVIMRecordingView : public ui::View {
 public:
  static constexpr std::int64_t kMaxSeconds = 60;
  static constexpr double kHeight = 46;

  static std::shared_ptr<OVIMRecordingView> create();
  ~OVIMRecordingView() override;

  // Shows the panel, tells the bar's delegate, and starts the clock at once.
  void start();

  std::weak_ptr<OVIMBox> chatBox;
  std::shared_ptr<ui::Button> deleteButton;
  std::shared_ptr<ui::Button> sendButton;
  std::shared_ptr<ui::Label> timeLabel;
  std::shared_ptr<ui::ImageView> voiceImageView;
  std::shared_ptr<ui::Label> hintLabel;
  std::int64_t count() const { return count_; }

 private:
  void buildViews();
  void tick();
  void sendTapped();
  void deleteTapped();
  // Tells the bar's delegate, when there is a bar with a delegate.
  void tellDelegate(void (OVIMBoxDelegate::*operation)(OVIMBox&));
  void finish(void (OVIMBoxDelegate::*operation)(OVIMBox&));
  void resetClock();
  foundation::Timer& timer();

  std::shared_ptr<foundation::Timer> timer_;
  std::int64_t count_ = 0;
};
