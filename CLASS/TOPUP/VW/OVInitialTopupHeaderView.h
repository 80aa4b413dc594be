#pragma once
// The promotion page's table header: the safe-trading pill, the promotion text with its bonus
// cap, the recent-deposit ticker, and a card with one selectable tier card per tier and, below,
// the extra cash-back offer with its countdown (first deposit) or the promotion's period
// (limited time). It reports the tier chosen on it and the end of the countdown; the page
// computes every bonus. Built once per promotion; the page replaces it on a reload. Its timers
// hold it weakly and end with it. Main thread only.

#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVInitialTopupCycleCell;
struct OVApplicationTopupActivityInfoModel;
struct OVInitialTopupHistoryModel;
struct OVInitialTopupNoviceRechargeModel;
namespace foundation {
class Timer;
}
namespace ui {
class Label;
}

class OVInitialTopupHeaderView : public ui::View {
 public:
  static std::shared_ptr<OVInitialTopupHeaderView> viewWithInfoModel(
      std::shared_ptr<OVApplicationTopupActivityInfoModel> infoModel);
  ~OVInitialTopupHeaderView() override;

  // Selection ---
  // Selects the first tier of that amount (compared as numbers), else the first tier, and reports it.
  void selectAmount(const std::string& amount);
  void unselectAll();
  std::function<void(int64_t)> selectBlock;
  std::function<void()> countDownEndBlock;

  // Countdown ---
  double expiredTime() const { return expiredTime_; }
  // Above 0 starts the one-second tick at once.
  void setExpiredTime(double seconds);
  std::string timeString() const;
  static std::string timeString(double seconds);
  void p_tick();

  std::shared_ptr<OVApplicationTopupActivityInfoModel> infoModel;
  std::vector<std::shared_ptr<OVInitialTopupNoviceRechargeModel>> models;
  std::vector<std::shared_ptr<OVInitialTopupHistoryModel>> historyModel;
  std::shared_ptr<ui::View> cycle, contentView, doubleTimeGrandientView;
  std::shared_ptr<ui::Label> promotionL, doubleTimeL, countDownL;
  std::shared_ptr<OVInitialTopupCycleCell> cycleRow;
  size_t cycleIndex() const { return cycleIndex_; }
  // The cap as the promotion text shows it.
  std::string capText() const;

 private:
  void p_setupViews();
  void p_selectIndex(int64_t index);
  void p_advanceTicker();
  const std::shared_ptr<foundation::Timer>& timer();

  double expiredTime_ = 0;
  std::shared_ptr<foundation::Timer> timer_, tickerTimer_;
  size_t cycleIndex_ = 0;
};
