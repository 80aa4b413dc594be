#include "USER/ME/VW/OVApplicationMineUnloginView.h"

#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/ME/VW/OVApplicationMineUnloginItemView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>
#include <string>

namespace {

using A = ui::LayoutAttribute;
}  // namespace

std::shared_ptr<OVApplicationMineUnloginView> OVApplicationMineUnloginView::create() {
  auto view = std::make_shared<OVApplicationMineUnloginView>();
  view->p_setupViews();
  return view;
}

double OVApplicationMineUnloginView::headerHeight() {
  // Title top, title, gap, description, gap, card, gap, button, gap, button, bottom.
  return QDLDeviceInfo::safeAreaTopAdapter(56) + 27 + 9 + 18 + 30 + (14 + kItemCount * kItemHeight) + 30 + 42 + 15 +
         42 + 25;
}

void OVApplicationMineUnloginView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double side = OVScreenShortSide();
  setFrame({0, 0, side, headerHeight()});
  setBackgroundColor(theme.backgroundColor_new);

  backgroudImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_unlogin_bg"));
  backgroudImageView_->setContentMode(ui::ContentMode::ScaleToFill);
  addSubview(backgroudImageView_);
  ui::makeConstraints(*backgroudImageView_, [](ui::ConstraintMaker& m) {
    m.top().equalTo(0);
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.height().equalTo(QDLDeviceInfo::safeAreaTopAdapter(204));
  });

  settingButton_ = std::make_shared<ui::Button>();
  settingButton_->setBackgroundColor(ui::Color::whiteColor().withAlpha(0.12));
  settingButton_->setCornerRadius(12);
  settingButton_->setClipsToBounds(true);
  settingButton_->setImage(ui::Image::named("icon_setting_white"));
  settingButton_->setAccessibilityLabel(OVLocalizedString("Setting_Title"));
  addSubview(settingButton_);
  ui::makeConstraints(*settingButton_, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{34, 34});
    m.right().equalTo(-18);
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(25));
  });

  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setText(OVLocalizedString("Mine_Unlogin_Become_Trader"));
  titleLabel_->setFont(ui::Font::systemFont(24, ui::FontWeight::Medium));
  titleLabel_->setTextColor(ui::Color::whiteColor());
  titleLabel_->setTextAlignment(ui::TextAlignment::Left);
  addSubview(titleLabel_);
  ui::makeConstraints(*titleLabel_, [](ui::ConstraintMaker& m) {
    m.left().equalTo(35);
    m.height().equalTo(27);
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(56));
  });

  descriptionLabel_ = std::make_shared<ui::Label>();
  descriptionLabel_->setText(OVLocalizedString("Trade_Unlogin_Description"));
  descriptionLabel_->setFont(ui::Font::systemFont(14));
  descriptionLabel_->setTextColor(ui::Color::whiteColor().withAlpha(0.85));
  descriptionLabel_->setTextAlignment(ui::TextAlignment::Left);
  descriptionLabel_->setNumberOfLines(0);
  addSubview(descriptionLabel_);
  // One line in English; a longer language wraps to more, or a taller script needs more room for
  // its marks, and the header grows by as much.
  const double wrapped = descriptionLabel_->sizeThatFits({side - 70, 0}).height;
  const double descriptionHeight = wrapped > 18 + 3 ? wrapped : 18;  // more than a line's leading over
  setFrame({0, 0, side, headerHeight() + descriptionHeight - 18});
  ui::makeConstraints(*descriptionLabel_, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(titleLabel_, A::Bottom)).offset(9);
    m.height().equalTo(descriptionHeight);
    m.left().equalTo(35);
    m.right().equalTo(-35);
  });

  container_ = std::make_shared<ui::View>();
  container_->setBackgroundColor(theme.backgroundColor);
  container_->setCornerRadius(10);
  container_->setClipsToBounds(true);
  addSubview(container_);
  for (int position = 0; position < kItemCount; ++position) {
    const std::string suffix = std::to_string(position + 1);
    auto item = OVApplicationMineUnloginItemView::itemViewWithImage(
        ui::Image::named("icon_trade_unlogin_item_" + suffix), OVLocalizedString("Trade_Unlogin_Tips_" + suffix));
    item->setFrame({0, 14 + kItemHeight * position, side - 48, kItemHeight});
    container_->addSubview(item);
    items_.push_back(item);
  }
  // The card's own edge closes the list: a dashed line there would lie on it.
  items_.back()->dashView()->setHidden(true);
  const double cardHeight = items_.back()->frame().maxY();
  ui::makeConstraints(*container_, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.top().equalTo(ui::anchor(descriptionLabel_, A::Bottom)).offset(30);
    m.height().equalTo(cardHeight);
  });

  loginButton_ = std::make_shared<ui::Button>();
  loginButton_->setTitle(OVLocalizedString("Login_Now"));
  loginButton_->setTitleColor(theme.themeTextColor);
  loginButton_->titleLabel()->setFont(ui::Font::systemFont(17, ui::FontWeight::Medium));
  loginButton_->setBackgroundColor(theme.mainColor);
  loginButton_->setCornerRadius(4);
  loginButton_->setClipsToBounds(true);
  addSubview(loginButton_);
  ui::makeConstraints(*loginButton_, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(42);
    m.left().equalTo(25);
    loginRight_ = m.right().equalTo(-25).group();
    m.top().equalTo(ui::anchor(container_, A::Bottom)).offset(30);
  });

  registerButton_ = std::make_shared<ui::Button>();
  registerButton_->setTitle(OVLocalizedString("To_Register"));
  registerButton_->setTitleColor(theme.titleColor);
  registerButton_->titleLabel()->setFont(ui::Font::systemFont(17, ui::FontWeight::Medium));
  registerButton_->setBackgroundColor(theme.backgroundColor);
  registerButton_->setBorderWidth(1);
  registerButton_->setBorderColor(theme.titleColor);
  registerButton_->setCornerRadius(4);
  addSubview(registerButton_);
  ui::makeConstraints(*registerButton_, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(42);
    m.left().equalTo(25);
    registerRight_ = m.right().equalTo(-25).group();
    m.top().equalTo(ui::anchor(loginButton_, A::Bottom)).offset(15);
  });
}

void OVApplicationMineUnloginView::setButtonsRightClearance(double width) {
  const double offset = -std::max(25.0, width);
  for (const auto& group : {loginRight_, registerRight_})
    if (group && group->constraints().front()->constant() != offset) group->setOffset(offset);
}
