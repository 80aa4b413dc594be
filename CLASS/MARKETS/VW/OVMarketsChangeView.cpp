#include "MARKETS/VW/OVMarketsChangeView.h"

#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VW/OVMarketsChangeCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/PagingTitleBar.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

const std::vector<std::shared_ptr<OVMarketsSymbolModel>> kNoRows;

}  // namespace

std::shared_ptr<OVMarketsChangeView> OVMarketsChangeView::viewWithSymbolCode(const std::string& code, bool isLandspace,
                                                                             SelectBlock selectBlock) {
  auto drawer = std::make_shared<OVMarketsChangeView>();
  drawer->initWithSymbolCode(code, isLandspace, std::move(selectBlock));
  return drawer;
}

double OVMarketsChangeView::panelWidth(bool landscape, double s) {
  if (landscape) return QDLDeviceInfo::safeAreaTopAdapter(320);
  return s > 375 ? 320 : s * 320 / 375;
}

void OVMarketsChangeView::initWithSymbolCode(const std::string& c, bool landscape, SelectBlock selectBlock) {
  code = c;
  block = std::move(selectBlock);
  isLandspace = landscape;
  const auto& catalogue = OVMarketsManager::sharedInstance().categorySymbolList();
  categories.assign(catalogue.begin(), catalogue.end());
  results.clear();
  leftContainerWidth = panelWidth(landscape, OVBasePopup::shorterScreenSide());
  p_findIndexes();
  p_setupViews();
  setHidden(true);
  syncLatestPrice();
}

void OVMarketsChangeView::p_findIndexes() {
  for (size_t c = 0; c < categories.size(); ++c) {
    const auto& list = categories[c]->symbolList;
    for (size_t s = 0; s < list.size(); ++s) {
      if (list[s] && list[s]->symbolCode == code) {
        selectCategoryIndex = int64_t(c);
        selectSymbolIndex = int64_t(s);
        break;
      }
    }
  }
}

void OVMarketsChangeView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(ui::Color::black().withAlpha(0.6));
  auto self = std::static_pointer_cast<OVMarketsChangeView>(shared_from_this());
  std::weak_ptr<OVMarketsChangeView> weak = self;

  leftContainer = std::make_shared<ui::View>();
  leftContainer->setBackgroundColor(theme.backgroundColor);
  addSubview(leftContainer);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Deal_Change_Symbol"));
  titleLabel->setFont(ui::Font::systemFont(20, ui::FontWeight::Semibold));
  titleLabel->setTextColor(theme.titleColor_new);
  leftContainer->addSubview(titleLabel);

  searchField = std::make_shared<ui::TextField>();
  searchField->setBorderWidth(1);
  searchField->setBorderColor(theme.separatorColor);
  searchField->setCornerRadius(4);
  searchField->setClipsToBounds(true);
  searchField->setFont(ui::Font::systemFont(12));
  searchField->setTextColor(theme.titleColor_new);
  searchField->setPlaceholder(OVLocalizedString("Market_Search_PlaceHolder"));
  searchField->setPlaceholderColor(theme.subTitleColor_new);
  searchField->setReturnKeyType(ui::ReturnKeyType::Search);
  auto left = std::make_shared<ui::View>(ui::Rect{0, 0, 28, 34});
  auto icon = std::make_shared<ui::ImageView>(
      mx_imageTintedWithColor(ui::Image::named("icon_search_1"), ui::Color::hexOr("3E536C", theme.subTitleColor)));
  icon->setFrame({10, 10, 14, 14});
  left->addSubview(icon);
  searchField->setLeftView(left, ui::TextFieldViewMode::Always);
  searchField->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(self));
  searchField->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto me = weak.lock()) me->fieldValueChanged();
  }, ui::ControlEventEditingChanged);
  leftContainer->addSubview(searchField);

  categoryTitleView = ui::PagingTitleBar::create();
  for (const auto& category : categories) categoryTitleView->titles.push_back(category->categoryName);
  categoryTitleView->titleColor = theme.subTitleColor_new_lighter;
  categoryTitleView->titleSelectedColor = theme.mainTextColor;
  categoryTitleView->titleFont = ui::Font::systemFont(14, ui::FontWeight::Medium);
  categoryTitleView->titleSelectedFont = categoryTitleView->titleFont;
  categoryTitleView->indicator = ui::PagingTitleBar::Indicator{theme.mainColor, 24, 2, 0};
  categoryTitleView->collectionBackgroundColor = theme.backgroundColor;
  categoryTitleView->setBackgroundColor(theme.backgroundColor);
  categoryTitleView->didSelectItemAtIndex = [weak](int64_t index) {
    auto me = weak.lock();
    if (!me) return;
    me->selectCategoryIndex = index;
    me->symbolTableView->reloadData();
  };
  categoryTitleView->reloadData();
  if (const auto& line = categoryTitleView->indicatorView()) line->setCornerRadius(1);
  auto hairline = std::make_shared<ui::View>();
  hairline->setBackgroundColor(theme.separatorColor_new);
  hairline->setTag(1);
  categoryTitleView->addSubview(hairline);
  leftContainer->addSubview(categoryTitleView);

  const auto makeTable = [&] {
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Grouped);
    table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
    table->setBackgroundColor(theme.backgroundColor);
    table->setRowHeight(OVMarketsChangeCell::rowHeight());
    table->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    table->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    ov_registeCellWith(*table, OVMarketsChangeCell::cellID());
    leftContainer->addSubview(table);
    return table;
  };
  symbolTableView = makeTable();
  ov_registeHeaderFooterWith(*symbolTableView, OVMarketsChangeSectionHeader::viewID());
  resultTableView = makeTable();
  resultTableView->setHidden(true);

  tap_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto me = weak.lock()) me->hidden();
  });
  tap_->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(self));
  addGestureRecognizer(tap_);
}

