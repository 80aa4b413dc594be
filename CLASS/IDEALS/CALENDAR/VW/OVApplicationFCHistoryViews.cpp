#include "IDEALS/CALENDAR/VW/OVApplicationFCHistoryViews.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCScale.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

using ui::LayoutAttribute;

void OVApplicationFCLayoutColumns(const ui::ViewPtr& container, const std::shared_ptr<ui::Label>& time,
                                  const std::shared_ptr<ui::Label>& actual, const std::shared_ptr<ui::Label>& forecast,
                                  const std::shared_ptr<ui::Label>& previous, double inset) {
  for (const auto& l : {time, actual, forecast, previous}) l->setAdjustsFontSizeToFitWidth(true);
  ui::makeConstraints(*time, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(inset);
    m.width().equalTo(OVApplicationFCScaled(92));
  });
  ui::makeConstraints(*actual, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(time, LayoutAttribute::Right)).offset(OVApplicationFCScaled(48));
    m.centerY().equalTo(time);
  });
  ui::makeConstraints(*forecast, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(actual, LayoutAttribute::Right)).offset(5);
    m.width().equalTo(actual);
    m.centerY().equalTo(time);
  });
  ui::makeConstraints(*previous, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(forecast, LayoutAttribute::Right)).offset(5);
    m.right().equalTo(container).offset(-inset);
    m.width().equalTo(actual);
    m.centerY().equalTo(time);
  });
}

// Section header ---

std::shared_ptr<OVApplicationFCDetailSectionHeader> OVApplicationFCDetailSectionHeader::create() {
  auto header = std::make_shared<OVApplicationFCDetailSectionHeader>();
  header->setFrame({0, 0, OVApplicationFCPortraitWidth(), viewHeight()});
  header->p_setupViews();
  return header;
}

void OVApplicationFCDetailSectionHeader::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  setBackgroundColor(theme.backgroundColor);
  arrowImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_calendar_label"));
  addSubview(arrowImageView);
  ui::makeConstraints(*arrowImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{5.5, 13});
    m.left().equalTo(20);
    m.top().equalTo(15);
  });
  titleLabel = labelWithText(OVLocalizedString("Calendar_History_Datas"), ui::Font::systemFont(15, ui::FontWeight::Semibold),
                             theme.titleColor_new, ui::TextAlignment::Left);
  addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(arrowImageView, LayoutAttribute::Right)).offset(3);
    m.centerY().equalTo(arrowImageView);
    m.right().equalTo(self).offset(-20);
  });
  const ui::Font font = ui::Font::systemFont(OVApplicationFCScaled(12));
  const auto column = [&](const char* key, ui::TextAlignment align) {
    auto l = labelWithText(OVLocalizedString(key), font, theme.subTitleColor_new_lighter, align);
    addSubview(l);
    return l;
  };
  timeLabel = column("Calendar_Publish_Time", ui::TextAlignment::Left);
  actualLabel = column("Calendar_Current_Value", ui::TextAlignment::Center);
  forecastLabel = column("Calendar_Forecast_Value", ui::TextAlignment::Center);
  previousLabel = column("Calendar_Preview_Value", ui::TextAlignment::Center);
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(arrowImageView, LayoutAttribute::Bottom)).offset(14);
  });
  OVApplicationFCLayoutColumns(self, timeLabel, actualLabel, forecastLabel, previousLabel, 25);
}

// Row ---

void OVApplicationFCHistoryCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  container = std::make_shared<ui::View>();
  contentView()->addSubview(container);
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(contentView()).offset(-20);
    m.top().equalTo(0);
    m.bottom().equalTo(contentView());
  });
  const ui::Font font = OVCommon::numberFontWithFontName("Roboto-Regular", OVApplicationFCScaled(13));
  const auto column = [&](ui::TextAlignment align) {
    auto l = labelWithText("", font, theme.titleColor, align);
    container->addSubview(l);
    return l;
  };
  timeLabel = column(ui::TextAlignment::Left);
  actualLabel = column(ui::TextAlignment::Center);
  forecastLabel = column(ui::TextAlignment::Center);
  previousLabel = column(ui::TextAlignment::Center);
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& m) { m.centerY().equalTo(container); });
  OVApplicationFCLayoutColumns(container, timeLabel, actualLabel, forecastLabel, previousLabel, 5);
}

void OVApplicationFCHistoryCell::setIndex(int64_t index) {
  index_ = index;
  container->setBackgroundColor(index % 2 == 0 ? colorWithHexStringOrClear("FAFBFF")
                                               : OVApplicationThemeManager::sharedManager().backgroundColor);
}

void OVApplicationFCHistoryCell::setModel(std::shared_ptr<OVApplicationFCListModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  const auto time = model_->u_eventTime();
  timeLabel->setText(time ? ov_dateText(*time, OVDateShown::dayAndTime) : "");
  actualLabel->setText(OVApplicationFCListModel::u_shownValue(model_->u_actual()));
  actualLabel->setTextColor(model_->u_actualColor());
  forecastLabel->setText(OVApplicationFCListModel::u_shownValue(model_->u_forecast()));
  previousLabel->setText(OVApplicationFCListModel::u_shownValue(model_->u_previous()));
}
