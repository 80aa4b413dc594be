#include "IDEALS/CALENDAR/VW/OVApplicationFCListCell.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSDate+Helper.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/WeakSelf.h"
#include "IDEALS/CALENDAR/VC/OVApplicationFCOpen.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCAddWarningSheetView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/AGENT/VW/OVStarRatingView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <unordered_map>

OV_REGISTER_TABLE_CELL(OVApplicationFCListCell);

namespace {

using A = ui::LayoutAttribute;

std::shared_ptr<OVTitleValueNewView> valueCell(const std::string& caption) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = OVTitleValueNewView::initWithDirection<OVTitleValueNewView>(
      1, "", OVCommon::numberFontWithFontName("Roboto-Regular", 13), theme.titleColor_new, ui::TextAlignment::Center,
      OVLocalizedString(caption), ui::Font::systemFont(12), theme.subTitleColor_new, ui::TextAlignment::Center);
  cell->setSpacing(5);
  return cell;
}

// Rows are configured on every scroll step; the few pictures they show are decoded once.
void appendCachedImage(ui::AttributedString& target, const std::string& name, const ui::Rect& bounds) {
  static std::unordered_map<std::string, ui::ImagePtr> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, ui::Image::named(name)).first;
  target.append(ui::AttributedString::withAttachment({it->second, bounds}));
}

double shorterSide() {
  const auto s = ui::Screen::mainScreen().bounds().size;
  return std::min(s.width, s.height);
}

}  // namespace

void OVApplicationFCListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  const double W = shorterSide();
  const double c = valueWidth(W);

  leftContainer = std::make_shared<ui::View>();
  content->addSubview(leftContainer);
  timeLabel = labelWithText("", ui::Font::systemFont(12), theme.subTitleColor_new, ui::TextAlignment::Left);
  leftContainer->addSubview(timeLabel);
  currencyLabel =
      labelWithText("", ui::Font::systemFont(15, ui::FontWeight::Medium), theme.titleColor_new, ui::TextAlignment::Left);
  leftContainer->addSubview(currencyLabel);
  starView = OVStarRatingView::initWithFrame({0, 0, 48, 14}, 3, 14, "icon_star_empty_calendar", "icon_star_fill_calendar");
  leftContainer->addSubview(starView);
  titleLabel =
      labelWithText("", ui::Font::systemFont(14, ui::FontWeight::Medium), theme.titleColor_new, ui::TextAlignment::Left);
  titleLabel->setNumberOfLines(2);
  content->addSubview(titleLabel);

  actualView = valueCell("Calendar_Current_Value");
  auto weak = foundation::weakSelf(this);
  ov_addActionWithClosure(*actualView->titleLabel(), [weak] {
    if (auto self = weak.lock()) self->p_actualAction();
  });
  forecastView = valueCell("Calendar_Forecast_Value");
  previousView = valueCell("Calendar_Preview_Value");
  for (const auto& v : {actualView, forecastView, previousView}) content->addSubview(v);

  normalSeperateView = std::make_shared<ui::View>();
  normalSeperateView->setBackgroundColor(theme.separatorColor_new);
  content->addSubview(normalSeperateView);
  bottomTimeView = std::make_shared<ui::View>();
  // Hides the separator under it.
  bottomTimeView->setBackgroundColor(content->backgroundColor());
  content->addSubview(bottomTimeView);
  seperateView = std::make_shared<ui::View>();
  seperateView->setBackgroundColor(colorWithHexStringOrClear("D6E6FF"));
  bottomTimeView->addSubview(seperateView);
  arrowImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_arrow_background"));
  bottomTimeView->addSubview(arrowImageView);
  bottomTimeLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 15, 0, 15}, "", theme.titleColor_new, ui::Font::systemFont(13),
                                                        ui::TextAlignment::Center);
  bottomTimeView->addSubview(bottomTimeLabel);

  ui::makeConstraints(*leftContainer, [&](ui::ConstraintMaker& m) {
    m.left().top().equalTo(content);
    m.bottom().equalTo(content).offset(-kFootHeight);
    m.width().equalTo(kLeftWidth);
  });
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(17);
    m.left().equalTo(leftContainer).offset(20);
    m.right().equalTo(leftContainer);
    m.centerY().equalTo(titleLabel);
  });
  ui::makeConstraints(*currencyLabel, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(19);
    m.left().equalTo(ui::anchor(timeLabel, A::Left));
  });
  ui::makeConstraints(*starView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{48, 14});
    m.left().equalTo(ui::anchor(timeLabel, A::Left));
    m.top().equalTo(ui::anchor(currencyLabel, A::Bottom)).offset(5);
    m.bottom().equalTo(ui::anchor(actualView, A::Bottom));
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(kTitleLeft);
    m.right().equalTo(content).offset(-20);
    m.width().equalTo(W - kTitleLeft - 20);
    m.top().equalTo(content);
  });
  ui::makeConstraints(*actualView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(titleLabel, A::Left));
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(12);
    m.width().equalTo(c);
  });
  ui::makeConstraints(*forecastView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(actualView, A::Right)).offset(10);
    m.top().equalTo(ui::anchor(actualView, A::Top));
    m.width().equalTo(c);
  });
  ui::makeConstraints(*previousView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(forecastView, A::Right)).offset(10);
    m.top().equalTo(ui::anchor(actualView, A::Top));
    m.width().equalTo(c);
  });
  ui::makeConstraints(*normalSeperateView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(20);
    m.right().equalTo(content).offset(-20);
    m.height().equalTo(theme.separatorHeight);
    m.bottom().equalTo(content).offset(-11);
  });
  ui::makeConstraints(*bottomTimeView, [&](ui::ConstraintMaker& m) {
    m.left().right().bottom().equalTo(content);
    m.height().equalTo(kFootHeight);
    m.top().equalTo(ui::anchor(actualView, A::Bottom));
  });
  ui::makeConstraints(*seperateView, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(bottomTimeView);
    m.centerY().equalTo(bottomTimeView);
    m.height().equalTo(1);
  });
  ui::makeConstraints(*bottomTimeLabel, [&](ui::ConstraintMaker& m) {
    // The pill ends at the list's margin, whole, rather than cut by the screen's edge.
    m.right().equalTo(bottomTimeView).offset(-20);
    m.height().equalTo(kFootHeight);
    m.centerY().equalTo(bottomTimeView);
  });
  ui::makeConstraints(*arrowImageView, [&](ui::ConstraintMaker& m) { m.edges().equalTo(bottomTimeLabel); });
}

