#include "ACCOUNT/VC/OVTradeActiveAccountFlowController.h"

#include "ACCOUNT/VW/OVTradeActiveAccountFlowDepositView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowEmailView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowProgressView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowProtocolView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowQuitAlert.h"
#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIViewController+Common.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "SETTING/ML/OVApplicationLeverageModel.h"
#include "TOPUP/API/OVInitialTopupNetService.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/NavigationItem.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>
#include <cmath>

namespace {
using A = ui::LayoutAttribute;

double flowShortSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}
double flowLongSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::max(s.width, s.height);
}
}  // namespace

std::string OVTradeActiveAccountFlowController::bonusBannerAmount() {
  const auto& bonus = OVCustomerRewardInfoManager::sharedManager().bonusInfoModel;
  // The flow's own pages must not promise another bonus than the quit alert names.
  if (!bonus || bonus->openAccountCashBonus.empty()) return ov_profitText("20");
  return ov_profitText(bonus->openAccountCashBonus);
}

// Life cycle -------------------------------------------------------------------------------------

void OVTradeActiveAccountFlowController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_takeBackSwipe();
  p_setupNavigation();
  p_setupProgessView();
  p_setupBonusView();
  p_request();
  // A summary still on its way renames the banner when it comes.
  auto& bonus = OVCustomerRewardInfoManager::sharedManager();
  if (!bonus.bonusInfoModel) {
    auto weak = foundation::weakSelf(this);
    bonus.getBonusWithCompletion([weak] {
      if (auto self = weak.lock()) self->p_updateBonusLabel();
    });
  }
}

void OVTradeActiveAccountFlowController::p_updateBonusLabel() {
  if (bonusLabel)
    bonusLabel->setText(ov_stringWithFormat(OVLocalizedString("Open_Account_Flow_Finish_Get"), {bonusBannerAmount()}));
}

void OVTradeActiveAccountFlowController::viewWillAppear(bool animated) {
  OVApplicationBaseViewController::viewWillAppear(animated);
  p_takeBackSwipe();
  p_updateBonusLabel();
  if (scrollView) scrollView->setContentOffset(offset, false);
}

void OVTradeActiveAccountFlowController::viewWillDisappear(bool animated) {
  OVApplicationBaseViewController::viewWillDisappear(animated);
  if (scrollView) offset = scrollView->contentOffset();
  p_giveUpBackSwipe();
}

// Building ---------------------------------------------------------------------------------------

void OVTradeActiveAccountFlowController::p_setupNavigation() {
  setTitle(OVLocalizedString("Open_Account_Flow"));
  auto weak = foundation::weakSelf(this);
  ov_addBackLineButtonWithClosure(*this, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_showQuitAlert();
  });
  if (auto back = navigationItem()->leftBarButtonItem(); back && back->customView())
    back->customView()->setAccessibilityLabel(OVLocalizedString("Btn_Back"));
  ov_addRightNormalButtonWithImage(*this, ui::Image::named("icon_unlogin_service"),
                                   OVLocalizedString("Setting_Service_Title"), [](ui::Button&) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/service"), nullptr);
  });
}

void OVTradeActiveAccountFlowController::p_setupProgessView() {
  progressView = OVTradeActiveAccountFlowProgressView::viewWithSteps(3, 1);
  const ui::Size size = progressView->frame().size;
  view()->addSubview(progressView);
  ui::makeConstraints(*progressView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.top().equalTo(15);
    m.size().equalTo(size);
  });
}

void OVTradeActiveAccountFlowController::p_setupBonusView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  bonusView = std::make_shared<ui::View>();
  bonusView->setBackgroundColor(ui::Color::hexOr("EFFCFF", theme.backgroundColor));
  bonusView->setCornerRadius(2);
  view()->addSubview(bonusView);
  ui::makeConstraints(*bonusView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.height().equalTo(18);
    m.top().equalTo(ui::anchor(progressView, A::Bottom)).offset(8);
  });

  auto icon = std::make_shared<ui::ImageView>(ui::Image::named("icon_cashback"));
  bonusView->addSubview(icon);
  ui::makeConstraints(*icon, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{15, 10});
    m.left().equalTo(4);
    m.centerY().equalTo(0);
  });

  bonusLabel = std::make_shared<ui::Label>();
  p_updateBonusLabel();
  bonusLabel->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  bonusLabel->setTextColor(theme.titleColor);
  bonusLabel->setTextAlignment(ui::TextAlignment::Left);
  bonusView->addSubview(bonusLabel);
  ui::makeConstraints(*bonusLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(icon, A::Right)).offset(4);
    m.centerY().equalTo(0);
    m.right().equalTo(-6);
  });
}

