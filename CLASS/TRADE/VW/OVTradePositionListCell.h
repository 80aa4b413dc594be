#pragma once
// The row of the open-positions list: one card per position with symbol and lots, side badge,
// floating profit, open and current price with the change, stops, open time and the stop and close
// buttons; the tip variant hangs an invitation to publish the position under the card. The row only
// draws and forwards taps to the list's blocks; it opens the symbol page and, on a long press, the
// quick order ticket itself. The table owns its rows. Main thread only.

#include "TRADE/ML/OVTradePositionModel.h"
#include "TRADE/VW/OVTradeCardCell.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVTradePositionListCell : public OVTradeCardCell {
 public:
  using OVTradeCardCell::OVTradeCardCell;
  OV_CELL_CLASS(OVTradePositionListCell)
  static double rowHeight() { return 140; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // Stores the position and redraws every figure from it.
  void setPositionModel(const std::shared_ptr<OVTradePositionModel>& position);
  const std::shared_ptr<OVTradePositionModel>& positionModel() const { return positionModel_; }

  void p_onSettingAction(ui::Button& button) override;
  void p_onCloseAction(ui::Button& button) override;

  std::function<void()> onCloseBlock;
  std::function<void()> onSettingBlock;

  std::shared_ptr<ui::Label> profitLabel, priceLabel, changeLabel;

 protected:
  std::optional<CardSymbol> p_cardSymbol() const override;

 private:
  // The side badge as last drawn: its text tone is searched for, so a tick that keeps the side,
  // its colour and the grounds keeps the badge as it is.
  struct ShownSide {
    std::string text;
    ui::Color colour;
    std::array<ui::Color, 4> grounds;  // the theme's light grounds, the darkest of which the tone reads on
    bool operator==(const ShownSide&) const = default;
  };
  void p_showSide(const std::string& direction);

  std::shared_ptr<OVTradePositionModel> positionModel_;
  std::optional<ShownSide> shownSide_;
};

// The row with the publish tip under its card, taller by the tip and the gap above it.
class OVTradePositionListWithTipCell : public OVTradePositionListCell {
 public:
  using OVTradePositionListCell::OVTradePositionListCell;
  OV_CELL_CLASS(OVTradePositionListWithTipCell)
  // The gap leaves room for scripts whose lines stand taller than Latin ones above the buttons.
  static constexpr double kTipGap = 8, kTipHeight = 44;
  static double rowHeight() { return OVTradePositionListCell::rowHeight() + kTipGap + kTipHeight; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;

  std::function<void()> onFollowBlock;
  ui::ViewPtr tipButtonBackgroundView;
  std::shared_ptr<ui::Button> tipButton;
};
