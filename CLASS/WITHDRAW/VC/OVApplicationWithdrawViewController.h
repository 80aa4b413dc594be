#pragma once
// The withdrawal form of one channel: the amount row (withdrawable funds, limits, fee, amount
// received, held-back bonus), the chosen channel (switchable when opened from the channel list),
// the rules, the safe-trading banner and Next. Each appearance loads the channel's page
// information, fee rule and the user's first-deposit state together. Next passes on the very
// amount it validated: after the bonus-loss warning (when a withdrawal costs bonus) it checks the
// payee account the channel kind needs and opens its payee page. Main thread only.

#include "TOPUP/VC/OVFundsFormScreen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
}
struct OVApplicationWithdrawChannelModel;
struct OVApplicationWithdrawFeeInfoModel;
struct OVApplicationWithdrawPageInfoModel;
class OVApplicationTopupPaxyWayTableViewCell;
class OVApplicationWithdrawAmountTableViewCell;

class OVApplicationWithdrawViewController : public OVFundsFormScreen {
 public:
  OVApplicationWithdrawViewController();

  // Set by the openers ---
  void setChannelModel(std::shared_ptr<OVApplicationWithdrawChannelModel> channel);
  const std::shared_ptr<OVApplicationWithdrawChannelModel>& channelModel() const { return channelModel_; }
  void setChannels(std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>> list) { channels = std::move(list); }
  void setCanExchange(bool can) { canExchange = can; }
  std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>> channels;
  bool canExchange = false;

  // State ---
  std::string amount;  // as the amount row last reported it
  std::shared_ptr<OVApplicationWithdrawPageInfoModel> pageInfoModel;
  std::shared_ptr<OVApplicationWithdrawFeeInfoModel> feeInfoModel;
  bool depositedFlag = false;
  bool isAlerted = false;
  std::shared_ptr<OVApplicationWithdrawAmountTableViewCell> amoutCell;
  std::shared_ptr<OVApplicationTopupPaxyWayTableViewCell> channelCell;
  const std::shared_ptr<ui::Button>& rulesButton() const { return rulesButton_; }

  // Life cycle ---
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Steps ---
  void p_request();
  bool p_checkEnableStatus();
  void p_cashBonusAlert();
  static std::string p_calcuteFeeWithMoney(const OVApplicationWithdrawFeeInfoModel* rule, const std::string& money);
  void p_onNextButtonAction() override;
  // The payee check for the channel kind, with the amount Next validated.
  void p_withdrawalAction();
  void p_checkZota();
  void p_showRules();
  void p_showChannelSheet();
  // The amount the tile shows when it passes the row's check; none otherwise.
  std::optional<std::string> p_validatedAmount();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_reloadHeights() { p_refreshHeights(); }
  std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel_;
  std::shared_ptr<ui::Button> rulesButton_;
  std::string checkedAmount_;  // what Next validated and the payee pages receive
};
