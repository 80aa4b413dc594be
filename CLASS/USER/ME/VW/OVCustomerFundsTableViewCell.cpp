#include "USER/ME/VW/OVCustomerFundsTableViewCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/ME/VW/OVCustomerFundsGridView.h"
#include "USER/ME/VW/OVCustomerPanel.h"

OV_REGISTER_TABLE_CELL(OVCustomerFundsTableViewCell);

void OVCustomerFundsTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  container = ovAddCustomerPanel(*contentView(), theme.backgroundColor, 8, true);
  ui::makeConstraints(*container, [](ui::ConstraintMaker& m) { m.height().equalTo(56); });
  const double tileWidth = (OVBasePopup::shorterScreenSide() - 2 * theme.xPadding) / 2;
  auto weak = foundation::weakSelf(this);
  depositView = OVCustomerFundsGridView::create();
  depositView->p_depoistStyle();
  depositView->block = [weak] {
    if (auto self = weak.lock()) self->report(0);
  };
  withdrawView = OVCustomerFundsGridView::create();
  withdrawView->p_withdrawalStyle();
  withdrawView->block = [weak] {
    if (auto self = weak.lock()) self->report(1);
  };
  for (const auto& tile : {depositView, withdrawView}) {
    container->addSubview(tile);
    const bool left = tile == depositView;
    ui::makeConstraints(*tile, [&](ui::ConstraintMaker& m) {
      m.size().equalTo(ui::Size{tileWidth, 56});
      m.centerY().equalTo(0);
      if (left) m.left().equalTo(0);
      else m.right().equalTo(0);
    });
  }
  auto divider = std::make_shared<ui::View>();
  divider->setBackgroundColor(theme.separatorColor_new);
  container->addSubview(divider);
  ui::makeConstraints(*divider, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{1, 21});
    m.center().equalTo(0);
  });
}
