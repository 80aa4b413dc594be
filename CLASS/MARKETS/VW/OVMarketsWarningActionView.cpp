#include "MARKETS/VW/OVMarketsWarningActionView.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/VW/OVMarketsWarningMetrics.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {

constexpr double kButtonHeight = 36;

std::shared_ptr<ui::Button> roundButton(const std::string& title, const ui::Color& titleColor, const ui::Color& fill) {
  auto button = std::make_shared<ui::Button>();
  button->setTitle(title);
  button->setTitleColor(titleColor);
  button->titleLabel()->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  button->setBackgroundColor(fill);
  button->setCornerRadius(kButtonHeight / 2);
  button->setClipsToBounds(true);
  return button;
}

}  // namespace

std::shared_ptr<OVMarketsWarningActionView> OVMarketsWarningActionView::viewWithChange(bool change) {
  auto view = std::make_shared<OVMarketsWarningActionView>();
  view->initWithChange(change);
  return view;
}

void OVMarketsWarningActionView::initWithChange(bool change) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  isChange = change;
  const double w = warningScreenWidth();
  const ui::Font tipFont = ui::Font::systemFont(11);
  const std::string tip = OVLocalizedString("Deal_Warning_New_Tip");
  tipL = labelWithText(tip, tipFont, theme.titleColor, ui::Color::clear(), ui::TextAlignment::Center);
  tipL->setNumberOfLines(0);
  const double tipHeight = std::ceil(boundingRectWithfont(tip, tipFont, {w - 30, 10000}).height);
  tipL->setFrame({15, 15, w - 30, tipHeight});
  addSubview(tipL);

  auto weak = foundation::weakSelf(this);
  auto report = [weak](std::uint64_t operation) {
    return [weak, operation](ui::Button&) {
      auto self = weak.lock();
      if (self && self->operationBlock) self->operationBlock(operation);
    };
  };
  double bottom = 15 + tipHeight + 8;
  // The theme's own text colour on its main colour: white is unreadable on the light main colour.
  mainB = roundButton(OVLocalizedString(change ? "Deal_Warning_Change" : "Deal_Warning_Save"), theme.themeTextColor,
                      theme.mainColor);
  mainB->setFrame({15, bottom, w - 30, kButtonHeight});
  ov_addEvent(*mainB, ui::ControlEventTouchUpInside, report(change ? 1 : 0));
  addSubview(mainB);
  bottom += kButtonHeight;
  if (change) {
    deleteB = roundButton(OVLocalizedString("Deal_Warning_Delete"), theme.subTitleColor, warningBandColor());
    deleteB->setFrame({15, bottom + 12, w - 30, kButtonHeight});
    ov_addEvent(*deleteB, ui::ControlEventTouchUpInside, report(2));
    addSubview(deleteB);
    bottom += 12 + kButtonHeight;
  }
  setFrame({0, 0, w, bottom + QDLDeviceInfo::safeAreaBottomAdapter(15)});
}
