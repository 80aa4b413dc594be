#include "ACCOUNT/VW/OVApplicationArriveDepositPopup.h"

#include "ACCOUNT/ML/OVApplicationArriveDepositInfoModel.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

std::shared_ptr<OVApplicationArriveDepositPopup> OVApplicationArriveDepositPopup::viewWithModel(
    std::shared_ptr<OVApplicationArriveDepositInfoModel> model) {
  auto popup = create<OVApplicationArriveDepositPopup>();
  popup->model = std::move(model);
  popup->p_setupViews();
  return popup;
}

std::string OVApplicationArriveDepositPopup::tradeRoute() {
  return OVRouter::urlWithScheme("vuvuz", "orv", "/app/main") + "?tab=quotation";
}

void OVApplicationArriveDepositPopup::p_setupViews() {
  constexpr double kWidth = 315;
  constexpr double kCoinsWidth = 52;
  using A = ui::LayoutAttribute;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);

  p_addCard(true, 13);

  imageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_open_account_success_bg"));
  closeButton = p_closeCross("icon_arrive_deposit_close");
  titleLabel = labelWithText(OVLocalizedString("Received_Deposit_Title"),
                             ui::Font::systemFont(21, ui::FontWeight::Semibold), theme.titleColor_new,
                             ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(0);
  subtitleLabel = labelWithText("", ui::Font::systemFont(15, ui::FontWeight::Semibold), theme.titleColor,
                                ui::TextAlignment::Left);
  subtitleLabel->setNumberOfLines(0);
  if (model) subtitleLabel->setAttributedText(model->u_attr());
  tradeButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Trade_Now"), theme.themeTextColor,
                                       ui::Font::systemFont(16, ui::FontWeight::Semibold));
  tradeButton->setBackgroundColor(theme.mainColor);
  tradeButton->setCornerRadius(22);
  ov_addEvent(*tradeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto s = weak.lock();
    if (!s) return;
    s->ov_dismissPopup([] { OVRouter::openURLString(tradeRoute(), nullptr); });
  });

  // The title lies over the picture.
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{imageView, titleLabel, closeButton, subtitleLabel, tradeButton})
    container->addSubview(v);

  p_pinCard(kWidth);
  p_pinTopPicture(*imageView, 144);
  p_pinCloseCrossTopRight(*closeButton);
  // The picture's coins take its top-right corner: the title keeps as far from both edges and
  // wraps, so it stays centred and never runs under them.
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(container).offset(kCoinsWidth);
    m.right().equalTo(container).offset(-kCoinsWidth);
    m.top().equalTo(container).offset(47);
  });
  ui::makeConstraints(*subtitleLabel, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(container);
    m.left().greaterThanOrEqualTo(container).offset(20);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(38);
  });
  ui::makeConstraints(*tradeButton, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(197);
    m.height().equalTo(44);
    m.centerX().equalTo(container);
    m.top().equalTo(ui::anchor(subtitleLabel, A::Bottom)).offset(36);
    m.bottom().equalTo(container).offset(-24);
  });
  p_fitToCard(kWidth);
}
