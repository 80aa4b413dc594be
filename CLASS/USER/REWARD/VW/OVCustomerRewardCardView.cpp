#include "USER/REWARD/VW/OVCustomerRewardCardView.h"

#include "UIKit/Audit/ScreenAudit.h"
#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/API/OVCustomerRewardNetService.h"
#include "USER/REWARD/ML/OVCustomerRewardModel.h"
#include "USER/REWARD/VC/OVCustomerRewardViewController.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;
constexpr ui::Size kExchangeSize{240, 35};
}  // namespace

std::shared_ptr<OVCustomerRewardCardView> OVCustomerRewardCardView::init() {
  auto card = std::make_shared<OVCustomerRewardCardView>();
  card->setupView();
  card->handleData();
  return card;
}

void OVCustomerRewardCardView::setupView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(ui::Color::whiteColor());
  setCornerRadius(15);
  setClipsToBounds(true);

  auto head = std::make_shared<ui::View>();
  head->setBackgroundColor(theme.darkBackgroundColor);
  addSubview(head);
  ui::makeConstraints(*head, [](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(0);
    m.height().equalTo(55);
  });
  auto title = std::make_shared<ui::Label>();
  title->setText(OVLocalizedString("Bonus_Current_Redeemed"));
  title->setFont(ui::Font::systemFont(18, ui::FontWeight::Medium));
  title->setTextColor(ovRewardHex("303030"));
  title->setTextAlignment(ui::TextAlignment::Center);
  head->addSubview(title);
  ui::makeConstraints(*title, [](ui::ConstraintMaker& m) {
    m.center().equalTo(0);
    m.left().greaterThanOrEqualTo(12);
  });

  amountL = std::make_shared<ui::Label>();
  amountL->setFont(ui::Font::systemFont(40, ui::FontWeight::Medium));
  amountL->setTextColor(ovRewardHex("FF4200"));
  amountL->setTextAlignment(ui::TextAlignment::Center);
  addSubview(amountL);
  ui::makeConstraints(*amountL, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.height().equalTo(48);
    m.top().equalTo(ui::anchor(head, A::Bottom)).offset(6);
  });
  timeL = std::make_shared<ui::Label>();
  timeL->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  timeL->setTextColor(OVApplicationThemeManager::textToneOn(ovRewardHex("A5A5A5"), ui::Color::whiteColor()));
  timeL->setTextAlignment(ui::TextAlignment::Center);
  addSubview(timeL);
  auto amount = amountL;
  ui::makeConstraints(*timeL, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.height().equalTo(19);
    m.top().equalTo(ui::anchor(amount, A::Bottom)).offset(12);
  });

  auto weak = foundation::weakSelf(this);
  exchangeB = ov_buttonInitWithTitle(OVLocalizedString("Bonus_Exchange"), theme.themeTextColor,
                                     ui::Font::systemFont(15, ui::FontWeight::Medium), [weak](ui::Button&) {
                                       if (auto self = weak.lock()) self->exchangeRequest();
                                     });
  exchangeB->setFrame({{0, 0}, kExchangeSize});
  exchangeB->setCornerRadius(17.5);
  // Faint while nothing can be exchanged, on purpose.
  ui::setAuditExemptions(*exchangeB, ui::AuditDisabledLook);
  exchangeB->setClipsToBounds(true);
  ov_makeLayerGrandientWithFrame(*exchangeB, {{0, 0}, kExchangeSize}, 0, theme.mainColor, ovRewardHex("7384FF"));
  addSubview(exchangeB);
  auto count = timeL;
  ui::makeConstraints(*exchangeB, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(kExchangeSize);
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(count, A::Bottom)).offset(12);
    m.bottom().equalTo(-12);
  });
}

void OVCustomerRewardCardView::setModel(std::shared_ptr<OVCustomerRewardModel> summary) {
  model = std::move(summary);
  handleData();
}

void OVCustomerRewardCardView::handleData() {
  const std::string convertible = model ? model->convertibleBonus : "";
  const std::string rest = ovRewardFigure(model ? model->exchangeRestCount : "");
  ui::AttributedString amount(ov_moneyUnitText("USD"), {.font = ui::Font::systemFont(25, ui::FontWeight::Bold)});
  amount.append(ovRewardMoney(convertible));
  amountL->setAttributedText(amount);

  ui::AttributedString count(ov_stringWithFormat(OVLocalizedString("Bonus_Redeemed_Times"), {rest}));
  ovRewardEmphasiseFirst(count, rest,
                         {.font = ui::Font::systemFont(15, ui::FontWeight::Medium),
                          .foregroundColor = OVApplicationThemeManager::textToneOn(ovRewardHex("FF4200"), ui::Color::whiteColor())});
  timeL->setAttributedText(count);

  const bool enabled = model && ovRewardAboveZero(model->convertibleBonus) && ovRewardAboveZero(model->exchangeRestCount);
  exchangeB->setEnabled(enabled);
  exchangeB->setAlpha(enabled ? 1 : 0.5);
}

void OVCustomerRewardCardView::exchangeRequest() {
  if (exchanging) return;
  exchanging = true;
  auto owner = weakSuperVC.lock();
  ov_showHUDLoading(owner ? owner->view() : nullptr);
  auto weak = foundation::weakSelf(this);
  exchangeTask = OVCustomerRewardNetService::exchangeBonusWithModelClass(
      OVModelClass::of<OVCustomerRewardModel>(), [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        self->exchanging = false;
        self->exchangeTask.reset();
        auto screen = self->weakSuperVC.lock();
        auto hudView = screen ? screen->view() : nullptr;
        if (response.responseCode == 200) {
          // Said once the centre's figures show the exchange.
          std::weak_ptr<ui::View> weakHud = hudView;
          auto said = [weakHud] { ov_showHUDMessage(weakHud.lock(), OVLocalizedString("Bonus_Exchanged_Toast")); };
          if (auto centre = std::dynamic_pointer_cast<OVCustomerRewardViewController>(screen)) {
            auto reloaded = OVDispatchGroup::create();
            centre->requetBonusInfo(reloaded);
            reloaded->notify(said);
          } else {
            said();
          }
          return;
        }
        // A refused exchange moves money the user cannot see otherwise: say why.
        if (response.responseMessage.empty())
          ov_dismissHUDLoading(hudView);
        else
          ov_showHUDMessage(hudView, response.responseMessage);
      });
}
