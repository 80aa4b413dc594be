#include "USER/LOGIN/VC/OVApplicationCountrySelectController.h"

#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/API/OVCustomerNetService.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SEARCH/OVWordSearch.h"

#include <algorithm>

namespace {

using A = ui::LayoutAttribute;

constexpr const char* kCellID = "OVApplicationCountrySelectController";

}  // namespace

void OVApplicationCountrySelectController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  setTitle(OVLocalizedString("Region_Title"));
  p_setupViews();
  p_getRegionList();
}

void OVApplicationCountrySelectController::viewWillDisappear(bool animated) {
  OVApplicationBaseTableViewController::viewWillDisappear(animated);
  view()->endEditing(true);
}

void OVApplicationCountrySelectController::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = view();
  barView_ = std::make_shared<ui::View>();
  barView_->setBackgroundColor(theme.backgroundColor_new);
  root->addSubview(barView_);
  ui::makeConstraints(*barView_, [](ui::ConstraintMaker& m) {
    m.top().equalTo(0);
    m.left().equalTo(0);
    m.right().equalTo(0);
  });

  searchField_ = std::make_shared<ui::TextField>();
  searchField_->setBorderWidth(1);
  searchField_->setBorderColor(theme.separatorColor);
  searchField_->setCornerRadius(4);
  searchField_->setFont(ui::Font::systemFont(12));
  searchField_->setTextColor(theme.titleColor_new);
  searchField_->setPlaceholder(OVLocalizedString("Region_Title"));
  searchField_->setPlaceholderColor(theme.subTitleColor_new);
  searchField_->setAccessibilityLabel(OVLocalizedString("Btn_Search"));
  searchField_->setReturnKeyType(ui::ReturnKeyType::Search);
  auto left = std::make_shared<ui::View>(ui::Rect{0, 0, 28, 34});
  auto icon = std::make_shared<ui::ImageView>(
      mx_imageTintedWithColor(ui::Image::named("icon_search_1"), colorWithHexString("3E536C")));
  icon->setFrame({10, 10, 14, 14});
  left->addSubview(icon);
  searchField_->setLeftView(left, ui::TextFieldViewMode::Always);
  searchField_->setDelegate(foundation::weakSelf(this));
  auto weak = foundation::weakSelf(this);
  searchField_->addTarget(
      [weak](ui::Control& control, ui::ControlEvent) {
        if (auto self = weak.lock()) self->fieldValueChanged(static_cast<ui::TextField&>(control));
      },
      ui::ControlEventEditingChanged);
  barView_->addSubview(searchField_);
  ui::makeConstraints(*searchField_, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().equalTo(-15);
    m.top().equalTo(10);
    m.bottom().equalTo(-10);
    m.height().equalTo(44);
  });

  auto table = tableView();
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(barView_, A::Bottom));
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.bottom().equalTo(0);
  });
  table->setBackgroundColor(ui::Color::whiteColor());

  resultTableView_ = std::make_shared<ui::TableView>(root->bounds(), ui::TableViewStyle::Plain);
  auto self = shared_from_this();
  resultTableView_->setDataSource(std::shared_ptr<ui::TableViewDataSource>(self, this));
  resultTableView_->setDelegate(std::shared_ptr<ui::TableViewDelegate>(self, this));
  resultTableView_->setBackgroundColor(theme.backgroundColor);
  resultTableView_->setSeparatorColor(theme.separatorColor);
  resultTableView_->setTableFooterView(std::make_shared<ui::View>());
  resultTableView_->setHidden(true);
  root->addSubview(resultTableView_);
  ui::makeConstraints(*resultTableView_, [&](ui::ConstraintMaker& m) { m.edges().equalTo(table); });
}

void OVApplicationCountrySelectController::p_getRegionList() {
  ov_displayPageLoadingView(view());
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::getRegionCodeListWithClassModel(
      OVModelClass::of<OVApplicationRegionModel>(), [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        ov_dismissPageLoadingView(self->view());
        auto table = self->tableView();
        if (response.responseCode != 200) {
          ov_showHUDMessage(self->view(), response.responseMessage);
          // Retry loads the list again (the cover goes first).
          ov_displayPageLoading(table, PageLoadConfig::netErrorConfig([weak] {
                                  if (auto again = weak.lock()) again->p_getRegionList();
                                }));
          return;
        }
        ov_dismissPageLoadingView(table);
        self->dataSourceArray.clear();
        for (const auto& region : response.models<OVApplicationRegionModel>()) self->dataSourceArray.push_back(region);
        self->filterLocalCacheRegion();
        table->reloadData();
      });
}

OVApplicationCountrySelectController::Regions OVApplicationCountrySelectController::regions() const {
  Regions all;
  for (const auto& model : dataSourceArray)
    if (auto region = std::dynamic_pointer_cast<OVApplicationRegionModel>(model)) all.push_back(region);
  return all;
}

void OVApplicationCountrySelectController::filterLocalCacheRegion() {
  cacheSelectArray.clear();
  const auto stored = OVApplicationConfigSetting::localSelectCacheRegion();
  if (!stored) {
    if (auto current = OVApplicationRunInfo::sharedManager().regionModel()) cacheSelectArray.push_back(current);
    return;
  }
  const Regions all = regions();
  size_t start = 0;
  while (start <= stored->size()) {
    const size_t comma = std::min(stored->find(',', start), stored->size());
    const std::string code = stored->substr(start, comma - start);
    auto it = std::find_if(all.begin(), all.end(), [&](const Region& r) { return r->code == code; });
    if (it != all.end()) cacheSelectArray.push_back(*it);
    start = comma + 1;
  }
}

