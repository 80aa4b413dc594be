#include "SETTING/VC/OVApplicationNoticeSwitchListController.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/ROWITEM/OVItemCells.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "COMMON/ROWITEM/OVSwitchChange.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "Foundation/WeakSelf.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "SETTING/VW/OVSettingSectionHeader.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/Switch.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OVApplicationNoticeSwitchListController::OVApplicationNoticeSwitchListController(const char* titleKey,
                                                                                 std::uint64_t baseType,
                                                                                 std::uint64_t typeCount,
                                                                                 std::vector<RowSpec> rows)
    : titleKey_(titleKey), baseType_(baseType), typeCount_(typeCount), rows_(std::move(rows)) {}

void OVApplicationNoticeSwitchListController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_request();
  p_setupViews();
  p_setupDataSource();
  tableView()->reloadData();
}

void OVApplicationNoticeSwitchListController::p_request() {
  std::vector<std::uint64_t> types;
  for (std::uint64_t i = 0; i < typeCount_; ++i) types.push_back(baseType_ + i);
  results_ = OVSwitchManager::switchForTypes(types);
  resultsDidLoad();
}

void OVApplicationNoticeSwitchListController::p_setupViews() {
  setTitle(OVLocalizedString(titleKey_));
  auto table = tableView();
  table->setRowHeight(44);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
}

void OVApplicationNoticeSwitchListController::p_setupDataSource() {
  sections_.clear();
  for (const auto& row : rows_) {
    const std::string title = OVLocalizedString(row.sectionKey);
    if (sections_.empty() || sections_.back().title != title) sections_.push_back({title, {}});
    sections_.back().datas.push_back(std::make_shared<OVTitleValueRowItem>(
        static_cast<int64_t>(row.type), "OVItemSwitchCell", OVLocalizedString(row.titleKey), ""));
  }
}

bool OVApplicationNoticeSwitchListController::enableForType(std::uint64_t type) const {
  if (!results_ || type < baseType_) return false;
  const std::uint64_t index = type - baseType_;
  return index < results_->size() && (*results_)[index];
}

void OVApplicationNoticeSwitchListController::p_updateSwitchWithType(const std::shared_ptr<ui::Switch>& control,
                                                                     std::uint64_t type, bool enable) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  // `results` stays as read: the page reads the cache again only when it is opened anew.
  ov_sendSwitchChange(control, type, enable, [weak](bool success) {
    if (auto self = weak.lock()) {
      ov_dismissHUDLoading(self->view());
      self->switchChangeDidEnd(success);
    }
  });
}

// Table ---

int64_t OVApplicationNoticeSwitchListController::numberOfSectionsInTableView(ui::TableView&) {
  return static_cast<int64_t>(sections_.size());
}

int64_t OVApplicationNoticeSwitchListController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(sections_.size())) return 0;
  return static_cast<int64_t>(sections_[section].datas.size());
}

ui::TableViewCellPtr OVApplicationNoticeSwitchListController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                   const ui::IndexPath& indexPath) {
  const auto& item = sections_.at(indexPath.section).datas.at(indexPath.row);
  auto cell = item->reuseCellInTableView(table);
  cell->textLabel()->setText(item->title);
  if (auto row = std::dynamic_pointer_cast<OVItemSwitchCell>(cell)) {
    const auto type = static_cast<std::uint64_t>(item->type);
    row->aSwitch->setOn(enableForType(type));
    row->aSwitch->setAccessibilityLabel(item->title + " switch");
    auto weak = foundation::weakSelf(this);
    std::weak_ptr<ui::Switch> control = row->aSwitch;
    row->onSwitchValueChangeBlock = [weak, control, type](bool on) {
      auto self = weak.lock();
      auto s = control.lock();
      if (self && s) self->p_updateSwitchWithType(s, type, on);
    };
  }
  return cell;
}

std::optional<double> OVApplicationNoticeSwitchListController::heightForHeaderInSection(ui::TableView&,
                                                                                       int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(sections_.size())) return 0;
  return sections_[section].title.empty() ? 0 : kSettingSectionHeaderHeight;
}

ui::ViewPtr OVApplicationNoticeSwitchListController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(sections_.size())) return std::make_shared<ui::View>();
  return ov_settingSectionHeader(sections_[section].title);
}
