#include "ADVISORY/VW/NEW/OVAdvisoryAllChatsHeader.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+LSCore.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

ui::ViewPtr ovAdvisoryAllChatsHeader(double width, bool banded) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto header = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width, 48}});
  header->setBackgroundColor(banded ? colorWithHexStringOrClear("efefef") : theme.backgroundColor);
  ui::ViewPtr panel = header;
  if (banded) {
    panel = std::make_shared<ui::View>(ui::Rect{{0, 6}, {width, 42}});
    panel->setBackgroundColor(theme.backgroundColor);
    mx_addRoundedCorners(*panel, 1 | 2, {16, 16});
    header->addSubview(panel);
  }
  auto label = std::make_shared<ui::Label>(ui::Rect{{15, 15}, {width - 30, 21}});
  label->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  label->setTextColor(theme.titleColor_new);
  label->setText(OVLocalizedString("Messages_All_Chats"));
  panel->addSubview(label);
  return header;
}
