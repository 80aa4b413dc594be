#include "SETTING/VW/OVSettingSectionHeader.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Label.h"

ui::ViewPtr ov_settingSectionHeader(const std::string& title) {
  if (title.empty()) return std::make_shared<ui::View>();
  const double width = OVScreenShortSide();
  auto header = std::make_shared<ui::View>(ui::Rect{0, 0, width, kSettingSectionHeaderHeight});
  const ui::Color ground = colorWithHexStringOrClear("EEF1FA");
  header->setBackgroundColor(ground);
  auto label = std::make_shared<ui::Label>();
  label->setText(title);
  label->setFont(ui::Font::systemFont(12));
  // The grey darkened to read on the tinted strip.
  label->setTextColor(
      OVApplicationThemeManager::textToneOn(OVApplicationThemeManager::sharedManager().subTitleColor, ground));
  label->setTextAlignment(ui::TextAlignment::Left);
  label->setFrame({15, 0, width - 30, kSettingSectionHeaderHeight});
  header->addSubview(label);
  return header;
}