void OVMarketsChangeView::layoutSubviews() {
  ui::View::layoutSubviews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double h = bounds().height(), w = leftContainerWidth;
  leftContainer->setFrame({panelLeft_, 0, w, h});
  const double titleLeft = isLandspace ? QDLDeviceInfo::safeAreaTopAdapter(15) : 15;
  const double titleTop = isLandspace ? 32 : QDLDeviceInfo::safeAreaTopAdapter(32);
  titleLabel->setFrame({titleLeft, titleTop, w - titleLeft - 15, 24});
  searchField->setFrame({titleLeft, titleTop + 24 + 8, w - titleLeft - 15, 34});
  const double barTop = titleTop + 24 + 8 + 34 + 2, barLeft = titleLeft - 15;
  categoryTitleView->setFrame({barLeft, barTop, w - barLeft, 40});
  if (auto line = categoryTitleView->viewWithTag(1))
    line->setFrame({0, 40 - theme.separatorHeight, w - barLeft, theme.separatorHeight});
  symbolTableView->setFrame({0, barTop + 40, w, std::max(0.0, h - barTop - 40)});
  resultTableView->setFrame({0, barTop, w, std::max(0.0, h - barTop)});
}

void OVMarketsChangeView::syncLatestPrice() {
  std::vector<std::string> codes;
  for (const auto& category : categories)
    for (const auto& symbol : category->symbolList)
      if (symbol) codes.push_back(symbol->symbolCode);
  std::weak_ptr<OVMarketsChangeView> weak = std::static_pointer_cast<OVMarketsChangeView>(shared_from_this());
  OVMarketsNetwork::getSymbolsPriceWithSymbolsString(
      codes, OVModelClass::of<OVMarketsSymbolModel>(), [weak](const OVResponse& r) {
        if (r.responseCode != 200) {
          ov_showHUDMessage(r.responseMessage);
          return;
        }
        auto me = weak.lock();
        if (!me) return;
        const auto answers = r.models<OVMarketsSymbolModel>();
        for (const auto& category : me->categories) {
          for (const auto& symbol : category->symbolList) {
            if (!symbol) continue;
            auto found = std::find_if(answers.begin(), answers.end(),
                                      [&](const auto& a) { return a && a->symbolCode == symbol->symbolCode; });
            if (found == answers.end()) continue;
            symbol->syncAsk((*found)->ask.text(), (*found)->bid.text(), (*found)->tradeOpen);
            symbol->yc = (*found)->yc;
            symbol->priceScale = (*found)->priceScale;
          }
        }
        me->symbolTableView->reloadData();
      });
}

