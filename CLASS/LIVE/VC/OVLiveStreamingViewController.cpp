#include "LIVE/VC/OVLiveStreamingViewController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/VC/OVLiveStreamingPlaybackViewController.h"
#include "LIVE/VC/OVLiveStreamingAnswerViewController.h"
#include "LIVE/VW/answer/OVLiveStreamingAnswerPopup.h"
#include "LIVE/VW/answer/OVLiveStreamingAnswerUnfoldView.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "UIKit/Controllers/NavigationController.h"
#include "Foundation/Date.h"
#include "LIVE/VW/OVLiveStreamingChatroomInputView.h"
#include "LIVE/VW/OVLiveStreamingTitleView.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "UIKit/Views/BarButtonItem.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Text/Keyboard.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/EMITTER/OVEmitter.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <cstdlib>
#include "UTIL/LOCALIZED/OVLocalizedString.h"

const std::vector<OVRouterParameter<OVLiveStreamingViewController>>& OVLiveStreamingViewController::routerParameters() {
  static const std::vector<OVRouterParameter<OVLiveStreamingViewController>> parameters = {
      OVRouterParameter<OVLiveStreamingViewController>::text("recordId", &OVLiveStreamingViewController::recordId)};
  return parameters;
}

void OVLiveStreamingViewController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  auto back = std::make_shared<ui::Button>();
  back->setImage(mx_imageTintedWithColor(ui::Image::named("icon_back"), ui::Color::black()));
  back->setAccessibilityLabel("back");
  back->sizeToFit();
  ov_addEvent(*back, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  });
  navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(back));
  auto root = view();
  root->setBackgroundColor(theme.backgroundColor_new);
  playerView = std::make_shared<ui::ImageView>();
  playerView->setBackgroundColor(ui::Color::black());
  playerView->setContentMode(ui::ContentMode::ScaleAspectFit);
  root->addSubview(playerView);
  ui::makeConstraints(*playerView, [&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(root);
    make.height().equalTo(211);
  });
  contentView = std::make_shared<ui::View>();
  root->addSubview(contentView);
  auto player = playerView;
  chatInputView = OVLiveStreamingChatroomInputView::init();
  root->addSubview(chatInputView);
  ui::makeConstraints(*chatInputView, [&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(root);
    make.height().equalTo(OVLiveStreamingChatroomInputView::kHeight);
  });
  auto bar = chatInputView;
  ui::makeConstraints(*contentView, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(player, ui::LayoutAttribute::Bottom));
    make.left().right().equalTo(root);
    make.bottom().equalTo(ui::anchor(bar, ui::LayoutAttribute::Top));
  });
  foldView = OVLiveStreamingAnswerFoldView::init();
  unfoldView = OVLiveStreamingAnswerUnfoldView::init();
  foldView->setHidden(true);
  unfoldView->setHidden(true);
  foldView->foldBlock = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->foldView->setHidden(true);
    self->unfoldView->setHidden(false);
  };
  unfoldView->foldBlock = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->foldView->setHidden(false);
    self->unfoldView->setHidden(true);
  };
  contentView->addSubview(foldView);
  contentView->addSubview(unfoldView);
  auto box = contentView;
  auto badge = foldView;
  const auto panelSize = unfoldView->frame().size;
  ui::makeConstraints(*foldView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{65, 46});
    make.right().equalTo(box).offset(-15);
    make.top().equalTo(box).offset(30);
  });
  ui::makeConstraints(*unfoldView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(panelSize);
    make.left().equalTo(box);
    make.centerY().equalTo(badge);
  });
  p_setupInputView();
  p_loadRoom();
}

void OVLiveStreamingViewController::p_setupInputView() {
  auto root = view();
  auto weak = foundation::weakSelf(this);
  chatInputView->weakSuperVC = std::static_pointer_cast<ui::ViewController>(shared_from_this());
  chatInputView->answerBlock = [weak] {
    if (auto self = weak.lock()) self->answerBlock();
  };
  chatInputView->likeBlock = [weak] {
    if (auto self = weak.lock()) OVLiveStreamingNetService::repeatSupportWithRecordId(self->recordId, nullptr);
  };
  chatInputView->setMessageBlock([weak](const std::string& text) {
    if (auto self = weak.lock()) self->p_sendMessage(text);
  });
  // The bar rides on the keyboard, so what is typed stays in sight.
  auto follow = [weak](const foundation::Notification& n) {
    auto self = weak.lock();
    if (!self || !self->chatInputView->window()) return;
    const auto end = ui::Keyboard::frameEnd(n);
    const double screenBottom = ui::Screen::mainScreen().bounds().maxY();
    const double lift = end ? std::max(0.0, screenBottom - end->minY()) : 0;
    auto root = self->view();
    ui::remakeConstraints(*self->chatInputView, [&](ui::ConstraintMaker& make) {
      make.left().right().equalTo(root);
      make.bottom().equalTo(root).offset(-lift);
      make.height().equalTo(OVLiveStreamingChatroomInputView::kHeight);
    });
    ui::animate(ui::Keyboard::animationDuration(n).value_or(0.25), [&] { root->layoutIfNeeded(); });
  };
  auto& center = foundation::NotificationCenter::defaultCenter();
  keepObservation(center.addObserver(ui::UIKeyboardWillShowNotification, follow));
  keepObservation(center.addObserver(ui::UIKeyboardWillHideNotification, follow));
  emitterView = std::make_shared<OVEmitter>();
  emitterView->setUserInteractionEnabled(false);
  root->addSubview(emitterView);
  auto bar = chatInputView;
  ui::makeConstraints(*emitterView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{32, 400});
    make.right().equalTo(root).offset(-15);
    make.bottom().equalTo(ui::anchor(bar, ui::LayoutAttribute::Top));
  });
}

