#include "BASE/OVApplicationBaseTableViewController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"

#include <variant>

std::shared_ptr<ui::TableView> OVApplicationBaseTableViewController::tableView() {
  if (tableView_ || !isViewLoaded()) return tableView_;
  auto& theme = OVApplicationThemeManager::sharedManager();
  tableView_ = std::make_shared<ui::TableView>(view()->bounds(), tableViewStyle);
  auto self = shared_from_this();
  tableView_->setDataSource(std::shared_ptr<ui::TableViewDataSource>(self, this));
  tableView_->setDelegate(std::shared_ptr<ui::TableViewDelegate>(self, this));
  tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::SingleLine);
  tableView_->setBackgroundColor(theme.backgroundColor);
  tableView_->setSeparatorColor(theme.separatorColor);
  return tableView_;
}

void OVApplicationBaseTableViewController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  auto table = tableView();
  view()->addSubview(table);
  auto root = view();
  ui::makeConstraints(*table, [&root](ui::ConstraintMaker& make) { make.edges().equalTo(root); });
  table->setTableFooterView(std::make_shared<ui::View>());
}

ui::TableViewCellPtr OVApplicationBaseTableViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                const ui::IndexPath&) {
  if (auto cell = table.dequeueReusableCellWithIdentifier("idenfer")) return cell;
  return ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Value1, "idenfer");
}

void OVApplicationBaseTableViewController::handleResponseResult(const OVResponse& response,
                                                                const std::function<void()>& change,
                                                                std::shared_ptr<PageLoadConfig> emptyConfig,
                                                                std::shared_ptr<PageLoadConfig> failerConfig) {
  auto table = tableView();
  if (!table) return;
  // Every busy indicator of the screen ends first.
  ov_dismissPageLoadingView(table);
  ov_stopRefreshAndInfinite(*table);
  ov_dismissHUDLoading(table);
  ov_dismissHUDLoading(view());
  ov_dismissPageLoadingView(view());
  hiddenSkeleton();

  if (response.responseCode == 200) {
    if (pageNo == 1) dataSourceArray.clear();
    if (const auto* rows = std::get_if<OVModelClass::Models>(&response.responseModels))
      dataSourceArray.insert(dataSourceArray.end(), rows->begin(), rows->end());
    if (change) change();
    table->reloadData();
    if (dataSourceArray.empty()) ov_displayPageLoading(table, emptyConfig ? emptyConfig : PageLoadConfig::emptyConfig());
  } else if (!dataSourceArray.empty()) {
    if (!response.responseMessage.empty()) ov_showHUDMessage(view(), response.responseMessage);
  } else if (response.responseCode == 500) {
    ov_displayPageLoading(table, PageLoadConfig::netErrorConfig());
  } else {
    ov_displayPageLoading(table, failerConfig ? failerConfig : PageLoadConfig::failedConfig());
  }

  if (!response.haveNext) {
    ov_enableInfinite(*table, false);
  } else if (pageNo == 1) {
    ov_enableInfinite(*table, true);
  }
}

void OVApplicationBaseTableViewController::handleResponseResult(const OVResponse& response,
                                                                const std::function<void()>& touch) {
  handleResponseResult(response, nullptr, PageLoadConfig::emptyConfig(touch), PageLoadConfig::failedConfig(touch));
}
