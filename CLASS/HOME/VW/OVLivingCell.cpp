#include "HOME/VW/OVLivingCell.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UIView+Common.h"
#include "Foundation/Bundle.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/OVLiveStreamingManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cstdlib>

std::string OVLivingStartText(const std::string& liveTimeMs) {
  const double ms = std::strtod(liveTimeMs.c_str(), nullptr);
  return ov_dateText(foundation::Date(ms / 1000), OVDateShown::dayAndTime) + " " +
         OVLocalizedString("LaunchGuide_Start");
}

void OVLivingCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto root = shared_from_this();
  imageView = std::make_shared<ui::ImageView>();
  imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  imageView->setBackgroundColor(ui::Color::hexOr("F6F6F6", ui::Color::whiteColor()));
  imageView->setCornerRadius(6);
  imageView->setClipsToBounds(true);
  imageView->setUserInteractionEnabled(true);
  addSubview(imageView);
  ui::makeConstraints(*imageView, [&](ui::ConstraintMaker& make) { make.edges().equalTo(root); });

  tagView = std::make_shared<ui::View>();
  tagView->setCornerRadius(2);
  tagView->setClipsToBounds(true);
  imageView->addSubview(tagView);
  tagImageView = std::make_shared<ui::ImageView>();
  tagImageView->setBackgroundColor(ui::Color::black());
  if (auto gif = foundation::Bundle::pathForResource("gif_living_white", "gif")) {
    tagImageView->setAnimationImages(OVCommon::imagesFrom(gif->string()));
    tagImageView->startAnimating();
  }
  tagView->addSubview(tagImageView);
  tagLabel = std::make_shared<ui::Label>();
  tagLabel->setFont(ui::Font::systemFont(11, ui::FontWeight::Medium));
  tagLabel->setTextAlignment(ui::TextAlignment::Center);
  tagView->addSubview(tagLabel);
  auto bars = tagImageView;
  auto tag = tagView;
  ui::makeConstraints(*tagLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(bars, ui::LayoutAttribute::Right)).offset(5);
    make.centerY().equalTo(tag);
  });

  blackCover = std::make_shared<ui::View>();
  imageView->addSubview(blackCover);
  ui::makeConstraints(*blackCover, [&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(root);
    make.height().equalTo(82.5);
  });
  titleL = std::make_shared<ui::Label>();
  titleL->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  titleL->setTextColor(ui::Color::whiteColor());
  timeL = std::make_shared<ui::Label>();
  timeL->setFont(ui::Font::systemFont(11));
  timeL->setTextColor(ui::Color::whiteColor());
  auto weak = foundation::weakSelf(this);
  subscribeB = ov_buttonInitWithTitle<ui::Button>(OVLocalizedString("Home_Market_Analysize_Subscribe"),
                                                  ui::Color::hexOr("FE9110", ui::Color::black()),
                                                  ui::Font::systemFont(11, ui::FontWeight::Medium), [weak](ui::Button&) {
                                                    if (auto self = weak.lock()) self->p_subscribeAction();
                                                  });
  subscribeB->setBackgroundColor(ui::Color::whiteColor());
  subscribeB->setCornerRadius(12);
  subscribeB->setClipsToBounds(true);
  for (const ui::ViewPtr& v : {ui::ViewPtr(titleL), ui::ViewPtr(timeL), ui::ViewPtr(subscribeB)}) imageView->addSubview(v);

  setType(0);
  layoutWithType(0, false);
  // The shade's gradient takes the size the shade has once laid out.
  std::weak_ptr<ui::View> shade = blackCover;
  dispatch::main().after(0.1, [shade] {
    auto view = shade.lock();
    if (!view) return;
    ov_makeLayerGrandientWithFrame(*view, view->bounds(), 1, ui::Color::clear(), ui::Color::black().withAlpha(0.5));
  });
}

