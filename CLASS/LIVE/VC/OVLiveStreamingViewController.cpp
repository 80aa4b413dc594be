#include "LIVE/VC/OVLiveStreamingViewController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/UIViewController+Common.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/VC/OVLiveStreamingAnswerViewController.h"
#include "LIVE/VC/OVLiveStreamingChatViewController.h"
#include "LIVE/VC/OVLiveStreamingMarketViewController.h"
#include "LIVE/VC/OVLiveStreamingPlaybackViewController.h"
#include "LIVE/VW/OVLiveStreamingChatroomInputView.h"
#include "LIVE/VW/OVLiveStreamingInfoView.h"
#include "LIVE/VW/OVLiveStreamingTitleView.h"
#include "LIVE/VW/answer/OVLiveStreamingAnswerPopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/Keyboard.h"
#include "UIKit/Views/BarButtonItem.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/EMITTER/OVEmitter.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/SOCKET/OVChatroomSocket.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr std::int64_t kDetailTicks = 15, kHeartbeatTicks = 30;
constexpr double kTabBarHeight = 50;
constexpr double kLoginDelay = 0.25;

std::int64_t recordNumber(const std::string& id) { return std::strtoll(id.c_str(), nullptr, 10); }
}  // namespace

const std::vector<OVRouterParameter<OVLiveStreamingViewController>>& OVLiveStreamingViewController::routerParameters() {
  static const std::vector<OVRouterParameter<OVLiveStreamingViewController>> parameters = {
      OVRouterParameter<OVLiveStreamingViewController>::text("recordId", &OVLiveStreamingViewController::recordId)};
  return parameters;
}

std::shared_ptr<OVLiveStreamingViewController> OVLiveStreamingViewController::instanceWithParms(
    const OVRouterQuery& parms) {
  auto room = std::make_shared<OVLiveStreamingViewController>();
  OVRouterClasses::setTarget(*room, parms);
  // Without its record the room would open blank, with no stream and no chat.
  if (room->recordId.empty()) {
    OVRouter::explainRoute(OVLocalizedString("Route_No_Live_Room"));
    return nullptr;
  }
  return room;
}

OVLiveStreamingViewController::~OVLiveStreamingViewController() {
  // A room replaced by another leaves without a pop: it still tells the server it left.
  if (!outSent_ && isViewLoaded()) {
    outSent_ = true;
    OVLiveStreamingNetService::uploadLiveInfoWithDirection(
        "OUT", recordId, std::to_string(std::int64_t(std::floor(foundation::Date::now().secondsSince1970())) * 1000),
        nullptr);
  }
  if (timer) timer->invalidate();
  if (infoView) infoView->player()->stop();
  OVChatroomSocket::sharedInstance().unsubscribe(recordId);
  OVIMroomBlockedSocket::sharedInstance().unsubscribe(recordId);
}

void OVLiveStreamingViewController::viewDidLoad() {
  OVApplicationCommonPagerViewController::viewDidLoad();
  p_setupViews();
  p_requestPageViews();
  p_uploadLiveInfo("IN");
  p_request();
  p_setupTimer();
  auto weak = foundation::weakSelf(this);
  // The bar rides on the keyboard, so what is typed stays in sight.
  auto follow = [weak](const foundation::Notification& n) {
    auto self = weak.lock();
    if (!self || !self->inputView->window()) return;
    const auto end = ui::Keyboard::frameEnd(n);
    const double screenBottom = ui::Screen::mainScreen().bounds().maxY();
    const double lift = end ? std::max(0.0, screenBottom - end->minY()) : 0;
    auto root = self->view();
    ui::remakeConstraints(*self->inputView, [&](ui::ConstraintMaker& make) {
      make.left().right().equalTo(root);
      make.bottom().equalTo(root).offset(-lift);
      make.height().equalTo(OVLiveStreamingChatroomInputView::kHeight);
    });
    ui::animate(ui::Keyboard::animationDuration(n).value_or(0.25), [&] { root->layoutIfNeeded(); });
    self->chat()->setInputBarLift(lift);
  };
  auto& center = foundation::NotificationCenter::defaultCenter();
  keepObservation(center.addObserver(ui::UIKeyboardWillShowNotification, follow));
  keepObservation(center.addObserver(ui::UIKeyboardWillHideNotification, follow));
}

