#include "TOPUP/VW/OVTransferSectionViews.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationTopupHelper.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {
constexpr const char* kTransferTipsCellID = "OVTransferTipsCell";
constexpr double kTransferTipsPadding = 10;

ui::TableViewCellPtr p_styleTipsCell(ui::TableViewCellPtr cell, const std::string& text) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(theme.backgroundColor);
  auto label = cell->textLabel();
  label->setFont(ui::Font::systemFont(11));
  label->setNumberOfLines(0);
  label->setTextColor(theme.subTitleColor);
  label->setText(text);
  return cell;
}
}  // namespace

std::shared_ptr<ui::View> ov_transferSectionHeader(const std::string& title) {
  return ov_transferSectionHeader(title, ui::Font::systemFont(15, ui::FontWeight::Bold),
                                  OVApplicationThemeManager::sharedManager().backgroundColor);
}

std::shared_ptr<ui::View> ov_transferSectionHeader(const std::string& title, const ui::Font& font,
                                                   const ui::Color& background) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto header = std::make_shared<ui::View>();
  header->setBackgroundColor(background);
  auto label = std::make_shared<ui::Label>();
  label->setFont(font);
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

std::shared_ptr<ui::View> ov_transferOrderSectionHeader(bool awaitingPayment, const std::string& statusWord) {
  if (awaitingPayment) return ov_transferSectionHeader(OVLocalizedString("Remit_PleasePaySectionTitle"));
  const std::string status = OVApplicationTopupHelper::orderStatusText(statusWord);
  if (status.empty()) return ov_transferSectionHeader(OVLocalizedString("Remit_OrderSectionTitle"));
  return ov_transferSectionHeader(ov_stringWithFormat(OVLocalizedString("Remit_OrderSectionTitle_Status"), {status}));
}

void ov_registerTransferTipsCell(ui::TableView& table) { table.registerClass<ui::TableViewCell>(kTransferTipsCellID); }

ui::TableViewCellPtr ov_transferTipsCell(ui::TableView& table, const ui::IndexPath& indexPath, const std::string& text) {
  return p_styleTipsCell(table.dequeueReusableCellWithIdentifier(kTransferTipsCellID, indexPath), text);
}

double ov_transferTipsHeight(const ui::TableView& table, const std::string& text) {
  const double width = std::max(0.0, table.bounds().width() - 30);
  return ovpopup::textHeight(text, ui::Font::systemFont(11), width) + 2 * kTransferTipsPadding;
}

ui::TableViewCellPtr ov_transferTipCell(ui::TableView& table, const ui::IndexPath& indexPath, const std::string& text) {
  return p_styleTipsCell(table.dequeueReusableCellWithIdentifier(OVApplicationBaseTableViewCell::cellID(), indexPath),
                         text);
}

std::shared_ptr<ui::Button> ov_transferRoundButton(const std::string& title, double fontSize, std::function<void()> tap) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = ov_buttonInitWithTitle(title, theme.themeTextColor, ui::Font::systemFont(fontSize),
                                       [tap = std::move(tap)](ui::Button&) { if (tap) tap(); });
  button->setBackgroundColor(theme.mainColor);
  button->setCornerRadius(18);
  button->setClipsToBounds(true);
  return button;
}

void ov_pinBottomButton(ui::View& root, ui::TableView& table, const std::shared_ptr<ui::Button>& button, double side,
                        double bottom, double gap) {
  root.addSubview(button);
  ui::makeConstraints(*button, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(side);
    make.right().equalTo(-side);
    make.height().equalTo(36);
    make.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(bottom));
  });
  ui::remakeConstraints(table, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.bottom().equalTo(ui::anchor(button, ui::LayoutAttribute::Top)).offset(-gap);
  });
}
