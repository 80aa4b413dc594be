#pragma once
// Tells a viewer how many more minutes to watch before the live quiz opens and what a full score
// earns; "keep watching" closes it, "view all questions" closes it and then runs the view block
// (the room opens the quiz in preview). 315 points wide. Held by the popup list while shown;
// main thread only.

#include "COMMON/POPUP/OVCardPopup.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <string>

class OVLiveStreamingAnswerPopup : public OVCardPopup {
 public:
  // The values first, then the views.
  static std::shared_ptr<OVLiveStreamingAnswerPopup> initWithTime(std::string time, std::string cashBack,
                                                                 std::function<void()> viewAnswerBlock);
  void setupViews() override;
  double widthAdaptePercent() const override { return 315 / shorterScreenSide(); }

  std::string time;      // whole minutes still to watch
  std::string cashback;  // the quiz reward
  std::function<void()> viewAnswerBlock;

  std::shared_ptr<ui::ImageView> backgroudImageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> subtitleLabel;
  std::shared_ptr<ui::Button> keepButton;
  std::shared_ptr<ui::Button> viewButton;
};
