#pragma once
// Stand-in for the rankings feature's daily profit-ranking column header until it lands: the day
// button with its arrow on the left and the column captions on the right. A tap on the day or the
// arrow toggles the arrow and then calls the block with the new state (true = open the picker).
// Main thread only.

#include "LEADERBOARD/ML/OVApplicationsProfitRankModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVApplicationsProfitRankHeaderView : public ui::View {
 public:
  static std::shared_ptr<OVApplicationsProfitRankHeaderView> initWithFrame(const ui::Rect& frame);

  void setBlock(std::function<void(bool open)> block) { block_ = std::move(block); }
  void setDaysAgo(const std::shared_ptr<OVApplicationsProfitTimeModel>& day);
  const std::shared_ptr<OVApplicationsProfitTimeModel>& daysAgo() const { return day_; }
  void p_toggle();

  std::shared_ptr<ui::Button> dayButton, arrowButton;

 private:
  std::function<void(bool)> block_;
  std::shared_ptr<OVApplicationsProfitTimeModel> day_;
};