void OVLiveStreamingViewController::p_sendMessage(const std::string& text) {
  if (text.empty()) return;
  if (!OVCustomerManager::sharedManager().isLogin()) {
    chatInputView->input->resignFirstResponder();
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"));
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
      ov_showHUDMessage(self->view(), response.responseMessage);
      return;
    }
    self->chatInputView->input->setText("");
    self->chatInputView->input->resignFirstResponder();
    self->chatInputView->hiddenInput->resignFirstResponder();
  });
}

void OVLiveStreamingViewController::p_loadHostFlag() {
  if (!OVCustomerManager::sharedManager().isLogin()) return;
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::getIsHoster([weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self || response.responseCode != 200) return;
    if (const bool* host = response.responseData.if_bool()) self->chatInputView->setIsHoster(*host);
  });
}

void OVLiveStreamingViewController::viewWillAppear(bool animated) {
  OVApplicationBaseViewController::viewWillAppear(animated);
  // Back from the quiz: the progress may have changed.
  if (loadedOnce_) p_loadProgress();
}

void OVLiveStreamingViewController::p_loadRoom() {
  p_loadHostFlag();
  ov_displayPageLoadingView(view());
  auto group = OVDispatchGroup::create();
  auto weak = foundation::weakSelf(this);
  group->enter();
  OVLiveStreamingNetService::recordDetailWithModelClass(OVModelClass::of<OVLiveStreamingPlaybackModel>(),
                                                        std::strtoll(recordId.c_str(), nullptr, 10),
                                                        [weak, group](const OVResponse& response) {
                                                          auto self = weak.lock();
                                                          if (self && response.responseCode == 200)
                                                            if (auto detail = response.model<OVLiveStreamingPlaybackModel>())
                                                              self->setDetailModel(detail);
                                                          group->leave();
                                                        });
  group->enter();
  p_loadProgress([group] { group->leave(); });
  group->notify([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->loadedOnce_ = true;
    ov_dismissPageLoadingView(self->view());
  });
}

void OVLiveStreamingViewController::setDetailModel(std::shared_ptr<OVLiveStreamingPlaybackModel> detail) {
  detailModel = std::move(detail);
  chatInputView->setBanStatus(detailModel->u_banStatus());
  chatInputView->setRepeatableSupportCount(detailModel->repeatableSupportCount);
  ov_setImageWithURL(playerView, detailModel->coverImage);
  if (detailModel->u_status() == 1)
    tabTitles = {OVLocalizedString("Living_Chatroom"), OVLocalizedString("Living_Markets")};
  else
    tabTitles = {OVLocalizedString("Living_Chatroom"), OVLocalizedString("Living_Playback")};
  p_setupNavigationItemInfoView();
  update(progressModel_, detailModel);
  if (!playbackViewController && detailModel->u_status() != 1) {
    playbackViewController = std::make_shared<OVLiveStreamingPlaybackViewController>();
    addChildViewController(playbackViewController);
    auto tab = playbackViewController->view();
    contentView->addSubview(tab);
    auto box = contentView;
    ui::makeConstraints(*tab, [&](ui::ConstraintMaker& make) { make.edges().equalTo(box); });
  }
}

void OVLiveStreamingViewController::p_setupNavigationItemInfoView() {
  auto items = navigationItem()->leftBarButtonItems();
  if (items.size() != 1) return;
  titleView = OVLiveStreamingTitleView::initWithModel(detailModel);
  items.push_back(std::make_shared<ui::BarButtonItem>(titleView));
  navigationItem()->setLeftBarButtonItems(std::move(items));
}

void OVLiveStreamingViewController::p_loadProgress(std::function<void()> done) {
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
  p_progressChanged();
}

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
    self->p_loadProgress([weak] {
      if (auto again = weak.lock()) ov_dismissHUDLoading(again->view());
    });
  });
}

void OVLiveStreamingViewController::update(const std::shared_ptr<OVLiveStreamingRewardProgressModel>& progress,
                                           const std::shared_ptr<OVLiveStreamingPlaybackModel>& detail) {
  if (!progress || !detail || !unfoldView) return;
  if (detail->u_status() != 1) {
    unfoldView->setHidden(true);
    foldView->setHidden(true);
    return;
  }
  if (unfoldView->isHidden() && foldView->isHidden()) unfoldView->setHidden(false);
  unfoldView->update(progress, std::strtod(detail->answerTime.c_str(), nullptr));
}
