#include "USER/AGENT/VC/OVCustomerManagerEvaluationViewController.h"
#include "USER/AGENT/VW/OVCustomerManagerColors.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/CODE/OVApplicationCommonCodeController.h"
#include "COMMON/CODE/OVUserPhoneCode.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "NETWORK/NETWORK/OVResponse.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/AGENT/API/OVCustomerManagerNetService.h"
#include "USER/AGENT/ML/OVCustomerManagerEvaluationModel.h"
#include "USER/AGENT/ML/OVCustomerManagerInfoModel.h"
#include "USER/AGENT/OVCustomerManagerNotifications.h"
#include "USER/AGENT/VC/OVCustomerManagerViewController.h"
#include "USER/AGENT/VW/OVCustomerManagerEvaluationView.h"
#include "USER/AGENT/VW/OVCustomerManagerImageView.h"
#include "USER/AGENT/VW/OVCustomerManagerRatingView.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"

#include <sstream>

namespace {

constexpr std::uint64_t kAgentFeedbackUploadType = 5;  // "AGENT_FEED_BACK"
constexpr double kReturnDelay = 0.5;

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

}  // namespace

void OVCustomerManagerEvaluationViewController::viewDidLoad() {
  OVCustomerManagerScrollScreen::viewDidLoad();
  p_setupViews();
  if (!isFeedback) p_request();
}

void OVCustomerManagerEvaluationViewController::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double padding = theme.xPadding;
  const double screenWidth = ui::Screen::mainScreen().shorterSide();
  p_setupScrollView();

  cardView = std::make_shared<ui::View>();
  cardView->setBackgroundColor(theme.backgroundColor);
  cardView->setCornerRadius(6);
  cardView->setClipsToBounds(true);
  const double cardWidth = screenWidth - 2 * padding;
  nameLabel = labelWithText(userAgentInfo ? userAgentInfo->name : "", ui::Font::systemFont(15, ui::FontWeight::Semibold),
                            theme.titleColor, ui::TextAlignment::Center);
  nameLabel->setFrame({15, 15, cardWidth - 30, 19});
  evaluationView = OVCustomerManagerEvaluationView::init();
  evaluationView->setFrame({{0, nameLabel->frame().maxY() + 15}, evaluationView->frame().size});
  imageView = OVCustomerManagerImageView::init();
  imageView->setFrame({{0, evaluationView->frame().maxY()}, imageView->frame().size});
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{nameLabel, evaluationView, imageView}) cardView->addSubview(v);
  cardView->setFrame({padding, QDLDeviceInfo::safeAreaBottomAdapter(64) + 8, cardWidth, imageView->frame().maxY()});
  scrollView->addSubview(cardView);

  if (!isFeedback) {
    ratingView = OVCustomerManagerRatingView::create();
    ratingView->setFrame({{(screenWidth - ratingView->frame().width()) / 2, cardView->frame().maxY() + 24},
                          ratingView->frame().size});
    scrollView->addSubview(ratingView);
  } else if (userAgentInfo && userAgentInfo->allowChange) {
    p_setupExchangeView();
  }

  auto root = view();
  const ui::Size screen = root->bounds().size;
  submitButton = std::make_shared<ui::Button>();
  submitButton->setTitle(OVLocalizedString("Btn_Submit"), ui::ControlStateNormal);
  submitButton->setTitleColor(theme.themeTextColor, ui::ControlStateNormal);
  submitButton->titleLabel()->setFont(ui::Font::systemFont(17, ui::FontWeight::Medium));
  submitButton->setBackgroundColor(theme.mainColor);
  submitButton->setCornerRadius(19.5);
  submitButton->setFrame({35, screen.height - 43.5 - 39, screen.width - 70, 39});
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*submitButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_submitAction();
  });
  root->addSubview(submitButton);
  p_addNavigationView();
}

