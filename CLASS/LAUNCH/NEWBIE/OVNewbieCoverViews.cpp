#include "LAUNCH/NEWBIE/OVNewbieCoverViews.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "LAUNCH/NEWBIE/OVApplicationNewbieTool.h"
#include "LAUNCH/NEWBIE/OVNewbieTextLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
using A = ui::LayoutAttribute;
constexpr double kNewbieUnbounded = std::numeric_limits<double>::max();
constexpr ui::Size kNewbieButtonSize{172, 33};

double newbieV(double v2208, double v2688) { return OVApplicationNewbieTool::value2208(v2208, v2688); }

}  // namespace

// Base ----------------------------------------------------------------------------------------

void OVNewbieBaseCoverView::initWithFrame(const ui::Rect& frame) {
  setFrame(frame);
  setupViews();
  p_setupViews();
}

void OVNewbieBaseCoverView::setupViews() {
  s = OVApplicationNewbieTool::scale();
  sb = OVApplicationNewbieTool::statusBarHeight();
  setBackgroundColor(ui::Color::clear());
  const ui::Color pale = colorWithHexStringOrClear("f1f5ff");
  skipButton = std::make_shared<ui::Button>();
  skipButton->setTitle(OVLocalizedString("LaunchGuide_Skip"), ui::ControlStateNormal);
  skipButton->setTitleColor(pale, ui::ControlStateNormal);
  skipButton->titleLabel()->setFont(ui::Font::systemFont(15 * s, ui::FontWeight::Medium));
  skipButton->sizeToFit();
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*skipButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->skipAction();
  });
  addSubview(skipButton);
  skipLine = std::make_shared<ui::View>();
  skipLine->setBackgroundColor(pale);
  addSubview(skipLine);

  const ui::Size fitted = skipButton->frame().size;
  const double padding = OVApplicationThemeManager::sharedManager().xPadding;
  ui::makeConstraints(*skipButton, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(padding * s);
    m.size().equalTo(fitted);
    m.top().equalTo((sb + (44 - fitted.height) / 2) * s);
  });
  ui::makeConstraints(*skipLine, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(skipButton, A::Left));
    m.right().equalTo(ui::anchor(skipButton, A::Right));
    m.top().equalTo(ui::anchor(skipButton, A::Bottom)).offset(-5 * s);
    m.height().equalTo(1);
  });
}

void OVNewbieBaseCoverView::skipAction() {
  if (skipBlock) skipBlock();
}

void OVNewbieBaseCoverView::hideSkipControl() {
  skipButton->setHidden(true);
  skipLine->setHidden(true);
}

std::shared_ptr<OVNewbieTextLabel> OVNewbieBaseCoverView::fittedBubble(const std::string& key, double extraWidth) {
  auto bubble = OVNewbieTextLabel::labelWithText(OVLocalizedString(key));
  const ui::Size fitted = bubble->frame().size;
  addSubview(bubble);
  ui::makeConstraints(*bubble, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{fitted.width + extraWidth, fitted.height + 10});
  });
  return bubble;
}

std::shared_ptr<OVNewbieTextLabel> OVNewbieBaseCoverView::wrappedBubble(const std::string& key) {
  auto bubble = OVNewbieTextLabel::labelWithText(OVLocalizedString(key));
  const double h = boundingRectWithfont(bubble->text(), bubble->font(), {190, kNewbieUnbounded}).height;
  addSubview(bubble);
  ui::makeConstraints(*bubble, [&](ui::ConstraintMaker& m) { m.size().equalTo(ui::Size{200, h + 1 + 10}); });
  return bubble;
}

std::shared_ptr<ui::Label> OVNewbieBaseCoverView::nextStepHint() {
  auto hint = labelWithText(OVLocalizedString("Guide_Next_Step_Text"), ui::Font::systemFont(13, ui::FontWeight::Medium),
                            colorWithHexStringOrClear("f1f5ff"), ui::Color::clear(), ui::TextAlignment::Center);
  hint->sizeToFit();
  const ui::Size fitted = hint->frame().size;
  addSubview(hint);
  ui::makeConstraints(*hint, [&](ui::ConstraintMaker& m) { m.size().equalTo(fitted); });
  return hint;
}

std::shared_ptr<ui::Button> OVNewbieBaseCoverView::iKnowButton(std::function<void()> action) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  return coverButton("Btn_IKnow", theme.mainColor, theme.themeTextColor, std::move(action));
}

std::shared_ptr<ui::Button> OVNewbieBaseCoverView::seeAgainButton(std::function<void()> action) {
  return coverButton("Guide_See_Again_Text", colorWithHexStringOrClear("f1f5ff"), ui::Color::black().withAlpha(0.8),
                     std::move(action));
}

std::shared_ptr<ui::Button> OVNewbieBaseCoverView::coverButton(const std::string& key, const ui::Color& background,
                                                               const ui::Color& title, std::function<void()> action) {
  auto button = std::make_shared<ui::Button>();
  button->setBackgroundColor(background);
  button->setTitle(OVLocalizedString(key), ui::ControlStateNormal);
  button->setTitleColor(title, ui::ControlStateNormal);
  button->titleLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  button->setCornerRadius(3);
  button->setClipsToBounds(true);
  ov_addEvent(*button, ui::ControlEventTouchUpInside, [action = std::move(action)](ui::Button&) { action(); });
  addSubview(button);
  ui::makeConstraints(*button, [](ui::ConstraintMaker& m) {
    m.size().equalTo(kNewbieButtonSize);
    m.centerX().equalTo(0);
  });
  return button;
}

