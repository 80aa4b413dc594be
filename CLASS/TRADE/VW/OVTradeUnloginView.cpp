#include "TRADE/VW/OVTradeUnloginView.h"
#include "CATEGORY/NSString+Money.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/OVCommon.h"
#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

namespace {

using A = ui::LayoutAttribute;
// The picture's height when its file is missing, so the page keeps its shape.
constexpr double kMissingPictureHeight = 360;

double pageWidth() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}

void openLogin() { OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login")); }

ui::NavigationController* topNavigation() {
  auto top = OVRouter::currentViewController();
  return top ? top->navigationController() : nullptr;
}

ui::AttributedString slogan() {
  ui::TextAttributes all;
  ui::ParagraphStyle centred;
  centred.alignment = ui::TextAlignment::Center;
  centred.lineSpacing = 5;
  all.paragraphStyle = centred;
  ui::AttributedString text("“ " + OVLocalizedString("Trade_Unlogin_Description_New") + " ”", all);
  const std::string closing = "”";
  if (const auto at = text.string().find(closing); at != std::string::npos) {
    ui::TextAttributes lowered;
    lowered.baselineOffset = -10;
    text.setAttributes({at, closing.size()}, lowered);
  }
  return text;
}

}  // namespace

std::shared_ptr<OVTradeUnloginView> OVTradeUnloginView::create() {
  auto page = std::make_shared<OVTradeUnloginView>();
  page->p_setupViews();
  return page;
}

void OVTradeUnloginView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = pageWidth();
  setBackgroundColor(theme.backgroundColor_new);
  auto weak = foundation::weakSelf(this);

  auto picture = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_unlogin_bg_1"));
  picture->setContentMode(ui::ContentMode::ScaleAspectFill);
  picture->setClipsToBounds(true);
  const auto image = picture->image();
  const double pictureHeight =
      image && image->size().width > 0 ? image->size().height * w / image->size().width : kMissingPictureHeight;
  addSubview(picture);
  ui::makeConstraints(*picture, [&](ui::ConstraintMaker& m) {
    m.left().top().equalTo(0);
    m.size().equalTo(ui::Size{w, pictureHeight});
  });

  auto logo = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_unlogin_logo"));
  logo->setContentMode(ui::ContentMode::ScaleAspectFit);
  addSubview(logo);
  ui::makeConstraints(*logo, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{162, 23});
    m.centerX().equalTo(ui::anchor(picture, A::CenterX));
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(83));
  });

  auto sloganLabel = std::make_shared<ui::Label>();
  sloganLabel->setFont(OVCommon::numberFontWithFontName("FZDHTJW--GB1-0", 16));
  sloganLabel->setTextColor(ui::Color::whiteColor().withAlpha(0.85));
  sloganLabel->setTextAlignment(ui::TextAlignment::Center);
  sloganLabel->setNumberOfLines(0);
  sloganLabel->setAttributedText(slogan());
  addSubview(sloganLabel);
  ui::makeConstraints(*sloganLabel, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(ui::anchor(picture, A::CenterX));
    m.left().greaterThanOrEqualTo(20);
    m.top().equalTo(ui::anchor(logo, A::Bottom)).offset(20);
    m.bottom().lessThanOrEqualTo(ui::anchor(picture, A::Bottom)).offset(-150);
  });

  const double cardHeight = QDLDeviceInfo::safeAreaTopAdapter(84) + 152;
  card = std::make_shared<ui::View>();
  card->setBackgroundColor(theme.backgroundColor);
  addSubview(card);
  ui::makeConstraints(*card, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.top().equalTo(ui::anchor(picture, A::Bottom)).offset(-30);
    m.size().equalTo(ui::Size{w, cardHeight});
  });
  mx_addRoundedCorners(*card, ui::CornerTopLeft | ui::CornerTopRight, {16, 16}, {{0, 0}, {w, cardHeight}});

  openDemoButton = ov_buttonInitWithTitle(OVLocalizedString("AccountList_OpenDemoTitle"), theme.titleColor,
                                          ui::Font::systemFont(16, ui::FontWeight::Medium), [weak](ui::Button&) {
                                            if (auto self = weak.lock()) self->p_onOpenDemoAction();
                                          });
  openDemoButton->setBackgroundColor(theme.backgroundColor);
  openDemoButton->setBorderWidth(1);
  openDemoButton->setBorderColor(theme.separatorColor);
  openDemoButton->setCornerRadius(4);
  card->addSubview(openDemoButton);
  ui::makeConstraints(*openDemoButton, [](ui::ConstraintMaker& m) {
    m.height().equalTo(42);
    m.left().equalTo(25);
    m.right().equalTo(-25);
    m.bottom().equalTo(-20);
  });
  openLiveButton = ov_buttonInitWithTitle(OVLocalizedString("AccountList_OpenLiveTitle"), theme.themeTextColor,
                                          ui::Font::systemFont(16, ui::FontWeight::Medium), [weak](ui::Button&) {
                                            if (auto self = weak.lock()) self->p_onOpenLiveAction();
                                          });
  openLiveButton->setBackgroundColor(theme.mainColor);
  openLiveButton->setCornerRadius(4);
  card->addSubview(openLiveButton);
  ui::makeConstraints(*openLiveButton, [&](ui::ConstraintMaker& m) {
    m.left().right().height().equalTo(openDemoButton);
    m.bottom().equalTo(ui::anchor(openDemoButton, A::Top)).offset(-18);
  });

  auto box = std::make_shared<ui::View>();
  box->setBackgroundColor(colorWithHexStringOrClear("FFF9DF"));
  box->setBorderWidth(1);
  box->setBorderColor(theme.separatorColor);
  box->setCornerRadius(8);
  addSubview(box);
  ui::makeConstraints(*box, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.width().equalTo(w - 40);
    m.height().equalTo(162);
    m.top().equalTo(ui::anchor(picture, A::Bottom)).offset(-114);
  });

  auto boxTitle = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_unlogin_bg_text"));
  boxTitle->setContentMode(ui::ContentMode::ScaleAspectFit);
  box->addSubview(boxTitle);
  ui::makeConstraints(*boxTitle, [](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.left().equalTo(16);
    m.top().equalTo(16);
    m.height().equalTo(21);
  });

  auto coins = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_unlogin_coins"));
  addSubview(coins);
  ui::makeConstraints(*coins, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{158, 152});
    m.left().equalTo(w - 158);
    m.top().equalTo(ui::anchor(box, A::Top)).offset(-60);
  });

  auto panel = std::make_shared<ui::View>();
  panel->setBackgroundColor(theme.backgroundColor);
  panel->setCornerRadius(8);
  box->addSubview(panel);
  ui::makeConstraints(*panel, [](ui::ConstraintMaker& m) {
    m.left().equalTo(1);
    m.right().equalTo(-1);
    m.bottom().equalTo(-1);
    m.top().equalTo(48);
  });

  auto bonusTitle = std::make_shared<ui::Label>();
  bonusTitle->setText(OVLocalizedString("Trade_Unlogin_New_Bonus"));
  bonusTitle->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  bonusTitle->setTextColor(theme.titleColor);
  bonusTitle->setNumberOfLines(0);
  panel->addSubview(bonusTitle);
  ui::makeConstraints(*bonusTitle, [](ui::ConstraintMaker& m) {
    m.top().equalTo(0);
    m.left().equalTo(20);
    m.centerX().equalTo(0);
    m.height().equalTo(54);
  });

  auto rule = OVApplicationDashLineView::dashLineViewWithQrnSettleLineLength(
      2, 2, colorWithHexStringOrClear("E6F3FF"), theme.backgroundColor, true);
  panel->addSubview(rule);
  ui::makeConstraints(*rule, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(bonusTitle, A::Bottom));
    m.left().equalTo(ui::anchor(bonusTitle, A::Left));
    m.centerX().equalTo(ui::anchor(bonusTitle, A::CenterX));
    m.height().equalTo(1);
  });

  cangetLabel = std::make_shared<ui::Label>();
  cangetLabel->setFont(OVCommon::numberFontWithFontName("Roboto-Bold", 20));
  cangetLabel->setTextColor(theme.titleColor_new);
  cangetLabel->setTextAlignment(ui::TextAlignment::Left);
  panel->addSubview(cangetLabel);
  ui::makeConstraints(*cangetLabel, [](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.height().equalTo(32);
    m.bottom().equalTo(-16);
  });

  const ui::Color couponColor = theme.subTitleColor_new_lighter;
  couponButton = ov_buttonInitWithTitle(OVLocalizedString("Coupons_Status_Init"), couponColor,
                                        ui::Font::systemFont(13), [weak](ui::Button&) {
                                          if (auto self = weak.lock()) self->p_onCouponAction();
                                        });
  if (auto in = ui::Image::named("icon_in")) couponButton->setImage(in->tinted(couponColor), ui::ControlStateNormal);
  couponButton->sizeToFit();
  const double couponWidth = couponButton->frame().size.width + 1;
  panel->addSubview(couponButton);
  ui::makeConstraints(*couponButton, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-20);
    m.centerY().equalTo(ui::anchor(cangetLabel, A::CenterY));
    m.width().equalTo(couponWidth);
  });

  setFrame({{0, 0}, {w, pictureHeight - 30 + cardHeight}});
  layoutIfNeeded();
  mx_horizontalCenterTitleAndImage(*couponButton, 1);
  p_handle();
}

