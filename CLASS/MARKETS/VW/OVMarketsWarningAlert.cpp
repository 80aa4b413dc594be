#include "MARKETS/VW/OVMarketsWarningAlert.h"

#include "CATEGORY/NSString+Base64.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

std::shared_ptr<OVMarketsWarningAlert> OVMarketsWarningAlert::viewWithModel(
    std::shared_ptr<OVMarketsWarningNotificationModel> model) {
  auto popup = create<OVMarketsWarningAlert>();
  popup->model = std::move(model);
  popup->p_setupViews();
  return popup;
}

std::string OVMarketsWarningAlert::detailRoute(const std::string& symbolCode) {
  // The code comes from outside (the notification): encoded, it cannot add query values.
  return "vuvuz://orv/quotation/detail?symbolCode=" + mx_stringByURLEncode(symbolCode);
}

void OVMarketsWarningAlert::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(ui::Color::whiteColor());
  setCornerRadius(9);
  setClipsToBounds(true);
  ui::makeConstraints(*this, [&](ui::ConstraintMaker& m) { m.size().equalTo(ui::Size{kWidth, kHeight}); });

  topImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_warning_alert"));
  addSubview(topImageView);
  ui::makeConstraints(*topImageView, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(self);
    m.height().equalTo(131);
  });
  titleL = labelWithText(model ? model->symbolCode : "", ui::Font::systemFont(18, ui::FontWeight::Medium),
                         theme.titleColor, ui::Color::clear(), ui::TextAlignment::Center);
  addSubview(titleL);
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(self);
    m.left().equalTo(self).offset(15);
    m.top().equalTo(ui::anchor(topImageView, ui::LayoutAttribute::Bottom)).offset(12);
  });
  contentL = labelWithText("", ui::Font::systemFont(13), theme.subTitleColor, ui::Color::clear(),
                           ui::TextAlignment::Center);
  contentL->setNumberOfLines(0);
  if (model) contentL->setAttributedText(model->u_attr());
  addSubview(contentL);
  ui::makeConstraints(*contentL, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(self);
    m.left().equalTo(titleL);
    m.top().equalTo(ui::anchor(titleL, ui::LayoutAttribute::Bottom)).offset(10);
  });

  const ui::Font buttonFont = ui::Font::systemFont(13, ui::FontWeight::Medium);
  iknowB = ov_buttonInitWithTitle<ui::Button>(OVLocalizedString("Btn_IKnow"), theme.titleColor, buttonFont,
                                              [weak](ui::Button&) {
                                                if (auto s = weak.lock()) s->ov_dismissPopup();
                                              });
  detailB = ov_buttonInitWithTitle<ui::Button>(OVLocalizedString("Message_SeaDetail"), theme.mainTextColor, buttonFont,
                                               [weak](ui::Button&) {
                                                 auto s = weak.lock();
                                                 if (!s) return;
                                                 const std::string route =
                                                     detailRoute(s->model ? s->model->symbolCode : "");
                                                 s->ov_dismissPopup([route] { OVRouter::openURLString(route, nullptr); });
                                               });
  for (const auto& [button, left] : {std::pair{iknowB, 0.0}, std::pair{detailB, kWidth / 2}}) {
    addSubview(button);
    ui::makeConstraints(*button, [&, left = left](ui::ConstraintMaker& m) {
      m.left().equalTo(self).offset(left);
      m.bottom().equalTo(self);
      m.size().equalTo(ui::Size{kWidth / 2, 48});
    });
  }
}