void OVCustomerManagerEvaluationViewController::p_setupExchangeView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double padding = theme.xPadding;
  const double width = ui::Screen::mainScreen().shorterSide() - 4 * padding;
  exchangeView = std::make_shared<ui::View>();
  exchangeSelectImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_checkbox_normal"));
  exchangeSelectImageView->setFrame({0, 2, 13, 13});
  auto title = labelWithText(OVLocalizedString("User_Agent_Exchange"), ui::Font::systemFont(13), theme.titleColor,
                             ui::TextAlignment::Left);
  const double textX = 13 + 10;
  title->setFrame({textX, exchangeSelectImageView->frame().midY() - 8, width - textX, 16});
  auto explanation = labelWithText(OVLocalizedString("User_Agent_Exchange_Description"), ui::Font::systemFont(11),
                                   ovManagerCaptionColor(), ui::TextAlignment::Left);
  explanation->setNumberOfLines(0);
  const double explanationHeight = explanation->sizeThatFits({width - textX, 1000}).height;
  explanation->setFrame({textX, title->frame().maxY() + 1, width - textX, explanationHeight});
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{exchangeSelectImageView, title, explanation})
    exchangeView->addSubview(v);
  exchangeView->setFrame({2 * padding, cardView->frame().maxY() + 15, width, explanation->frame().maxY()});
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  auto weak = foundation::weakSelf(this);
  tap->addTarget([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->p_exchangeAction();
  });
  exchangeView->addGestureRecognizer(tap);
  scrollView->addSubview(exchangeView);
}

void OVCustomerManagerEvaluationViewController::p_request() {
  auto root = view();
  ov_displayPageLoadingView(root);
  auto weak = foundation::weakSelf(this);
  OVCustomerManagerNetService::getAgentEvaluationWithModelClass(
      OVModelClass::of<OVCustomerManagerEvaluationModel>(), userAgentInfo ? userAgentInfo->agentId : "",
      [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        auto host = self->view();
        ov_dismissPageLoadingView(host);
        if (response.responseCode != 200) {
          // Its button only removes the cover: the user edits from the defaults.
          std::weak_ptr<ui::View> weakHost = host;
          ov_displayPageLoading(host, PageLoadConfig::netErrorConfig([weakHost] {
                                  if (auto h = weakHost.lock()) ov_dismissPageLoadingView(h);
                                }));
          return;
        }
        self->evaluationModel = response.model<OVCustomerManagerEvaluationModel>();
        const auto& model = self->evaluationModel;
        if (!model) return;
        self->evaluationView->setEvaluationModel(model);
        auto& rating = *self->ratingView;
        rating.setCanTouch(false);
        // A rating the evaluation lacks keeps its default, so a score is always sent.
        if (!model->attitudeRating.empty()) {
          rating.attitudeRateView->setScore(OVCustomerManagerRatingView::starValue(model->attitudeRating), false);
          rating.attitudeScoreLabel->setText(model->attitudeRating);
        }
        if (!model->responseTimelyRating.empty()) {
          rating.speedRateView->setScore(OVCustomerManagerRatingView::starValue(model->responseTimelyRating), false);
          rating.speedScoreLabel->setText(model->responseTimelyRating);
        }
        rating.setCanTouch(true);
        if (!model->image.empty()) {
          std::vector<OVApplicationFeedbackImageEntry> urls;
          for (auto& url : split(model->image, ',')) urls.emplace_back(std::move(url));
          self->imageView->setImages(std::move(urls));
        }
      });
}

void OVCustomerManagerEvaluationViewController::p_exchangeAction() {
  isExchangeAgent = !isExchangeAgent;
  if (exchangeSelectImageView)
    exchangeSelectImageView->setImage(
        ui::Image::named(isExchangeAgent ? "icon_checkbox_select" : "icon_checkbox_normal"));
}

void OVCustomerManagerEvaluationViewController::p_submitAction() {
  if (evaluationView->textView->text().empty()) {
    ov_showHUDMessage(view(), OVLocalizedString(isFeedback ? "User_Agent_Feedback_Placeholder"
                                                           : "User_Agent_Evaluation_Placeholder"));
    return;
  }
  if (!isFeedback) return p_evulationRequest();
  if (!isExchangeAgent) return p_feedbackRequest("", foundation::weakSelf(this).lock());

  // The code goes to the phone on record; the back end checks it against that phone only.
  OVSendCodeToUserPhone(*this, [](ui::ViewController& self) {
    std::weak_ptr<OVCustomerManagerEvaluationViewController> later =
        std::static_pointer_cast<OVCustomerManagerEvaluationViewController>(self.shared_from_this());
    dispatch::main().after(kReturnDelay, [later] {
      if (auto s = later.lock()) s->p_toCodeController();
    });
  });
}