void OVApplicationCountrySelectController::fieldValueChanged(ui::TextField& field) {
  const std::string text = field.text();
  if (text.empty()) {
    resultTableView_->setHidden(true);
    return;
  }
  resultTableView_->setHidden(false);
  searchText = text;
  resultArray = filterWithString(text, regions());
  resultTableView_->reloadData();
  if (resultArray && !resultArray->empty()) {
    ov_dismissPageLoadingView(resultTableView_);
  } else {
    auto empty = PageLoadConfig::emptyConfig();
    empty->buttonTitle.reset();
    ov_displayPageLoading(resultTableView_, empty);
  }
}

std::optional<OVApplicationCountrySelectController::Regions> OVApplicationCountrySelectController::filterWithString(
    const std::string& input, const Regions& dataSource) {
  std::string text = input;
  if (text.empty()) return std::nullopt;
  if (text.front() == '+') {
    // A calling code: "+" alone, or with blanks only, is no search yet.
    text.erase(std::remove(text.begin(), text.end(), '+'), text.end());
    if (text.find_first_not_of(" \t\n\r") == std::string::npos) return std::nullopt;
  }
  // Blanks alone hold no word, so they list every region.
  const std::vector<std::string> words = ov_searchWords(text);
  Regions matches;
  for (const auto& region : dataSource) {
    const std::string desc = ov_foldedForSearch(region->desc), code = ov_foldedForSearch(region->phoneCode);
    const bool all = std::all_of(words.begin(), words.end(), [&](const std::string& word) {
      return desc.find(word) != std::string::npos || code.find(word) != std::string::npos;
    });
    if (all) matches.push_back(region);
  }
  return matches;
}

int64_t OVApplicationCountrySelectController::numberOfSectionsInTableView(ui::TableView& table) {
  return isResultTableView(table) ? 1 : 2;
}

int64_t OVApplicationCountrySelectController::numberOfRowsInSection(ui::TableView& table, int64_t section) {
  if (isResultTableView(table)) return resultArray ? int64_t(resultArray->size()) : 0;
  return section == 0 ? int64_t(cacheSelectArray.size()) : int64_t(dataSourceArray.size());
}

OVApplicationCountrySelectController::Region OVApplicationCountrySelectController::regionAt(
    const ui::TableView& table, const ui::IndexPath& indexPath) const {
  const auto row = size_t(indexPath.row);
  if (isResultTableView(table)) return resultArray && row < resultArray->size() ? (*resultArray)[row] : nullptr;
  if (indexPath.section == 0) return row < cacheSelectArray.size() ? cacheSelectArray[row] : nullptr;
  return row < dataSourceArray.size() ? std::dynamic_pointer_cast<OVApplicationRegionModel>(dataSourceArray[row])
                                      : nullptr;
}

ui::TableViewCellPtr OVApplicationCountrySelectController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                const ui::IndexPath& indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(kCellID);
  if (!cell) cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Value1, kCellID);
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto region = regionAt(table, indexPath);
  const std::string name = region ? region->desc : std::string();
  const std::string code = "+" + (region ? region->phoneCode : std::string());
  if (isResultTableView(table) && !searchText.empty()) {
    cell->textLabel()->setAttributedText(
        ov_highlightedSearchText(name, searchText, ui::Font::systemFont(13, ui::FontWeight::Medium), theme.subTitleColor,
                                 theme.mainColor));
    cell->detailTextLabel()->setAttributedText(
        ov_highlightedSearchText(code, searchText, ui::Font::systemFont(13), theme.titleColor, theme.mainTextColor));
    return cell;
  }
  cell->textLabel()->setText(name);
  cell->textLabel()->setFont(ui::Font::systemFont(13));
  cell->textLabel()->setTextColor(theme.subTitleColor);
  cell->detailTextLabel()->setText(code);
  cell->detailTextLabel()->setFont(ui::Font::systemFont(13));
  cell->detailTextLabel()->setTextColor(theme.titleColor);
  return cell;
}

std::optional<double> OVApplicationCountrySelectController::heightForHeaderInSection(ui::TableView& table, int64_t) {
  return isResultTableView(table) ? 0 : 30;
}

ui::ViewPtr OVApplicationCountrySelectController::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  if (isResultTableView(table)) return nullptr;
  auto header = std::make_shared<ui::View>();
  header->setBackgroundColor(ui::Color::black().withAlpha(0.08));
  auto title = std::make_shared<ui::Label>();
  title->setText(OVLocalizedString(section == 0 ? "Region_Commoniy" : "Region_Other"));
  title->setFont(ui::Font::systemFont(13));
  title->setTextColor(OVApplicationThemeManager::sharedManager().titleColor);
  header->addSubview(title);
  ui::makeConstraints(*title, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.centerY().equalTo(0);
  });
  return header;
}

void OVApplicationCountrySelectController::didSelectRowAtIndexPath(ui::TableView& table,
                                                                  const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
  const auto region = regionAt(table, indexPath);
  if (!region) return;
  const bool fromRecent = !isResultTableView(table) && indexPath.section == 0;
  const bool known = std::any_of(cacheSelectArray.begin(), cacheSelectArray.end(),
                                 [&](const Region& r) { return r->code == region->code; });
  if (!fromRecent && !known) {
    cacheSelectArray.insert(cacheSelectArray.begin(), region);
    std::string codes;
    for (const auto& r : cacheSelectArray) codes += (codes.empty() ? "" : ",") + r->code;
    OVApplicationConfigSetting::updateLocalSelectRegion(codes);
  }
  choose(region);
}

void OVApplicationCountrySelectController::choose(const Region& region) {
  if (selectBlock) selectBlock(region->code, region->desc, region->phoneCode);
  if (auto* navigation = navigationController()) navigation->popViewController(true);
}
