#pragma once
// The withdrawal form's amount row: how much may be withdrawn now (from the current trading
// account's capital, less what the server holds back), the custom-amount tile with its all-amount
// button, a tip line (plain, notice, error: a lower kind never replaces a higher one until
// reset), the fee and amount-received boxes the form fills, and the held-back cash-bonus line.
// Amounts are compared with limits and the withdrawable amount exactly, as decimals. It follows
// every capital change without relaying out the table. The form's table owns it; it listens to
// the trading-account manager, which holds it weakly. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "TOPUP/VW/OVQuickTopupInputGridSuperViewProtocol.h"
#include "UIKit/UIKitForward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVQuickTopupInputGridCell;
class OVTitleValueView;

class OVApplicationWithdrawAmountTableViewCell : public OVApplicationBaseTableViewCell,
                                                 public OVTradeAccountManagerProtocol,
                                                 public OVQuickTopupInputGridSuperViewProtocol {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationWithdrawAmountTableViewCell)

  // Blocks set by the form ---
  std::function<void()> checkReasonBlock;  // the cash-bonus line was tapped
  std::function<void()> reloadBlock;       // the tip line changed: re-lay out the table

  // Called by the form ---
  // The channel's limits; nothing unless both are given. A top of 0 sets no upper limit.
  void updateMin(const std::optional<std::string>& min, const std::optional<std::string>& max);
  // The withdrawal notice (a notice tip when not empty) and the amount the server holds back.
  void handleDepositDesc(const std::optional<std::string>& desc, const std::optional<std::string>& risk);
  // The fee caption's rate; none leaves the caption as it is.
  // `fixedFee`: the rule's fixed part in dollars, named after the rate when above 0.
  void setFeeRate(const std::optional<std::string>& rate, const std::string& fixedFee = "");
  const std::optional<std::string>& feeRate() const { return feeRate_; }
  // The form's figures; anything that is no number shows "--".
  void updateFee(const std::string& fee, const std::string& actualAmount);
  // Whether the typed amount may be withdrawn; sets the tip either way.
  bool checkIsValidInputValue();

  // The tile's owner ---
  void unselectAll() override;
  void handleError(bool error) override;
  const CustomAmountBlock& customAmountBlock() const override { return customAmountBlock_; }
  void setCustomAmountBlock(CustomAmountBlock block) override { customAmountBlock_ = std::move(block); }

  // The trading-account manager ---
  void onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>& capital) override;

  // State ---
  const std::string& avaiableAmount() const { return avaiableAmount_; }
  const std::string& min() const { return min_; }
  const std::optional<std::string>& max() const { return max_; }
  const std::optional<std::string>& risk() const { return risk_; }
  const std::string& tipString() const { return tipString_; }
  uint64_t tipType() const { return tipType_; }

  std::shared_ptr<ui::Label> avaiableAmountLabel, errorTipLabel, cashBonusLabel;
  std::shared_ptr<OVQuickTopupInputGridCell> input;
  std::shared_ptr<ui::Button> allButton;
  std::shared_ptr<OVTitleValueView> feeView, realAmountView;
  std::shared_ptr<ui::View> container;

  void qrn_onInitViews() override;
  std::string p_calcuteAvaiableAmount();
  void updateTip(const std::string& text, uint64_t type);
  void reset();
  void p_onAllAction();
  void p_onCheckReasonAction();

 private:
  void setAvaiableAmount(const std::string& amount);
  void showTip();
  std::shared_ptr<ui::View> viewWithTitle(const std::string& number, const std::string& caption,
                                          std::shared_ptr<OVTitleValueView>& pair);

  CustomAmountBlock customAmountBlock_;
  std::optional<std::string> feeRate_;
  std::string avaiableAmount_ = "0";
  std::string min_ = "0";
  std::optional<std::string> max_;
  std::optional<std::string> risk_;
  std::string tipString_;
  uint64_t tipType_ = 0;
  std::string lastTipNotError_;
  uint64_t lastTipTypeNotError_ = 0;
};
