#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupBottomSelectView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CHAT/ML/DATA/OVApplicationCreateGroupOrAddMemberModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {

template <class Model>
std::vector<std::string> photosOf(const std::vector<std::shared_ptr<Model>>& models) {
  std::vector<std::string> photos;
  for (const auto& m : models) photos.push_back(m ? m->profilePhoto : "");
  return photos;
}

}  // namespace

std::shared_ptr<OVAdvisoryAddGroupBottomSelectView> OVAdvisoryAddGroupBottomSelectView::init() {
  auto bar = std::make_shared<OVAdvisoryAddGroupBottomSelectView>(
      ui::Rect{{0, 0}, {OVBasePopup::shorterScreenSide(), QDLDeviceInfo::safeAreaTopAdapter(54)}});
  bar->p_setupViews();
  return bar;
}

void OVAdvisoryAddGroupBottomSelectView::pinToBottomOf(ui::View& host) {
  host.addSubview(shared_from_this());
  const ui::Size size = frame().size;
  ui::makeConstraints(*this, [&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(0);
    make.size().equalTo(size);
  });
}

void OVAdvisoryAddGroupBottomSelectView::p_setupViews() {
  setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  auto line = std::make_shared<ui::View>(ui::Rect{{0, 0}, {frame().size.width, 0.5}});
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  addSubview(line);

  confirmButton = plainStyle(OVLocalizedString("Btn_Confirm"));
  confirmButton->setCornerRadius(17);
  confirmButton->setClipsToBounds(true);
  // Half faded and disabled until someone is chosen.
  ui::setAuditExemptions(*confirmButton, ui::AuditDisabledLook);
  const double width = confirmButton->sizeThatFits({1e6, 34}).width + 54;
  confirmButton->setFrame({{frame().size.width - 15 - width, 15}, {width, 34}});
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*confirmButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (self && self->confirmBlock_) self->confirmBlock_();
  });
  addSubview(confirmButton);
  p_showPhotos({});
}

void OVAdvisoryAddGroupBottomSelectView::setList(std::vector<std::shared_ptr<OVIMListModel>> chosen) {
  list = std::move(chosen);
  p_showPhotos(photosOf(list));
}

void OVAdvisoryAddGroupBottomSelectView::setMemberList(std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> chosen) {
  memberList = std::move(chosen);
  p_showPhotos(photosOf(memberList));
}

void OVAdvisoryAddGroupBottomSelectView::setCreateGroupOrAddMemberList(
    std::vector<std::shared_ptr<OVApplicationCreateGroupOrAddMemberModel>> chosen) {
  createGroupOrAddMemberList = std::move(chosen);
  p_showPhotos(photosOf(createGroupOrAddMemberList));
}

void OVAdvisoryAddGroupBottomSelectView::p_showPhotos(const std::vector<std::string>& photos) {
  const auto shown = subviews();
  for (const auto& v : shown)
    if (v->tag() >= kAvatarTag) v->removeFromSuperview();
  confirmButton->setEnabled(!photos.empty());
  confirmButton->setAlpha(photos.empty() ? 0.5 : 1);
  const ui::Rect button = confirmButton->frame();
  for (std::size_t i = 0; i < photos.size(); ++i) {
    const ui::Rect slot{{15 + 34.0 * double(i), 20}, {24, 24}};
    // Nothing tells how many more are chosen: the bar simply ends before the button.
    if (slot.intersects(button)) break;
    auto avatar = std::make_shared<ui::ImageView>();
    avatar->setFrame(slot);
    avatar->setCornerRadius(12);
    avatar->setClipsToBounds(true);
    avatar->setTag(kAvatarTag + int64_t(i));
    ov_setImageWithURL(avatar, photos[i], ui::Image::named("icon_avatar_default"));
    addSubview(avatar);
  }
}
