#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextSheetView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/TextLayout.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

std::shared_ptr<OVApplicationAttributeTextSheetView> OVApplicationAttributeTextSheetView::viewWithAttributeString(
    ui::AttributedString attr) {
  auto sheet = OVBasePopup::create<OVApplicationAttributeTextSheetView>();
  sheet->attr = std::move(attr);
  sheet->p_setupViews();
  return sheet;
}

void OVApplicationAttributeTextSheetView::p_setupViews() {
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double s = std::min(screen.width, screen.height);
  ui::TextStyle style;
  style.numberOfLines = 0;
  style.lineBreakMode = ui::LineBreakMode::WordWrap;
  const double textHeight = ui::TextLayout::measure(attr, style, s - 30).height;
  setFrame({{0, 0}, {s, textHeight + 100}});
  setBackgroundColor(ui::Color::whiteColor());
  mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerTopRight, {12, 12});

  label = std::make_shared<ui::Label>();
  label->setNumberOfLines(0);
  label->setAttributedText(attr);
  addSubview(label);
  ui::makeConstraints(*label, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().equalTo(-15);
    m.top().equalTo(20);
  });

  closeButton = std::make_shared<ui::Button>();
  closeButton->setImage(ui::Image::named("icon_close"), ui::ControlStateNormal);
  closeButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->ov_dismissPopup();
  });
  addSubview(closeButton);
  ui::makeConstraints(*closeButton, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{44, 44});
    m.right().equalTo(0);
    m.top().equalTo(10);
  });
}
