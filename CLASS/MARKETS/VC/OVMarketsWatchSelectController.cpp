#include "MARKETS/VC/OVMarketsWatchSelectController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/VC/OVMarketsWatchListSelectController.h"
#include "MARKETS/VW/OVMarketsPageContentView.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "MARKETS/VW/OVMarketsTitleBar.h"
#include "MARKETS/VW/OVMarketsWatchListSelectCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>
#include <cctype>

using A = ui::LayoutAttribute;

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::string field(const boost::json::object& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->value().is_string() ? std::string(it->value().as_string()) : std::string();
}

}  // namespace

std::optional<std::vector<boost::json::object>> OVMarketsWatchSelectController::filterWithString(
    const std::string& text, const std::vector<boost::json::object>& source) {
  if (text.empty()) return std::nullopt;
  const size_t first = text.find_first_not_of(" \t");
  const size_t last = text.find_last_not_of(" \t");
  const std::string trimmed = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  // Each single space splits, so runs of spaces leave empty words, which every entry contains.
  std::vector<std::string> words;
  if (!trimmed.empty()) {
    size_t start = 0;
    for (size_t at; (at = trimmed.find(' ', start)) != std::string::npos; start = at + 1) words.push_back(lower(trimmed.substr(start, at - start)));
    words.push_back(lower(trimmed.substr(start)));
  }
  std::vector<boost::json::object> out;
  for (const auto& entry : source) {
    const std::string fields[] = {lower(field(entry, "categoryCode")), lower(field(entry, "categoryName")),
                                  lower(field(entry, "symbolCode")), lower(field(entry, "desc"))};
    const bool all = std::all_of(words.begin(), words.end(), [&](const std::string& w) {
      return std::any_of(std::begin(fields), std::end(fields), [&](const std::string& f) { return f.find(w) != std::string::npos; });
    });
    if (all) out.push_back(entry);
  }
  return out;
}

void OVMarketsWatchSelectController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_handleData();
  p_setupSearchField();
  p_onInitCategory();
  p_setupResultTableView();
}

void OVMarketsWatchSelectController::p_handleData() {
  symbolArray.clear();
  for (const auto& category : OVMarketsManager::sharedInstance().categorySymbolList())
    for (const auto& s : category->symbolList)
      if (s)
        symbolArray.push_back(boost::json::object{{"categoryCode", category->categoryCode},
                                                  {"categoryName", category->categoryName},
                                                  {"symbolCode", s->symbolCode},
                                                  {"desc", s->desc}});
}

void OVMarketsWatchSelectController::p_setupSearchField() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = view();
  auto weak = foundation::weakSelf(this);
  cancelButton_ = ov_buttonInitWithTitle(OVLocalizedString("Btn_Cancel"), theme.titleColor, ui::Font::systemFont(14),
                                         [weak](ui::Button&) {
                                           if (auto me = weak.lock()) me->p_onCancel();
                                         });
  cancelButton_->sizeToFit();
  const double cancelWidth = cancelButton_->frame().size.width + 30;
  root->addSubview(cancelButton_);
  const double top = QDLDeviceInfo::safeAreaTopAdapter(20);
  ui::makeConstraints(*cancelButton_, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(root);
    m.top().equalTo(root).offset(top);
    m.height().equalTo(44);
    m.width().equalTo(cancelWidth);
  });

  searchField = std::make_shared<ui::TextField>();
  searchField->setTextColor(theme.titleColor);
  searchField->setFont(ui::Font::systemFont(14));
  searchField->setBorderWidth(1);
  searchField->setBorderColor(theme.separatorColor);
  searchField->setCornerRadius(22);
  searchField->setClipsToBounds(true);
  searchField->setPlaceholder(OVLocalizedString("Market_Search_PlaceHolder"));
  searchField->setPlaceholderColor(theme.subTitleColor);
  auto left = std::make_shared<ui::View>(ui::Rect{0, 0, 44, 44});
  auto icon = std::make_shared<ui::ImageView>(ui::Image::named("icon_search"));
  icon->setFrame({14, 14, 16, 16});
  left->addSubview(icon);
  searchField->setLeftView(left, ui::TextFieldViewMode::Always);
  searchField->setReturnKeyType(ui::ReturnKeyType::Search);
  searchField->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(std::static_pointer_cast<OVMarketsWatchSelectController>(shared_from_this())));
  searchField->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto me = weak.lock()) me->searchTextChanged();
  }, ui::ControlEventEditingChanged);
  root->addSubview(searchField);
  auto cancel = cancelButton_;
  ui::makeConstraints(*searchField, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(root).offset(top);
    m.left().equalTo(root).offset(12);
    m.height().equalTo(44);
    m.right().equalTo(ui::anchor(cancel, A::Left));  // the field ends where the button begins
  });
}

void OVMarketsWatchSelectController::p_onInitCategory() {
  auto& markets = OVMarketsManager::sharedInstance();
  if (!markets.categorySymbolList().empty()) {
    onInitContentView(markets.categorySymbolList());
    return;
  }
  auto weak = foundation::weakSelf(this);
  markets.syncMarketSymbolListOnCompletionBlock([weak](const auto& list) {
    if (auto me = weak.lock()) me->onInitContentView(list);
  });
}

