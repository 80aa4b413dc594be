#pragma once
// The bank account form of the ZOTA channel: holder, bank, account number and the fields of the
// current region (Japan: katakana name, account type, branch; India: IFSC code), saved with a
// text-message code. With an account on file it updates that account, else it adds one; a saved
// account then shows in a new payee summary pushed above the form. The account number of an
// account on file is never prefilled: it is typed again. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <string>
#include <vector>

class TransitionButton;
class OVApplicationWithdrawZotaFillBankCardInfoTableViewCell;
class OVApplicationWithdrawZotaFillCodeTableViewCell;
struct OVApplicationWithdrawChannelModel;
struct OVApplicationWithdrawZotaAccountTypeModel;
struct OVApplicationWithdrawZotaBankModel;
struct OVApplicationWithdrawZotaInfoModel;

class OVApplicationWithdrawZotaBankCardViewController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationWithdrawZotaBankCardViewController();

  // Set by the opener before the form loads ---
  // Keeps the account and takes its bank as the chosen one ("0" without an account).
  void setInfoModel(std::shared_ptr<OVApplicationWithdrawZotaInfoModel> model);
  void setAmount(std::string text) { amount = std::move(text); }
  void setChannelModel(std::shared_ptr<OVApplicationWithdrawChannelModel> channel) { channelModel = std::move(channel); }

  std::shared_ptr<OVApplicationWithdrawZotaInfoModel> infoModel;
  std::string amount;
  std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel;

  // Read once when the form loads.
  bool isJapan = false;
  bool isIndia = false;
  std::vector<std::shared_ptr<OVApplicationWithdrawZotaAccountTypeModel>> accoutTypes;
  std::string accountType;
  std::shared_ptr<OVApplicationWithdrawZotaBankModel> bankModel;
  std::shared_ptr<OVApplicationWithdrawZotaFillBankCardInfoTableViewCell> infoCell;
  std::shared_ptr<OVApplicationWithdrawZotaFillCodeTableViewCell> codeCell;
  std::shared_ptr<TransitionButton> submitButton;

  void viewDidLoad() override;
  bool zud_navigationBarHidden() const override { return true; }

  // Steps ---
  void p_requestAccountType();
  bool p_submitStatus() const;
  void p_handleSubmitStatus();
  void p_handleSubmitButton(bool enabled);
  void p_submitAction();
  void p_chooseBank();
  void p_chooseAccountType();
  void setInfoCell(std::shared_ptr<OVApplicationWithdrawZotaFillBankCardInfoTableViewCell> cell);
  void setCodeCell(std::shared_ptr<OVApplicationWithdrawZotaFillCodeTableViewCell> cell);

  // Table: the account details, then the code ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView& table, int64_t section) override;

 private:
  void p_setupViews();
  void p_showSummary();
};