void OVTradeActiveAccountFlowController::p_request() {
  ov_displayPageLoadingView(view());
  auto group = OVDispatchGroup::create();
  auto weak = foundation::weakSelf(this);
  group->enter();
  p_requestLeverage([group] { group->leave(); });
  group->enter();
  p_requestLeverageText([group] { group->leave(); });
  group->enter();
  p_requestPromotion([group] { group->leave(); });
  group->notify([weak] {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissPageLoadingView(self->view());
    self->p_setupViews();
    if (self->depositView) self->depositView->setPromotion(self->promotion);
  });
}

void OVTradeActiveAccountFlowController::p_requestPromotion(const std::function<void()>& completion) {
  // The deposit page's tip names the offer the deposit screen will show: the same record.
  auto weak = foundation::weakSelf(this);
  OVInitialTopupNetService::getActivityDepositInfoWithModelClass(
      OVModelClass::of<OVApplicationTopupActivityInfoModel>(), [weak, completion](const OVResponse& r) {
        auto self = weak.lock();
        if (self && r.responseCode == 200) self->promotion = r.model<OVApplicationTopupActivityInfoModel>();
        completion();
      });
}

void OVTradeActiveAccountFlowController::p_requestLeverage(const std::function<void()>& completion) {
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::requestLeverageList(false, OVModelClass::of<OVApplicationLeverageModel>(),
                                            [weak, completion](const OVResponse& r) {
                                              auto self = weak.lock();
                                              if (self && r.responseCode == 200) {
                                                auto list = r.models<OVApplicationLeverageModel>();
                                                if (!list.empty()) self->leverages = std::move(list);
                                              }
                                              completion();
                                            });
}

void OVTradeActiveAccountFlowController::p_requestLeverageText(const std::function<void()>& completion) {
  auto weak = foundation::weakSelf(this);
  OVFrontConfigManager::sharedManager().getResultWithType(
      103, [weak, completion](const std::optional<boost::json::value>& result) {
        auto self = weak.lock();
        if (self && result && result->is_object()) {
          if (const auto* content = result->as_object().if_contains("content"); content && content->is_string())
            self->leverageText = std::string(content->as_string());
        }
        completion();
      });
}

void OVTradeActiveAccountFlowController::p_setupViews() {
  p_setupScrollView();
  auto weak = foundation::weakSelf(this);
  dispatch::main().after(kSkipDelay, [weak] {
    if (auto self = weak.lock()) self->p_skipDoneSteps();
  });
}

void OVTradeActiveAccountFlowController::p_setupScrollView() {
  const double w = flowShortSide();
  const double contentHeight = flowLongSide() - QDLDeviceInfo::safeAreaTopAdapter(146);
  scrollView = std::make_shared<ui::ScrollView>();
  scrollView->setContentSize({3 * w, contentHeight});
  scrollView->setScrollEnabled(false);
  scrollView->setShowsHorizontalScrollIndicator(false);
  view()->addSubview(scrollView);

  auto weak = foundation::weakSelf(this);
  emailView = OVTradeActiveAccountFlowEmailView::create();
  emailView->block = [weak] {
    if (auto self = weak.lock()) self->p_nextPage();
  };
  protocolView = OVTradeActiveAccountFlowProtocolView::create();
  protocolView->block = [weak] {
    if (auto self = weak.lock()) self->p_nextPage();
  };
  protocolView->cancelBlock = [weak] {
    if (auto self = weak.lock()) self->p_showQuitAlert();
  };
  depositView = OVTradeActiveAccountFlowDepositView::create();
  const ui::ViewPtr pages[] = {emailView, protocolView, depositView};
  for (size_t i = 0; i < 3; ++i) {
    pages[i]->setFrame({{w * double(i), 0}, {w, contentHeight}});
    scrollView->addSubview(pages[i]);
  }

  ui::makeConstraints(*scrollView, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(0);
    m.top().equalTo(102);
    m.height().equalTo(flowLongSide() - QDLDeviceInfo::safeAreaTopAdapter(148));
  });
  view()->layoutIfNeeded();
}

// Steps ------------------------------------------------------------------------------------------

void OVTradeActiveAccountFlowController::p_skipDoneSteps() {
  const auto& info = OVTradeAccountManager::shardManager().openInfo;
  if (!info || info->email.empty()) return;
  const bool accepted = OVTradeActiveAccountFlowProtocolView::hasAccepted();
  const double w = flowShortSide();
  const ui::Point current = scrollView->contentOffset();
  scrollView->setContentOffset({current.x + w + (accepted ? w : 0), current.y}, true);
  progressView->next();
  if (accepted) progressView->next();
}

void OVTradeActiveAccountFlowController::p_nextPage() {
  if (!scrollView) return;
  const ui::Point current = scrollView->contentOffset();
  scrollView->setContentOffset({current.x + flowShortSide(), current.y}, true);
  progressView->next();
}

void OVTradeActiveAccountFlowController::p_showQuitAlert() {
  OVBasePopup::create<OVTradeActiveAccountFlowQuitAlert>()->ov_showAlertPopupOn(shared_from_this());
}
