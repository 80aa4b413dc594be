#include "UIKit/Views/DatePickerView.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/DatePicker.h"
#include "UIKit/Views/DatePickerTexts.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/PickerView.h"
#include "UIKit/Controllers/PopupPresentationController.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"

#include <algorithm>
#include <tuple>

namespace ui {
namespace {

constexpr double kButtonSideInset = 15;
constexpr double kButtonPadding = 8;
constexpr double kUnitGap = 3;

DatePickerMode wheelModeFor(DatePickerViewMode mode) {
  switch (mode) {
    case DatePickerViewMode::yearMonth: return DatePickerMode::yearMonth;
    case DatePickerViewMode::yearMonthDayHourMinute: return DatePickerMode::dateAndTime;
    case DatePickerViewMode::yearMonthDay: break;
  }
  return DatePickerMode::date;
}

double textWidth(const std::string& text, const Font& font) {
  auto probe = std::make_shared<Label>();
  probe->setFont(font);
  probe->setText(text);
  return probe->sizeThatFits({1000, 1000}).width;
}

}  // namespace

DatePickerView::DatePickerView() = default;

DatePickerView::~DatePickerView() = default;

void DatePickerView::setUp() {
  setMaskedCorners(CornerTopLeft | CornerTopRight);
  setClipsToBounds(true);
  titleBar_ = std::make_shared<View>();
  addSubview(titleBar_);
  separator_ = std::make_shared<View>();
  titleBar_->addSubview(separator_);
  title_ = std::make_shared<Label>();
  title_->setTextAlignment(TextAlignment::Center);
  titleBar_->addSubview(title_);
  cancel_ = std::make_shared<Button>();
  confirm_ = std::make_shared<Button>();
  // The sheet owns its buttons and picker, so their actions never outlive it.
  cancel_->addTarget([this](Control&, ControlEvent) { cancelTapped(); }, ControlEventTouchUpInside);
  confirm_->addTarget([this](Control&, ControlEvent) { confirmTapped(); }, ControlEventTouchUpInside);
  titleBar_->addSubview(cancel_);
  titleBar_->addSubview(confirm_);
  picker_ = DatePicker::create();
  picker_->setDatePickerMode(wheelModeFor(mode_));
  picker_->addTarget([this](Control&, ControlEvent) {
    setNeedsLayout();
    if (autoSelect_) report();
  }, ControlEventValueChanged);
  addSubview(picker_);
  formatter_.setDateFormat(dateFormatForMode(mode_));
  applyStyle();
}

// Settings ---

void DatePickerView::setPickerMode(DatePickerViewMode mode) {
  mode_ = mode;
  picker_->setDatePickerMode(wheelModeFor(mode));
  formatter_.setDateFormat(dateFormatForMode(mode));
  rebuildUnits();
}

foundation::Date DatePickerView::selectDate() const { return picker_->date(); }

void DatePickerView::setSelectDate(std::optional<foundation::Date> date) {
  picker_->setDate(date.value_or(foundation::Date::now()));
  setNeedsLayout();
}

std::optional<foundation::Date> DatePickerView::minDate() const { return picker_->minimumDate(); }

void DatePickerView::setMinDate(std::optional<foundation::Date> date) { picker_->setMinimumDate(date); }

std::optional<foundation::Date> DatePickerView::maxDate() const { return picker_->maximumDate(); }

void DatePickerView::setMaxDate(std::optional<foundation::Date> date) { picker_->setMaximumDate(date); }

const std::string& DatePickerView::title() const { return title_->text(); }

void DatePickerView::setTitle(const std::string& title) {
  title_->setText(title);
  setNeedsLayout();
}

void DatePickerView::setPickerStyle(DatePickerStyle style) {
  style_ = std::move(style);
  applyStyle();
}

const char* DatePickerView::dateFormatForMode(DatePickerViewMode mode) {
  switch (mode) {
    case DatePickerViewMode::yearMonth: return "yyyy-MM";
    case DatePickerViewMode::yearMonthDayHourMinute: return "yyyy-MM-dd HH:mm";
    case DatePickerViewMode::yearMonthDay: break;
  }
  return "yyyy-MM-dd";
}

// The formatter keeps its own Gregorian calendar: the text is the same whatever the wheels show.
std::string DatePickerView::selectValue() const { return formatter_.stringFromDate(picker_->date()); }

void DatePickerView::applyStyle() {
  const DatePickerTexts& texts = DatePickerTexts::forLanguage(style_.language);
  setBackgroundColor(style_.sheetColor);
  setCornerRadius(style_.cornerRadius);
  titleBar_->setBackgroundColor(style_.titleBarColor);
  separator_->setBackgroundColor(style_.separatorColor);
  title_->setFont(style_.titleBarFont);
  title_->setTextColor(style_.titleTextColor);
  for (auto& [button, text, color] : {std::tuple{cancel_, texts.cancel, style_.cancelTextColor},
                                      std::tuple{confirm_, texts.confirm, style_.confirmTextColor}}) {
    button->setTitle(text);
    button->setTitleColor(color);
    button->titleLabel()->setFont(style_.titleBarFont);
  }
  auto& wheels = *picker_->pickerView();
  wheels.setRowHeight(style_.rowHeight);
  wheels.setFont(style_.rowFont);
  wheels.setTextColor(style_.rowTextColor);
  wheels.setSelectedTextColor(style_.selectedRowTextColor);
  rebuildUnits();
}

void DatePickerView::rebuildUnits() {
  for (auto& label : units_) label->removeFromSuperview();
  units_.clear();
  const DatePickerTexts& texts = DatePickerTexts::forLanguage(style_.language);
  for (auto unit : picker_->wheelUnits()) {
    auto label = std::make_shared<Label>();
    label->setText(texts.unitFor(unit));
    label->setFont(style_.unitFont);
    label->setTextColor(style_.unitTextColor);
    label->setUserInteractionEnabled(false);
    label->setHidden(!style_.showsUnits || label->text().empty());
    addSubview(label);
    units_.push_back(std::move(label));
  }
  setNeedsLayout();
}

// Results ---

void DatePickerView::report() {
  if (resultBlock) resultBlock(picker_->date(), selectValue());
}

void DatePickerView::confirmTapped() {
  confirmed_ = true;
  report();
  dismiss();
}

void DatePickerView::cancelTapped() { dismiss(); }

// Showing ---

double DatePickerView::sheetHeight() const {
  return style_.titleBarHeight + style_.pickerHeight + Screen::mainScreen().safeAreaInsets().bottom;
}

void DatePickerView::show() {
  Window* window = Application::sharedApplication().keyWindow();
  auto host = window ? window->topPresentedViewController() : nullptr;
  if (!host || isShown()) return;
  confirmed_ = false;
  setFrame({{0, 0}, {window->bounds().width(), sheetHeight()}});
  layoutIfNeeded();
  auto presenter = std::make_shared<PopupPresentationController>(shared_from_this(), PopupStyle::Sheet,
                                                                 PopupTransition::Fade);
  presenter->dismissOnBackgroundTap = true;
  auto weak = foundation::weakSelf(this);
  presenter->dismissCompleteAction = [weak] {
    auto self = weak.lock();
    if (self && !self->confirmed_ && self->cancelBlock) self->cancelBlock();
  };
  presenter_ = presenter;
  host->presentViewController(presenter, true);
}

void DatePickerView::dismiss() {
  if (auto presenter = presenter_.lock()) presenter->dismissPopup();
}

// Layout ---

void DatePickerView::layoutSubviews() {
  View::layoutSubviews();
  const double width = bounds().width();
  const double barHeight = style_.titleBarHeight;
  titleBar_->setFrame({{0, 0}, {width, barHeight}});
  separator_->setFrame({{0, barHeight - 0.5}, {width, 0.5}});
  const double cancelWidth = textWidth(cancel_->titleLabel()->text(), style_.titleBarFont) + 2 * kButtonPadding;
  const double confirmWidth = textWidth(confirm_->titleLabel()->text(), style_.titleBarFont) + 2 * kButtonPadding;
  cancel_->setFrame({{kButtonSideInset - kButtonPadding, 0}, {cancelWidth, barHeight}});
  confirm_->setFrame({{width - kButtonSideInset + kButtonPadding - confirmWidth, 0}, {confirmWidth, barHeight}});
  const double side = std::max(cancelWidth, confirmWidth) + kButtonSideInset;
  title_->setFrame({{side, 0}, {std::max(0.0, width - 2 * side), barHeight}});

  picker_->setFrame({{0, barHeight}, {width, style_.pickerHeight}});
  picker_->layoutIfNeeded();
  auto& wheels = *picker_->pickerView();
  const Rect band = convertRectFrom(wheels.selectionBandFrame(), &wheels);
  for (size_t c = 0; c < units_.size(); ++c) {
    auto& label = *units_[c];
    const Rect column = convertRectFrom(wheels.frameOfComponent(static_cast<int>(c)), &wheels);
    const double titleWidth = textWidth(wheels.titleOfSelectedRowInComponent(static_cast<int>(c)), style_.rowFont);
    const Size size = label.sizeThatFits({column.width(), band.height()});
    const double x = std::min(column.midX() + titleWidth / 2 + kUnitGap, column.maxX() - size.width);
    label.setFrame({{x, band.midY() - size.height / 2}, size});
  }
}

}  // namespace ui
