#pragma once
// What the payee forms' bank pickers share, over the bank model of each list: the banks the server
// offers, up to three recently chosen ones in a section above them, and a search field (the list's
// header) that filters word by word. A choice remembers a new bank first among the recent ones,
// calls `selectBankBlock` once and pops the picker; the back action calls nothing. A thin end gives
// its list request, its stored recent ids and the id and name of its model. Made with plain
// construction and pushed; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "UIKit/Views/TextField.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
}

template <class BankModel>
class OVWithdrawBankPickerController : public OVApplicationBaseTableViewController, public ui::TextFieldDelegate {
 public:
  using Bank = std::shared_ptr<BankModel>;
  using Banks = std::vector<Bank>;

  OVWithdrawBankPickerController(const OVWithdrawBankPickerController&) = delete;
  OVWithdrawBankPickerController& operator=(const OVWithdrawBankPickerController&) = delete;

  void setSelectBankBlock(std::function<void(const Bank&)> block) { selectBankBlock = std::move(block); }
  std::function<void(const Bank&)> selectBankBlock;
  Banks cacheSelectArray;
  std::string searchText;
  Banks resultArray;

  // The full list, in server order.
  Banks banks() const;
  const std::shared_ptr<ui::TextField>& searchField() const { return searchField_; }
  bool isSearchActive() const { return searchActive_; }

  // Life cycle ---
  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

  // Steps ---
  void onInitSearchController();
  void p_getBankList();
  // The recent section again from the stored ids and the loaded list.
  void filterLocalCacheBank();
  // Called on every change of the search text and when the search starts or ends.
  void updateSearchResultsForSearchController();
  void filterWithSearch(const std::string& text);
  void setSearchActive(bool active);
  void searchBarCancelButtonClicked() { setSearchActive(false); }

  // Search field ---
  void textFieldDidBeginEditing(ui::TextField& field) override;
  bool textFieldShouldReturn(ui::TextField& field) override;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView& table) override;
  int64_t numberOfRowsInSection(ui::TableView& table, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44; }
  std::optional<double> heightForHeaderInSection(ui::TableView& table, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 protected:
  // `cellIdentifier` names the reusable rows of this picker.
  explicit OVWithdrawBankPickerController(std::string cellIdentifier) : cellIdentifier_(std::move(cellIdentifier)) {}

  // What each end gives ---
  virtual void requestBankList(std::function<void(const OVResponse&)> completion) = 0;
  virtual std::optional<std::string> storedBankIds() const = 0;
  virtual void storeBankIds(const std::string& ids) = 0;
  virtual const std::string& bankIdOf(const BankModel& bank) const = 0;
  virtual const std::string& bankNameOf(const BankModel& bank) const = 0;

 private:
  bool showsCommonSection() const { return !searchActive_ && !cacheSelectArray.empty(); }
  Bank bankAt(const ui::IndexPath& indexPath) const;

  const std::string cellIdentifier_;
  std::shared_ptr<ui::TextField> searchField_;
  std::shared_ptr<ui::Button> cancelButton_;
  // The loaded names folded once, beside the list, so a keystroke folds only its own words.
  std::vector<std::string> foldedNames_;
  bool searchActive_ = false;
};
