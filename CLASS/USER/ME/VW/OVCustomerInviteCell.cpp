#include "USER/ME/VW/OVCustomerInviteCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/ME/VW/OVCustomerPanel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

OV_REGISTER_TABLE_CELL(OVCustomerInviteCell);

namespace {
using A = ui::LayoutAttribute;
}

void OVCustomerInviteCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  container = ovAddCustomerPanel(*contentView(), theme.titleColor, 6, false);
  inviteImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_invite_earn_dollars"));
  inviteImageView->setHidden(true);
  container->addSubview(inviteImageView);
  ui::makeConstraints(*inviteImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{72, 72});
    m.right().equalTo(-18);
    m.top().greaterThanOrEqualTo(4);
    m.top().equalTo(4).priority(ui::kPriorityLow);
    m.centerY().equalTo(0);
  });
  leftContainer = std::make_shared<ui::View>();
  container->addSubview(leftContainer);
  ui::makeConstraints(*leftContainer, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().equalTo(ui::anchor(inviteImageView, A::Left)).offset(-10);
    m.centerY().equalTo(0);
    // A title that wraps to a third line (German) makes the banner taller instead of running
    // out of it at the top and bottom.
    m.top().greaterThanOrEqualTo(10);
  });
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Invite_Title_In_Mine"));
  titleLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  titleLabel->setTextColor(ui::Color::whiteColor());
  titleLabel->setNumberOfLines(0);
  leftContainer->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.top().equalTo(0);
    m.left().equalTo(0);
    m.right().equalTo(0);
  });
  inviteButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Invite"), ui::Color::whiteColor(),
                                        ui::Font::systemFont(16, ui::FontWeight::Medium),
                                        [](ui::Button&) { p_inviteAction(); });
  ov_addTrailingChevron(*inviteButton);
  leftContainer->addSubview(inviteButton);
  ui::makeConstraints(*inviteButton, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(6);
    m.left().equalTo(0);
    m.height().equalTo(20);
    m.bottom().equalTo(0);
  });
  ov_addActionWithClosure(*container, [] { p_inviteAction(); });
}

void OVCustomerInviteCell::p_inviteAction() { OVRouter::openURLString("vuvuz://orv/app/invite/home"); }
