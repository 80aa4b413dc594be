#pragma once
// One card of the profit plaza: the trader's picture and name, the trade, its open and close
// prices, its profit and how long ago it closed, with a button. A long press opens the order
// ticket for the post's symbol and side; the button runs the host's action. The table owns it;
// main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>

struct OVHomeProfitPost;

class OVTranscationCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVTranscationCell)
  static constexpr double kRowHeight = 138;

  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<const OVHomeProfitPost> model);
  const std::shared_ptr<const OVHomeProfitPost>& model() const { return model_; }
  void setFollowBlock(std::function<void()> block) { followBlock_ = std::move(block); }
  void p_onFollow();

  ui::ViewPtr bgContent, lineView;
  std::shared_ptr<ui::ImageView> avatar;
  std::shared_ptr<ui::Label> phoneLabel, contentLabel, priceLabel, profitAmountLabel, profitLabel, timeLabel;
  std::shared_ptr<ui::Button> followButton;

 private:
  std::shared_ptr<const OVHomeProfitPost> model_;
  std::function<void()> followBlock_;
};