void OVLivingCell::setType(std::uint64_t type) {
  type_ = type;
  tagView->setBackgroundColor(OVLiveStreamingManager::livingTagBackgourdColorForType(type));
  tagLabel->setText(OVLiveStreamingManager::livingTagTextForType(type).value_or(""));
  tagLabel->setTextColor(OVLiveStreamingManager::livingTagTextColorForType(type));
  const auto size = OVLiveStreamingManager::livingTagSizeForType(type);
  const double bars = type == 0 ? size.height : 0;
  // The badge's own width, or wider where the language's word needs it ("กำลังไลฟ์", "ライブ中").
  const double width = std::max(size.width, bars + 5 + tagLabel->intrinsicContentSize().width + 5);
  tagView->setFrame({5, 5, width, size.height});
  tagImageView->setFrame(type == 0 ? ui::Rect{0, 0, size.height, size.height} : ui::Rect{});
}

void OVLivingCell::layoutWithType(std::uint64_t type, bool subscribed) {
  auto root = shared_from_this();
  const bool live = type == 0;
  timeL->setHidden(live);
  subscribeB->setHidden(live || subscribed);
  auto button = subscribeB;
  auto time = timeL;
  if (!live) {
    ui::remakeConstraints(*subscribeB, [&](ui::ConstraintMaker& make) {
      make.size().equalTo(ui::Size{75, 24});
      make.right().bottom().equalTo(root).offset(-12);
    });
    ui::remakeConstraints(*timeL, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(root).offset(12);
      make.bottom().equalTo(root).offset(-8);
      make.height().equalTo(15);
      if (subscribed) make.right().equalTo(root).offset(-12);
      else make.right().equalTo(ui::anchor(button, ui::LayoutAttribute::Left)).offset(-12);
    });
  }
  ui::remakeConstraints(*titleL, [&](ui::ConstraintMaker& make) {
    make.height().equalTo(18);
    if (live) {
      make.left().equalTo(root).offset(12);
      make.right().equalTo(root).offset(-12);
      make.bottom().equalTo(root).offset(-12);
    } else {
      make.left().right().equalTo(time);
      make.bottom().equalTo(ui::anchor(time, ui::LayoutAttribute::Top)).offset(-4);
    }
  });
  layoutIfNeeded();
}

void OVLivingCell::setModel(std::shared_ptr<OVLiveStreamingListModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  broadcastModel_.reset();
  ov_setImageWithURL(imageView, model_->coverImage);
  titleL->setText(model_->title);
  setType(0);
  p_layoutNextTurn(0);
}

void OVLivingCell::setBroadcastModel(std::shared_ptr<OVLiveStreamingBroadcastModel> broadcast) {
  broadcastModel_ = std::move(broadcast);
  if (!broadcastModel_) return;
  model_.reset();
  ov_setImageWithURL(imageView, broadcastModel_->coverImage);
  titleL->setText(broadcastModel_->title);
  timeL->setText(OVLivingStartText(broadcastModel_->liveTime));
  setType(1);
  p_layoutNextTurn(1);
}

void OVLivingCell::p_layoutNextTurn(std::uint64_t type) {
  auto weak = foundation::weakSelf(this);
  dispatch::main().async([weak, type] {
    auto self = weak.lock();
    if (!self) return;
    // The flag as it is by then: a subscription may have landed meanwhile.
    const bool subscribed = type != 0 && self->broadcastModel_ && self->broadcastModel_->subscribeFlag;
    self->layoutWithType(type, subscribed);
  });
}

void OVLivingCell::p_subscribeAction() {
  auto broadcast = broadcastModel_;
  if (!broadcast) return;
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingManager::subscribeWithId(broadcast->columnId, !broadcast->subscribeFlag, [weak, broadcast] {
    broadcast->subscribeFlag = !broadcast->subscribeFlag;
    foundation::NotificationCenter::defaultCenter().post(kLivingSubscribeStatedChangedNotification);
    if (auto self = weak.lock())
      if (self->broadcastModel_ == broadcast) self->p_layoutNextTurn(1);
  });
}
