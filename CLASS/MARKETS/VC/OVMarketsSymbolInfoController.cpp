#include "MARKETS/VC/OVMarketsSymbolInfoController.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/ReusableView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

std::shared_ptr<OVMarketsSymbolInfoController> OVMarketsSymbolInfoController::initWithSymbolCode(const std::string& symbolCode) {
  auto c = std::make_shared<OVMarketsSymbolInfoController>();
  c->symbolCode = symbolCode;
  return c;
}

void OVMarketsSymbolInfoController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Symbol_Summary"));
  p_getSymbolInfo();
  tableView()->reloadData();
}

void OVMarketsSymbolInfoController::p_getSymbolInfo() {
  auto host = view();
  ov_displayPageLoading(host, PageLoadConfig::loadingConfig());
  auto weak = foundation::weakSelf(this);
  OVMarketsNetwork::getSymbolInfoWithSymbolCode(symbolCode, OVModelClass::of<ZUDSymbolInfoItem>(), [weak](const OVResponse& r) {
    auto self = weak.lock();
    if (!self) return;
    auto host = self->view();
    ov_dismissPageLoadingView(host);
    if (r.responseCode == 200) {
      self->dataSourceArray.clear();
      for (const auto& item : r.models<ZUDSymbolInfoItem>()) self->dataSourceArray.push_back(item);
      self->tableView()->reloadData();
      return;
    }
    // Retry asks again instead of leaving the user on a dead page.
    ov_displayPageLoading(host, PageLoadConfig::failedConfig([weak] {
      if (auto me = weak.lock()) me->p_getSymbolInfo();
    }));
  });
}

std::shared_ptr<ZUDSymbolInfoItem> OVMarketsSymbolInfoController::itemAt(size_t row) const {
  return row < dataSourceArray.size() ? std::dynamic_pointer_cast<ZUDSymbolInfoItem>(dataSourceArray[row]) : nullptr;
}

ui::TableViewCellPtr OVMarketsSymbolInfoController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto item = itemAt(size_t(path.row));
  const std::string key = item ? item->key : "";
  auto cell = table.dequeueReusableCellWithIdentifier(key);
  if (!cell) {
    const auto& theme = OVApplicationThemeManager::sharedManager();
    cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Subtitle, key);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->textLabel()->setTextColor(theme.titleColor);
    cell->textLabel()->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
    cell->detailTextLabel()->setTextColor(theme.subTitleColor);
    cell->detailTextLabel()->setFont(ui::Font::systemFont(11, ui::FontWeight::Medium));
    auto value = std::make_shared<ui::Label>();
    value->setTag(kValueLabelTag);
    value->setTextAlignment(ui::TextAlignment::Right);
    value->setFont(ui::Font::systemFont(14));
    value->setTextColor(theme.subTitleColor);
    value->setNumberOfLines(0);
    value->setAdjustsFontSizeToFitWidth(true);
    auto content = cell->contentView();
    content->addSubview(value);
  }
  std::string lines;
  if (item)
    for (size_t i = 0; i < item->value.size(); ++i) lines += (i ? "\n" : "") + item->value[i];
  cell->textLabel()->setText(key);
  cell->detailTextLabel()->setText(item ? item->footer : "");
  if (auto value = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(kValueLabelTag))) {
    value->setText(lines);
    // The title lays itself out by frame: the values start where its text ends.
    const auto& theme = OVApplicationThemeManager::sharedManager();
    const double titleEnd = 15 + std::max(cell->textLabel()->intrinsicContentSize().width,
                                          cell->detailTextLabel()->intrinsicContentSize().width);
    auto content = cell->contentView();
    ui::remakeConstraints(*value, [&](ui::ConstraintMaker& m) {
      m.right().equalTo(content).offset(-theme.xPadding);
      m.left().equalTo(content).offset(titleEnd + 8);
      m.top().bottom().equalTo(content);
    });
  }
  return cell;
}

std::optional<double> OVMarketsSymbolInfoController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  auto item = itemAt(size_t(path.row));
  return rowHeightWithValueCount(item ? item->value.size() : 0);
}
