#pragma once
// The members of OVWithdrawBankPickerController. Included only by the .cpp of each picker, which
// instantiates the template for its bank model; main thread only.

#include "WITHDRAW/VC/OVWithdrawBankPickerController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SEARCH/OVWordSearch.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <algorithm>

namespace ov_bank_picker {

inline constexpr size_t kCommonBanks = 3;

inline std::vector<std::string> splitIds(const std::string& text) {
  std::vector<std::string> ids;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    ids.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return ids;
}

}  // namespace ov_bank_picker

template <class BankModel>
void OVWithdrawBankPickerController<BankModel>::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  setTitle(OVLocalizedString("WithDraw_Audit_BankSelect_AlertTitle"));
  onInitSearchController();
  p_getBankList();
}

template <class BankModel>
void OVWithdrawBankPickerController<BankModel>::viewWillDisappear(bool animated) {
  OVApplicationBaseTableViewController::viewWillDisappear(animated);
  setSearchActive(false);
}

template <class BankModel>
void OVWithdrawBankPickerController<BankModel>::onInitSearchController() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = view()->bounds().width();
  auto bar = std::make_shared<ui::View>(ui::Rect{0, 0, width, 56});
  bar->setBackgroundColor(theme.backgroundColor);

  cancelButton_ = std::make_shared<ui::Button>(ui::Rect{width - 70, 10, 60, 36});
  cancelButton_->setTitle(OVLocalizedString("Btn_Cancel"), ui::ControlStateNormal);
  cancelButton_->titleLabel()->setFont(ui::Font::systemFont(14));
  cancelButton_->setTitleColor(theme.mainTextColor, ui::ControlStateNormal);
  cancelButton_->setAccessibilityLabel("cancel search");
  cancelButton_->setHidden(true);
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*cancelButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->searchBarCancelButtonClicked();
  });
  bar->addSubview(cancelButton_);

  searchField_ = std::make_shared<ui::TextField>(ui::Rect{15, 10, width - 30, 36});
  searchField_->setBorderWidth(1);
  searchField_->setBorderColor(theme.separatorColor);
  searchField_->setCornerRadius(4);
  searchField_->setFont(ui::Font::systemFont(13));
  searchField_->setTextColor(theme.titleColor);
  searchField_->setPlaceholder(OVLocalizedString("WithDraw_Audit_BankSelect_AlertTitle"));
  searchField_->setPlaceholderColor(theme.subTitleColor);
  searchField_->setAccessibilityLabel(OVLocalizedString("Btn_Search"));
  searchField_->setReturnKeyType(ui::ReturnKeyType::Done);
  searchField_->setLeftView(std::make_shared<ui::View>(ui::Rect{0, 0, 10, 36}), ui::TextFieldViewMode::Always);
  searchField_->setDelegate(foundation::weakSelf(this));
  searchField_->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) self->updateSearchResultsForSearchController();
      },
      ui::ControlEventEditingChanged);
  bar->addSubview(searchField_);

  // The field is the list's header, so it scrolls with the banks.
  tableView()->setTableHeaderView(bar);
  tableView()->setBackgroundColor(ui::Color::whiteColor());
  tableView()->setSeparatorColor(theme.separatorColor);
  tableView()->setTableFooterView(std::make_shared<ui::View>());
}

template <class BankModel>
void OVWithdrawBankPickerController<BankModel>::p_getBankList() {
  ov_displayPageLoadingView(view());
  auto weak = foundation::weakSelf(this);
  requestBankList([weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissPageLoadingView(self->view());
    if (response.responseCode != 200) {
      ov_showHUDMessage(self->view(), response.responseMessage);
      return;
    }
    self->dataSourceArray.clear();
    self->foldedNames_.clear();
    for (const auto& bank : response.models<BankModel>()) {
      self->dataSourceArray.push_back(bank);
      self->foldedNames_.push_back(ov_foldedForSearch(self->bankNameOf(*bank)));
    }
    self->filterLocalCacheBank();
    self->tableView()->reloadData();
  });
}

template <class BankModel>
typename OVWithdrawBankPickerController<BankModel>::Banks OVWithdrawBankPickerController<BankModel>::banks() const {
  Banks all;
  for (const auto& model : dataSourceArray)
    if (auto bank = std::dynamic_pointer_cast<BankModel>(model)) all.push_back(bank);
  return all;
}

template <class BankModel>
void OVWithdrawBankPickerController<BankModel>::filterLocalCacheBank() {
  cacheSelectArray.clear();
  const auto stored = storedBankIds();
  if (!stored || stored->empty()) return;
  const Banks all = banks();
  for (const auto& id : ov_bank_picker::splitIds(*stored)) {
    if (cacheSelectArray.size() >= ov_bank_picker::kCommonBanks) break;
    auto it = std::find_if(all.begin(), all.end(), [&](const Bank& bank) { return bankIdOf(*bank) == id; });
    if (it != all.end()) cacheSelectArray.push_back(*it);
  }
}

template <class BankModel>
void OVWithdrawBankPickerController<BankModel>::setSearchActive(bool active) {
  if (!searchField_ || searchActive_ == active) return;
  searchActive_ = active;
  cancelButton_->setHidden(!active);
  const double width = view()->bounds().width();
  searchField_->setFrame({15, 10, active ? width - 95 : width - 30, 36});
  if (!active) {
    searchField_->setText("");
    searchField_->resignFirstResponder();
  }
  updateSearchResultsForSearchController();
}

