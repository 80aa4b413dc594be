#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextController.h"

#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"

#include <algorithm>

std::shared_ptr<OVApplicationAttributeTextController> OVApplicationAttributeTextController::initWithTitle(
    std::string title, ui::AttributedString attr) {
  auto page = std::make_shared<OVApplicationAttributeTextController>();
  page->titleText = std::move(title);
  page->attr = std::move(attr);
  return page;
}

void OVApplicationAttributeTextController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_setupViews();
}

void OVApplicationAttributeTextController::p_setupViews() {
  setTitle(titleText);
  scrollView = std::make_shared<ui::ScrollView>();
  view()->addSubview(scrollView);
  ui::makeConstraints(*scrollView, [](ui::ConstraintMaker& m) { m.edges().equalTo(0); });
  label = std::make_shared<ui::Label>();
  label->setNumberOfLines(0);
  label->setAttributedText(attr);
  scrollView->addSubview(label);
}

void OVApplicationAttributeTextController::viewDidLayoutSubviews() {
  if (!label) return;
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double s = std::min(screen.width, screen.height);
  const double width = s - 30;
  const double height = label->sizeThatFits({width, 1e7}).height;
  label->setFrame({{15, 15}, {width, height}});
  scrollView->setContentSize({s, height + 30});
}
