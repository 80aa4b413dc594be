#include "SETTING/VW/OVSettingChoiceCell.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Lists/ReusableView.h"

namespace {
constexpr const char* kIdentifier = "OVSettingChoiceCell";
}

ui::TableViewCellPtr OVSettingChoiceCell(ui::TableView& table, const std::string& text, bool checked) {
  auto cell = table.dequeueReusableCellWithIdentifier(kIdentifier);
  if (!cell) cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Default, kIdentifier);
  const auto& theme = OVApplicationThemeManager::sharedManager();
  cell->setBackgroundColor(theme.backgroundColor);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::Gray);
  cell->textLabel()->setTextColor(theme.titleColor);
  cell->textLabel()->setFont(ui::Font::systemFont(16));
  cell->textLabel()->setText(text);
  cell->setAccessoryType(checked ? ui::TableViewCellAccessoryType::Checkmark : ui::TableViewCellAccessoryType::None);
  return cell;
}

void OVSettingChoiceMoveCheck(ui::TableView& table, const ui::IndexPath& tapped) {
  table.deselectRowAtIndexPath(tapped, true);
  for (const auto& cell : table.visibleCells()) cell->setAccessoryType(ui::TableViewCellAccessoryType::None);
  if (auto cell = table.cellForRowAtIndexPath(tapped)) cell->setAccessoryType(ui::TableViewCellAccessoryType::Checkmark);
}
