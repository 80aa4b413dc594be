#pragma once
// The copy order sheet: the order ticket reduced to one market order on the published order's
// symbol and side, with the master's lots and stops as defaults, the cashback the chosen lots earn
// from the server's tiers, and the tiers' rules behind a question mark. It submits through the
// trading-account manager with the published order's id as the copy tag, after closing itself.
// Opened only by the copy flow; the popup list holds it while shown. Main thread only.

#include "FOLLOW/ML/OVMasterFollowBonusModel.h"
#include "HOME/VW/OVHomeQuickTranscationView.h"

#include "UIKit/Text/AttributedString.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVMasterFollowView : public OVHomeQuickTranscationView {
 public:
  // Creation ---
  // A built sheet, loading; `side` 0 buy, 1 sell. The caller sets weakSuperVC and shows it as a sheet.
  static std::shared_ptr<OVMasterFollowView> viewWithSymbol(std::shared_ptr<OVMarketsSymbolModel> symbol, int64_t side,
                                                            std::string lots, std::optional<std::string> takeProfit,
                                                            std::optional<std::string> stopLoss,
                                                            std::string followOrderId);

  std::string followOrderId;
  std::vector<OVMasterFollowBonusModel> bonusConfig;   // empty until the tiers came
  std::optional<ui::AttributedString> rulesAttr;       // none until the rules came
  std::shared_ptr<ui::Label> cashbackL;
  std::shared_ptr<ui::Button> rulesB;

  // Popup ---
  void setupViews() override;

  // Cashback ---
  void p_requestBonusConfigAndRules();
  void p_calculateBonus();

  // Refreshes and actions ---
  void handleData() override;
  void p_onLotsEdited(const std::string& lots) override;
  void p_onSubmitAction() override;
  // Closes the sheet for the rules sheet, and shows this sheet again once that closes.
  void p_onRulesAction();

 private:
  void p_setupFollowViews();
  std::shared_ptr<OVMasterFollowView> p_followSelf();
};
