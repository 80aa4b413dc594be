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
  closeButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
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

ui::TableViewCellPtr OVOrderSheet::p_makeRow(const std::string& identifier) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto row = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Value1, identifier);
  row->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  row->setBackgroundColor(theme.backgroundColor);
  row->textLabel()->setFont(ui::Font::systemFont(12));
  row->textLabel()->setTextColor(theme.subTitleColor);
  row->detailTextLabel()->setFont(ui::Font::systemFont(12));
  row->detailTextLabel()->setTextColor(theme.titleColor);
  return row;
}

std::shared_ptr<ui::Switch> OVOrderSheet::p_addRowSwitch(ui::TableViewCell& row, bool on,
                                                        std::function<void(ui::Switch&)> changed) {
  constexpr double kScale = 0.6;
  auto toggle = std::make_shared<ui::Switch>();
  toggle->sizeToFit();
  toggle->setTransform(ui::AffineTransform::scale(kScale, kScale));
  toggle->setOn(on);
  toggle->setOnTintColor(OVApplicationThemeManager::sharedManager().mainColor);
  toggle->addTarget([changed = std::move(changed)](ui::Control& c, ui::ControlEvent) { changed(static_cast<ui::Switch&>(c)); },
                    ui::ControlEventValueChanged);
  const auto& content = row.contentView();
  content->addSubview(toggle);
  const double width = toggle->bounds().size.width * kScale;
  content->setLayoutSubviewsCallback([toggle, width](ui::View& v) {
    toggle->setCenter({v.bounds().size.width - 13 - width / 2, v.bounds().size.height / 2});
  });
  return toggle;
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
