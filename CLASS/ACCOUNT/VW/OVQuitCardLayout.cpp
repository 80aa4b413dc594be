#include "ACCOUNT/VW/OVQuitCardLayout.h"

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/View.h"

void ov_layoutQuitCard(const OVQuitCardViews& v, double width, double giveupWidth) {
  using A = ui::LayoutAttribute;
  ui::makeConstraints(*v.container, [&](ui::ConstraintMaker& m) {
    m.edges().equalTo(v.card);
    m.width().equalTo(width);
  });
  ui::makeConstraints(*v.image, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{179, 160});
    m.top().right().equalTo(v.container);
  });
  ui::makeConstraints(*v.close, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{24, 24});
    m.top().equalTo(v.container).offset(10);
    m.right().equalTo(v.container).offset(-10);
  });
  ui::makeConstraints(*v.title, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(v.container).offset(20);
    m.right().equalTo(v.container).offset(-20);
    m.top().equalTo(v.container).offset(50);
  });
  ui::makeConstraints(*v.bullet, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(v.title);
    m.top().equalTo(ui::anchor(v.title, A::Bottom)).offset(28);
  });
  ui::makeConstraints(*v.continueButton, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(v.title);
    m.height().equalTo(44);
    m.top().equalTo(ui::anchor(v.bullet, A::Bottom)).offset(30);
  });
  ui::makeConstraints(*v.giveup, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(giveupWidth);
    m.height().equalTo(20);
    m.centerX().equalTo(v.container);
    m.top().equalTo(ui::anchor(v.continueButton, A::Bottom)).offset(12);
    m.bottom().equalTo(v.container).offset(-17);
  });
  v.card->setFrame({v.card->frame().origin, {width, ui::fittingHeight(*v.card, width).value_or(0)}});
}