template <class BankModel>
void OVWithdrawBankPickerController<BankModel>::textFieldDidBeginEditing(ui::TextField&) {
  setSearchActive(true);
}

template <class BankModel>
bool OVWithdrawBankPickerController<BankModel>::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

template <class BankModel>
void OVWithdrawBankPickerController<BankModel>::updateSearchResultsForSearchController() {
  searchText = searchField_ ? searchField_->text() : std::string();
  if (!searchText.empty()) {
    filterWithSearch(searchText);
  } else {
    resultArray.clear();
  }
  auto table = tableView();
  table->reloadData();
  if (resultArray.empty() && searchActive_ && !searchText.empty()) {
    auto empty = PageLoadConfig::emptyConfig();
    empty->buttonTitle.reset();
    ov_displayPageLoading(table, empty);
  } else {
    ov_dismissPageLoadingView(table);
  }
}

template <class BankModel>
void OVWithdrawBankPickerController<BankModel>::filterWithSearch(const std::string& text) {
  if (text.empty()) return;
  resultArray.clear();
  const Banks all = banks();
  for (size_t position : ov_positionsMatchingEveryWord(foldedNames_, text))
    if (position < all.size()) resultArray.push_back(all[position]);
}

template <class BankModel>
int64_t OVWithdrawBankPickerController<BankModel>::numberOfSectionsInTableView(ui::TableView&) {
  return showsCommonSection() ? 2 : 1;
}

template <class BankModel>
int64_t OVWithdrawBankPickerController<BankModel>::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (searchActive_) return int64_t(resultArray.size());
  if (showsCommonSection() && section == 0) return int64_t(cacheSelectArray.size());
  return int64_t(dataSourceArray.size());
}

template <class BankModel>
typename OVWithdrawBankPickerController<BankModel>::Bank OVWithdrawBankPickerController<BankModel>::bankAt(
    const ui::IndexPath& indexPath) const {
  const auto row = size_t(indexPath.row);
  if (searchActive_) return row < resultArray.size() ? resultArray[row] : nullptr;
  if (showsCommonSection() && indexPath.section == 0) return row < cacheSelectArray.size() ? cacheSelectArray[row] : nullptr;
  return row < dataSourceArray.size() ? std::dynamic_pointer_cast<BankModel>(dataSourceArray[row]) : nullptr;
}

template <class BankModel>
ui::TableViewCellPtr OVWithdrawBankPickerController<BankModel>::cellForRowAtIndexPath(ui::TableView& table,
                                                                                       const ui::IndexPath& indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(cellIdentifier_);
  if (!cell) cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Value1, cellIdentifier_);
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto bank = bankAt(indexPath);
  const std::string name = bank ? bankNameOf(*bank) : std::string();
  if (searchActive_ && !searchText.empty()) {
    cell->textLabel()->setAttributedText(ov_highlightedSearchText(
        name, searchText, ui::Font::systemFont(13, ui::FontWeight::Medium), theme.subTitleColor, theme.mainTextColor));
  } else {
    cell->textLabel()->setText(name);
    cell->textLabel()->setFont(ui::Font::systemFont(13));
    cell->textLabel()->setTextColor(theme.subTitleColor);
  }
  cell->detailTextLabel()->setText("");
  cell->detailTextLabel()->setFont(ui::Font::systemFont(13));
  cell->detailTextLabel()->setTextColor(theme.titleColor);
  return cell;
}

template <class BankModel>
std::optional<double> OVWithdrawBankPickerController<BankModel>::heightForHeaderInSection(ui::TableView&, int64_t) {
  return showsCommonSection() ? 30 : 0;
}

template <class BankModel>
ui::ViewPtr OVWithdrawBankPickerController<BankModel>::viewForHeaderInSection(ui::TableView&, int64_t section) {
  if (!showsCommonSection()) return nullptr;
  auto header = std::make_shared<ui::View>();
  header->setBackgroundColor(ui::Color::black().withAlpha(0.08));
  auto title = std::make_shared<ui::Label>(ui::Rect{15, 0, view()->bounds().width() - 30, 30});
  title->setText(OVLocalizedString(section == 0 ? "WithDraw_Auth_Basic_Bank_Commoniy" : "WithDraw_Auth_Basic_Bank_Other"));
  title->setFont(ui::Font::systemFont(13));
  title->setTextColor(OVApplicationThemeManager::sharedManager().titleColor);
  header->addSubview(title);
  return header;
}

template <class BankModel>
void OVWithdrawBankPickerController<BankModel>::didSelectRowAtIndexPath(ui::TableView& table,
                                                                        const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
  const auto bank = bankAt(indexPath);
  if (!bank) return;
  const bool fromCommon = showsCommonSection() && indexPath.section == 0;
  const bool known = std::any_of(cacheSelectArray.begin(), cacheSelectArray.end(),
                                 [&](const Bank& b) { return bankIdOf(*b) == bankIdOf(*bank); });
  if (!fromCommon && !known) {
    cacheSelectArray.insert(cacheSelectArray.begin(), bank);
    std::string ids;
    for (const auto& b : cacheSelectArray) ids += (ids.empty() ? "" : ",") + bankIdOf(*b);
    storeBankIds(ids);
  }
  if (selectBankBlock) selectBankBlock(bank);
  if (auto* navigation = navigationController()) navigation->popViewController(true);
}