void OVTradeUnloginView::p_handle() {
  auto weak = foundation::weakSelf(this);
  OVCustomerRewardInfoManager::sharedManager().getBonusWithCompletion([weak] {
    if (auto self = weak.lock()) self->p_showBonus();
  });
}

void OVTradeUnloginView::p_showBonus() {
  const auto& info = OVCustomerRewardInfoManager::sharedManager().bonusInfoModel;
  ui::AttributedString line(OVLocalizedString("Trade_Unlogin_Can_Get"));
  // Without a known amount the line keeps only its caption.
  if (info && !info->totalWelcomeBonus.empty()) line.append(ui::AttributedString(" " + ov_moneyText(info->totalWelcomeBonus)));
  cangetLabel->setAttributedText(line);
}

void OVTradeUnloginView::p_onCouponAction() {
  if (!OVCustomerManager::sharedManager().isLogin()) return openLogin();
  OVRouter::openURLString(OVH5::redpackageUrl());
}

void OVTradeUnloginView::p_onOpenLiveAction() {
  if (!OVCustomerManager::sharedManager().isLogin()) return openLogin();
  OVTradeAccountManager::shardManager().doOpenLiveAccoutOnController(topNavigation());
}

void OVTradeUnloginView::p_onOpenDemoAction() {
  if (!OVCustomerManager::sharedManager().isLogin()) return openLogin();
  OVTradeAccountManager::shardManager().doOpenDemoAccountOnController(topNavigation());
}