void OVApplicationFCListCell::setModel(std::shared_ptr<OVApplicationFCListModel> release) {
  model = std::move(release);
  if (!model) return;
  // The time of day as the release's detail and every list write it, on the language's own clock.
  timeLabel->setText(ov_dateTextFromMilliseconds(model->eventTime, OVDateShown::time));

  auto currency = toAttrMWith(ov_stringWithFormat("%@%@", {model->currency.value_or(""), " "}), {});
  // Only a plain country code names a flag; anything else shows none.
  if (auto flag = model->u_flagImageName()) appendCachedImage(currency, *flag, {0, 0, 13, 13});
  currencyLabel->setAttributedText(currency);

  starView->setScore(double(float(model->level) / 3.0f), false);
  titleLabel->setText(model->eventTitle.value_or(""));
  forecastView->titleLabel()->setText(OVApplicationFCListModel::u_shownValue(model->u_forecast()));
  previousView->titleLabel()->setText(OVApplicationFCListModel::u_shownValue(model->u_previous()));

  auto& actual = *actualView->titleLabel();
  const auto when = model->u_eventTime();
  if (when && isInFuture(*when)) {
    ui::AttributedString bell;
    appendCachedImage(bell, model->u_remindStatus() ? "icon_calendar_alerted" : "icon_calendar_alert", {0, 0, 18, 18});
    actual.setAttributedText(bell);
  } else {
    actual.setAttributedText(std::nullopt);
    actual.setText(OVApplicationFCListModel::u_shownValue(model->u_actual()));
    actual.setTextColor(model->u_actualColor());
  }

  bottomTimeView->setHidden(!model->u_showTimeSeperate);
  if (model->u_showTimeSeperate) bottomTimeLabel->setText(ov_dateText(dateNow(), OVDateShown::time));
}

void OVApplicationFCListCell::p_actualAction() {
  if (!model) return;
  const auto when = model->u_eventTime();
  if (when && isInPast(*when)) {
    ov_calendarOpenDetail(model);
    return;
  }
  if (ov_calendarOpenLoginWhenSignedOut()) return;
  auto sheet = model->u_remindStatus() ? OVApplicationFCAddWarningSheetView::viewWithModel(model, true)
                                       : OVApplicationFCAddWarningSheetView::viewWithModel(model);
  sheet->ov_showSheetPopupOn(OVCommon::currentViewController());
}
