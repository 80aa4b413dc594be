#include "MARKETS/VW/OVMarketsWarningFooter.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/VW/OVMarketsWarningMetrics.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVMarketsWarningFooter> OVMarketsWarningFooter::create() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = warningScreenWidth();
  auto footer = std::make_shared<OVMarketsWarningFooter>();
  footer->setFrame({0, 0, w, 60});
  auto line = std::make_shared<ui::View>(ui::Rect{15, 0, w - 30, warningHairline()});
  line->setBackgroundColor(theme.separatorColor);
  footer->addSubview(line);
  auto add = std::make_shared<ui::Button>();
  add->setTitle(OVLocalizedString("Deal_Warning_New"));
  add->setTitleColor(theme.subTitleColor);
  add->titleLabel()->setFont(ui::Font::systemFont(13));
  add->setImage(ui::Image::named("icon_quotation_add"));
  add->setFrame({(w - 130) / 2, 15, 130, 30});
  add->setCornerRadius(4);
  add->setBorderWidth(1);
  add->setBorderColor(theme.subTitleColor.withAlpha(0.5));
  add->setClipsToBounds(true);
  mx_horizontalCenterImageAndTitle(*add, 10);
  std::weak_ptr<OVMarketsWarningFooter> weak = footer;
  ov_addEvent(*add, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (self && self->block) self->block();
  });
  footer->addSubview(add);
  footer->addB = add;
  return footer;
}