void OVLiveStreamingViewController::p_setupViews() {
  p_setupNavigationItem();
  p_setupInputView();
  p_setupEmitterView();
  p_setupPager();
}

void OVLiveStreamingViewController::p_setupNavigationItem() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  auto share = std::make_shared<ui::Button>();
  share->setImage(ui::Image::named("icon_share"));
  share->setAccessibilityLabel(OVLocalizedString("Deal_Share"));
  share->sizeToFit();
  ov_addEvent(*share, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_share();
  });
  navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(share));
  auto back = std::make_shared<ui::Button>(ui::Rect{{0, 0}, {22, 44}});
  back->setImage(mx_imageTintedWithColor(ui::Image::named("icon_back"), theme.titleColor_new));
  back->setImageEdgeInsets(ui::EdgeInsets{0, -10, 0, 10});
  back->setAccessibilityLabel(OVLocalizedString("Btn_Back"));
  ov_addEvent(*back, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  });
  navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(back));
}

void OVLiveStreamingViewController::p_setupNavigationItemInfoView() {
  auto items = navigationItem()->leftBarButtonItems();
  if (items.size() != 1) return;
  titleView = OVLiveStreamingTitleView::initWithModel(detailModel);
  items.push_back(std::make_shared<ui::BarButtonItem>(titleView));
  navigationItem()->setLeftBarButtonItems(std::move(items));
}

void OVLiveStreamingViewController::p_setupInputView() {
  auto root = view();
  auto weak = foundation::weakSelf(this);
  inputView = OVLiveStreamingChatroomInputView::init();
  inputView->weakSuperVC = std::static_pointer_cast<ui::ViewController>(shared_from_this());
  inputView->answerBlock = [weak] {
    if (auto self = weak.lock()) self->answerBlock();
  };
  inputView->likeBlock = [weak] {
    if (auto self = weak.lock()) OVLiveStreamingNetService::repeatSupportWithRecordId(self->recordId, nullptr);
  };
  inputView->setMessageBlock([weak](const std::string& text) {
    if (auto self = weak.lock()) self->p_sendMessage(text);
  });
  root->addSubview(inputView);
  ui::makeConstraints(*inputView, [&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(root);
    make.height().equalTo(OVLiveStreamingChatroomInputView::kHeight);
  });
}

void OVLiveStreamingViewController::p_setupEmitterView() {
  auto root = view();
  emitterView = std::make_shared<OVEmitter>();
  emitterView->setUserInteractionEnabled(false);
  root->addSubview(emitterView);
  auto bar = inputView;
  ui::makeConstraints(*emitterView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{32, 400});
    make.right().equalTo(root).offset(-15);
    make.bottom().equalTo(ui::anchor(bar, ui::LayoutAttribute::Top));
  });
}

void OVLiveStreamingViewController::p_setupPager() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  categoryView->setFrame({{0, 0}, {OVLiveStreamingInfoView::shortSide(), kTabBarHeight}});
  categoryView->titleSelectedColor = theme.mainTextColor;
  categoryView->setBackgroundColor(theme.backgroundColor);
  categoryView->collectionBackgroundColor = theme.backgroundColor;
  categoryView->indicator = ui::PagingTitleBar::Indicator{theme.mainColor, 22, 3, 5};
  auto weak = foundation::weakSelf(this);
  categoryView->didSelectItemAtIndex = [weak](int64_t index) {
    if (auto self = weak.lock()) self->categoryViewDidSelectedItemAtIndex(index);
  };
  categoryView->reloadData();
  pager->pinSectionHeaderVerticalOffset = header ? header->frame().height() : 0;
  // The bar and the emitter stay above the pages.
  view()->bringSubviewToFront(*emitterView);
  view()->bringSubviewToFront(*inputView);
}

void OVLiveStreamingViewController::categoryViewDidSelectedItemAtIndex(int64_t index) {
  view()->endEditing(true);
  p_showInputBar(index);
}

void OVLiveStreamingViewController::p_showInputBar(int64_t tab) {
  // A recorded broadcast's chat is over: nothing more is sent to it.
  inputView->setHidden(tab != 0 || (detailModel && detailModel->u_status() == 2));
}

void OVLiveStreamingViewController::p_requestPageViews() {
  OVLiveStreamingNetService::addPageviewsWithRecordId(recordNumber(recordId), nullptr);
}

