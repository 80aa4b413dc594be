#include "MARKETS/VW/OVMarketsWarningAllActionView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "MARKETS/VW/OVMarketsWarningMetrics.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {

constexpr double kBarButtonHeight = 40;

std::shared_ptr<ui::Button> barButton(const std::string& title, const char* image) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = std::make_shared<ui::Button>();
  button->setTitle(title);
  button->setTitleColor(theme.titleColor);
  button->setTitleColor(theme.titleColor.withAlpha(0.4), ui::ControlStateDisabled);
  button->titleLabel()->setFont(ui::Font::systemFont(12));
  button->setImage(ui::Image::named(image));
  return button;
}

}  // namespace

std::shared_ptr<OVMarketsWarningAllActionView> OVMarketsWarningAllActionView::create() {
  const double w = warningScreenWidth();
  auto bar = std::make_shared<OVMarketsWarningAllActionView>();
  bar->setFrame({0, 0, w, QDLDeviceInfo::safeAreaBottomAdapter(kBarButtonHeight)});
  bar->setBackgroundColor(ui::Color::whiteColor());
  std::weak_ptr<OVMarketsWarningAllActionView> weak = bar;

  bar->allSelectB = barButton(OVLocalizedString("Deal_Warning_All_Selected"), "icon_warning_normal");
  bar->allSelectB->setImage(ui::Image::named("icon_warning_selected"), ui::ControlStateSelected);
  bar->allSelectB->setFrame({0, 0, w / 2, kBarButtonHeight});
  mx_horizontalCenterImageAndTitle(*bar->allSelectB, 8);
  ov_addEvent(*bar->allSelectB, ui::ControlEventTouchUpInside, [weak](ui::Button& button) {
    auto self = weak.lock();
    if (self && self->allSelectBlock) self->allSelectBlock(button.isSelected());
  });
  bar->addSubview(bar->allSelectB);

  bar->deleteB = barButton(OVLocalizedString("Btn_Delete"), "icon_warning_delete");
  bar->deleteB->setFrame({w / 2, 0, w / 2, kBarButtonHeight});
  ov_addEvent(*bar->deleteB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (self && self->deleteBlock) self->deleteBlock();
  });
  bar->addSubview(bar->deleteB);
  bar->updateSelectCount(0);
  return bar;
}

void OVMarketsWarningAllActionView::updateSelectCount(int64_t count) {
  std::string title = OVLocalizedString("Btn_Delete");
  if (count > 0) title += " (" + std::to_string(count) + ")";
  deleteB->setTitle(title);
  // Nothing chosen: nothing to send.
  deleteB->setEnabled(count > 0);
  mx_horizontalCenterImageAndTitle(*deleteB, 8);
}

void OVMarketsWarningAllActionView::updateAllSelect(bool selected) { allSelectB->setSelected(selected); }
