#pragma once
// The bank picker of the bank-card payee form: the banks the ZOTA channel pays out to, up to three
// recently chosen ones in a section above the full list, and a search field (the list's header)
// that filters word by word. A choice remembers the bank among the recent ones, calls
// `selectBankBlock` once and pops the picker. The recent ids are one device-wide entry
// ("kBankCommonSelectIdCache"). Made with plain construction and pushed; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "UIKit/Views/TextField.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct OVApplicationWithdrawZotaBankModel;
namespace ui {
class Button;
}

class OVApplicationWithdrawAuthSelectBankViewController : public OVApplicationBaseTableViewController,
                                                          public ui::TextFieldDelegate {
 public:
  using Bank = std::shared_ptr<OVApplicationWithdrawZotaBankModel>;
  using Banks = std::vector<Bank>;

  OVApplicationWithdrawAuthSelectBankViewController() = default;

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
  // The common section again from the stored ids and the loaded list.
  void filterLocalCacheBank();
  // Called on every change of the search text and when the search starts or ends.
  void updateSearchResultsForSearchController();
  void filterWithSearch(const std::string& text);
  void setSearchActive(bool active);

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

 private:
  bool showsCommonSection() const { return !searchActive_ && !cacheSelectArray.empty(); }
  Bank bankAt(const ui::IndexPath& indexPath) const;

  std::shared_ptr<ui::TextField> searchField_;
  std::shared_ptr<ui::Button> cancelButton_;
  // The loaded names folded once, beside the list, so a keystroke folds only its own words.
  std::vector<std::string> foldedNames_;
  bool searchActive_ = false;
};