void OVMarketsChangeView::show(const std::string& c) {
  setHidden(false);
  code = c;
  p_findIndexes();
  if (!categories.empty()) {
    selectCategoryIndex = std::clamp<int64_t>(selectCategoryIndex, 0, int64_t(categories.size()) - 1);
    categoryTitleView->selectItemAtIndex(selectCategoryIndex);
  }
  symbolTableView->reloadData();
  layoutIfNeeded();
  const auto& rows = p_rows(*symbolTableView);
  if (selectSymbolIndex >= 0 && size_t(selectSymbolIndex) < rows.size())
    symbolTableView->scrollToRowAtIndexPath({0, selectSymbolIndex}, ui::TableViewScrollPosition::Middle, false);
  searchField->setText("");
  results.clear();
  resultTableView->reloadData();
  resultTableView->setHidden(true);
  p_slide(0, nullptr);
}

void OVMarketsChangeView::hidden() {
  endEditing(true);
  std::weak_ptr<OVMarketsChangeView> weak = std::static_pointer_cast<OVMarketsChangeView>(shared_from_this());
  p_slide(-leftContainerWidth, [weak] {
    if (auto me = weak.lock()) me->setHidden(true);
  });
}

void OVMarketsChangeView::p_slide(double left, std::function<void()> done) {
  panelLeft_ = left;
  std::weak_ptr<OVMarketsChangeView> weak = std::static_pointer_cast<OVMarketsChangeView>(shared_from_this());
  ui::animate(
      kSlideSeconds, 0, ui::AnimationOptionCurveLinear,
      [weak] {
        if (auto me = weak.lock()) me->leftContainer->setFrame({me->panelLeft_, 0, me->leftContainerWidth, me->bounds().height()});
      },
      [done = std::move(done)](bool) {
        if (done) done();
      });
}

bool OVMarketsChangeView::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
  return shouldCloseForTapAt(recognizer.locationInView(this).x);
}

void OVMarketsChangeView::p_search(const std::string& text) {
  if (text.empty()) {
    resultTableView->setHidden(true);
    return;
  }
  resultTableView->setHidden(false);
  results.clear();
  // Typing and the Search key compare alike, ignoring case.
  const std::string wanted = lowered(text);
  for (const auto& category : categories)
    for (const auto& symbol : category->symbolList)
      if (symbol && lowered(symbol->symbolCode).find(wanted) != std::string::npos) results.push_back(symbol);
  resultTableView->reloadData();
}

void OVMarketsChangeView::fieldValueChanged() { p_search(searchField->text()); }

bool OVMarketsChangeView::textFieldShouldReturn(ui::TextField& field) {
  p_search(field.text());
  return true;
}

bool OVMarketsChangeView::isSymbolTableView(const ui::TableView& table) const { return &table == symbolTableView.get(); }

const std::vector<std::shared_ptr<OVMarketsSymbolModel>>& OVMarketsChangeView::p_rows(const ui::TableView& table) const {
  if (!isSymbolTableView(table)) return results;
  if (selectCategoryIndex < 0 || size_t(selectCategoryIndex) >= categories.size()) return kNoRows;
  return categories[size_t(selectCategoryIndex)]->symbolList;
}

int64_t OVMarketsChangeView::numberOfRowsInSection(ui::TableView& table, int64_t) { return int64_t(p_rows(table).size()); }

ui::TableViewCellPtr OVMarketsChangeView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVMarketsChangeCell>(
      table.dequeueReusableCellWithIdentifier(OVMarketsChangeCell::cellID(), path));
  const auto& rows = p_rows(table);
  auto model = size_t(path.row) < rows.size() ? rows[size_t(path.row)] : nullptr;
  cell->setModel(model);
  cell->setSelectFlag(model && model->symbolCode == code);
  return cell;
}

std::optional<double> OVMarketsChangeView::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVMarketsChangeCell::rowHeight();
}

std::optional<double> OVMarketsChangeView::heightForHeaderInSection(ui::TableView&, int64_t) {
  return OVMarketsChangeSectionHeader::viewHeight();
}

ui::ViewPtr OVMarketsChangeView::viewForHeaderInSection(ui::TableView& table, int64_t) {
  if (!isSymbolTableView(table)) return nullptr;
  return table.dequeueReusableHeaderFooterViewWithIdentifier(OVMarketsChangeSectionHeader::viewID());
}

void OVMarketsChangeView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  const auto& rows = p_rows(table);
  if (size_t(path.row) >= rows.size()) return;
  auto picked = rows[size_t(path.row)];
  if (block) block(picked);
  hidden();
}
