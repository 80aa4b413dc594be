#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupTopView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

std::shared_ptr<OVAdvisoryAddGroupTopView> OVAdvisoryAddGroupTopView::init() {
  const ui::Size s = ui::Screen::mainScreen().size();
  auto view = std::make_shared<OVAdvisoryAddGroupTopView>(ui::Rect{{0, 0}, {std::min(s.width, s.height), 110}});
  view->p_setupViews();
  return view;
}

void OVAdvisoryAddGroupTopView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = frame().size.width;
  setBackgroundColor(colorWithHexStringOrClear("efefef"));
  container = std::make_shared<ui::View>(ui::Rect{{12, 6}, {w - 24, 104}});
  container->setBackgroundColor(theme.backgroundColor);
  container->setCornerRadius(6);
  addSubview(container);
  const double card = w - 24;
  seperator = std::make_shared<ui::View>(ui::Rect{{15, 52 - 0.25}, {card - 30, 0.5}});
  seperator->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  container->addSubview(seperator);

  field = std::make_shared<ui::TextField>(ui::Rect{{15, 8}, {card - 30, 52 - 0.25 - 8}});
  field->setFont(ui::Font::systemFont(20));
  field->setTextColor(theme.titleColor_new);
  field->setPlaceholder(OVLocalizedString("Message_Input_Group_Name"));
  field->setPlaceholderColor(theme.subTitleColor_new_lighter);
  auto clear = std::make_shared<ui::Button>();
  const auto image = ui::Image::named("icon_chat_textfield_close");
  clear->setImage(image);
  clear->setFrame({{0, 0}, image ? image->size() : ui::Size{16, 16}});
  std::weak_ptr<ui::TextField> weakField = field;
  clear->addTarget([weakField](ui::Control&, ui::ControlEvent) {
    if (auto f = weakField.lock()) f->setText("");
  }, ui::ControlEventTouchUpInside);
  field->setRightView(clear, ui::TextFieldViewMode::WhileEditing);
  container->addSubview(field);

  addSessionLabel = std::make_shared<ui::Label>(ui::Rect{{15, 52 + 12}, {card - 30, 20}});
  addSessionLabel->setFont(ui::Font::systemFont(16));
  addSessionLabel->setTextColor(theme.mainTextColor);
  addSessionLabel->setText("+ " + OVLocalizedString("Message_Add_Sessions"));
  addSessionLabel->setUserInteractionEnabled(true);
  auto weak = foundation::weakSelf(this);
  addSessionLabel->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock(); self && self->addBlock) self->addBlock();
  }));
  container->addSubview(addSessionLabel);
}
