#include "LIVE/VW/OVLiveStreamingTitleView.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/OVLiveStreamingManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

std::shared_ptr<OVLiveStreamingTitleView> OVLiveStreamingTitleView::initWithModel(
    std::shared_ptr<OVLiveStreamingPlaybackModel> model) {
  auto view = std::make_shared<OVLiveStreamingTitleView>();
  view->model = model ? std::move(model) : std::make_shared<OVLiveStreamingPlaybackModel>();
  view->p_setupViews();
  return view;
}

void OVLiveStreamingTitleView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = std::static_pointer_cast<OVLiveStreamingTitleView>(shared_from_this());
  auto weak = foundation::weakSelf(this);

  teacherAvatarImageView = std::make_shared<ui::ImageView>();
  teacherAvatarImageView->setCornerRadius(15);
  teacherAvatarImageView->setClipsToBounds(true);
  ov_setImageWithURL(teacherAvatarImageView, model->liveTeacherAvatar, ui::Image::named("icon_avatar_default"));
  teacherNameLabel = std::make_shared<ui::Label>();
  teacherNameLabel->setText(model->liveTeacher);
  teacherNameLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  teacherNameLabel->setTextColor(theme.titleColor_new);
  teacherNameLabel->setTextAlignment(ui::TextAlignment::Left);
  const std::string about = ov_stringWithFormat(OVLocalizedString("Living_About_Teacher"), {""});
  aboutButton = ov_buttonInitWithTitle(about, theme.subTitleColor_new_lighter, ui::Font::systemFont(12),
                                       [weak](ui::Button&) {
                                         if (auto self = weak.lock()) self->p_openTeacherPage();
                                       });
  subscribeButton = ov_buttonInitWithTitle(OVLocalizedString("Home_Market_Analysize_Subscribe"), theme.themeTextColor,
                                           ui::Font::systemFont(13, ui::FontWeight::Medium), [weak](ui::Button& button) {
                                             auto self = weak.lock();
                                             if (self) self->p_subscribeRequestWithId(self->model->columnId, !button.isSelected());
                                           });
  subscribeButton->setTitle(OVLocalizedString("Home_Market_Analysize_Subscribed"), ui::ControlStateSelected);
  subscribeButton->setBackgroundImage(mx_imageWithPureColor(theme.mainColor), ui::ControlStateNormal);
  subscribeButton->setBackgroundImage(mx_imageWithPureColor(ui::Color::hexOr("DEDEDE", theme.disableColor)),
                                      ui::ControlStateSelected);
  subscribeButton->setCornerRadius(4);
  subscribeButton->setClipsToBounds(true);
  ov_addTrailingChevron(*aboutButton);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{teacherAvatarImageView, teacherNameLabel, aboutButton, subscribeButton})
    addSubview(v);

  // The texts keep their measured widths wherever the bar places the view.
  const double nameWidth = std::ceil(teacherNameLabel->sizeThatFits({1e6, 20}).width);
  const double aboutWidth = std::ceil(aboutButton->sizeThatFits({1e6, 16}).width);
  auto avatar = teacherAvatarImageView;
  auto name = teacherNameLabel;
  auto link = aboutButton;
  ui::makeConstraints(*teacherAvatarImageView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self);
    make.top().equalTo(self).offset(7);
    make.bottom().equalTo(self).offset(-7);
    make.size().equalTo(ui::Size{30, 30});
  });
  ui::makeConstraints(*teacherNameLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(avatar, ui::LayoutAttribute::Right)).offset(4);
    make.top().equalTo(avatar).offset(-3);
    make.height().equalTo(20);
    make.width().equalTo(nameWidth);
  });
  ui::makeConstraints(*aboutButton, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(name);
    // Right under the name, not over its descenders.
    make.top().equalTo(ui::anchor(name, ui::LayoutAttribute::Bottom));
    make.height().equalTo(16);
    make.width().equalTo(aboutWidth);
  });
  // Fitted to its normal title once; the selected title keeps that width.
  const double buttonWidth = subscribeButton->sizeThatFits({1e6, 24}).width + 20;
  ui::makeConstraints(*subscribeButton, [&](ui::ConstraintMaker& make) {
    make.left().greaterThanOrEqualTo(ui::anchor(name, ui::LayoutAttribute::Right)).offset(8);
    make.left().greaterThanOrEqualTo(ui::anchor(link, ui::LayoutAttribute::Right)).offset(8);
    make.right().equalTo(self);
    make.centerY().equalTo(self);
    make.height().equalTo(24);
    make.width().equalTo(buttonWidth);
  });
  subscribeButton->setSelected(model->subscribeFlag);
  subscribeButton->setHidden(model->u_status() != 0);

  // The compressed size: the avatar, the wider text and, when shown, the button.
  double width = 30 + 4 + std::max(nameWidth, aboutWidth);
  if (!subscribeButton->isHidden()) width += 8 + buttonWidth;
  setFrame(ui::Rect{0, 0, std::ceil(width), 44});
}

void OVLiveStreamingTitleView::p_openTeacherPage() {
  if (model->liveTeacher.empty()) return;
  // The page address encodes the name; the router's browser route encodes the whole address once.
  OVRouter::openURLString(OVH5::liveTeacherDetailUrl(model->liveTeacher));
}

void OVLiveStreamingTitleView::p_subscribeRequestWithId(std::int64_t columnId, bool flag) {
  if (!OVCustomerManager::sharedManager().isLogin()) {
    if (auto top = OVCommon::currentViewController()) top->view()->endEditing(true);
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"));
    return;
  }
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingManager::subscribeWithId(columnId, flag, [weak, flag] {
    if (auto self = weak.lock()) self->subscribeButton->setSelected(flag);
  });
}
