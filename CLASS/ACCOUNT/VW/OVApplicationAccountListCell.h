#pragma once
// A row of the trading-account chooser: a rounded, shadowed card with the kind of account (demo
// or live), a short description and one action button whose title, colours and width tell the
// account's state: not opened, under review, opened. The button only runs the block the chooser
// sets; the row opens nothing itself. Owned by its table; main thread only.

#include "ACCOUNT/ML/OVTradeAccountModel.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class ConstraintGroup;
}

class OVApplicationAccountListCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationAccountListCell)

  // The button's width against the card's, by state.
  static constexpr double kNotOpenedWidth = 0.4;
  static constexpr double kShownWidth = 0.8;

  void qrn_onInitViews() override;

  // Content ---
  // Texts of the kind, the model kept, and the button's look for the account's state; sets
  // everything, so a reused row keeps nothing of its earlier account. None: no account of the kind.
  void updateAccoutModel(const OVTradeAccountModel* model, bool isDemo);
  const std::optional<OVTradeAccountModel>& accountModel() const { return accountModel_; }
  void setOnActionBlock(std::function<void()> block) { onActionBlock_ = std::move(block); }

  // Views ---
  ui::ViewPtr bgView;
  const std::shared_ptr<ui::Label>& nameLabel();
  const std::shared_ptr<ui::Label>& contentLabel();
  const std::shared_ptr<ui::Button>& checkButton();
  // The button's width as a part of the card's.
  double buttonWidthRatio() const { return buttonWidthRatio_; }

  void p_onCheckAction();

 private:
  void p_setButtonWidthRatio(double ratio);

  std::optional<OVTradeAccountModel> accountModel_;
  std::function<void()> onActionBlock_;
  std::shared_ptr<ui::Label> nameLabel_, contentLabel_;
  std::shared_ptr<ui::Button> checkButton_;
  std::shared_ptr<ui::ConstraintGroup> buttonWidth_;
  double buttonWidthRatio_ = kNotOpenedWidth;
};
