#pragma once
// The deposit form's amount row in promotion mode: the tier's amount in a read-only field, the
// promotion strip, and once the channel's rate is known the amount paid in the channel's currency
// with the fee and conversion lines. It reports nothing: the form takes the amount from the tier.
// The form's table owns it. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <optional>
#include <string>

class OVActionDisabledInput;
class OVApplicationTopupFirstDepositCashBackView;
struct OVApplicationPathwayModel;
struct OVApplicationPathwayRateModel;
struct OVInitialTopupNoviceRechargeModel;

class OVApplicationTopupFirstDepositAmountTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationTopupFirstDepositAmountTableViewCell)

  // The tier: its amount into the field and the strip; the figures wait for the next rate.
  void setModel(const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& tier);
  const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& model() const { return model_; }
  void setBonusTag(const std::optional<std::string>& tag);
  const std::optional<std::string>& bonusTag() const { return bonusTag_; }
  void updateChanneRate(const std::shared_ptr<OVApplicationPathwayRateModel>& rate,
                        const std::shared_ptr<OVApplicationPathwayModel>& channel);

  const std::shared_ptr<OVApplicationTopupFirstDepositCashBackView>& cashBackView();

  std::shared_ptr<ui::View> container, lineView;
  std::shared_ptr<ui::Label> titleLabel, amountNameLabel, amountLabel, infoLabel;
  std::shared_ptr<OVActionDisabledInput> textField;

  void qrn_onInitViews() override;
  void p_calcuteRateAndFee();

 private:
  std::shared_ptr<OVApplicationTopupFirstDepositCashBackView> cashBackView_;
  std::shared_ptr<OVApplicationPathwayModel> channelModel_;
  std::shared_ptr<OVApplicationPathwayRateModel> rateModel_;
  std::optional<std::string> bonusTag_;
  std::shared_ptr<OVInitialTopupNoviceRechargeModel> model_;
};
