#include "CHAT/VW/SEARCH/OVIMSearchField.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<ui::TextField> ov_searchTitleField() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto field = std::make_shared<ui::TextField>(ui::Rect{{0, 0}, {OVScreenShortSide(), 34}});
  field->setBackgroundColor(theme.backgroundColor);
  field->setCornerRadius(17);
  field->setClipsToBounds(true);
  field->setFont(ui::Font::systemFont(14));
  field->setTextColor(theme.titleColor_new);
  field->setPlaceholder(OVLocalizedString("Chat_Search_PlaceHolder"));
  field->setPlaceholderColor(colorWithHexStringOrClear("A5ABB4"));
  field->setReturnKeyType(ui::ReturnKeyType::Search);
  auto left = std::make_shared<ui::View>(ui::Rect{{0, 0}, {42, 34}});
  auto icon = std::make_shared<ui::ImageView>(ui::Image::named("icon_search_1"));
  icon->setFrame({{10, 7}, {20, 20}});
  left->addSubview(icon);
  field->setLeftView(left, ui::TextFieldViewMode::Always);
  return field;
}

void ov_searchAddClearButton(const std::shared_ptr<ui::TextField>& field) {
  auto right = std::make_shared<ui::View>(ui::Rect{{0, 0}, {27, 34}});
  auto clear = std::make_shared<ui::Button>(ui::Rect{{0, 0}, {17, 34}});
  clear->setImage(ui::Image::named("icon_chat_textfield_close"));
  std::weak_ptr<ui::TextField> weak = field;
  ov_addEvent(*clear, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto f = weak.lock()) f->setText("");
  });
  right->addSubview(clear);
  field->setRightView(right, ui::TextFieldViewMode::WhileEditing);
}