void OVLiveStreamingViewController::p_uploadLiveInfo(const std::string& direction, std::function<void()> completion) {
  const auto seconds = std::int64_t(std::floor(foundation::Date::now().secondsSince1970()));
  OVLiveStreamingNetService::uploadLiveInfoWithDirection(direction, recordId, std::to_string(seconds * 1000),
                                                         [completion](const OVResponse&) {
                                                           if (completion) completion();
                                                         });
}

void OVLiveStreamingViewController::p_request() {
  ov_displayPageLoadingView(view());
  auto group = OVDispatchGroup::create();
  group->enter();
  p_requestDetails([group] { group->leave(); });
  group->enter();
  p_requestRewardProgressWithBlock([group] { group->leave(); });
  auto weak = foundation::weakSelf(this);
  group->notify([weak] {
    if (auto self = weak.lock()) ov_dismissPageLoadingView(self->view());
  });
}

void OVLiveStreamingViewController::p_requestDetails(std::function<void()> done) {
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::recordDetailWithModelClass(OVModelClass::of<OVLiveStreamingPlaybackModel>(),
                                                        recordNumber(recordId), [weak, done](const OVResponse& response) {
                                                          auto self = weak.lock();
                                                          if (self && response.responseCode == 200)
                                                            if (auto detail = response.model<OVLiveStreamingPlaybackModel>())
                                                              self->setDetailModel(detail);
                                                          if (done) done();
                                                        });
}

void OVLiveStreamingViewController::p_requestRewardProgressWithBlock(std::function<void()> done) {
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::rewardProgressWithModelClass(
      OVModelClass::of<OVLiveStreamingRewardProgressModel>(), recordId, [weak, done](const OVResponse& response) {
        auto self = weak.lock();
        if (self && response.responseCode == 200)
          if (auto progress = response.model<OVLiveStreamingRewardProgressModel>()) self->setProgressModel(progress);
        if (done) done();
      });
}

void OVLiveStreamingViewController::setProgressModel(std::shared_ptr<OVLiveStreamingRewardProgressModel> progress) {
  progressModel_ = std::move(progress);
  chat()->update(progressModel_, detailModel);
}

const std::shared_ptr<OVLiveStreamingChatViewController>& OVLiveStreamingViewController::chat() {
  if (!chat_) {
    chat_ = std::make_shared<OVLiveStreamingChatViewController>();
    // The header's comment count keeps up with the messages the chat shows.
    chat_->messageCountChanged = [weak = foundation::weakSelf(this)](std::int64_t count) {
      if (auto self = weak.lock(); self && self->infoView) self->infoView->setChatMessageCount(count);
    };
  }
  return chat_;
}

void OVLiveStreamingViewController::setDetailModel(std::shared_ptr<OVLiveStreamingPlaybackModel> detail) {
  detailModel = std::move(detail);
  if (!detailModel) return;
  if (infoView) infoView->setModel(detailModel);
  else p_setupNavigationItemInfoView();
  inputView->setBanStatus(detailModel->u_banStatus());
  inputView->setRepeatableSupportCount(detailModel->repeatableSupportCount);
  handlePagerDatas();
  setupHeader();
  p_reload();
}

void OVLiveStreamingViewController::handlePagerDatas() {
  OVApplicationCommonPagerViewController::handlePagerDatas();
  if (!detailModel) return;
  const std::string chatTitle = OVLocalizedString("Living_Chatroom");
  pager->mainTableView()->setBounces(false);
  chat()->update(progressModel_, detailModel);
  if (!market) {
    market = std::make_shared<OVLiveStreamingMarketViewController>();
    market->setModel(detailModel);
  }
  if (!playback) playback = std::make_shared<OVLiveStreamingPlaybackViewController>();
  if (detailModel->u_status() == 1) {
    titleArray = {chatTitle, OVLocalizedString("Living_Markets")};
    chidleArray = {chat(), market};
  } else {
    titleArray = {chatTitle, OVLocalizedString("Living_Playback")};
    chidleArray = {chat(), playback};
  }
}

void OVLiveStreamingViewController::setupHeader() {
  OVApplicationCommonPagerViewController::setupHeader();
  if (!detailModel) return;
  if (infoView) infoView->setModel(detailModel);
  else infoView = OVLiveStreamingInfoView::initWithModel(detailModel);
  infoView->setChatMessageCount(chat()->messageCount());
  header = infoView;
}

