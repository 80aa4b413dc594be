#include "LEADERBOARD/VW/OVMasterRankHeaderAvatarView.h"

#include "CATEGORY/UIImageView+WebCache.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"

std::shared_ptr<OVMasterRankHeaderAvatarView> OVMasterRankHeaderAvatarView::viewWithRank(std::int64_t rank) {
  auto view = std::make_shared<OVMasterRankHeaderAvatarView>();
  view->rank = rank;
  view->p_setupViews();
  return view;
}

ui::Size OVMasterRankHeaderAvatarView::getViewSize() const {
  return rank == 0 ? ui::Size{56, 72} : ui::Size{47, 60};
}
ui::Size OVMasterRankHeaderAvatarView::getCrowSize() const {
  return rank == 0 ? ui::Size{20.5, 14.5} : ui::Size{17, 12};
}
double OVMasterRankHeaderAvatarView::getRankNumberSize() const { return rank == 0 ? 13.5 : 11; }
double OVMasterRankHeaderAvatarView::getTopOffset() const { return rank == 0 ? 3.5 : 2; }
double OVMasterRankHeaderAvatarView::getBottomOffset() const { return rank == 0 ? 9 : 8; }
double OVMasterRankHeaderAvatarView::getAvatarBorderWidth() const { return rank == 0 ? 2 : 1.5; }
ui::Color OVMasterRankHeaderAvatarView::getBorderColor() const {
  const char* hex = rank == 0 ? "4688FF" : rank == 1 ? "F79C2B" : "199BC0";
  return ui::Color::hexOr(hex, ui::Color::whiteColor());
}
std::string OVMasterRankHeaderAvatarView::getCrownImageName() const {
  return rank == 0 ? "icon_crown_gold" : rank == 1 ? "icon_crown_sliver" : "icon_crown_copper";
}
std::string OVMasterRankHeaderAvatarView::getRankNumberImageName() const {
  return "icon_rank_" + std::to_string(rank + 1);
}

void OVMasterRankHeaderAvatarView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Size size = getViewSize();
  setFrame({{0, 0}, size});
  auto self = std::static_pointer_cast<OVMasterRankHeaderAvatarView>(shared_from_this());

  avatar = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatar->setBackgroundColor(theme.darkBackgroundColor);
  avatar->setContentMode(ui::ContentMode::ScaleAspectFill);
  avatar->setCornerRadius(size.width / 2);
  avatar->setBorderWidth(getAvatarBorderWidth());
  avatar->setBorderColor(getBorderColor());
  avatar->setClipsToBounds(true);
  addSubview(avatar);
  crown = std::make_shared<ui::ImageView>(ui::Image::named(getCrownImageName()));
  addSubview(crown);
  rankNumber = std::make_shared<ui::ImageView>(ui::Image::named(getRankNumberImageName()));
  addSubview(rankNumber);

  auto weak = foundation::weakSelf(this);
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto me = weak.lock()) me->tapAction();
  }));

  const ui::Size crownSize = getCrowSize();
  const double badge = getRankNumberSize();
  auto top = crown, face = avatar;
  ui::makeConstraints(*crown, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(self);
    make.centerX().equalTo(self);
    make.size().equalTo(crownSize);
  });
  ui::makeConstraints(*avatar, [&](ui::ConstraintMaker& make) {
    make.width().height().equalTo(size.width);
    make.top().equalTo(ui::anchor(top, ui::LayoutAttribute::Bottom)).offset(-getTopOffset());
    make.centerX().equalTo(self);
  });
  ui::makeConstraints(*rankNumber, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{badge, badge});
    make.centerX().equalTo(self);
    make.top().equalTo(ui::anchor(face, ui::LayoutAttribute::Bottom)).offset(-getBottomOffset());
  });
}

void OVMasterRankHeaderAvatarView::setModel(const std::shared_ptr<OVMasterRankInfoModel>& master) {
  model = master;
  if (master) ov_setImageWithURL(avatar, master->profilePhoto, ui::Image::named("icon_avatar_default"));
}

void OVMasterRankHeaderAvatarView::showNoEntry() {
  model = nullptr;
  ov_setImageWithURL(avatar, "", ui::Image::named("icon_avatar_default"));
}

void OVMasterRankHeaderAvatarView::tapAction() {
  if (block) block();
}
