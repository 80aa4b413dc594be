#include "LIVE/VW/OVLiveStreamingListFilterHeader.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

constexpr std::int64_t kTagBase = 1000;

}  // namespace

OVLiveStreamingListFilterHeader::OVLiveStreamingListFilterHeader(const ui::Rect& frame)
    : ui::CollectionReusableView(frame) {}

void OVLiveStreamingListFilterHeader::buildViews() {
  ui::CollectionReusableView::buildViews();
  p_setupViews();
}

void OVLiveStreamingListFilterHeader::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = shared_from_this();
  setBackgroundColor(ui::Color::hexOr("F6F6F6", ui::Color::whiteColor()));
  inner_ = std::make_shared<ui::View>();
  inner_->setBackgroundColor(theme.backgroundColor);
  addSubview(inner_);
  ui::makeConstraints(*inner_, [&](ui::ConstraintMaker& make) { make.edges().equalTo(root); });
  auto weak = foundation::weakSelf(this);
  const char* keys[] = {"Living_Live_Boradcast", "Living_Live_Playback"};
  ui::ViewPtr previous;
  for (std::int64_t i = 0; i < 2; ++i) {
    auto button = ov_buttonInitWithTitle<ui::Button>(
        OVLocalizedString(keys[i]), theme.subTitleColor_new_lighter, ui::Font::systemFont(16, ui::FontWeight::Semibold),
        [weak](ui::Button& b) {
          if (auto self = weak.lock()) self->p_selectIndex(b.tag() - kTagBase);
        });
    button->setTitleColor(theme.titleColor, ui::ControlStateSelected);
    button->setTag(kTagBase + i);
    button->sizeToFit();
    const double width = button->frame().size.width;
    addSubview(button);
    ui::makeConstraints(*button, [&](ui::ConstraintMaker& make) {
      make.top().equalTo(root).offset(16.5);
      make.size().equalTo(ui::Size{width, 19});
      if (previous) make.left().equalTo(ui::anchor(previous, ui::LayoutAttribute::Right)).offset(30);
      else make.left().equalTo(root).offset(20);
    });
    previous = button;
    buttons.push_back(button);
  }
  buttons[0]->setSelected(true);
  slider = std::make_shared<ui::View>();
  slider->setBackgroundColor(theme.mainColor);
  addSubview(slider);
  p_placeSlider();
}

void OVLiveStreamingListFilterHeader::p_placeSlider() {
  auto chosen = buttons[std::size_t(selectIndex)];
  ui::remakeConstraints(*slider, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{20, 3});
    make.right().equalTo(chosen);
    // Under the title, not through its descenders.
    make.top().equalTo(ui::anchor(chosen, ui::LayoutAttribute::Bottom)).offset(2);
  });
}

void OVLiveStreamingListFilterHeader::layoutSubviews() {
  ui::CollectionReusableView::layoutSubviews();
  mx_addRoundedCorners(*inner_, ui::CornerTopLeft | ui::CornerTopRight, ui::Size{8, 8});
}

void OVLiveStreamingListFilterHeader::p_selectIndex(std::int64_t index) {
  if (index == selectIndex || index < 0 || index >= std::int64_t(buttons.size())) return;
  buttons[std::size_t(selectIndex)]->setSelected(false);
  selectIndex = index;
  buttons[std::size_t(index)]->setSelected(true);
  p_placeSlider();
  ui::animate(0.25, 0, ui::AnimationOptionCurveLinear, [this] { layoutIfNeeded(); });
  if (selectBlock) selectBlock(index);
}
