#include "LEADERBOARD/VW/OVMasterRankHeaderAvatarView.h"

#include "CATEGORY/UIImageView+WebCache.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"

namespace {

// Gold, silver and copper rings.
const char* const kRingColours[] = {"F5B400", "A9B4C6", "D08A4E"};

}  // namespace

std::shared_ptr<OVMasterRankHeaderAvatarView> OVMasterRankHeaderAvatarView::viewWithRank(std::int64_t rank) {
  auto view = std::make_shared<OVMasterRankHeaderAvatarView>();
  view->rank = rank < 0 || rank > 2 ? 2 : rank;
  const double w = view->rank == 0 ? 56 : 47, h = view->rank == 0 ? 72 : 60;
  view->setFrame({{0, 0}, {w, h}});
  const ui::Color ring = ui::Color::hexOr(kRingColours[view->rank], ui::Color::whiteColor());

  view->avatar = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  view->avatar->setFrame({{0, 0}, {w, w}});
  view->avatar->setContentMode(ui::ContentMode::ScaleAspectFill);
  view->avatar->setClipsToBounds(true);
  view->avatar->setCornerRadius(w / 2);
  view->avatar->setBorderWidth(2);
  view->avatar->setBorderColor(ring);
  view->addSubview(view->avatar);

  view->rankLabel = std::make_shared<ui::Label>();
  view->rankLabel->setText(std::to_string(view->rank + 1));
  view->rankLabel->setFont(ui::Font::systemFont(11, ui::FontWeight::Bold));
  view->rankLabel->setTextColor(ui::Color::whiteColor());
  view->rankLabel->setTextAlignment(ui::TextAlignment::Center);
  view->rankLabel->setBackgroundColor(ring);
  view->rankLabel->setClipsToBounds(true);
  view->rankLabel->setCornerRadius(8);
  view->rankLabel->setFrame({{(w - 16) / 2, h - 18}, {16, 16}});
  view->addSubview(view->rankLabel);

  auto weak = foundation::weakSelf(view.get());
  view->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock(); self && self->block_) self->block_();
  }));
  return view;
}

void OVMasterRankHeaderAvatarView::setModel(const std::shared_ptr<OVMasterRankInfoModel>& model) {
  if (!model) return;
  ov_setImageWithURL(avatar, model->profilePhoto, ui::Image::named("icon_avatar_default"));
}
