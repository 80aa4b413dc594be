#include "LIVE/VC/OVLiveStreamingViewController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/VC/OVLiveStreamingPlaybackViewController.h"
#include "LIVE/VW/OVLiveStreamingTitleView.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "UIKit/Views/BarButtonItem.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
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
  ui::makeConstraints(*contentView, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(player, ui::LayoutAttribute::Bottom));
    make.left().right().bottom().equalTo(root);
  });
  p_loadRoom();
}

void OVLiveStreamingViewController::p_loadRoom() {
  ov_displayPageLoadingView(view());
  auto group = OVDispatchGroup::create();
  auto weak = foundation::weakSelf(this);
  group->enter();
  OVLiveStreamingNetService::recordDetailWithModelClass(OVModelClass::of<OVLiveStreamingPlaybackModel>(), recordId,
                                                        [weak, group](const OVResponse& response) {
                                                          auto self = weak.lock();
                                                          if (self && response.responseCode == 200)
                                                            if (auto detail = response.model<OVLiveStreamingPlaybackModel>())
                                                              self->setDetailModel(detail);
                                                          group->leave();
                                                        });
  group->notify([weak] {
    if (auto self = weak.lock()) ov_dismissPageLoadingView(self->view());
  });
}

void OVLiveStreamingViewController::setDetailModel(std::shared_ptr<OVLiveStreamingPlaybackModel> detail) {
  detailModel = std::move(detail);
  ov_setImageWithURL(playerView, detailModel->coverImage);
  if (detailModel->u_status() == 1)
    tabTitles = {OVLocalizedString("Living_Chatroom"), OVLocalizedString("Living_Markets")};
  else
    tabTitles = {OVLocalizedString("Living_Chatroom"), OVLocalizedString("Living_Playback")};
  p_setupNavigationItemInfoView();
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
