#pragma once
// The bar above the daily profit ranking: the caption and the chosen day with a triangle that
// folds the list of days out and in on the left, the profit and bonus column titles on the right
// (over the rows' columns). A tap on the day or the triangle flips the triangle and then calls the
// block with the new state (true = the day list open). Main thread only.

#include "LEADERBOARD/ML/OVApplicationsProfitRankModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVApplicationsProfitRankHeaderView : public ui::View {
 public:
  static std::shared_ptr<OVApplicationsProfitRankHeaderView> initWithFrame(const ui::Rect& frame);

  void setBlock(std::function<void(bool open)> block) { this->block = std::move(block); }
  // Shows the day's text on the day button.
  void setDaysAgo(const std::shared_ptr<OVApplicationsProfitTimeModel>& day);
  void p_action();

  std::shared_ptr<OVApplicationsProfitTimeModel> daysAgo;
  std::function<void(bool)> block;
  std::shared_ptr<ui::Button> arrowButton;
  std::shared_ptr<ui::Label> timeTextLabel;
  std::shared_ptr<ui::Button> timeButton;
  std::shared_ptr<ui::Label> profitTextLabel;
  std::shared_ptr<ui::Label> bonusTextLabel;

 private:
  void p_setupViews();
};
