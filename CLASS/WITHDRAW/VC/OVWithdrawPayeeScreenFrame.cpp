#include "WITHDRAW/VC/OVWithdrawPayeeScreenFrame.h"

#include "BASE/OVApplicationBaseTableViewController.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMMON/NAVIGATION/OVNavigationBar.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"

OVWithdrawPayeeScreenFrame ov_buildWithdrawPayeeScreenFrame(OVApplicationBaseTableViewController& screen,
                                                           const std::string& title, double listInset,
                                                           std::function<void()> onConfirm) {
  using A = ui::LayoutAttribute;
  auto& theme = OVApplicationThemeManager::sharedManager();
  screen.setTitle(title);
  auto root = screen.view();
  root->setBackgroundColor(ui::Color::rgb255(247, 247, 247));
  auto band = std::make_shared<ui::ImageView>(ui::Image::named("zud_me_header_bg"));
  root->addSubview(band);
  ui::makeConstraints(*band, [](ui::ConstraintMaker& m) {
    m.top().equalTo(0);
    m.left().equalTo(0);
    m.right().equalTo(0);
  });

  OVWithdrawPayeeScreenFrame frame;
  frame.navigationBar = OVNavigationBar::create();
  frame.navigationBar->setBackgroundColor(ui::Color::clear());
  frame.navigationBar->titleLabel()->setText(title);
  frame.navigationBar->titleLabel()->setTextColor(ui::Color::whiteColor());
  auto weak = foundation::weakSelf(&screen);
  frame.navigationBar->onBackActionBlock = [weak] {
    auto self = weak.lock();
    if (auto* navigation = self ? self->navigationController() : nullptr) navigation->popViewController(true);
  };
  root->addSubview(frame.navigationBar);
  ui::makeConstraints(*frame.navigationBar, [](ui::ConstraintMaker& m) {
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(24));
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.height().equalTo(40);
  });

  auto button = std::make_shared<ui::Button>();
  button->setTitle(OVLocalizedString("Btn_Confirm"), ui::ControlStateNormal);
  button->titleLabel()->setFont(ui::Font::systemFont(16));
  button->setTitleColor(theme.themeTextColor, ui::ControlStateNormal);
  button->setBackgroundColor(theme.mainColor);
  button->setCornerRadius(18);
  button->setClipsToBounds(true);
  button->setAccessibilityLabel(OVLocalizedString("Btn_Confirm"));
  ov_addEvent(*button, ui::ControlEventTouchUpInside, [onConfirm = std::move(onConfirm)](ui::Button&) {
    if (onConfirm) onConfirm();
  });
  root->addSubview(button);
  ui::makeConstraints(*button, [](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.height().equalTo(36);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(10));
  });
  frame.confirmButton = button;

  auto table = screen.tableView();
  table->setBackgroundColor(ui::Color::clear());
  table->setShowsVerticalScrollIndicator(false);
  root->bringSubviewToFront(*table);
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    // The list begins below the back button's touch square, which reaches past the 40-point bar.
    m.top().equalTo(ui::anchor(frame.navigationBar, A::Bottom)).offset(OVNavigationBar::backButtonReachBelow(40));
    m.left().equalTo(listInset);
    m.right().equalTo(-listInset);
    m.bottom().equalTo(ui::anchor(button, A::Top)).offset(-10);
  });
  return frame;
}
