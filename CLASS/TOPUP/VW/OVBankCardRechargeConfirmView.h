#pragma once
// The popup that shows what a card deposit costs (amount, card, then the fee with its rate and
// the total to pay, which add up, the total with what it comes to in another currency) and pays
// it on Confirm: a saved card by its id
// alone, a typed card with its details and the save flag. While the payment runs the popup stays
// up (no background dismissal, Cancel off, further Confirms ignored); success logs "deposit",
// hands the order number to the opener and closes; a failure shows the server's message and keeps
// the popup open. The typed security code is forgotten once the request has gone. Main thread.

#include "COMMON/POPUP/OVMoneyConfirmPopup.h"

#include <functional>
#include <memory>
#include <string>

struct OVApplicationPathwayModel;
struct OVApplicationPathwayRateModel;
struct OVBankCardModel;

class OVBankCardRechargeConfirmView : public OVMoneyConfirmPopup {
 public:
  using SuccessBlock = std::function<void(const std::string& orderNo)>;
  static std::shared_ptr<OVBankCardRechargeConfirmView> showCardRechargeConfirmView(
      std::shared_ptr<OVApplicationPathwayModel> channel, std::shared_ptr<OVBankCardModel> cardModel,
      const std::string& amount, const std::shared_ptr<OVApplicationPathwayRateModel>& rateModel, bool addPackage,
      ui::ViewControllerPtr onController, SuccessBlock onSuccessBlock);

  // What the rows show, worked out on the decimal texts.
  struct Charge {
    std::string fee, total, converted;
  };
  static Charge chargeOf(const std::string& amount, const std::string& commission,
                         const OVApplicationPathwayRateModel* rate);

  bool addPackage = false;
  std::shared_ptr<OVTitleValueView> rechageAmountView, feeView;
  SuccessBlock onSuccessBlock;
  std::shared_ptr<OVApplicationPathwayModel> channelModel;
  std::string amount;
  std::shared_ptr<OVBankCardModel> cardModel;
  bool isPaying() const { return paying_; }

  void setupViews() override;
  void p_cancelAction() override;
  void p_confirmAction() override;

 private:
  void p_fillRows(const OVApplicationPathwayRateModel* rate);
  void p_setPaying(bool paying);
  bool paying_ = false;
};
