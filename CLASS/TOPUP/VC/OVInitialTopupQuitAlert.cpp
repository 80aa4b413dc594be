#include "TOPUP/VC/OVInitialTopupQuitAlert.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <limits>

namespace {
constexpr double kQuitWidth = 282;

double textHeight(const std::string& text, const ui::Font& font) {
  return boundingRectWithfont(text, font, {252, std::numeric_limits<double>::max()}).height + 1;
}
}  // namespace

void OVInitialTopupQuitAlert::setupViews() {
  OVBasePopup::setupViews();
  using A = ui::LayoutAttribute;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(ui::Color::whiteColor());
  setCornerRadius(11);
  setClipsToBounds(true);

  const std::string title = OVLocalizedString("First_Deposit_Confirm_Quit");
  const std::string content = OVLocalizedString("First_Deposit_Alert_Tip");
  const ui::Font titleFont = ui::Font::systemFont(16, ui::FontWeight::Medium);
  const ui::Font contentFont = ui::Font::systemFont(14, ui::FontWeight::Medium);
  setFrame({{0, 0}, {kQuitWidth, 195 + textHeight(title, titleFont) + textHeight(content, contentFont)}});

  auto banner = std::make_shared<ui::View>(ui::Rect{{0, 0}, {kQuitWidth, 77}});
  ov_makeLayerGrandientWithFrame(*banner, {{0, 0}, {kQuitWidth, 77}}, 1, colorWithHexStringOrClear("FFA235"),
                                 colorWithHexStringOrClear("FFD05F"));
  auto picture = std::make_shared<ui::ImageView>(ui::Image::named("first_deposit_alert"));
  picture->setFrame({{0, 10}, {kQuitWidth, 67}});
  banner->addSubview(picture);
  addSubview(banner);

  titleL = labelWithText(title, titleFont, theme.titleColor, ui::TextAlignment::Center);
  titleL->setNumberOfLines(0);
  contentL = labelWithText(content, contentFont, theme.titleColor, ui::TextAlignment::Center);
  contentL->setNumberOfLines(0);
  continueB = ov_buttonInitWithTitle(OVLocalizedString("First_Deposit_Continue_Deposit"), theme.themeTextColor,
                                     ui::Font::systemFont(15, ui::FontWeight::Medium), [weak](ui::Button&) {
                                       if (auto s = weak.lock()) s->ov_dismissPopup();
                                     });
  continueB->setBackgroundColor(theme.mainColor);
  continueB->setCornerRadius(3);
  quitB = ov_buttonInitWithTitle(OVLocalizedString("First_Deposit_Confirm_Giveup"), colorWithHexStringOrClear("9AA8CC"),
                                 ui::Font::systemFont(15, ui::FontWeight::Medium), [weak](ui::Button&) {
                                   auto s = weak.lock();
                                   if (!s) return;
                                   auto giveup = s->giveupBlock_;
                                   s->ov_dismissPopup([giveup] {
                                     if (giveup) giveup();
                                   });
                                 });
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{titleL, contentL, continueB, quitB}) addSubview(v);

  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(self);
    m.left().greaterThanOrEqualTo(self).offset(15);
    m.top().equalTo(ui::anchor(banner, A::Bottom)).offset(15);
  });
  ui::makeConstraints(*contentL, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(self);
    m.left().greaterThanOrEqualTo(self).offset(15);
    m.top().equalTo(ui::anchor(titleL, A::Bottom)).offset(8);
  });
  ui::makeConstraints(*continueB, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(236);
    m.height().equalTo(30.5);
    m.centerX().equalTo(self);
    m.top().equalTo(ui::anchor(contentL, A::Bottom)).offset(18);
  });
  ui::makeConstraints(*quitB, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(236);
    m.height().equalTo(30.5);
    m.centerX().equalTo(self);
    m.top().equalTo(ui::anchor(continueB, A::Bottom)).offset(3);
  });
}