void OVLiveStreamingViewController::p_reload() {
  categoryView->titles = titleArray;
  pager->pinSectionHeaderVerticalOffset = header ? header->frame().height() : 0;
  categoryView->reloadData();
  pager->reloadData();
  p_showInputBar(categoryView->selectedIndex());
}

void OVLiveStreamingViewController::p_setupTimer() {
  auto weak = foundation::weakSelf(this);
  timer = foundation::Timer::scheduledTimerWithTimeInterval(1.0, true, [weak](foundation::Timer&) {
    if (auto self = weak.lock()) self->p_tick();
  });
  // The first tick comes at once.
  timer->setFireDate(foundation::Timer::distantPast);
}

void OVLiveStreamingViewController::p_tick() {
  ++count;
  if (count % kDetailTicks == 0) p_requestDetails();
  if (count % kHeartbeatTicks == 0) {
    auto weak = foundation::weakSelf(this);
    p_uploadLiveInfo("HEARTBEAT", [weak] {
      if (auto self = weak.lock()) self->p_requestRewardProgressWithBlock();
    });
  }
}

void OVLiveStreamingViewController::p_destoryTimer() {
  if (timer) timer->invalidate();
  timer.reset();
}

void OVLiveStreamingViewController::viewWillAppear(bool animated) {
  OVApplicationCommonPagerViewController::viewWillAppear(animated);
  // A room opened from the recordings replaces the one it came from.
  removeClassInStackExceptSelfWithCls<OVLiveStreamingViewController>(*this);
  // The floating player of the quiz comes home.
  if (auto* window = ui::Application::sharedApplication().keyWindow()) {
    const auto subviews = window->subviews();
    for (const auto& v : subviews) {
      auto floating = std::dynamic_pointer_cast<media::VideoPlayerView>(v);
      if (!floating) continue;
      floating->setStyle(media::VideoPlayerView::Style::Plain);
      floating->removeFromSuperview();
      if (infoView && floating == infoView->player()) {
        floating->setFrame(OVLiveStreamingInfoView::playerFrame());
        infoView->addSubview(floating);
        infoView->bringSubviewToFront(*infoView->line);
        p_requestRewardProgressWithBlock();
      } else {
        floating->stop();
      }
    }
  }
}

void OVLiveStreamingViewController::viewWillDisappear(bool animated) {
  OVApplicationCommonPagerViewController::viewWillDisappear(animated);
  auto* nav = navigationController();
  const bool covered = nav && std::any_of(nav->viewControllers().begin(), nav->viewControllers().end(),
                                          [this](const ui::ViewControllerPtr& c) { return c.get() == this; });
  // Covered by a pushed screen, the room goes on: clock, heart-beats and player.
  if (!covered) p_backAction();
}

void OVLiveStreamingViewController::p_backAction() {
  if (!outSent_) {
    outSent_ = true;
    p_uploadLiveInfo("OUT");
  }
  if (infoView) {
    infoView->player()->pause();
    infoView->player()->stop();
  }
  p_destoryTimer();
  OVChatroomSocket::sharedInstance().unsubscribe(recordId);
  OVIMroomBlockedSocket::sharedInstance().unsubscribe(recordId);
}

