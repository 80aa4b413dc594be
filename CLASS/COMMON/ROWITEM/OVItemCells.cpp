#include "COMMON/ROWITEM/OVItemCells.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"

OV_REGISTER_TABLE_CELL(OVItemSwitchCell);
OV_REGISTER_TABLE_CELL(OVItemCell);

namespace {
constexpr double kSwitchScale = 0.6;
}

void OVItemSwitchCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  textLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  textLabel()->setTextColor(theme.titleColor);
  aSwitch = std::make_shared<ui::Switch>();
  aSwitch->sizeToFit();
  aSwitch->setTransform(ui::AffineTransform::scale(kSwitchScale, kSwitchScale));
  aSwitch->setOnTintColor(theme.mainColor);
  aSwitch->setTag(1000);
  auto weak = foundation::weakSelf(this);
  aSwitch->addTarget(
      [weak](ui::Control& control, ui::ControlEvent) {
        auto self = weak.lock();
        if (self && self->onSwitchValueChangeBlock) self->onSwitchValueChangeBlock(static_cast<ui::Switch&>(control).isOn());
      },
      ui::ControlEventValueChanged);
  contentView()->addSubview(aSwitch);
}

void OVItemSwitchCell::layoutSubviews() {
  OVApplicationBaseTableViewCell::layoutSubviews();
  // The scale takes 0.2 of the natural width off each side, so the visible switch ends 15
  // points from the right edge.
  const ui::Size natural = aSwitch->bounds().size;
  const ui::Rect b = contentView()->bounds();
  aSwitch->setCenter({b.size.width + (0.2 * natural.width - 15) - natural.width / 2, b.size.height / 2});
}
