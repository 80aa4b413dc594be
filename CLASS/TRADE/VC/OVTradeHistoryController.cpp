#include "TRADE/VC/OVTradeHistoryController.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

namespace {
constexpr double kSwitchBarHeight = 30;
}

void OVTradeHistoryController::viewDidLoad() {
  OVTradeHistoryListController::viewDidLoad();
  p_setupHeader();
  auto table = tableView();
  auto root = view();
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(root);
    make.top().equalTo(ui::anchor(header, ui::LayoutAttribute::Bottom));
  });
}

void OVTradeHistoryController::p_setupHeader() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Size screen = ui::Screen::mainScreen().size();
  header = std::make_shared<ui::View>();
  header->setBackgroundColor(theme.backgroundColor_new);
  view()->addSubview(header);
  ui::makeConstraints(*header, [&](ui::ConstraintMaker& make) {
    make.left().top().equalTo(0);
    make.size().equalTo(ui::Size{std::min(screen.width, screen.height), kSwitchBarHeight});
  });
  auto weak = foundation::weakSelf(this);
  auto makeButton = [&](const char* key, bool fund) {
    auto button = ov_buttonInitWithTitle(OVLocalizedString(key), theme.subTitleColor, ui::Font::systemFont(14),
                                         [weak, fund](ui::Button&) {
                                           if (auto self = weak.lock()) self->setIsFund(fund);
                                         });
    button->setTitleColor(theme.titleColor, ui::ControlStateSelected);
    button->setBackgroundColor(theme.backgroundColor);
    button->setCornerRadius(12);
    button->sizeToFit();
    header->addSubview(button);
    return button;
  };
  closedButton = makeButton("Trade_Closed", false);
  fundButton = makeButton("Trade_Fund", true);
  const double closedWidth = closedButton->frame().size.width + 30;
  const double fundWidth = fundButton->frame().size.width + 20;
  ui::makeConstraints(*closedButton, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(20);
    make.top().equalTo(0);
    make.size().equalTo(ui::Size{closedWidth, 24});
  });
  ui::makeConstraints(*fundButton, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(closedButton, ui::LayoutAttribute::Right)).offset(12);
    make.top().equalTo(0);
    make.size().equalTo(ui::Size{fundWidth, 24});
  });
  closedButton->setSelected(true);
}

void OVTradeHistoryController::setIsFund(bool fund) {
  if (fund == isFund()) return;
  setIsFundValue(fund);
  closedButton->setSelected(!fund);
  fundButton->setSelected(fund);
  pageNo = 1;
  loadListData();
}

void OVTradeHistoryController::showWaiting() { showSkeleton(); }
