#include "CHAT/VW/PHOTO/OVIMPhotoBrowserQuoteView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/ImageView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

std::shared_ptr<OVIMPhotoBrowserQuoteView> OVIMPhotoBrowserQuoteView::create() {
  auto view = std::make_shared<OVIMPhotoBrowserQuoteView>();
  view->p_setupViews();
  return view;
}

void OVIMPhotoBrowserQuoteView::p_setupViews() {
  const auto screen = ui::Screen::mainScreen().bounds();
  const double shortSide = std::min(screen.width(), screen.height());
  setFrame({0, 0, shortSide - 30, kHeight});
  setBackgroundColor(ui::Color::whiteColor());
  setCornerRadius(20);
  setBorderColor(colorWithHexStringOrClear("C0C0C0"));
  setBorderWidth(0.5);
  setClipsToBounds(true);

  const auto& theme = OVApplicationThemeManager::sharedManager();
  textField = std::make_shared<ui::TextField>();
  textField->setFrame(bounds());
  auto left = std::make_shared<ui::View>(ui::Rect{0, 0, 40, 40});
  auto mark = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_quote"));
  mark->setFrame({5, 5, 30, 30});
  left->addSubview(mark);
  textField->setLeftView(left, ui::TextFieldViewMode::Always);
  textField->setTextColor(theme.titleColor_new);
  textField->setFont(ui::Font::systemFont(14));
  textField->setPlaceholder(OVLocalizedString("Message_Setting_Image_Quote"));
  textField->setPlaceholderColor(theme.subTitleColor_new_lighter);
  textField->setReturnKeyType(ui::ReturnKeyType::Send);
  textField->setDelegate(std::static_pointer_cast<OVIMPhotoBrowserQuoteView>(shared_from_this()));
  addSubview(textField);
}

bool OVIMPhotoBrowserQuoteView::textFieldShouldReturn(ui::TextField& field) {
  if (quoteBlock) quoteBlock(field.text());
  return true;
}
