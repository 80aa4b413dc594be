#include "COMPONENT/SMALLVIEW/OVApplicationSortButton.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"

std::shared_ptr<OVApplicationSortButton> OVApplicationSortButton::create() {
  auto button = std::make_shared<OVApplicationSortButton>();
  button->init();
  return button;
}

void OVApplicationSortButton::init() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  titleLabel()->setFont(ui::Font::systemFont(13));
  setTitleColor(theme.titleColor_new, ui::ControlStateNormal);
  setTitleColor(theme.mainTextColor, ui::ControlStateSelected);
  setImage(ui::Image::named("icon_share_sort"), ui::ControlStateNormal);
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*this, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_handle();
  });
}

void OVApplicationSortButton::layoutSubviews() {
  ui::Button::layoutSubviews();
  mx_horizontalCenterTitleAndImage(*this, 0);
}

void OVApplicationSortButton::p_handle() {
  type_ = (type_ + 1) % 3;
  setSelected(type_ != 0);
  if (type_ != 0) setImage(ui::Image::named(type_ == 1 ? "icon_share_sort_1" : "icon_share_sort_2"), ui::ControlStateSelected);
  if (typeChangedBlock) typeChangedBlock(type_);
}
