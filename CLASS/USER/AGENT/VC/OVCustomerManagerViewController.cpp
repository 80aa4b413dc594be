#include "USER/AGENT/VC/OVCustomerManagerViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "Foundation/WeakSelf.h"
#include "NETWORK/NETWORK/OVResponse.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/AGENT/API/OVCustomerManagerNetService.h"
#include "USER/AGENT/ML/OVCustomerManagerInfoModel.h"
#include "USER/AGENT/OVCustomerManagerNotifications.h"
#include "USER/AGENT/VC/OVCustomerManagerEvaluationViewController.h"
#include "USER/AGENT/VW/OVCustomerManagerChatView.h"
#include "USER/AGENT/VW/OVCustomerManagerItemView.h"
#include "USER/AGENT/VW/OVCustomerManagerRatingView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/SERVICE/VC/OVSupportListViewController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <string>

namespace {

constexpr double kBarArea = 64;

std::shared_ptr<ui::Button> roundButton(const std::string& key, const ui::Color& title) {
  auto button = std::make_shared<ui::Button>();
  button->setTitle(OVLocalizedString(key), ui::ControlStateNormal);
  button->setTitleColor(title, ui::ControlStateNormal);
  button->titleLabel()->setFont(ui::Font::systemFont(17, ui::FontWeight::Medium));
  button->setCornerRadius(19.5);
  return button;
}

}  // namespace

OVCustomerManagerViewController::OVCustomerManagerViewController() {
  auto& center = foundation::NotificationCenter::defaultCenter();
  // The screen is not yet owned while it is being made: the observer finds it through its own flag.
  keepObservation(center.addObserver(kUserAgentInfoChangedNotification, [this](const foundation::Notification&) {
    p_request();
  }));
}

void OVCustomerManagerViewController::viewDidLoad() {
  OVCustomerManagerScrollScreen::viewDidLoad();
  p_setupViews();
  p_getService();
}

void OVCustomerManagerViewController::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double screenWidth = ui::Screen::mainScreen().shorterSide();
  const double padding = theme.xPadding;
  p_setupScrollView();

  const bool hasPhoto = userAgentInfo && !userAgentInfo->profilePhoto.empty();
  const double barArea = QDLDeviceInfo::safeAreaTopAdapter(kBarArea);
  cardView = std::make_shared<ui::View>(
      ui::Rect{padding, barArea + (hasPhoto ? 26 : 8), screenWidth - 2 * padding, hasPhoto ? 200.0 : 185.0});
  cardView->setBackgroundColor(theme.backgroundColor);
  cardView->setCornerRadius(6);
  scrollView->addSubview(cardView);

  if (hasPhoto) {
    avatarView = std::make_shared<ui::ImageView>();
    avatarView->setFrame({(screenWidth - 48) / 2, barArea + 2, 48, 48});
    avatarView->setCornerRadius(24);
    avatarView->setClipsToBounds(true);
    avatarView->setBackgroundColor(ui::Color::hexOr("F4F7FF", theme.backgroundColor));
    avatarView->setBorderColor(ui::Color::whiteColor());
    avatarView->setBorderWidth(1 / ui::Screen::mainScreen().scale());
    ov_setImageWithURL(avatarView, userAgentInfo->profilePhoto);
    scrollView->addSubview(avatarView);
  }

  const double cardWidth = cardView->frame().width();
  agentNameLabel = labelWithText(userAgentInfo ? userAgentInfo->name : "",
                                 ui::Font::systemFont(15, ui::FontWeight::Semibold), theme.titleColor,
                                 ui::TextAlignment::Center);
  agentNameLabel->setFrame({0, hasPhoto ? 30.0 : 15.0, cardWidth, 19});
  cardView->addSubview(agentNameLabel);

  timeView = OVCustomerManagerItemView::init();
  timeView->titleLabel->setText(OVLocalizedString("User_Agent_Time"));
  scoreView = OVCustomerManagerItemView::init();
  scoreView->titleLabel->setText(OVLocalizedString("User_Agent_Score"));
  const double tileTop = agentNameLabel->frame().maxY() + 15;
  timeView->setFrame({{padding, tileTop}, timeView->frame().size});
  scoreView->setFrame({{cardWidth - padding - scoreView->frame().width(), tileTop}, scoreView->frame().size});
  cardView->addSubview(timeView);
  cardView->addSubview(scoreView);

  chatView = OVCustomerManagerChatView::init();
  chatView->setFrame({{0, timeView->frame().maxY() + 10}, {cardWidth, chatView->frame().height()}});
  cardView->addSubview(chatView);

  ratingView = OVCustomerManagerRatingView::create();
  ratingView->setCanTouch(false);
  ratingView->setFrame({{(screenWidth - ratingView->frame().width()) / 2, cardView->frame().maxY() + 20},
                        ratingView->frame().size});
  scrollView->addSubview(ratingView);

  imButton = std::make_shared<ui::Button>();
  imButton->setImage(ui::Image::named("icon_chat_in_agent"), ui::ControlStateNormal);
  imButton->setAccessibilityLabel(OVLocalizedString("User_Agent_Chat_Now"));
  imButton->setFrame({ratingView->frame().maxX() + 10 - 50, ratingView->frame().maxY() + 60, 50, 50});
  imButton->setHidden(!userAgentInfo || userAgentInfo->agentImUserId == 0 || userAgentInfo->agentUserId == 0);
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*imButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_imAction();
  });
  scrollView->addSubview(imButton);

  p_handleViews();
  p_setupButtons();
  p_addNavigationView();
}

