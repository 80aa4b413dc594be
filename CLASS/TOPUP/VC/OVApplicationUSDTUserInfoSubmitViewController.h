#pragma once
// The proof of a crypto transfer: sending address, amount, transaction ID and an uploaded
// voucher, sent for the order; then the deposit result (deposit flow) or back to the crypto
// records (from records). Editable while the order is unpaid or waiting. While unpaid, what was
// entered but not sent is kept on the device per user and order and offered at the next opening.
// Writes into the order object it was given, which its opener shares. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
}
class OVApplicationUSDTUserInfoTableViewCell;
class OVTransferFormCache;
struct OVApplicationUSDTRemitModel;

class OVApplicationUSDTUserInfoSubmitViewController : public OVApplicationBaseTableViewController {
 public:
  // The store of unsent forms and its byte limit.
  static constexpr const char* kCacheName = "USDTRemitInfo";
  static constexpr std::uint64_t kCacheByteLimit = 102400;

  OVApplicationUSDTUserInfoSubmitViewController() = default;
  ~OVApplicationUSDTUserInfoSubmitViewController() override;
  static std::shared_ptr<OVApplicationUSDTUserInfoSubmitViewController> initWithRemitModel(
      std::shared_ptr<OVApplicationUSDTRemitModel> remitModel, bool isFromRecord);

  std::shared_ptr<OVApplicationUSDTRemitModel> remitModel;
  bool isFromRecord = false;
  // Unset until first assigned; an assigned empty text counts as set.
  std::optional<std::string> fromId, amount, txtId, imageUrl;
  std::shared_ptr<OVApplicationUSDTUserInfoTableViewCell> requiredCell;
  bool isSubmitSucceed = false;
  OVTransferFormCache& cache();
  const std::shared_ptr<ui::Button>& submitButton();
  // Statuses 1 and 2 take a declaration.
  bool isEditable() const;

  void viewDidLoad() override;
  void p_mergeSavedForm();
  void p_fillForm();
  void p_onUploadAction();
  void p_onSubmitAction();
  void p_onSubmitted();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 2; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 40.0; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::optional<ui::IndexPath> willSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return std::nullopt;
  }

 private:
  void p_configureRequiredCell();
  // Submit stays disabled until the sender, the transaction id or the voucher is given (the
  // amount comes filled in from the order).
  void p_refreshSubmit();
  void p_saveUnsentForm();
  std::unique_ptr<OVTransferFormCache> cache_;
  std::shared_ptr<ui::Button> submitButton_;
};
