#pragma once
// The payee-details form of EPAY withdrawals: identity, bank and contact rows that depend on the
// current region, and the SMS code. It loads the document types (and, in BR and AR, the bank
// account types), prefills a new payee from the identity check, checks the rows in a fixed order
// (scrolling to and marking the first that fails), saves the details and hands over to the payee
// summary, leaving the navigation stack. Every position of the list has a row view of its own, so
// typed text stays when a row scrolls away. Nothing is kept on the device. The opener sets
// `amount`, `channelModel`, optionally `drawInfoModel` and `isUpdate`, then pushes it. Main
// thread only.

#include "ACCOUNT/ML/OVTradeDocumentTypeModel.h"
#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVApplicationWithdrawAuthInputCellModel;
class OVApplicationWithdrawZotaFillCodeTableViewCell;
class OVNavigationBar;
struct OVApplicationWithdrawChannelModel;
struct OVApplicationWithdrawInfoModel;
struct OVApplicationWithdrawZotaAccountTypeModel;
struct OVWithdrawAuthCheckFailure;
namespace ui {
class Button;
}

class OVApplicationWithdrawAuthInputViewController : public OVApplicationBaseTableViewController {
 public:
  using RowModel = std::shared_ptr<OVApplicationWithdrawAuthInputCellModel>;

  OVApplicationWithdrawAuthInputViewController();

  // Set by the opener ---
  std::string amount;
  std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel;
  std::shared_ptr<OVApplicationWithdrawInfoModel> drawInfoModel;
  bool isUpdate = false;
  void setAmount(std::string text) { amount = std::move(text); }
  void setChannelModel(std::shared_ptr<OVApplicationWithdrawChannelModel> channel) { channelModel = std::move(channel); }
  void setDrawInfoModel(std::shared_ptr<OVApplicationWithdrawInfoModel> model) { drawInfoModel = std::move(model); }
  void setIsUpdate(bool update) { isUpdate = update; }

  // Loaded choices and held views ---
  std::vector<OVTradeDocumentTypeModel> documentTypes;
  std::optional<std::vector<std::shared_ptr<OVApplicationWithdrawZotaAccountTypeModel>>> accountTypes;
  std::shared_ptr<OVApplicationWithdrawZotaFillCodeTableViewCell> codeCell;
  const std::shared_ptr<ui::Button>& confirmButton();
  const std::shared_ptr<OVNavigationBar>& navigationBar() const { return navigationBar_; }
  // The three sections of row models.
  const std::vector<std::vector<RowModel>>& sections() const { return sections_; }

  // Screen ---
  void viewDidLoad() override;
  bool zud_navigationBarHidden() const override { return true; }

  // Loading and rows ---
  void p_request();
  void p_handleInfoModel();
  void p_handleDataSource();
  // The display name of a document type code; the code itself when none matches.
  std::string idTypeForDocumentType(const std::string& code) const;

  // Row actions ---
  void p_onClearAction();
  void p_getBankList();
  void p_showBankAccountType();
  void p_showBirthdayPickerView();

  // Lookups by row type ---
  RowModel p_getModelFromDataSource(uint64_t rowType) const;
  ui::IndexPath p_getIndexWithType(uint64_t rowType) const;
  ui::TableViewCellPtr p_getCellWithType(uint64_t rowType);
  void p_scrollToIndexPathWithType(uint64_t rowType);
  std::string p_cellID(const std::string& cellID, const ui::IndexPath& indexPath) const;

  // Check and submission ---
  void p_onConfirmAction();
  bool p_checkInputValid();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView& table, int64_t section) override;

 private:
  void p_setupViews();
  RowModel makeRow(uint64_t rowType, const std::string& placeholder, int64_t keyboardType, bool enabled);
  void configure(const ui::TableViewCellPtr& cell, const RowModel& row);
  void markFailure(const OVWithdrawAuthCheckFailure& failure);
  void p_showChoiceText(uint64_t rowType, const std::string& text);
  void p_handleSaveAnswer(int64_t code, const std::string& message);

  std::vector<std::vector<RowModel>> sections_;
  std::shared_ptr<ui::Button> confirmButton_;
  std::shared_ptr<OVNavigationBar> navigationBar_;
  bool saving_ = false;
};
