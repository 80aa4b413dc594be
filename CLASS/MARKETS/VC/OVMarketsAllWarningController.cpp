#include "MARKETS/VC/OVMarketsAllWarningController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "MARKETS/API/OVMarketsWarningNetwork.h"
#include "MARKETS/VC/OVMarketsAddWarningController.h"
#include "MARKETS/VC/OVMarketsWarningController.h"
#include "MARKETS/VW/OVMarketsWarningAllSectionHeader.h"
#include "MARKETS/VW/OVMarketsWarningAllTableViewCell.h"
#include "MARKETS/VW/OVMarketsWarningMetrics.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/NavigationItem.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

constexpr double kBarAnimation = 0.25;

}  // namespace

void OVMarketsAllWarningController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
  p_handleTip();
}

void OVMarketsAllWarningController::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = warningScreenWidth();
  navigationItem()->setTitle(OVLocalizedString("Deal_Warning_All"));
  auto weak = foundation::weakSelf(this);
  rightB = ov_buttonInitWithTitle<ui::Button>(OVLocalizedString("Deal_Warning_All_Manage"), theme.titleColor,
                                              ui::Font::systemFont(12), [weak](ui::Button&) {
                                                if (auto self = weak.lock()) self->p_onManage();
                                              });
  rightB->setTitle(OVLocalizedString("Deal_Complete"), ui::ControlStateSelected);
  rightB->sizeToFit();
  navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(rightB));

  auto table = tableView();
  table->registerHeaderFooterClass<OVMarketsWarningAllSectionHeader>(OVMarketsWarningAllSectionHeader::viewID());
  table->registerHeaderFooterClass<OVMarketsWarningAllEditSectionHeader>(
      OVMarketsWarningAllEditSectionHeader::viewID());
  table->registerClass<OVMarketsWarningAllTableViewCell>(OVMarketsWarningAllTableViewCell::cellID());
  table->registerClass<OVMarketsWarningAllEditTableViewCell>(OVMarketsWarningAllEditTableViewCell::cellID());
  table->setRowHeight(OVMarketsWarningAllTableViewCell::rowHeight());
  table->setTableHeaderView(std::make_shared<ui::View>(ui::Rect{0, 0, w, 1}));
  table->setTableFooterView(std::make_shared<ui::View>());

  auto root = view();
  tipView = OVMarketsWarningTipView::create();
  tipView->pinToTopOf(root);
  topView = OVMarketsWarningAllTopView::create();
  topView->block = [weak](const std::shared_ptr<OVMarketsCategorySymbolModel>& category) {
    if (auto self = weak.lock()) self->p_request(category);
  };
  topView->statusBlock = [weak](bool on) {
    OVSwitchManager::updateSwitchForType(kMarketAlarmSwitchType, on, [weak](bool) {
      // Success or not, the switch shows the cached state again.
      if (auto self = weak.lock()) self->p_handleTip();
    });
  };
  root->addSubview(topView);
  ui::makeConstraints(*topView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(tipView, ui::LayoutAttribute::Bottom));
    m.left().right().equalTo(root);
    m.height().equalTo(OVMarketsWarningAllTopView::kHeight);
  });
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(topView, ui::LayoutAttribute::Bottom));
    m.left().right().bottom().equalTo(root);
  });

  actionView = OVMarketsWarningAllActionView::create();
  actionView->allSelectBlock = [weak](bool wasSelected) {
    auto self = weak.lock();
    if (!self) return;
    if (wasSelected)
      self->p_unselectAll();
    else
      self->p_selectAll();
  };
  actionView->deleteBlock = [weak] {
    if (auto self = weak.lock()) self->p_delete();
  };
  root->addSubview(actionView);
  const ui::Size barSize = actionView->frame().size;
  ui::makeConstraints(*actionView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(root);
    actionTop_ = m.top().equalTo(ui::anchor(root, ui::LayoutAttribute::Bottom)).group();
    m.size().equalTo(barSize);
  });
}

void OVMarketsAllWarningController::viewDidLayoutSubviews() {
  OVApplicationBaseTableViewController::viewDidLayoutSubviews();
  if (tipView) tipView->setTopOffset(safeAreaInsets().top);
}

void OVMarketsAllWarningController::viewWillAppear(bool animated) {
  OVApplicationBaseTableViewController::viewWillAppear(animated);
  p_request(topView->currentModel);
}

void OVMarketsAllWarningController::p_handleTip() {
  tipView->sizeTip();
  topView->setOn(OVSwitchManager::switchForType(kMarketAlarmSwitchType));
}