void OVCustomerManagerViewController::p_setupButtons() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = view();
  const ui::Size screen = root->bounds().size;
  const double bottom = screen.height - QDLDeviceInfo::safeAreaBottomAdapter(25);
  const double half = screen.width / 2;

  feedbackButton = roundButton("User_Agent_Feedback", theme.redColor);
  feedbackButton->setBorderColor(theme.redColor);
  feedbackButton->setBorderWidth(1);
  feedbackButton->setFrame({35, bottom - 39, half - 8 - 35, 39});

  evulationButton = roundButton("User_Agent_Evaluation", theme.mainTextColor);
  evulationButton->setBorderColor(theme.mainColor);
  evulationButton->setBorderWidth(1);
  const double evaluationX = feedbackButton->frame().maxX() + 16;
  evulationButton->setFrame({evaluationX, bottom - 39, screen.width - 35 - evaluationX, 39});

  chatButton = roundButton("User_Agent_Chat", theme.themeTextColor);
  chatButton->setBackgroundColor(theme.mainColor);
  chatButton->setFrame({35, evulationButton->frame().minY() - 15 - 39, screen.width - 70, 39});

  auto weak = foundation::weakSelf(this);
  ov_addEvent(*chatButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_chatAction();
  });
  ov_addEvent(*evulationButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_evaluationAction(false);
  });
  ov_addEvent(*feedbackButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_evaluationAction(true);
  });
  for (const auto& b : {feedbackButton, evulationButton, chatButton}) root->addSubview(b);
}

void OVCustomerManagerViewController::p_getService() {
  if (!userAgentInfo || !userAgentInfo->u_contactInfo || userAgentInfo->u_contactInfo->empty()) return;
  for (auto& contact : *userAgentInfo->u_contactInfo) contact.u_addPhonePlus();
  chatView->setServiceModel(std::make_shared<OVSupportModel>(userAgentInfo->u_contactInfo->front()));
}

void OVCustomerManagerViewController::p_handleViews() {
  if (!userAgentInfo) return;
  p_getService();
  agentNameLabel->setText(userAgentInfo->name);
  timeView->contentLabel->setText(userAgentInfo->workingYears);
  scoreView->contentLabel->setText(userAgentInfo->overallRating);
  p_showRatings();
}

void OVCustomerManagerViewController::p_showRatings() {
  ratingView->speedScoreLabel->setText(userAgentInfo->responseTimelyRating);
  ratingView->attitudeScoreLabel->setText(userAgentInfo->attitudeRating);
  ratingView->speedRateView->setScore(OVCustomerManagerRatingView::starValue(userAgentInfo->responseTimelyRating), false);
  ratingView->attitudeRateView->setScore(OVCustomerManagerRatingView::starValue(userAgentInfo->attitudeRating), false);
}

void OVCustomerManagerViewController::p_request() {
  if (!isViewLoaded()) return;
  auto weak = foundation::weakSelf(this);
  OVCustomerManagerNetService::getAgentInfoModelClass(
      OVModelClass::of<OVCustomerManagerInfoModel>(), [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self || response.responseCode != 200) return;
        auto record = response.model<OVCustomerManagerInfoModel>();
        if (!record) return;
        self->userAgentInfo = std::move(record);
        self->p_handleViews();
      });
}

void OVCustomerManagerViewController::p_chatAction() {
  auto list = std::make_shared<OVSupportListViewController>();
  list->setUserAgentInfo(userAgentInfo);
  if (auto* navigation = navigationController()) navigation->pushViewController(list, true);
}

void OVCustomerManagerViewController::p_evaluationAction(bool isFeedback) {
  auto screen = std::make_shared<OVCustomerManagerEvaluationViewController>();
  screen->userAgentInfo = userAgentInfo;
  screen->isFeedback = isFeedback;
  if (auto* navigation = navigationController()) navigation->pushViewController(screen, true);
}

void OVCustomerManagerViewController::p_imAction() {
  if (!userAgentInfo) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getChatWithModelClass(
      OVModelClass::of<OVIMListModel>(), OVCustomerManager::sharedManager().imUserId(),
      std::to_string(userAgentInfo->agentImUserId), std::to_string(userAgentInfo->agentUserId),
      [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        ov_dismissHUDLoading(self->view());
        if (response.responseCode != 200) return;
        auto chat = std::make_shared<OVIMViewController>();
        chat->chatListModel = response.model<OVIMListModel>();
        if (auto* navigation = self->navigationController()) navigation->pushViewController(chat, true);
      });
}
