#include "LAUNCH/NEWBIE/OVTradeNewbieCoverViews.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "Foundation/WeakSelf.h"
#include "LAUNCH/NEWBIE/OVApplicationNewbieTool.h"
#include "LAUNCH/NEWBIE/OVNewbieTextLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <limits>

namespace {
using A = ui::LayoutAttribute;
constexpr double kUnbounded = std::numeric_limits<double>::max();
}  // namespace

// Shared placement ------------------------------------------------------------------------------

std::shared_ptr<OVNewbieTextLabel> OVTradeNewbieCoverBase::fitted(const std::string& key) {
  return fittedBubble(key, 10);
}

std::shared_ptr<OVNewbieTextLabel> OVTradeNewbieCoverBase::wrapped(const std::string& key, double measure) {
  auto bubble = OVNewbieTextLabel::labelWithText(OVLocalizedString(key));
  const double h = boundingRectWithfont(bubble->text(), bubble->font(), {measure, kUnbounded}).height;
  addSubview(bubble);
  ui::makeConstraints(*bubble, [&](ui::ConstraintMaker& m) { m.size().equalTo(ui::Size{measure + 10, h + 1 + 10}); });
  return bubble;
}

double OVTradeNewbieCoverBase::v(double a, double b) const { return OVApplicationNewbieTool::value2208(a * s, b * s); }
double OVTradeNewbieCoverBase::width() const { return bounds().width(); }

void OVTradeNewbieCoverBase::placeAtQuarter(ui::View& caption, double d, double top) {
  const double offset = -width() / 4 + d;
  ui::makeConstraints(caption, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(offset);
    m.top().equalTo(top);
  });
}

void OVTradeNewbieCoverBase::placeLeft(ui::View& caption, double left, double top) {
  ui::makeConstraints(caption, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(left);
    m.top().equalTo(top);
  });
}

void OVTradeNewbieCoverBase::placeRight(ui::View& caption, double right, double top) {
  ui::makeConstraints(caption, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-right);
    m.top().equalTo(top);
  });
}

void OVTradeNewbieCoverBase::placeCentre(ui::View& caption, double top) {
  ui::makeConstraints(caption, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo(top);
  });
}

void OVTradeNewbieCoverBase::moveSkipToTheRight() {
  const ui::Size size = skipButton->sizeThatFits({kUnbounded, kUnbounded});
  const double padding = OVApplicationThemeManager::sharedManager().xPadding;
  ui::remakeConstraints(*skipButton, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-padding * s);
    m.size().equalTo(size);
    m.top().equalTo((sb + (44 - size.height) / 2) * s);
  });
}

// Pages -----------------------------------------------------------------------------------------

void OVTradeNewbieCoverView1::p_setupViews() {
  moveSkipToTheRight();
  placeAtQuarter(*wrapped("Trade_Guide_Fund_Text", 150), 20, v(230, 260));
  placeRight(*fitted("Trade_Guide_Refresh_Text"), 6 * s, v(230, 260));
  placeCentre(*fitted("Guide_Next_Step_Text"), v(500, 600));
}

void OVTradeNewbieCoverView2::p_setupViews() {
  moveSkipToTheRight();
  placeAtQuarter(*fitted("Trade_Guide_Postiton_Text"), 10, v(135, 150));
  placeLeft(*wrapped("Trade_Guide_Product_Text", 200), 15 * s, v(420, 450));
  placeRight(*wrapped("Trade_Guide_SL_TP_Text", width() - 250 * s - 10), 235 * s, v(495, 520));
  placeRight(*fitted("Trade_Guide_Close_Text"), 6 * s, v(565, 590));
  placeCentre(*fitted("Guide_Next_Step_Text"), v(650, 680));
}

void OVTradeNewbieCoverView3::p_setupViews() {
  moveSkipToTheRight();
  placeCentre(*fitted("Trade_Guide_Pending_Text"), v(135, 150));
  placeLeft(*wrapped("Trade_Guide_Order_Text", 200), 15 * s, v(420, 450));
  placeRight(*wrapped("Trade_Guide_Update_Text", width() - 250 * s - 10), 235 * s, v(495, 520));
  placeRight(*fitted("Trade_Guide_Cancel_Text"), 6 * s, v(565, 600));
  placeCentre(*fitted("Guide_Next_Step_Text"), v(650, 720));
}

void OVTradeNewbieCoverView4::p_setupViews() {
  hideSkipControl();
  auto closed = wrapped("Trade_Guide_History_Closed_Text", 107);
  placeAtQuarter(*closed, 30, v(155, 185));
  auto fund = wrapped("Trade_Guide_History_Fund_Text", 140);
  ui::makeConstraints(*fund, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-15 * s);
    m.bottom().equalTo(ui::anchor(closed, A::Bottom));
  });
  // A long text wraps inside the screen instead of running off it.
  const double widest = width() - 30 * s;
  auto probe = OVNewbieTextLabel::labelWithText(OVLocalizedString("Trade_Guide_History_Prodcut_Text"));
  auto product = probe->frame().size.width + 10 > widest ? wrapped("Trade_Guide_History_Prodcut_Text", widest - 10)
                                                         : fitted("Trade_Guide_History_Prodcut_Text");
  placeCentre(*product, v(440, 470));

  auto weak = foundation::weakSelf(this);
  againButton = seeAgainButton([weak] {
    if (auto self = weak.lock()) self->againAction();
  });
  iknowButton = iKnowButton([weak] {
    if (auto self = weak.lock()) self->iknowAction();
  });
  againButton->setAccessibilityIdentifier("see again");
  iknowButton->setAccessibilityIdentifier("i know");
  ui::makeConstraints(*againButton, [&](ui::ConstraintMaker& m) { m.bottom().equalTo(-75 * s); });
  ui::makeConstraints(*iknowButton,
                      [&](ui::ConstraintMaker& m) { m.bottom().equalTo(ui::anchor(againButton, A::Top)).offset(-13); });
}

void OVTradeNewbieCoverView4::iknowAction() {
  if (iknowBlock) iknowBlock();
}

void OVTradeNewbieCoverView4::againAction() {
  if (againBlock) againBlock();
}
