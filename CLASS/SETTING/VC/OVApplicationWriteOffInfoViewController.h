#pragma once
// The identity form of an account deletion that needs the server's review (a user with a live
// account): name, birthday, document type and number, a selfie and an SMS code, sent as a "LIVE"
// deletion request. The birthday is asked for but not sent. Every row's cell is built once, so
// typed values survive reloads; nothing is stored. Pushed by the deletion flow; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "ACCOUNT/ML/OVTradeDocumentTypeModel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVApplicationNomalInputView;
class OVApplicationWithdrawZotaFillCodeTableViewCell;
namespace ui {
class Button;
}

class OVApplicationWriteOffInfoViewController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationWriteOffInfoViewController() : OVApplicationBaseTableViewController(ui::TableViewStyle::Grouped) {}

  enum RowKind : int64_t { kNameRow = 0, kBirthRow = 1, kCertificateRow = 2, kCardRow = 3 };
  static constexpr int64_t kNameLimit = 80;
  static constexpr double kSelfieHeight = 110;

  std::string code;
  std::shared_ptr<ui::Button> submitButton;
  ui::ViewPtr headView;
  ui::ViewPtr footView;
  std::shared_ptr<ui::Button> selfieButton;
  std::string name;
  std::string birth;
  std::string cardNumber;
  std::string certificateType;
  std::string certificate;
  std::shared_ptr<OVApplicationNomalInputView> nameInputView, birthInputView, certificateInputView, cardInputView;
  std::shared_ptr<OVApplicationWithdrawZotaFillCodeTableViewCell> codeCell;
  std::optional<std::string> selfieImageUrl;
  std::vector<OVTradeDocumentTypeModel> documentTypes;

  void viewDidLoad() override;
  void p_setupViews();
  void p_requestDocumentTypes();
  void p_showBirthdayPickerView();
  void p_showDocumentTypeSheet();
  void p_onSelfieButtonAction();
  void p_onSubmitAction();
  void p_writeOff();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_buildHeadView();
  void p_buildFootView();
  ui::TableViewCellPtr p_inputCell(ui::TableView& table, const ui::IndexPath& indexPath, int64_t kind);

  std::vector<int64_t> rows_;
  std::map<int64_t, ui::TableViewCellPtr> cells_;
};