void OVMarketsAllWarningController::p_request(const std::shared_ptr<OVMarketsCategorySymbolModel>& category) {
  const std::string code = category ? category->categoryCode : std::string();
  const uint64_t serial = ++requestSerial_;
  auto weak = foundation::weakSelf(this);
  OVMarketsWarningNetwork::allWarningsWithModelClass(
      OVModelClass::of<OVMarketsAllWarningModel>(), code, [weak, serial](const OVResponse& response) {
        auto self = weak.lock();
        // An answer for a chip that is no longer chosen would show the wrong category.
        if (!self || serial != self->requestSerial_ || response.responseCode != 200) return;
        self->groups_ = response.models<OVMarketsAllWarningModel>();
        self->tableView()->reloadData();
        self->p_handleActionView();
        self->p_reloadEmptyState();
      });
}

void OVMarketsAllWarningController::p_reloadEmptyState() {
  int64_t rows = 0;
  for (const auto& group : groups_) rows += int64_t(group->u_marketAlarmList().size());
  auto table = tableView();
  if (rows > 0) return ov_dismissPageLoadingView(table);
  ui::AttributedString text;
  text.append(OVLocalizedString("Load_Tip_Empty"),
              {.font = ui::Font::systemFont(14), .foregroundColor = ui::Color::black().withAlpha(0.5)});
  ov_displayPageLoading(table, PageLoadConfig::config(false, text, std::string("zud_load_nodata"), std::nullopt, {}));
}

std::shared_ptr<OVMarketsAllWarningModel> OVMarketsAllWarningController::groupAt(int64_t section) const {
  if (section < 0 || size_t(section) >= groups_.size()) return nullptr;
  return groups_[size_t(section)];
}

int64_t OVMarketsAllWarningController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  auto group = groupAt(section);
  return group ? int64_t(group->u_marketAlarmList().size()) : 0;
}

ui::TableViewCellPtr OVMarketsAllWarningController::cellForRowAtIndexPath(ui::TableView& table,
                                                                          const ui::IndexPath& indexPath) {
  const std::string id =
      editingFlag_ ? OVMarketsWarningAllEditTableViewCell::cellID() : OVMarketsWarningAllTableViewCell::cellID();
  auto cell = std::static_pointer_cast<OVMarketsWarningAllTableViewCell>(
      table.dequeueReusableCellWithIdentifier(id, indexPath));
  auto group = groupAt(indexPath.section);
  const size_t row = size_t(indexPath.row);
  if (group && row < group->u_marketAlarmList().size()) cell->setModel(group->u_marketAlarmList()[row]);
  return cell;
}

std::optional<double> OVMarketsAllWarningController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVMarketsWarningAllTableViewCell::rowHeight();
}

std::optional<double> OVMarketsAllWarningController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return OVMarketsWarningAllSectionHeader::viewHeight();
}

ui::ViewPtr OVMarketsAllWarningController::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  auto group = groupAt(section);
  if (!group) return nullptr;
  auto weak = foundation::weakSelf(this);
  if (editingFlag_) {
    auto header = std::static_pointer_cast<OVMarketsWarningAllEditSectionHeader>(
        table.dequeueReusableHeaderFooterViewWithIdentifier(OVMarketsWarningAllEditSectionHeader::viewID()));
    header->setSelectFlag(group->u_selectFlag);
    header->setModel(group->toSymbolModel());
    std::weak_ptr<OVMarketsAllWarningModel> weakGroup = group;
    header->block = [weak, weakGroup](bool selected) {
      auto self = weak.lock();
      auto g = weakGroup.lock();
      if (!self || !g) return;
      g->u_selectFlag = selected;
      self->p_handleActionView();
    };
    return header;
  }
  auto header = std::static_pointer_cast<OVMarketsWarningAllSectionHeader>(
      table.dequeueReusableHeaderFooterViewWithIdentifier(OVMarketsWarningAllSectionHeader::viewID()));
  header->setModel(group->toSymbolModel());
  std::weak_ptr<OVMarketsAllWarningModel> weakGroup = group;
  header->tapBlock = [weak, weakGroup] {
    auto self = weak.lock();
    auto g = weakGroup.lock();
    auto* nav = self ? self->navigationController() : nullptr;
    if (!nav || !g) return;
    auto list = std::make_shared<OVMarketsWarningController>();
    list->setModel(g->toSymbolModel());
    nav->pushViewController(list, true);
  };
  return header;
}

ui::ViewPtr OVMarketsAllWarningController::viewForFooterInSection(ui::TableView&, int64_t) {
  auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, warningScreenWidth(), 5});
  footer->setBackgroundColor(warningBandColor());
  return footer;
}

