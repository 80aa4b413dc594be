#pragma once
// The proof of payment of one bank remittance order: the payer's name, account number, amount and
// time with a voucher picture, sent with the order's remittance reference. Editable while the
// order is unpaid or waiting for its check, read-only after. An unpaid order's form that closes
// unsent is kept on the device for its next opening; the last reported payer prefills new orders
// (both per user, see OVTransferRemitInfoStore). Opened only by the order screen, whose order
// model it shares and writes back into. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
}
class OVTransferUserSubmitRequiredCell;
struct OVTransferListModel;

class OVTransferUserInfoSubmitViewController : public OVApplicationBaseTableViewController {
 public:
  using Text = std::optional<std::string>;
  static constexpr const char* kTimePattern = "yyyy-MM-dd HH:mm";

  OVTransferUserInfoSubmitViewController() = default;
  ~OVTransferUserInfoSubmitViewController() override;
  static std::shared_ptr<OVTransferUserInfoSubmitViewController> initWithRemitModel(
      std::shared_ptr<OVTransferListModel> model, bool isFromRecord);

  std::shared_ptr<OVTransferListModel> remitModel;
  bool isFromRecord = false;
  // Absent and empty differ: a form with every value absent leaves nothing to keep.
  Text name, amount, account, time, remakr, imageUrl;
  std::shared_ptr<OVTransferUserSubmitRequiredCell> requiredCell;
  std::shared_ptr<ui::Button> submitButton;
  bool isSubmitSucceed = false;

  void viewDidLoad() override;
  void p_syncCacheRemitModel();
  void p_updateOrginData();
  void doUpLoadImageAction();
  void p_onSubmitAction();
  void p_saveToCache();

  // The voucher steps of doUpLoadImageAction, for the picker's and the upload's answers.
  void p_onVoucherPicked(const std::shared_ptr<const ui::Image>& image);
  void p_onVoucherUploaded(const std::shared_ptr<const ui::Image>& image, const Text& url, const Text& message);

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 2; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;
  std::optional<ui::IndexPath> willSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return std::nullopt;
  }

 private:
  bool p_isEditable() const;
  void p_showValues();
  void p_onSubmitted();
};
