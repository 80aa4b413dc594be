// The back and close icons of shared bars and sheets are named for a screen reader, and a field's
// choice arrow is a mark rather than a button of its own.
#include "COMMON/NAVIGATION/OVNavigationBar.h"
#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "MARKETS/VW/OVNewLandscapeDetailHeader.h"
#include "USER/REWARD/VW/OVCustomerRewardNavigationView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputNormalCell.h"
#include "UIKit/Audit/ScreenAudit.h"

#include <gtest/gtest.h>

#include <functional>

TEST(IconButtonNames, SharedBarsAndSheetsLeaveNoUnnamedIcon) {
  struct Case {
    const char* name;
    std::function<ui::ViewPtr()> make;
  };
  const Case cases[] = {
      {"navigation bar", [] { return ui::ViewPtr(OVNavigationBar::create({0, 0, 375, 44})); }},
      {"bonus centre bar", [] { return ui::ViewPtr(OVCustomerRewardNavigationView::init()); }},
      {"menu sheet", [] { return ui::ViewPtr(OVBottomSheetPopup::viewWithTitle("Sort", {})); }},
      {"landscape header", [] { return ui::ViewPtr(OVNewLandscapeDetailHeader::initWithCanChange(true)); }},
      {"choice arrow", [] { return ov_withdrawAuthChoiceArrow(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto screen = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 667});
    auto view = c.make();
    if (view->frame().size.width < 1) view->setFrame({0, 0, 375, 64});
    screen->addSubview(view);
    ui::AuditOptions options;
    options.kinds = {ui::AuditKind::MissingPicture};
    const auto findings = ui::auditScreen(*screen, options);
    for (const auto& f : findings) ADD_FAILURE() << ui::auditFindingLine(f);
  }
}
