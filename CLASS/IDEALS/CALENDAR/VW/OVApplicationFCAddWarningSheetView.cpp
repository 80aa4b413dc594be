#include "IDEALS/CALENDAR/VW/OVApplicationFCAddWarningSheetView.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "IDEALS/CALENDAR/API/OVApplicationFCNetService.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCNotifications.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "CATEGORY/NSDate+Display.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "USER/AGENT/VW/OVStarRatingView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

const ui::Color kGrey = ui::Color::hexOr("F6F8FA", ui::Color::white(0.97));

using ui::LayoutAttribute;

// Day and time as the calendar's list and detail write them, in the app language's clock.
std::string formatted(const foundation::Date& date) { return ov_dateText(date, OVDateShown::dayAndTime); }

}  // namespace

std::shared_ptr<OVApplicationFCAddWarningSheetView> OVApplicationFCAddWarningSheetView::viewWithModel(
    std::shared_ptr<OVApplicationFCListModel> model) {
  return viewWithModel(std::move(model), false);
}

std::shared_ptr<OVApplicationFCAddWarningSheetView> OVApplicationFCAddWarningSheetView::viewWithModel(
    std::shared_ptr<OVApplicationFCListModel> model, bool isModify) {
  auto sheet = std::make_shared<OVApplicationFCAddWarningSheetView>();
  sheet->initWithFrame({});
  sheet->model = model ? std::move(model) : std::make_shared<OVApplicationFCListModel>();
  sheet->isModify = isModify;
  sheet->dataModels = sheet->model->pickerDataModels();
  sheet->p_setupViews();
  return sheet;
}

