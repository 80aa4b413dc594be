#include "TOPUP/VW/OVTransferSectionViews.h"

#include "COMMON/POPUP/OVPopupParts.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

#include <algorithm>

namespace {
constexpr const char* kTransferTipsCellID = "OVTransferTipsCell";
constexpr double kTransferTipsPadding = 10;
}  // namespace

ui::ViewPtr ov_transferSectionHeader(const std::string& title) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto header = std::make_shared<ui::View>();
  header->setBackgroundColor(theme.backgroundColor);
  auto label = std::make_shared<ui::Label>();
  label->setFont(ui::Font::systemFont(15, ui::FontWeight::Bold));
  label->setTextColor(theme.titleColor);
  label->setText(title);
  header->addSubview(label);
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(theme.xPadding);
    make.right().equalTo(-theme.xPadding);
    make.centerY().equalTo(0);
  });
  return header;
}

void ov_registerTransferTipsCell(ui::TableView& table) { table.registerClass<ui::TableViewCell>(kTransferTipsCellID); }

ui::TableViewCellPtr ov_transferTipsCell(ui::TableView& table, const ui::IndexPath& indexPath, const std::string& text) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = table.dequeueReusableCellWithIdentifier(kTransferTipsCellID, indexPath);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(theme.backgroundColor);
  auto label = cell->textLabel();
  label->setFont(ui::Font::systemFont(11));
  label->setNumberOfLines(0);
  label->setTextColor(theme.titleColor.withAlpha(0.5));
  label->setText(text);
  return cell;
}

double ov_transferTipsHeight(const ui::TableView& table, const std::string& text) {
  const double width = std::max(0.0, table.bounds().width() - 30);
  return ovpopup::textHeight(text, ui::Font::systemFont(11), width) + 2 * kTransferTipsPadding;
}
