#include "COMMON/POPUP/OVOrderSheet.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVOrderSheet::p_makeSheetParts(const std::string& title, bool crossForSelected) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(theme.backgroundColor);

  titleLable = std::make_shared<ui::Label>();
  if (!title.empty()) titleLable->setText(title);
  titleLable->setTextAlignment(ui::TextAlignment::Center);
  titleLable->setFont(ui::Font::boldSystemFont(16));
  titleLable->setTextColor(theme.titleColor);

  closeButton = std::make_shared<ui::Button>();
  closeButton->setImage(ui::Image::named("icon_close"));
  if (crossForSelected) closeButton->setImage(ui::Image::named("icon_close"), ui::ControlStateSelected);
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->p_onCloseButtonAction();
  });

  tableView = std::make_shared<ui::TableView>();
  tableView->setSeparatorStyle(ui::TableViewSeparatorStyle::SingleLine);
  tableView->setSeparatorColor(theme.separatorColor);
  tableView->setBackgroundColor(theme.backgroundColor);
  tableView->setScrollEnabled(false);
}

std::shared_ptr<ui::Button> OVOrderSheet::p_makeConfirmButton() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  auto button = ov_buttonInitWithTitle(OVLocalizedString("Btn_Confirm"), theme.titleColor, ui::Font::systemFont(16),
                                       [weak](ui::Button&) {
                                         if (auto s = weak.lock()) s->p_onConfirmAction();
                                       });
  button->setBackgroundColor(theme.mainColor);
  button->setCornerRadius(4);
  button->setClipsToBounds(true);
  return button;
}

void OVOrderSheet::p_styleInfoLabel(ui::Label& info) {
  info.setTextAlignment(ui::TextAlignment::Center);
  info.setFont(ui::Font::boldSystemFont(11));
  info.setTextColor(OVApplicationThemeManager::sharedManager().titleColor);
  info.setBackgroundColor(ui::Color::rgb255(233, 238, 252));
}

void OVOrderSheet::p_pinSheetHead() {
  auto self = shared_from_this();
  const double padding = OVApplicationThemeManager::sharedManager().xPadding;
  ui::makeConstraints(*titleLable, [&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(self);
    make.height().equalTo(45);
  });
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(self).offset(-padding);
    make.centerY().equalTo(titleLable);
  });
}

void OVOrderSheet::p_pinConfirmButton(ui::View& button, double height, double bottom) {
  auto self = shared_from_this();
  ui::makeConstraints(button, [&](ui::ConstraintMaker& make) {
    make.width().equalTo(self).multipliedBy(0.8);
    make.height().equalTo(height);
    make.centerX().equalTo(self);
    make.bottom().equalTo(self).offset(-bottom);
  });
}

void OVOrderSheet::p_onCloseButtonAction() { ov_dismissPopup([] {}); }