void OVApplicationFCAddWarningSheetView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = std::static_pointer_cast<OVApplicationFCAddWarningSheetView>(shared_from_this());
  auto weak = foundation::weakSelf(this);
  const double W = shorterScreenSide();
  setBackgroundColor(theme.backgroundColor);

  closeButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Cancel"), theme.subTitleColor_new,
                                       ui::Font::systemFont(14), [weak](ui::Button&) {
                                         if (auto s = weak.lock()) s->ov_dismissPopup();
                                       });
  addSubview(closeButton);
  titleLabel = labelWithText(OVLocalizedString("Calendar_Alert"), ui::Font::systemFont(18, ui::FontWeight::Semibold),
                             theme.titleColor_new, ui::TextAlignment::Left);
  addSubview(titleLabel);

  grayContainer = std::make_shared<ui::View>();
  grayContainer->setBackgroundColor(kGrey);
  setCorner(*grayContainer, 4);
  addSubview(grayContainer);

  currencyLabel = labelWithText("", ui::Font::systemFont(15, ui::FontWeight::Medium), theme.titleColor_new,
                                ui::TextAlignment::Left);
  auto currency = toAttrMWith(ov_stringWithFormat("%@%@", {model->currency.value_or(""), " "}), std::nullopt);
  if (auto flag = model->u_flagImageName()) appendImageWithImageName(currency, *flag, {0, 0, 13, 13});
  currencyLabel->setAttributedText(currency);
  grayContainer->addSubview(currencyLabel);

  starView = OVStarRatingView::initWithFrame({0, 0, 48, 12}, 3, 12, "icon_star_empty_calendar", "icon_star_fill_calendar");
  starView->setScore(float(double(model->level) / 3), false);
  grayContainer->addSubview(starView);

  const auto time = model->u_eventTime();
  publishTimeLabel = labelWithText(
      ov_stringWithFormat(OVLocalizedString("Calendar_Will_Publish_At"), {time ? formatted(*time) : std::string()}),
      ui::Font::systemFont(13), theme.subTitleColor_new, ui::TextAlignment::Left);
  publishTimeLabel->setNumberOfLines(0);
  grayContainer->addSubview(publishTimeLabel);
  eventTitleLabel = labelWithText(model->eventTitle.value_or(""), ui::Font::systemFont(14, ui::FontWeight::Medium),
                                  theme.titleColor_new, ui::TextAlignment::Left);
  eventTitleLabel->setNumberOfLines(0);
  grayContainer->addSubview(eventTitleLabel);

  selectTimeTextLabel = labelWithText(OVLocalizedString("Calendar_Select_Alert_Time"),
                                      ui::Font::systemFont(18, ui::FontWeight::Semibold), theme.titleColor_new,
                                      ui::TextAlignment::Left);
  addSubview(selectTimeTextLabel);
  sendTimeLabel = labelWithText("", ui::Font::systemFont(13), theme.subTitleColor_new, ui::TextAlignment::Left);
  sendTimeLabel->setNumberOfLines(0);
  addSubview(sendTimeLabel);

  picker = std::make_shared<ui::PickerView>(ui::Rect{0, 0, W - 40, 108});
  picker->setRowHeight(36);
  addSubview(picker);
  picker->setDataSource(self);
  picker->setDelegate(self);
  // The offset last used comes up again, in both modes.
  for (std::size_t i = 0; i < dataModels.size(); ++i)
    if (model->remindType && dataModels[i].type == *model->remindType) {
      picker->selectRow(int(i), 0, false);
      break;
    }
  picker->reloadAllComponents();
  p_handleSendTimeLabelText(selectedOffset() ? selectedOffset()->timeOffset : 0);

  p_setupButtons();

  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(self).offset(-20);
    m.top().equalTo(28);
    m.height().equalTo(18);
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.height().equalTo(22);
    m.centerY().equalTo(closeButton);
  });
  ui::makeConstraints(*grayContainer, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(self).offset(-20);
    m.top().equalTo(ui::anchor(titleLabel, LayoutAttribute::Bottom)).offset(13);
  });
  ui::makeConstraints(*currencyLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.top().equalTo(13);
    m.height().equalTo(19);
  });
  ui::makeConstraints(*starView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{48, 12});
    m.left().equalTo(ui::anchor(currencyLabel, LayoutAttribute::Right)).offset(6);
    m.centerY().equalTo(currencyLabel);
  });
  ui::makeConstraints(*publishTimeLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(grayContainer).offset(-20);
    m.top().equalTo(ui::anchor(currencyLabel, LayoutAttribute::Bottom)).offset(6);
  });
  ui::makeConstraints(*eventTitleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(publishTimeLabel);
    m.right().equalTo(publishTimeLabel);
    m.top().equalTo(ui::anchor(publishTimeLabel, LayoutAttribute::Bottom)).offset(6);
    m.bottom().equalTo(grayContainer).offset(-15);
  });
  ui::makeConstraints(*selectTimeTextLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(self).offset(-20);
    m.height().equalTo(22);
    m.top().equalTo(ui::anchor(grayContainer, LayoutAttribute::Bottom)).offset(13);
  });
  ui::makeConstraints(*sendTimeLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(selectTimeTextLabel);
    m.right().equalTo(selectTimeTextLabel);
    m.top().equalTo(ui::anchor(selectTimeTextLabel, LayoutAttribute::Bottom)).offset(8);
  });
  ui::makeConstraints(*picker, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{W - 40, 108});
    m.left().equalTo(20);
    m.top().equalTo(ui::anchor(sendTimeLabel, LayoutAttribute::Bottom)).offset(10);
  });
  const double bottom = QDLDeviceInfo::safeAreaBottomAdapter(20);
  const auto placeButton = [&](const std::shared_ptr<ui::Button>& b, const std::function<void(ui::ConstraintMaker&)>& x) {
    ui::makeConstraints(*b, [&](ui::ConstraintMaker& m) {
      x(m);
      m.height().equalTo(42);
      m.top().equalTo(ui::anchor(picker, LayoutAttribute::Bottom)).offset(12);
      m.bottom().equalTo(self).offset(-bottom);
    });
  };
  if (!isModify) {
    placeButton(bottomButton, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(20);
      m.width().equalTo(W - 40);
    });
  } else {
    placeButton(cancelButton, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(20);
      m.width().equalTo((W - 55) / 2);
    });
    placeButton(modifyButton, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(ui::anchor(cancelButton, LayoutAttribute::Right)).offset(15);
      m.width().equalTo(cancelButton);
      m.right().equalTo(self).offset(-20);
    });
  }

  setFrame({0, 0, W, ui::fittingHeight(*this, W).value_or(0)});
  layoutIfNeeded();
  mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerTopRight, {16, 16});
}

void OVApplicationFCAddWarningSheetView::p_setupButtons() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  const ui::Font font = ui::Font::systemFont(16, ui::FontWeight::Medium);
  const auto make = [&](const char* key, const ui::Color& text, const ui::Color& back,
                        void (OVApplicationFCAddWarningSheetView::*action)()) {
    auto button = ov_buttonInitWithTitle(OVLocalizedString(key), text, font, [weak, action](ui::Button&) {
      if (auto s = weak.lock()) (s.get()->*action)();
    });
    button->setBackgroundColor(back);
    setCorner(*button, 4);
    addSubview(button);
    return button;
  };
  // With no offset left there is nothing to set: only a cancellation can still go out.
  const bool offered = !dataModels.empty();
  if (!isModify) {
    bottomButton = make("Calendar_Add_Alert", theme.themeTextColor, theme.mainColor,
                        &OVApplicationFCAddWarningSheetView::p_addRemind);
    bottomButton->setEnabled(offered);
  } else {
    cancelButton = make("Calendar_Cancel_Alert", theme.subTitleColor_new, kGrey,
                        &OVApplicationFCAddWarningSheetView::p_cancelRemind);
    modifyButton = make("Calendar_Save_Change", theme.themeTextColor, theme.mainColor,
                        &OVApplicationFCAddWarningSheetView::p_changeRemind);
    modifyButton->setEnabled(offered);
  }
  for (const auto& b : {bottomButton, modifyButton})
    if (b && !offered) b->setAlpha(0.5);
}