void OVLiveStreamingViewController::p_sendMessage(const std::string& text) {
  if (text.empty()) return;
  if (!OVCustomerManager::sharedManager().isLogin()) {
    inputView->input->resignFirstResponder();
    view()->endEditing(true);
    dispatch::main().after(kLoginDelay,
                           [] { OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login")); });
    return;
  }
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::sendChatMsgWithRoomId(recordId, text, [weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    // A refused message stays in the field, so nothing typed is lost.
    if (response.responseCode != 200) {
      if (!response.responseMessage.empty()) ov_showHUDMessage(self->view(), response.responseMessage);
      return;
    }
    self->inputView->input->setText("");
    self->inputView->input->resignFirstResponder();
    self->inputView->hiddenInput->resignFirstResponder();
  });
}

// Quiz, rewards and sharing ---

void OVLiveStreamingViewController::answerBlock() {
  if (!detailModel || detailModel->u_status() == 0) {
    ov_showHUDMessage(view(), OVLocalizedString("Living_Answer_Answer_Tip"));
    return;
  }
  if (!progressModel_ || progressModel_->questionReward.empty()) {
    ov_showHUDMessage(view(), OVLocalizedString("Living_Answer_None_Questions"));
    return;
  }
  if (!p_showAnswerAlert()) answer();
}

std::optional<std::int64_t> OVLiveStreamingViewController::remainingMinutes(
    const OVLiveStreamingRewardProgressModel* progress) {
  if (!progress || progress->rewardList.empty()) return std::nullopt;
  // Whole minutes watched, the remainder dropped.
  return progress->rewardList.back()->time - progress->u_totalWatchTime() / 60;
}

std::uint64_t OVLiveStreamingViewController::answerMode(const OVLiveStreamingRewardProgressModel* progress,
                                                        double answerTimeMs, double nowMs) {
  if (progress && !progress->answerRewardCashback.empty()) return 2;
  return nowMs >= answerTimeMs ? 0 : 1;
}

bool OVLiveStreamingViewController::p_showAnswerAlert() {
  const auto remaining = remainingMinutes(progressModel_.get());
  if (!remaining || *remaining <= 0) return false;
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingAnswerPopup::initWithTime(std::to_string(*remaining), progressModel_->questionReward, [weak] {
    if (auto self = weak.lock()) self->p_answer(1);
  })->ov_showAlertPopupOn(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
  return true;
}

void OVLiveStreamingViewController::answer() {
  const double nowMs = foundation::Date::now().secondsSince1970() * 1000;
  const double answerTime = detailModel ? std::strtod(detailModel->answerTime.c_str(), nullptr) : 0;
  p_answer(answerMode(progressModel_.get(), answerTime, nowMs));
}

void OVLiveStreamingViewController::p_answer(std::uint64_t mode) {
  // The broadcast goes on in a small player at the lower right over the quiz.
  auto* window = ui::Application::sharedApplication().keyWindow();
  if (infoView && window) {
    auto player = infoView->player();
    const ui::Rect from = infoView->convertRectTo(player->frame(), window);
    player->setStyle(media::VideoPlayerView::Style::Small);
    player->removeFromSuperview();
    window->addSubview(player);
    player->setFrame(from);
    const ui::Size s = ui::Screen::mainScreen().size();
    const double shortSide = std::min(s.width, s.height), longSide = std::max(s.width, s.height);
    ui::animate(0.5, [&] {
      player->setFrame({{shortSide - 12 - kFloatingWidth, longSide - 106 - kFloatingHeight}, {kFloatingWidth, kFloatingHeight}});
    });
  }
  auto quiz = std::make_shared<OVLiveStreamingAnswerViewController>();
  quiz->recordId = recordId;
  quiz->answerType = mode;
  if (progressModel_ && !progressModel_->rewardList.empty()) quiz->listModel = progressModel_->rewardList.back();
  quiz->answerTime = detailModel ? std::strtod(detailModel->answerTime.c_str(), nullptr) : 0;
  if (auto* navigation = navigationController()) navigation->pushViewController(quiz, true);
}

void OVLiveStreamingViewController::claim(const std::string& minutes) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::receiveWatchRewardWithRecordId(recordId, minutes, [weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    if (response.responseCode != 200) {
      ov_dismissHUDLoading(self->view());
      ov_showHUDMessage(self->view(), response.responseMessage);
      return;
    }
    // The indicator goes when the reload answers, whatever its code.
    self->p_requestRewardProgressWithBlock([weak] {
      if (auto again = weak.lock()) ov_dismissHUDLoading(again->view());
    });
  });
}

std::string OVLiveStreamingViewController::shareLink(const OVLiveStreamingPlaybackModel& detail) {
  return OVH5::liveShareUrl(std::to_string(detail.id), detail.liveTeacher);
}

std::string OVLiveStreamingViewController::shareText(const OVLiveStreamingPlaybackModel& detail) {
  const char* key = detail.status == "LIVING" ? "Living_Share_Live_Text" : "Living_Share_Playback_Text";
  return ov_stringWithFormat(OVLocalizedString(key), {detail.title}) + " " + shareLink(detail);
}

void OVLiveStreamingViewController::p_share() {
  if (!detailModel) return;
  const std::string heading = OVCommon::appName() + " " + OVLocalizedString("Living_Live_Stream");
  ov_shareSocialWithTitle(*this, heading + " " + shareText(*detailModel), OVCommon::appLogo(), shareLink(*detailModel));
}
