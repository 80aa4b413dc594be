#include "IDEALS/CALENDAR/VW/OVApplicationFCDetailHeader.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSDate+Helper.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Style.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCDetailLineView.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCScale.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

using ui::LayoutAttribute;

std::shared_ptr<OVApplicationFCDetailHeader> OVApplicationFCDetailHeader::initWithModel(
    std::shared_ptr<OVApplicationFCDetailModel> model, std::shared_ptr<OVApplicationFCListModel> listModel) {
  auto header = std::make_shared<OVApplicationFCDetailHeader>();
  header->model = model ? std::move(model) : std::make_shared<OVApplicationFCDetailModel>();
  header->listModel = listModel ? std::move(listModel) : std::make_shared<OVApplicationFCListModel>();
  header->p_setupViews();
  return header;
}

std::string OVApplicationFCDetailHeader::p_ov_addEventTime(double milliseconds) {
  const foundation::Date date(milliseconds / 1000);
  const std::string time = ov_dateText(date, OVDateShown::dayAndTime);
  return isInFuture(date) ? ov_stringWithFormat(OVLocalizedString("Calendar_Will_Publish_At"), {time}) : time;
}

void OVApplicationFCDetailHeader::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  const double S = OVApplicationFCPortraitWidth();
  setBackgroundColor(theme.backgroundColor);

  titleLabel = labelWithText(model->eventTitle.value_or(""), ui::Font::systemFont(17, ui::FontWeight::Semibold),
                             theme.titleColor_new, ui::TextAlignment::Left);
  titleLabel->setNumberOfLines(0);
  addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(self).offset(-20);
    m.width().equalTo(S - 40);
    m.top().equalTo(10);
  });
  timeLabel = labelWithText(p_ov_addEventTime(listModel->eventTime), ui::Font::systemFont(12),
                            theme.subTitleColor_new_lighter, ui::TextAlignment::Left);
  addSubview(timeLabel);
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(titleLabel);
    m.right().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(titleLabel, LayoutAttribute::Bottom)).offset(4);
  });

  container = std::make_shared<ui::View>();
  container->setBackgroundColor(colorWithHexStringOrClear("F6F8FA"));
  setCorner(*container, 4);
  addSubview(container);
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(titleLabel);
    m.right().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(timeLabel, LayoutAttribute::Bottom)).offset(10);
  });
  const ui::Font figure = OVCommon::numberFontWithFontName("Roboto-Medium", 16);
  const ui::Font caption = ui::Font::systemFont(12);
  const auto value = [&](const std::optional<std::string>& text, const ui::Color& colour, const char* key) {
    auto v = OVTitleValueView::initWithDirection<OVTitleValueNewView>(
        1, OVApplicationFCListModel::u_shownValue(text), figure, colour, ui::TextAlignment::Center, OVLocalizedString(key), caption,
        theme.subTitleColor_new_lighter, ui::TextAlignment::Center);
    v->setSpacing(4);
    container->addSubview(v);
    return v;
  };
  actualView = value(listModel->u_actual(), listModel->u_actualColor(), "Calendar_Current_Value");
  forecastView = value(listModel->u_forecast(), theme.titleColor_new, "Calendar_Forecast_Value");
  previousView = value(listModel->u_previous(), theme.titleColor_new, "Calendar_Preview_Value");
  ui::makeConstraints(*actualView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(12);
    m.bottom().equalTo(container).offset(-12);
    m.left().equalTo(15);
  });
  ui::makeConstraints(*forecastView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(actualView);
    m.bottom().equalTo(actualView);
    m.width().equalTo(actualView);
    m.left().equalTo(ui::anchor(actualView, LayoutAttribute::Right)).offset(15);
  });
  ui::makeConstraints(*previousView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(actualView);
    m.bottom().equalTo(actualView);
    m.width().equalTo(actualView);
    m.left().equalTo(ui::anchor(forecastView, LayoutAttribute::Right)).offset(15);
    m.right().equalTo(container).offset(-15);
  });

  ui::ViewPtr above = container;
  if (model->eventContent && !model->eventContent->empty()) {
    contentLabel = labelWithText(*model->eventContent, ui::Font::systemFont(12), theme.titleColor_new,
                                 ui::TextAlignment::Justified);
    contentLabel->setNumberOfLines(0);
    addSubview(contentLabel);
    ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(titleLabel);
      m.right().equalTo(titleLabel);
      m.top().equalTo(ui::anchor(container, LayoutAttribute::Bottom)).offset(12);
    });
    above = contentLabel;
  }
  if (model->u_showChart()) {
    lineView = OVApplicationFCDetailLineView::initWithModel(model);
    addSubview(lineView);
    const ui::Size size = lineView->frame().size;
    ui::makeConstraints(*lineView, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(0);
      m.top().equalTo(ui::anchor(above, LayoutAttribute::Bottom)).offset(15);
      m.size().equalTo(size);
    });
  }
  grayView = std::make_shared<ui::View>();
  grayView->setBackgroundColor(colorWithHexStringOrClear("F4F9FF"));
  addSubview(grayView);
  ui::makeConstraints(*grayView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(self);
    m.height().equalTo(8);
    m.bottom().equalTo(self);
    if (lineView) m.top().equalTo(ui::anchor(lineView, LayoutAttribute::Bottom));
    else m.top().equalTo(ui::anchor(above, LayoutAttribute::Bottom)).offset(15);
  });
  setFrame({0, 0, S, ui::fittingHeight(*this, S).value_or(0)});
  layoutIfNeeded();
}
