#include "USER/VC/OVCustomerViewController.h"

#include "ACCOUNT/VW/OVTradeAccountView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVCustomerViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Tab_Me"));
  const auto& theme = OVApplicationThemeManager::sharedManager();
  view()->setBackgroundColor(theme.backgroundColor_new);
  auto table = tableView();
  table->setBackgroundColor(theme.backgroundColor_new);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);

  accountView_ = OVTradeAccountView::initWithNavController(navigationController());
  table->setTableHeaderView(accountView_);
  std::weak_ptr<ui::TableView> weakTable = table;
  accountView_->setOnStatusStyleChangeBlock([weakTable](OVTradeAccountView& block) {
    auto shown = weakTable.lock();
    if (!shown) return;
    block.layoutIfNeeded();
    ui::Rect frame = block.frame();
    frame.size.height = ui::fittingHeight(block, frame.width()).value_or(frame.height());
    block.setFrame(frame);
    shown->beginUpdates();
    shown->setTableHeaderView(std::static_pointer_cast<ui::View>(block.shared_from_this()));
    shown->endUpdates();
  });

  OVCustomerRewardInfoManager::sharedManager().getBonusWithCompletion(nullptr);
}
