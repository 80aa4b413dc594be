#pragma once
// The last step before a withdrawal is sent: the server's preview (amount, payee bank and card
// tail, fee, conversion, amount received) and Confirm, which submits it. While the submission
// runs nothing closes the popup (no background dismissal, Cancel and Confirm off). Success logs
// "withdraw", refreshes the capital, hands the withdrawal number to the opener and closes; a
// deposit-first answer (1003, 1004) closes and then offers the deposit on the opener; a lost or
// timed-out submission is never sent again from here: the popup closes, the user learns that its
// state is unknown and is taken to the withdrawal records; any other answer shows the server's
// message and keeps the popup. Main thread only.

#include "COMMON/POPUP/OVMoneyConfirmPopup.h"

#include <functional>
#include <memory>
#include <string>

struct OVApplicationWithdrawCalcuteModel;

class OVApplicationWithdrawConfirmView : public OVMoneyConfirmPopup {
 public:
  using SuccessBlock = std::function<void(const std::string& withdrawNo)>;
  static std::shared_ptr<OVApplicationWithdrawConfirmView> showDrawConfirmView(
      std::shared_ptr<OVApplicationWithdrawCalcuteModel> calcuteModel, const std::string& amount,
      const std::string& channelId, const ui::ViewControllerPtr& onController, SuccessBlock onSuccessBlock);

  std::string amount;
  std::string channelId;
  std::shared_ptr<OVApplicationWithdrawCalcuteModel> calcuteModel;
  SuccessBlock onSuccessBlock;
  std::weak_ptr<ui::ViewController> weakSuperController;

  std::shared_ptr<OVTitleValueView> rechageAmountView, rateView, feeView;
  bool isSubmitting() const { return submitting_; }

  void setupViews() override;
  void p_cancelAction() override;
  void p_confirmAction() override;

 private:
  void p_fillRows();
  void p_setSubmitting(bool submitting);
  void p_showDepositAlert(const std::string& message);
  void p_showUnknownState();
  bool submitting_ = false;
};
