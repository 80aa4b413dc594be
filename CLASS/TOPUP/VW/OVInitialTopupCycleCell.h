#pragma once
// One row of the promotion header's recent-deposit ticker: avatar, nickname, amount and when.
// Owned by the ticker; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <memory>

struct OVInitialTopupHistoryModel;

class OVInitialTopupCycleCell : public ui::View {
 public:
  static std::shared_ptr<OVInitialTopupCycleCell> init();
  void setModel(std::shared_ptr<OVInitialTopupHistoryModel> model);
  const std::shared_ptr<OVInitialTopupHistoryModel>& model() const { return model_; }

  std::shared_ptr<ui::ImageView> avatarImageV;
  std::shared_ptr<ui::Label> nickL, depositL, timeL;

 private:
  void qrn_onInitViews();
  std::shared_ptr<OVInitialTopupHistoryModel> model_;
};
