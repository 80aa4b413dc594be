#pragma once
// After a successful quiz submission: how many answers were right and the cashback they earned,
// with a button back to the live room and one that opens the review of all questions. Shows
// only what the submission answered; pushed by the quiz screen; main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>
#include <string>

class OVLiveStreamingAnswerResultViewController : public OVApplicationBaseViewController {
 public:
  std::string recordId;
  double cashback = 0;
  std::int64_t trueCount = 0;

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  // The count line, then "+$<cashback> <cashback text>" (in the main colour).
  ui::AttributedString resultText() const;
  // The cashback as a plain number without trailing zeros (2.5, 3).
  static std::string plainNumber(double value);

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> resultLabel;
  std::shared_ptr<ui::Button> confirmButton;
  std::shared_ptr<ui::Button> viewAllButton;

 private:
  void p_viewAll();
  ui::ViewPtr card_;
  double topInset_ = -1;
};
