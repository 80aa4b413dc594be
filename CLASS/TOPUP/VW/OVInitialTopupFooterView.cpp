#include "TOPUP/VW/OVInitialTopupFooterView.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVInitialTopupFooterView> OVInitialTopupFooterView::init() {
  using A = ui::LayoutAttribute;
  const double width = OVBasePopup::shorterScreenSide();
  auto footer = std::make_shared<OVInitialTopupFooterView>();
  footer->setFrame({{0, 0}, {width, 200}});
  auto block = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width, 200}});
  block->setBackgroundColor(colorWithHexStringOrClear("F5F5F5"));
  footer->addSubview(block);
  const ui::Color grey = OVApplicationThemeManager::textToneOn(colorWithHexStringOrClear("9EA3B2"), colorWithHexStringOrClear("F5F5F5"));
  const ui::Font font = ui::Font::systemFont(11, ui::FontWeight::Medium);

  auto mark = std::make_shared<ui::ImageView>(ui::Image::named("first_deposit_vuvuz"));
  mark->setFrame({{(width - 176) / 2, 25}, {176, 25}});
  block->addSubview(mark);
  const double hairline = 1.0 / ui::Screen::mainScreen().scale();
  for (const ui::Rect& r : {ui::Rect{{15, 37.5}, {(width - 176) / 2 - 25, hairline}},
                            ui::Rect{{(width + 176) / 2 + 10, 37.5}, {(width - 176) / 2 - 25, hairline}}}) {
    auto line = std::make_shared<ui::View>(r);
    line->setBackgroundColor(colorWithHexStringOrClear("A6AAC0"));
    block->addSubview(line);
  }
  auto professional = labelWithText(OVLocalizedString("First_Deposit_Professional"), font, grey, ui::TextAlignment::Center);
  professional->setNumberOfLines(0);
  block->addSubview(professional);
  ui::makeConstraints(*professional, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(block);
    m.left().greaterThanOrEqualTo(block).offset(15);
    m.top().equalTo(block).offset(60);
  });
  ui::ViewPtr above = professional;
  for (const auto& [icon, key] : {std::pair{"first_deposit_risk", "First_Deposit_RiskControl"},
                                  std::pair{"first_deposit_service", "First_Deposit_StableService"},
                                  std::pair{"first_deposit_avatar", "First_Deposit_UserChoose"}}) {
    auto image = std::make_shared<ui::ImageView>(ui::Image::named(icon));
    auto text = labelWithText(OVLocalizedString(key), font, grey, ui::TextAlignment::Left);
    text->setNumberOfLines(0);
    block->addSubview(image);
    block->addSubview(text);
    ui::makeConstraints(*image, [&](ui::ConstraintMaker& m) {
      m.width().height().equalTo(11);
      m.left().equalTo(block).offset(15);
      m.centerY().equalTo(text);
    });
    ui::makeConstraints(*text, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(ui::anchor(image, A::Right)).offset(10);
      m.right().lessThanOrEqualTo(block).offset(-15);
      m.top().equalTo(ui::anchor(above, A::Bottom)).offset(10);
    });
    above = text;
  }
  return footer;
}
