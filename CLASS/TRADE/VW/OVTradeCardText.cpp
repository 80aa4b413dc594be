#include "TRADE/VW/OVTradeCardText.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <algorithm>

std::shared_ptr<ui::Label> tradeCardLabel(const ui::Font& font, const ui::Color& color, ui::TextAlignment align) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(font);
  l->setTextColor(color);
  l->setTextAlignment(align);
  return l;
}

ui::AttributedString tradeCardStopLine(const std::string& key, const std::string& level) {
  ui::AttributedString text(OVLocalizedString(key) + ": ");
  ui::TextAttributes value;
  value.foregroundColor = OVApplicationThemeManager::sharedManager().titleColor_new;
  text.append(level.empty() ? "--" : level, value);
  return text;
}

double tradeCardSecondColumn() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height) * 200 / 375;
}

OVTradeCardHeader tradeCardHeader(ui::View& contentView) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  OVTradeCardHeader h;
  h.container = std::make_shared<ui::View>();
  h.container->setBackgroundColor(theme.backgroundColor);
  h.container->setCornerRadius(8);
  contentView.addSubview(h.container);
  ui::makeConstraints(*h.container, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(6);
    make.bottom().equalTo(-6);
    make.left().equalTo(theme.xPadding);
    make.right().equalTo(-theme.xPadding);
  });

  h.titleLabel = tradeCardLabel(ui::Font::systemFont(16, ui::FontWeight::Semibold), theme.titleColor_new,
                                ui::TextAlignment::Left);
  h.container->addSubview(h.titleLabel);
  ui::makeConstraints(*h.titleLabel, [](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.top().equalTo(13);
    make.height().equalTo(20);
  });

  h.sideLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 6, 0, 6}, "", theme.increasePriceColor,
                                                    ui::Font::systemFont(11, ui::FontWeight::Medium),
                                                    ui::TextAlignment::Center);
  h.sideLabel->setBorderWidth(theme.separatorHeight);
  h.sideLabel->setCornerRadius(2);
  h.sideLabel->setClipsToBounds(true);
  h.container->addSubview(h.sideLabel);
  ui::makeConstraints(*h.sideLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(h.titleLabel, ui::LayoutAttribute::Right)).offset(10);
    make.centerY().equalTo(ui::anchor(h.titleLabel, ui::LayoutAttribute::CenterY));
    make.height().equalTo(15);
  });
  return h;
}

OVTradeCardFooter tradeCardFooter(ui::View& container, const ui::ViewPtr& above, const std::string& settingTitle,
                                  std::function<void(ui::Button&)> onClose, std::function<void(ui::Button&)> onSetting) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  OVTradeCardFooter f;
  f.line = std::make_shared<ui::View>();
  f.line->setBackgroundColor(theme.separatorColor_new);
  container.addSubview(f.line);
  ui::makeConstraints(*f.line, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.height().equalTo(theme.separatorHeight);
    make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom)).offset(6);
  });

  f.closeButton = ov_buttonInitWithTitle(OVLocalizedString("Position_Close"), theme.themeTextColor,
                                         ui::Font::systemFont(12, ui::FontWeight::Medium), std::move(onClose));
  f.closeButton->setBackgroundColor(theme.mainColor);
  f.closeButton->setCornerRadius(4);
  container.addSubview(f.closeButton);
  ui::makeConstraints(*f.closeButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-15);
    make.top().equalTo(ui::anchor(f.line, ui::LayoutAttribute::Bottom)).offset(8);
    make.size().equalTo(ui::Size{64, 26});
  });

  f.settingButton = ov_buttonInitWithTitle(settingTitle, theme.titleColor,
                                           ui::Font::systemFont(12, ui::FontWeight::Medium), std::move(onSetting));
  f.settingButton->setBorderWidth(1);
  f.settingButton->setBorderColor(theme.titleColor);
  f.settingButton->setCornerRadius(4);
  container.addSubview(f.settingButton);
  ui::makeConstraints(*f.settingButton, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{64, 26});
    make.centerY().equalTo(ui::anchor(f.closeButton, ui::LayoutAttribute::CenterY));
    make.right().equalTo(ui::anchor(f.closeButton, ui::LayoutAttribute::Left)).offset(-15);
  });

  f.timeLabel = tradeCardLabel(OVCommon::numberFontWithFontName("Roboto-Regular", 12), theme.subTitleColor_new_lighter,
                               ui::TextAlignment::Left);
  container.addSubview(f.timeLabel);
  ui::makeConstraints(*f.timeLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.centerY().equalTo(ui::anchor(f.closeButton, ui::LayoutAttribute::CenterY));
  });
  return f;
}

void tradeCardSetSide(OVEdgeLabel& badge, const std::string& direction) {
  const ui::Color side = OVMarketsUtil::colorWithDirection(direction);
  badge.setText(OVMarketsUtil::sideStringWithDirection(direction));
  const ui::Color tint = side.withAlpha(0.1);
  badge.setTextColor(OVApplicationThemeManager::textToneOn(side, tint));
  badge.setBorderColor(side);
  badge.setBackgroundColor(tint);
}

ui::Color tradeRiseTextColor(int64_t riseType) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  if (riseType == 1) return theme.increasePriceTextColor;
  if (riseType == 2) return theme.decreasePriceTextColor;
  return theme.subTitleColor;
}

OVTradeCardStops tradeCardStopLabels(ui::View& container, const ui::ViewPtr& above, std::optional<double> height) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  OVTradeCardStops stops;
  stops.slLabel = tradeCardLabel(OVCommon::numberFontWithFontName("Roboto-Regular", 12),
                                 theme.subTitleColor_new_lighter, ui::TextAlignment::Left);
  stops.tpLabel = tradeCardLabel(OVCommon::numberFontWithFontName("Roboto-Regular", 12),
                                 theme.subTitleColor_new_lighter, ui::TextAlignment::Left);
  container.addSubview(stops.slLabel);
  container.addSubview(stops.tpLabel);
  ui::makeConstraints(*stops.slLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom)).offset(6);
    if (height) make.height().equalTo(*height);
    make.right().equalTo(ui::anchor(stops.tpLabel, ui::LayoutAttribute::Left)).offset(-8);
  });
  ui::makeConstraints(*stops.tpLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(tradeCardSecondColumn());
    make.centerY().equalTo(ui::anchor(stops.slLabel, ui::LayoutAttribute::CenterY));
    make.right().equalTo(-15);
  });
  return stops;
}

void tradeCardKeepSideBefore(ui::Label& title, ui::View& side, const ui::ViewPtr& figure) {
  ui::makeConstraints(side, [&](ui::ConstraintMaker& make) {
    make.right().lessThanOrEqualTo(ui::anchor(figure, ui::LayoutAttribute::Left)).offset(-8);
  });
  title.setAdjustsFontSizeToFitWidth(true);
  title.setMinimumScaleFactor(0.7);
  title.setContentCompressionResistancePriority(ui::kPriorityLow, ui::LayoutAxis::Horizontal);
}
