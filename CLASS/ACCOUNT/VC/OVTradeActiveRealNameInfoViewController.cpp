#include "ACCOUNT/VC/OVTradeActiveRealNameInfoViewController.h"

#include "CATEGORY/UIButton+Common.h"

#include <algorithm>
#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/UIViewController+Common.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

const ui::ViewPtr& OVTradeActiveRealNameInfoViewController::headView() {
  if (!headView_) {
    using A = ui::LayoutAttribute;
    auto& theme = OVApplicationThemeManager::sharedManager();
    const double width = view()->bounds().width();
    headView_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, 0});
    headView_->setBackgroundColor(theme.backgroundColor);
    auto title = std::make_shared<ui::Label>();
    title->setText(OVLocalizedString("Open_Data_Title"));
    title->setFont(ui::Font::systemFont(24, ui::FontWeight::Medium));
    title->setTextColor(theme.titleColor);
    auto tip = std::make_shared<ui::Label>();
    tip->setText(OVLocalizedString("Open_Data_SubTitle_1"));
    tip->setFont(ui::Font::systemFont(12));
    tip->setTextColor(theme.subTitleColor);
    tip->setNumberOfLines(0);
    headView_->addSubview(title);
    headView_->addSubview(tip);
    ui::makeConstraints(*title, [](ui::ConstraintMaker& m) {
      m.left().top().equalTo(20);
      m.right().equalTo(-20);
    });
    ui::makeConstraints(*tip, [&](ui::ConstraintMaker& m) {
      m.top().equalTo(ui::anchor(title, A::Bottom)).offset(5);
      m.left().right().equalTo(title);
      m.bottom().equalTo(-20);
    });
    headView_->setFrame({0, 0, width, ui::fittingHeight(*headView_, width).value_or(0)});
  }
  return headView_;
}

const std::shared_ptr<ui::Button>& OVTradeActiveRealNameInfoViewController::nextButton() {
  if (!nextButton_) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    nextButton_ = ov_buttonInitWithTitle(OVLocalizedString("Btn_Submit"), theme.themeTextColor, ui::Font::boldSystemFont(16));
    nextButton_->setBackgroundColor(theme.mainColor);
    nextButton_->setAccessibilityIdentifier("submit");
    auto weak = foundation::weakSelf(this);
    ov_addEvent(*nextButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
      auto self = weak.lock();
      if (self && self->submitBlock) self->submitBlock();
    });
  }
  return nextButton_;
}

void OVTradeActiveRealNameInfoViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto weak = foundation::weakSelf(this);
  ov_addBackLineButtonWithClosure(*this, [weak](ui::Button&) {
    auto self = weak.lock();
    if (auto* navigation = self ? self->navigationController() : nullptr) navigation->popViewController(true);
  });
  setTitle(OVLocalizedString("Me_Edit_Name_Authentication"));
  auto table = tableView();
  table->setSeparatorColor(ui::Color{0, 0, 0, 0.1});
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::SingleLine);
  table->setSeparatorInset({0, 15, 0, 15});
  table->setTableHeaderView(headView());
  auto& next = nextButton();
  view()->addSubview(next);
  ui::makeConstraints(*next, [](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.height().equalTo(44);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(25));
  });
  setCorner(*next, 4);
  table->reloadData();
  OVApplicationRunInfo::sharedManager().syncCurrentRegion();
}

ui::TableViewCellPtr OVTradeActiveRealNameInfoViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                   const ui::IndexPath& indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier("UITableViewCell");
  if (!cell) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Value1, "UITableViewCell");
    cell->textLabel()->setFont(ui::Font::systemFont(14));
    cell->textLabel()->setTextColor(theme.subTitleColor_new_lighter);
    cell->detailTextLabel()->setFont(ui::Font::systemFont(14));
    cell->detailTextLabel()->setTextColor(theme.titleColor_new);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  }
  const auto& info = OVTradeAccountManager::shardManager().openInfo;
  static const char* const kTitles[] = {"Open_Data_RealName", "Open_Data_Certificate", "Open_Data_Mobile",
                                        "Open_Data_Email"};
  const int64_t row = std::clamp<int64_t>(indexPath.row, 0, 3);
  std::string detail;
  switch (row) {
    case 0: detail = name; break;
    case 1: detail = cardNumber; break;
    case 2: detail = info ? info->mobile : ""; break;
    default: detail = info ? info->email : ""; break;
  }
  cell->textLabel()->setText(OVLocalizedString(kTitles[row]));
  cell->detailTextLabel()->setText(detail);
  return cell;
}
