#pragma once
// Stand-ins until the EPAY payee pages land: the payee summary, the payee form and the ZOTA bank
// picker as plain named screens that keep what their openers hand them. Main thread only.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <functional>
#include <memory>
#include <string>

struct OVApplicationWithdrawChannelModel;
struct OVApplicationWithdrawInfoModel;
struct OVApplicationWithdrawZotaBankModel;

class OVApplicationWithdrawAuthInfoViewController : public OVPlaceholderController {
 public:
  OVApplicationWithdrawAuthInfoViewController() : OVPlaceholderController("Payee details") {}
  static std::shared_ptr<OVApplicationWithdrawAuthInfoViewController> initDrawModel(
      std::shared_ptr<OVApplicationWithdrawInfoModel> drawModel, std::string amount,
      std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel);

  std::shared_ptr<OVApplicationWithdrawInfoModel> drawModel;
  std::string amount;
  std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel;
};

class OVApplicationWithdrawAuthInputViewController : public OVPlaceholderController {
 public:
  OVApplicationWithdrawAuthInputViewController() : OVPlaceholderController("Payee form") {}
  void setAmount(std::string text) { amount = std::move(text); }
  void setChannelModel(std::shared_ptr<OVApplicationWithdrawChannelModel> channel) { channelModel = std::move(channel); }
  void setDrawInfoModel(std::shared_ptr<OVApplicationWithdrawInfoModel> model) { drawInfoModel = std::move(model); }
  void setIsUpdate(bool update) { isUpdate = update; }

  std::string amount;
  std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel;
  std::shared_ptr<OVApplicationWithdrawInfoModel> drawInfoModel;
  bool isUpdate = false;
};

class OVApplicationWithdrawAuthSelectBankViewController : public OVPlaceholderController {
 public:
  using SelectBankBlock = std::function<void(const std::shared_ptr<OVApplicationWithdrawZotaBankModel>&)>;
  OVApplicationWithdrawAuthSelectBankViewController() : OVPlaceholderController("Choose a bank") {}
  void setSelectBankBlock(SelectBankBlock block) { selectBankBlock = std::move(block); }
  SelectBankBlock selectBankBlock;
};
