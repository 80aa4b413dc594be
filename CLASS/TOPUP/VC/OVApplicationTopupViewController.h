#pragma once
// The deposit form: with a channel chosen, the user sets the amount and taps Next, which hands
// the deposit to the channel's way of paying (saved cards, a remittance order, the crypto
// chooser, a payment page in the app or in the system browser). It fetches the channel's rate for
// the amount row, offers the channel chooser, links to the manual deposits' records and shows the
// safe-trading banner. In promotion mode the amount is the tier's, the channel is fixed and Back
// asks first. A payment page's order number counts only from that page's own origin and main
// frame, and is forgotten when the next page opens and once the prompt is answered. The channel
// list keeps one instance and pushes it again. Main thread only.

#include "CATEGORY/UINavigationController+ShouldPopOnBackButton.h"
#include "TOPUP/VC/OVFundsFormScreen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
}
namespace webkit {
struct ScriptMessage;
}

struct OVApplicationPathwayModel;
struct OVApplicationPathwayRateModel;
struct OVInitialTopupNoviceRechargeModel;
class OVApplicationTopupAmountTableViewCell;
class OVApplicationTopupFirstDepositAmountTableViewCell;
class OVApplicationTopupH5ResultConfirmView;
class OVApplicationTopupPaxyWayTableViewCell;
class OVRowItem;

class OVApplicationTopupViewController : public OVFundsFormScreen, public BackButtonHandlerProtocol {
 public:
  OVApplicationTopupViewController() : OVFundsFormScreen(false) {}

  // Set by the opening screens ---
  void setChannels(std::vector<std::shared_ptr<OVApplicationPathwayModel>> channels) { channels_ = std::move(channels); }
  const std::vector<std::shared_ptr<OVApplicationPathwayModel>>& channels() const { return channels_; }
  void setChannelModel(std::shared_ptr<OVApplicationPathwayModel> channel);
  const std::shared_ptr<OVApplicationPathwayModel>& channelModel() const { return channelModel_; }
  bool isActivityDeposit = false;
  std::string bonusTag;
  void setModel(std::shared_ptr<OVInitialTopupNoviceRechargeModel> model);
  const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& model() const { return model_; }

  // State ---
  std::optional<std::string> amount;
  std::shared_ptr<OVApplicationPathwayRateModel> rateChannelModel;
  std::string h5OrderNo;
  std::string binanceVideoUrl, binanceBuyUrl;
  bool isLoaded() const { return isLoaded_; }

  // Parts ---
  const std::shared_ptr<ui::Button>& recordButton() const { return recordButton_; }
  std::shared_ptr<OVApplicationTopupPaxyWayTableViewCell> paxyWayCell;
  std::shared_ptr<OVApplicationTopupAmountTableViewCell> amountCell() const { return amountCell_; }
  void setAmountCell(std::shared_ptr<OVApplicationTopupAmountTableViewCell> cell);
  std::shared_ptr<OVApplicationTopupFirstDepositAmountTableViewCell> firstDepositAmountCell;
  const std::vector<std::vector<std::shared_ptr<OVRowItem>>>& sections() const { return sections_; }
  // The prompt shown after the last payment page, while it is on screen.
  std::shared_ptr<OVApplicationTopupH5ResultConfirmView> resultConfirmView() const { return resultConfirm_.lock(); }

  // Life cycle ---
  void viewDidLoad() override;
  bool navigationShouldPopOnBackButton() override;

  // Actions ---
  void p_onNextButtonAction() override;
  void p_onRecordListAction();
  void p_showChannelSheet();
  // A script message of the in-app payment page opened at `openAddress`.
  void p_handleScriptMessage(const webkit::ScriptMessage& message, const std::string& openAddress);
  // The in-app payment page was closed.
  void p_onPageClosed();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_onInitDataSource();
  void p_updateChannelModel();
  void p_getChannelRate();
  void p_getUSDTTutorial();
  void doRemitRecharge(const std::string& money);
  void doH5Recharge(bool external, const std::string& money);
  void p_openExternal(const std::string& address, const std::string& money);
  void p_logDeposit(bool external, const std::string& money);
  // The amount Next would pay, or none with the row to shake.
  std::optional<std::string> p_amountToPay();
  // Next is enabled only while a channel and an amount within its limits are chosen.
  void p_checkEnableStatus();

  std::vector<std::shared_ptr<OVApplicationPathwayModel>> channels_;
  std::shared_ptr<OVApplicationPathwayModel> channelModel_;
  std::shared_ptr<OVInitialTopupNoviceRechargeModel> model_;
  std::shared_ptr<OVApplicationTopupAmountTableViewCell> amountCell_;
  std::vector<std::vector<std::shared_ptr<OVRowItem>>> sections_;
  std::shared_ptr<ui::Button> recordButton_;
  std::weak_ptr<OVApplicationTopupH5ResultConfirmView> resultConfirm_;
  bool isLoaded_ = false;
};