void OVMarketsWatchSelectController::onInitContentView(const std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>>& categories) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  for (const auto& category : categories) {
    titleArray.push_back(category->categoryName);
    chidleArray.push_back(OVMarketsWatchListSelectController::initWithCategoryCode(category->categoryCode));
  }
  pageTitleView = OVMarketsTitleBar::create();
  pageTitleView->titleColor = theme.subTitleColor;
  pageTitleView->titleSelectedColor = theme.titleColor;
  pageTitleView->indicatorColor = theme.titleColor;
  pageTitleView->titleFont = ui::Font::systemFont(14, ui::FontWeight::Medium);
  pageTitleView->titleSelectedFont = ui::Font::systemFont(14, ui::FontWeight::Bold);
  pageTitleView->setBackgroundColor(theme.backgroundColor);
  ui::View::Shadow shadow;
  shadow.opacity = 0.1;
  shadow.offset = {0, 3};
  pageTitleView->setShadow(shadow);
  pageTitleView->setTitles(titleArray);
  pageTitleView->selectItemAtIndex(selectIndex);
  auto weak = foundation::weakSelf(this);
  pageTitleView->didSelectItemAtIndex = [weak](int64_t index) {
    auto me = weak.lock();
    if (!me) return;
    me->selectIndex = index;
    me->pageContentView->setPageIndex(index);
    me->setInteractivePopDisabled(index != 0);
  };
  pageContentView = OVMarketsPageContentView::create(shared_from_this(), chidleArray);
  pageContentView->onScrollTowards = [weak](int64_t target) {
    if (auto me = weak.lock()) {
      me->selectIndex = target;
      me->pageTitleView->selectItemAtIndex(target);
    }
  };
  pageContentView->onSettle = [weak](int64_t index) {
    if (auto me = weak.lock()) {
      me->selectIndex = index;
      me->pageTitleView->selectItemAtIndex(index);
      me->setInteractivePopDisabled(index != 0);
    }
  };
  auto root = view();
  if (resultTableView) root->insertSubviewBelow(pageContentView, *resultTableView);
  else root->addSubview(pageContentView);
  root->insertSubviewAbove(pageTitleView, *pageContentView);
  auto field = searchField;
  auto titles = pageTitleView;
  ui::makeConstraints(*pageTitleView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(field, A::Bottom));
    m.left().right().equalTo(root);
    m.height().equalTo(40);
  });
  ui::makeConstraints(*pageContentView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(titles, A::Bottom)).offset(10);
    m.left().right().bottom().equalTo(root);
  });
  root->layoutIfNeeded();
  pageContentView->setPageIndex(0);
}

void OVMarketsWatchSelectController::p_setupResultTableView() {
  resultTableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
  resultTableView->setBackgroundColor(ui::Color::whiteColor());
  resultTableView->setTableFooterView(std::make_shared<ui::View>());
  resultTableView->setHidden(true);
  auto self = std::static_pointer_cast<OVMarketsWatchSelectController>(shared_from_this());
  resultTableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  resultTableView->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  ov_registeAllWith(*resultTableView, {OVMarketsWatchListSelectCell::cellID()});
  auto root = view();
  root->addSubview(resultTableView);
  auto field = searchField;
  ui::makeConstraints(*resultTableView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(field, A::Bottom));
    m.left().right().bottom().equalTo(root);
  });
}

void OVMarketsWatchSelectController::p_onCancel() {
  if (resultTableView->isHidden()) {
    if (auto* nav = navigationController()) nav->popViewController(true);
    return;
  }
  searchField->setText("");
  searchText.reset();
  resultTableView->setHidden(true);
  searchField->resignFirstResponder();
}

bool OVMarketsWatchSelectController::textFieldShouldBeginEditing(ui::TextField&) {
  resultTableView->setHidden(false);
  return true;
}

bool OVMarketsWatchSelectController::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

void OVMarketsWatchSelectController::searchTextChanged() {
  searchText = searchField->text();
  searchResultArray.clear();
  if (auto found = filterWithString(*searchText, symbolArray)) {
    for (const auto& entry : *found) {
      auto model = std::make_shared<OVMarketsSymbolModel>();
      model->symbolCode = field(entry, "symbolCode");
      model->desc = field(entry, "desc");
      searchResultArray.push_back(std::move(model));
    }
  }
  resultTableView->reloadData();
}

void OVMarketsWatchSelectController::chanegWatchStatus(const std::shared_ptr<OVMarketsSymbolModel>& model, bool toStatu,
                                                       const ui::IndexPath&) {
  auto weak = foundation::weakSelf(this);
  const std::string code = model ? model->symbolCode : std::string();
  const std::string name = model ? model->desc : std::string();
  watchselect::changeWatchStatus(model, toStatu, shared_from_this(), [weak, code, name, toStatu](bool ok, bool) {
    if (auto me = weak.lock()) watchselect::showWatchedState(*me->resultTableView, code);
    OVApplicationAnalytics::ov_logEvent("watch_select", boost::json::object{{"symbolId", code},
                                                                            {"symbolName", name},
                                                                            {"isAdd", toStatu ? 1 : 0},
                                                                            {"success", ok ? 1 : 0}});
  });
}

ui::TableViewCellPtr OVMarketsWatchSelectController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVMarketsWatchListSelectCell>(
      table.dequeueReusableCellWithIdentifier(OVMarketsWatchListSelectCell::cellID(), path));
  auto model = size_t(path.row) < searchResultArray.size() ? searchResultArray[size_t(path.row)] : nullptr;
  cell->setSymbolModel(model, model && OVMarketsManager::sharedInstance().isWatchedWithSymbolCode(model->symbolCode), searchText);
  auto weak = foundation::weakSelf(this);
  cell->setSelectBlock([weak, path](const std::shared_ptr<OVMarketsSymbolModel>& m, bool wanted) {
    if (auto me = weak.lock()) me->chanegWatchStatus(m, wanted, path);
  });
  return cell;
}

void OVMarketsWatchSelectController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (size_t(path.row) < searchResultArray.size()) OVMarketsUtil::pushQuotationDetailWithSymbol(searchResultArray[size_t(path.row)]);
}