// Tour steps ------------------------------------------------------------------------------------

void OVNewbieCoverView1::p_setupViews() {
  auto b1 = fittedBubble("Guide_Add_WatchList_Text");
  ui::makeConstraints(*b1, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-115 * s);
    m.top().equalTo((sb + 5) * s);
  });
  auto b2 = fittedBubble("Guide_See_Detail_Text");
  ui::makeConstraints(*b2, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-10 * s);
    m.top().equalTo((sb + 75) * s);
  });
  auto b3 = fittedBubble("Guide_Choose_Market_Pending_Text");
  ui::makeConstraints(*b3, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo((sb + newbieV(245, 275)) * s);
  });
  auto b4 = fittedBubble("Guide_Choose_Sell_Buy_Text");
  ui::makeConstraints(*b4, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo((sb + newbieV(455, 485)) * s);
  });
  auto hint = nextStepHint();
  ui::makeConstraints(*hint, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(b4, A::Bottom)).offset(newbieV(45, 90) * s);
  });
}

void OVNewbieCoverView2::p_setupViews() {
  auto bubble = wrappedBubble("Guide_Line_Tip_Text");
  ui::makeConstraints(*bubble, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo((sb + newbieV(320, 340)) * s);
  });
  auto hint = nextStepHint();
  ui::makeConstraints(*hint, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo((sb + newbieV(550, 620)) * s);
  });
}

void OVNewbieCoverView3::p_setupViews() {
  auto hint = nextStepHint();
  ui::makeConstraints(*hint, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo((sb + 100) * s);
  });
  auto b1 = fittedBubble("Guide_Trade_Step1_Text");
  ui::makeConstraints(*b1, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-10 * s);
    m.top().equalTo((sb + newbieV(250, 280)) * s);
  });
  auto b2 = fittedBubble("Guide_Trade_Step2_Text", 30);
  ui::makeConstraints(*b2, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo((sb + newbieV(610, 630)) * s);
  });
}

void OVNewbieCoverView4::p_setupViews() {
  auto hint = nextStepHint();
  ui::makeConstraints(*hint, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo((sb + newbieV(150, 200)) * s);
  });
  auto b1 = wrappedBubble("Guide_Trade_Step3_Text");
  ui::makeConstraints(*b1, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.bottom().equalTo(-newbieV(280, 333) * s);
  });
  auto b2 = fittedBubble("Guide_Trade_Step4_Text");
  ui::makeConstraints(*b2, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.bottom().equalTo(-newbieV(80, 85) * s);
  });
}

// Last steps ------------------------------------------------------------------------------------

void OVNewbieCoverView5::iknowAction() {
  if (iknowBlock) iknowBlock();
}

void OVNewbieCoverView5::againAction() {
  if (againBlock) againBlock();
}

void OVNewbieCoverView5::p_setupViews() {
  hideSkipControl();
  auto bubble = wrappedBubble("Guide_Pending_Tip_Text");
  ui::makeConstraints(*bubble, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-10 * s);
    m.bottom().equalTo(-newbieV(500, 600) * s);
  });
  auto weak = foundation::weakSelf(this);
  auto iknow = iKnowButton([weak] {
    if (auto self = weak.lock()) self->iknowAction();
  });
  iknow->setAccessibilityIdentifier("i know");
  auto again = seeAgainButton([weak] {
    if (auto self = weak.lock()) self->againAction();
  });
  again->setAccessibilityIdentifier("see again");
  ui::makeConstraints(*iknow, [&](ui::ConstraintMaker& m) { m.bottom().equalTo(ui::anchor(again, A::Top)).offset(-13); });
  ui::makeConstraints(*again, [&](ui::ConstraintMaker& m) { m.bottom().equalTo(-75 * s); });
}

void OVNewbieCoverViewNew::iknowAction() {
  if (iknowBlock) iknowBlock();
}

void OVNewbieCoverViewNew::p_setupViews() {
  hideSkipControl();
  bubble = OVNewbieTextLabel::labelWithText(OVLocalizedString("Guide_Toggle_Quotation_Detail_Verison"));
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double width = std::min(screen.width, screen.height) - 20 * s;
  const double h =
      boundingRectWithfont(bubble->text(), ui::Font::systemFont(15, ui::FontWeight::Medium), {width, kNewbieUnbounded})
          .height;
  addSubview(bubble);
  // Both edges hold the bubble; the measured width is not used (it would fight them).
  ui::makeConstraints(*bubble, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(10 * s);
    m.right().equalTo(-10 * s);
    m.top().equalTo((sb + 75) * s);
    m.height().equalTo(h + 10);
  });
  auto weak = foundation::weakSelf(this);
  auto iknow = iKnowButton([weak] {
    if (auto self = weak.lock()) self->iknowAction();
  });
  iknow->setAccessibilityIdentifier("i know");
  ui::makeConstraints(*iknow, [&](ui::ConstraintMaker& m) { m.bottom().equalTo(-120 * s); });
}