void OVCustomerManagerEvaluationViewController::p_uploadImages(const ui::ViewControllerPtr& host,
                                                              std::function<void(const std::string&)> then) {
  struct Uploads {
    std::vector<OVApplicationFeedbackImageEntry> list;
    std::optional<std::string> failure;
  };
  auto uploads = std::make_shared<Uploads>();
  uploads->list = imageView->images();
  auto group = OVDispatchGroup::create();
  for (size_t i = 0; i < uploads->list.size(); ++i) {
    const auto* picked = std::get_if<ui::ImagePtr>(&uploads->list[i]);
    if (!picked) continue;
    group->enter();
    OVUploadImageHelper::doUploadImage(
        *picked, kAgentFeedbackUploadType, nullptr,
        [uploads, group, i](const ui::ImagePtr&, const std::optional<std::string>& url,
                            const std::optional<std::string>& message) {
          if (url && !url->empty())
            uploads->list[i] = *url;
          else if (!uploads->failure)
            uploads->failure = message && !message->empty() ? *message : OVLocalizedString("Net_Error");
          group->leave();
        });
  }
  std::weak_ptr<ui::ViewController> weakHost = host;
  group->notify([uploads, weakHost, then = std::move(then)] {
    auto screen = weakHost.lock();
    if (!screen) return;
    if (uploads->failure) {
      // A photo the user attached is never dropped silently: nothing is sent.
      ov_dismissHUDLoading(screen->view());
      ov_showHUDMessage(screen->view(), *uploads->failure);
      return;
    }
    std::string joined;
    for (const auto& entry : uploads->list)
      if (const auto* url = std::get_if<std::string>(&entry)) joined += (joined.empty() ? "" : ",") + *url;
    then(joined);
  });
}

void OVCustomerManagerEvaluationViewController::p_evulationRequest() {
  auto self = std::static_pointer_cast<OVCustomerManagerEvaluationViewController>(foundation::weakSelf(this).lock());
  ov_showHUDLoading(view());
  p_uploadImages(self, [self](const std::string& images) {
    // Held until the request is sent, as the user expects it to go out.
    OVCustomerManagerNetService::updateAgentEvaluationWithAgentId(
        self->userAgentInfo ? self->userAgentInfo->agentId : "", self->ratingView->attitudeScoreLabel->text(),
        self->evaluationView->textView->text(), images, self->ratingView->speedScoreLabel->text(),
        [weak = std::weak_ptr<OVCustomerManagerEvaluationViewController>(self)](const OVResponse& response) {
          if (auto screen = weak.lock()) screen->p_handleSubmitResponse(response, screen);
        });
  });
}

void OVCustomerManagerEvaluationViewController::p_feedbackRequest(const std::string& verificationCode,
                                                                  const ui::ViewControllerPtr& host) {
  if (!host) return;
  ov_showHUDLoading(host->view());
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<ui::ViewController> weakHost = host;
  p_uploadImages(host, [weak, weakHost, verificationCode](const std::string& images) {
    auto self = weak.lock();
    if (!self) return;
    OVCustomerManagerNetService::submitAgentFeedbackWithAgentId(
        self->userAgentInfo ? self->userAgentInfo->agentId : "", self->isExchangeAgent,
        self->evaluationView->textView->text(), images, verificationCode, [weak, weakHost](const OVResponse& response) {
          auto screen = weak.lock();
          auto host = weakHost.lock();
          if (screen && host) screen->p_handleSubmitResponse(response, host);
        });
  });
}

void OVCustomerManagerEvaluationViewController::p_handleSubmitResponse(const OVResponse& response,
                                                                       const ui::ViewControllerPtr& host) {
  ov_dismissHUDLoading(host->view());
  if (response.responseCode != 200) {
    // The entered data stays; the user learns why the server refused it.
    if (!response.responseMessage.empty()) ov_showHUDMessage(host->view(), response.responseMessage);
    return;
  }
  // Shown over the navigation, the word stays when the screens above the manager go.
  auto* navigation = host->navigationController();
  ov_showHUDSuccess(navigation ? navigation->view() : host->view(), OVLocalizedString("Msg_Successful"));
  foundation::NotificationCenter::defaultCenter().post(kUserAgentInfoChangedNotification);
  dispatch::main().after(kReturnDelay, [] { OVCommon::popToType<OVCustomerManagerViewController>(); });
}

void OVCustomerManagerEvaluationViewController::p_toCodeController() {
  auto code = std::make_shared<OVApplicationCommonCodeController>();
  code->type = 1;
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<OVApplicationCommonCodeController> weakCode = code;
  code->submitBlock = [weak, weakCode](const std::string& entered) {
    auto self = weak.lock();
    if (auto page = weakCode.lock(); self && page) self->p_feedbackRequest(entered, page);
  };
  if (auto* navigation = navigationController()) navigation->pushViewController(code, true);
}