void OVMarketsAllWarningController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  auto group = groupAt(indexPath.section);
  const size_t row = size_t(indexPath.row);
  if (!group || row >= group->u_marketAlarmList().size()) return;
  if (editingFlag_) {
    group->u_selectFlag = !group->u_selectFlag;
    tableView()->reloadSections({indexPath.section}, ui::TableViewRowAnimation::None);
    p_handleActionView();
    return;
  }
  auto alert = group->u_marketAlarmList()[row];
  auto weak = foundation::weakSelf(this);
  OVMarketsWarningTipView::getShouldShowWarningTip([weak, group, alert](bool denied) {
    dispatch::main().async([weak, group, alert, denied] {
      auto self = weak.lock();
      if (!self) return;
      if (denied) return ov_showHUDMessage(self->view(), OVLocalizedString("Deal_Warning_Notification_Tip"));
      auto* nav = self->navigationController();
      if (!nav) return;
      auto editor = std::make_shared<OVMarketsAddWarningController>();
      editor->setWarningModel(alert);
      editor->setModel(group->toSymbolModel());
      editor->setIsChange(true);
      nav->pushViewController(editor, true);
    });
  });
}

void OVMarketsAllWarningController::p_onManage() {
  rightB->setSelected(!rightB->isSelected());
  editingFlag_ = rightB->isSelected();
  tableView()->reloadData();
  p_handleActionViewShow(editingFlag_);
}

void OVMarketsAllWarningController::p_handleActionViewShow(bool show) {
  if (!actionTop_) return;
  actionTop_->setOffset(show ? -actionView->frame().height() : 0);
  auto root = view();
  ui::animate(kBarAnimation, 0, ui::AnimationOptionCurveEaseIn, [root] { root->layoutIfNeeded(); });
}

void OVMarketsAllWarningController::p_handleActionView() {
  int64_t selected = 0;
  for (const auto& group : groups_) selected += group->u_selectFlag ? 1 : 0;
  actionView->updateSelectCount(selected);
  actionView->updateAllSelect(selected == int64_t(groups_.size()));
}

void OVMarketsAllWarningController::p_selectAll() {
  for (const auto& group : groups_) group->u_selectFlag = true;
  p_handleActionView();
  tableView()->reloadData();
}

void OVMarketsAllWarningController::p_unselectAll() {
  for (const auto& group : groups_) group->u_selectFlag = false;
  p_handleActionView();
  tableView()->reloadData();
}

void OVMarketsAllWarningController::p_delete() {
  std::vector<std::shared_ptr<OVMarketsAllWarningModel>> chosen;
  std::vector<std::string> ids;
  for (const auto& group : groups_) {
    if (!group->u_selectFlag) continue;
    chosen.push_back(group);
    for (const auto& alert : group->u_marketAlarmList()) ids.push_back(alert->id);
  }
  // Nothing chosen sends nothing (the bar keeps delete disabled then).
  if (ids.empty()) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVMarketsWarningNetwork::deleteWarningWithIds(ids, [weak, chosen](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    if (response.responseCode != 200) return ov_showHUDMessage(self->view(), response.responseMessage);
    ov_dismissHUDLoading(self->view());
    std::erase_if(self->groups_, [&](const std::shared_ptr<OVMarketsAllWarningModel>& g) {
      return std::find(chosen.begin(), chosen.end(), g) != chosen.end();
    });
    self->tableView()->reloadData();
    self->p_handleActionView();
    self->p_reloadEmptyState();
  });
}

std::optional<std::string> OVMarketsAllWarningController::titleForDeleteConfirmationButtonForRowAtIndexPath(ui::TableView&,
                                                                                     const ui::IndexPath&) {
  return OVLocalizedString("Btn_Delete");
}

void OVMarketsAllWarningController::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle,
                                                       const ui::IndexPath& indexPath) {
  auto group = groupAt(indexPath.section);
  const size_t row = size_t(indexPath.row);
  if (!group || row >= group->u_marketAlarmList().size()) return;
  auto alert = group->u_marketAlarmList()[row];
  auto& alerts = group->u_marketAlarmList();
  alerts.erase(alerts.begin() + std::ptrdiff_t(row));
  tableView()->reloadData();
  p_deleteWithModel(group, alert, row);
}

void OVMarketsAllWarningController::p_deleteWithModel(const std::shared_ptr<OVMarketsAllWarningModel>& group,
                                                      const std::shared_ptr<OVMarketsWarningModel>& alert,
                                                      size_t index) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVMarketsWarningNetwork::deleteWarningWithIds({alert->id}, [weak, group, alert, index](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    if (response.responseCode == 200) {
      ov_showHUDSuccess(self->view(), OVLocalizedString("Record_Status_SUCCESS"));
      self->p_reloadEmptyState();
      return;
    }
    // Refused: the alert comes back where it was.
    auto& alerts = group->u_marketAlarmList();
    alerts.insert(alerts.begin() + std::ptrdiff_t(std::min(index, alerts.size())), alert);
    self->tableView()->reloadData();
    ov_showHUDMessage(self->view(), response.responseMessage);
  });
}