// Picker ---

std::optional<ui::AttributedString> OVApplicationFCAddWarningSheetView::attributedTitleForRow(ui::PickerView& p, int row,
                                                                                             int component) {
  customSelectedRow();
  if (row < 0 || std::size_t(row) >= dataModels.size()) return std::nullopt;
  auto& theme = OVApplicationThemeManager::sharedManager();
  const bool selected = p.selectedRowInComponent(component) == row;
  ui::TextAttributes a;
  a.foregroundColor = selected ? theme.mainTextColor : theme.subTitleColor_new;
  a.font = ui::Font::systemFont(selected ? 14 : 12);
  return ui::AttributedString(dataModels[std::size_t(row)].title, a);
}

void OVApplicationFCAddWarningSheetView::didSelectRow(ui::PickerView& p, int row, int) {
  p.reloadAllComponents();
  if (row >= 0 && std::size_t(row) < dataModels.size()) p_handleSendTimeLabelText(dataModels[std::size_t(row)].timeOffset);
}

void OVApplicationFCAddWarningSheetView::customSelectedRow() {
  if (!picker) return;
  const auto& band = picker->selectionBand();
  band->setBackgroundColor(kGrey);
  band->setCornerRadius(2);
}

const OVApplicationFCPickerDataModel* OVApplicationFCAddWarningSheetView::selectedOffset() const {
  const int row = picker ? picker->selectedRowInComponent(0) : -1;
  return row >= 0 && std::size_t(row) < dataModels.size() ? &dataModels[std::size_t(row)] : nullptr;
}

// Actions ---

void OVApplicationFCAddWarningSheetView::p_handleSendTimeLabelText(int64_t minutes) {
  const auto time = model->u_eventTime();
  if (!time) {
    sendTimeLabel->setText("");
    return;
  }
  const foundation::Date at = time->addingTimeInterval(-double(minutes) * 60);
  const std::string full = formatted(at);
  const std::string hm = ov_dateText(at, OVDateShown::time);
  auto text = toAttrMWith(ov_stringWithFormat(OVLocalizedString("Calendar_Will_Alert_At"), {full}), std::nullopt);
  ui::TextAttributes main;
  main.foregroundColor = OVApplicationThemeManager::sharedManager().mainTextColor;
  changeWithText(text, hm, main);
  sendTimeLabel->setAttributedText(text);
}

void OVApplicationFCAddWarningSheetView::p_addRemind() {
  if (auto offset = selectedOffset()) p_handleRemind(offset->type, "ENABLE");
}

void OVApplicationFCAddWarningSheetView::p_changeRemind() {
  if (auto offset = selectedOffset()) p_handleRemind(offset->type, "ENABLE");
}

void OVApplicationFCAddWarningSheetView::p_cancelRemind() {
  // Without an offset left the release's own reminder is the one to cancel.
  const auto* offset = selectedOffset();
  p_handleRemind(offset ? offset->type : model->remindType.value_or(kOVRemindTypePublished), "DISABLE");
}

void OVApplicationFCAddWarningSheetView::p_handleRemind(const std::string& type, const std::string& status) {
  auto self = std::static_pointer_cast<ui::View>(shared_from_this());
  ov_showHUDLoading(self);
  std::weak_ptr<OVApplicationFCAddWarningSheetView> weak = foundation::weakSelf(this);
  // The release is held by the request, so an answer after the sheet has gone still lands.
  OVApplicationFCNetService::addRemindWithCalendarEconomicRecordId(
      model->id, type, status, [weak, release = model, type, status](const OVResponse& response) {
        auto sheet = weak.lock();
        if (sheet) ov_dismissHUDLoading(sheet);
        if (response.responseCode != 200) {
          if (sheet) ov_showHUDMessage(sheet, response.responseMessage);
          return;
        }
        release->remindStatus = status;
        release->remindType = type;
        foundation::NotificationCenter::defaultCenter().post(kFinancialCalendarUpdateNotification, release);
        if (!sheet) return;
        ov_showHUDMessage(sheet, OVLocalizedString("Msg_Successful"));
        dispatch::main().after(kDismissDelay, [weak] {
          if (auto s = weak.lock()) s->ov_dismissPopup();
        });
      });
}
