#include "TOPUP/VW/OVTransferSectionViews.h"

#include "BASE/OVApplicationBaseTableViewCell.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMMON/POPUP/OVApplicationTYPopupView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

std::shared_ptr<ui::View> ov_transferSectionHeader(const std::string& title) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto header = std::make_shared<ui::View>();
  header->setBackgroundColor(theme.backgroundColor);
  auto label = std::make_shared<ui::Label>();
  label->setFont(ui::Font::boldSystemFont(15));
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

ui::TableViewCellPtr ov_transferTipCell(ui::TableView& table, const ui::IndexPath& indexPath, const std::string& text) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = table.dequeueReusableCellWithIdentifier(OVApplicationBaseTableViewCell::cellID(), indexPath);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(theme.backgroundColor);
  auto label = cell->textLabel();
  label->setText(text);
  label->setFont(ui::Font::systemFont(11));
  label->setTextColor(theme.titleColor.withAlpha(0.5));
  label->setNumberOfLines(0);
  return cell;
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

void ov_showTransferAlert(const std::shared_ptr<ui::ViewController>& controller, const char* titleKey,
                          const char* messageKey, const char* cancelKey, const char* confirmKey,
                          std::function<void()> onConfirm) {
  if (!controller) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto alert = ui::PopupAlertView::create<OVApplicationTYPopupView>(OVLocalizedString(titleKey),
                                                                    OVLocalizedString(messageKey));
  alert->addAction({OVLocalizedString(cancelKey), ui::PopupAlertView::ActionStyle::Cancel, nullptr});
  alert->addAction({OVLocalizedString(confirmKey), ui::PopupAlertView::ActionStyle::Default, std::move(onConfirm)});
  alert->setCornerRadius(6);
  alert->setClipsToBounds(true);
  alert->setButtonHeight(30);
  const auto& buttons = alert->buttons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const bool cancel = i == 0;
    buttons[i]->titleLabel()->setFont(ui::Font::systemFont(12));
    buttons[i]->setCornerRadius(4);
    buttons[i]->setClipsToBounds(true);
    buttons[i]->setBackgroundColor(cancel ? ui::Color::hexOr("C9C9C9", theme.subTitleColor) : theme.mainColor);
    buttons[i]->setTitleColor(ui::Color::whiteColor());
  }
  alert->setContentWidth(controller->view()->bounds().width() * 0.8);
  alert->layoutContent();
  alert->ov_showOnViewController(controller, 0);
}
