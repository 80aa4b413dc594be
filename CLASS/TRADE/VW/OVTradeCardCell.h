#pragma once
// The frame of the Trade tab's list cards (open positions, pending orders): the rounded card with
// the symbol and lots and the side badge at its top, the stop line, the hairline and the foot with
// the time and the two buttons; a tap on the title or the badge opens the symbol page, a long
// press the quick order ticket. Each card lays out its own prices between head and stops and says
// which symbol it shows. The table owns its rows. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <optional>
#include <string>

class OVEdgeLabel;

class OVTradeCardCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;

  virtual void p_onSettingAction(ui::Button& button) = 0;
  virtual void p_onCloseAction(ui::Button& button) = 0;

  // Views ---
  ui::ViewPtr container;
  std::shared_ptr<ui::Label> titleLabel, slLabel, tpLabel, timeLabel;
  std::shared_ptr<OVEdgeLabel> sideLabel;
  ui::ViewPtr line;
  std::shared_ptr<ui::Button> settingButton, closeButton;

 protected:
  struct CardSymbol {
    std::string symbol, symbolDesc, direction;
  };
  // The symbol the card shows; none before a model is set.
  virtual std::optional<CardSymbol> p_cardSymbol() const = 0;

  // The row's background, the long press and the card's head.
  void p_addCardHead();
  // The stop line under `stopsBelow` (`stopsHeight` tall, or its text's height), the foot with the
  // setting button titled `settingTitle`, and the taps on the title and the badge.
  void p_addCardFoot(const ui::ViewPtr& stopsBelow, std::optional<double> stopsHeight, const std::string& settingTitle);

  void p_showStops(const std::string& sl, const std::string& tp);
  // Formats the time only when it changed: the costliest step of a redraw, and it never moves
  // with a tick.
  void p_showTime(double time);

 private:
  void p_openSymbol();
  std::optional<double> shownTime_;
};
