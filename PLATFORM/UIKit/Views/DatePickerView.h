#pragma once
// The date picker sheet: a bottom sheet over the key window with a title bar (cancel, title,
// confirm) above a wheel date picker, the unit words beside the centre row and its own words in
// the style's language. Confirm reports the date and its text in the mode's form ("yyyy-MM",
// "yyyy-MM-dd", "yyyy-MM-dd HH:mm", always in Gregorian terms) and closes the sheet; with
// automatic selection every rest of the wheels on a new date reports as well. Cancel and a tap
// outside close it without a report. The presenter owns the sheet while it is shown, so a caller
// may drop it after show(). Main thread only.

#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Button;
class DatePicker;
class Label;
class PopupPresentationController;

enum class DatePickerViewMode {
  yearMonth,              // "yyyy-MM"
  yearMonthDay,           // "yyyy-MM-dd"
  yearMonthDayHourMinute, // "yyyy-MM-dd HH:mm"
};

// How the sheet looks and which language its own words are in.
struct DatePickerStyle {
  std::string language = "en";
  Color sheetColor = Color::whiteColor();
  Color titleBarColor = Color::whiteColor();
  Color separatorColor = Color::rgb255(235, 235, 235);
  // The bar's grey and blue in tones that read on its white.
  Color cancelTextColor = Color::rgb255(115, 115, 115);
  Color confirmTextColor = Color::rgb255(0, 64, 221);
  Color titleTextColor = Color::rgb255(51, 51, 51);
  Font titleBarFont = Font::systemFont(16);
  Font rowFont = Font::systemFont(18);
  Color rowTextColor = Color::rgb255(153, 153, 153);
  Color selectedRowTextColor = Color::rgb255(51, 51, 51);
  Font unitFont = Font::systemFont(14);
  Color unitTextColor = Color::rgb255(51, 51, 51);
  bool showsUnits = true;
  double titleBarHeight = 50;
  double pickerHeight = 216;
  double rowHeight = 36;
  double cornerRadius = 12;
};

class DatePickerView : public View {
 public:
  using ResultBlock = std::function<void(foundation::Date selectDate, const std::string& selectValue)>;

  // Ready with its parts (a view takes subviews only once a shared_ptr holds it). Subclasses
  // make themselves through create<T>() and finish their own set-up in setUp().
  static std::shared_ptr<DatePickerView> create() { return create<DatePickerView>(); }
  template <class T>
  static std::shared_ptr<T> create() {
    auto view = std::make_shared<T>();
    static_cast<DatePickerView&>(*view).setUp();
    return view;
  }
  DatePickerView();  // use create()
  ~DatePickerView() override;

  // Settings ------------------------------------------------------------------------------
  DatePickerViewMode pickerMode() const { return mode_; }
  void setPickerMode(DatePickerViewMode mode);
  // The date the wheels show; none shows now.
  foundation::Date selectDate() const;
  void setSelectDate(std::optional<foundation::Date> date);
  std::optional<foundation::Date> minDate() const;
  void setMinDate(std::optional<foundation::Date> date);
  std::optional<foundation::Date> maxDate() const;
  void setMaxDate(std::optional<foundation::Date> date);
  bool isAutoSelect() const { return autoSelect_; }
  void setAutoSelect(bool on) { autoSelect_ = on; }
  const std::string& title() const;
  void setTitle(const std::string& title);
  const DatePickerStyle& pickerStyle() const { return style_; }
  void setPickerStyle(DatePickerStyle style);
  // Called with each reported date and its text.
  ResultBlock resultBlock;
  // Called when the sheet closes without confirming.
  std::function<void()> cancelBlock;

  // The text of the date shown, in the mode's form.
  std::string selectValue() const;
  static const char* dateFormatForMode(DatePickerViewMode mode);

  // Parts ---------------------------------------------------------------------------------
  const std::shared_ptr<DatePicker>& datePicker() const { return picker_; }
  const std::shared_ptr<Button>& cancelButton() const { return cancel_; }
  const std::shared_ptr<Button>& confirmButton() const { return confirm_; }
  const std::shared_ptr<Label>& titleLabel() const { return title_; }
  // One per wheel, in wheel order; hidden where the language writes no unit.
  const std::vector<std::shared_ptr<Label>>& unitLabels() const { return units_; }

  // Showing -------------------------------------------------------------------------------
  // Slides the sheet up over what the key window shows; nothing without a key window.
  void show();
  void dismiss();
  bool isShown() const { return !presenter_.expired(); }

  void layoutSubviews() override;

 protected:
  // Builds the parts; subclasses call the inherited version first.
  virtual void setUp();

 private:
  void applyStyle();
  void rebuildUnits();
  void report();
  void confirmTapped();
  void cancelTapped();
  double sheetHeight() const;

  DatePickerViewMode mode_ = DatePickerViewMode::yearMonthDay;
  bool autoSelect_ = false;
  bool confirmed_ = false;
  DatePickerStyle style_;
  std::shared_ptr<View> titleBar_;
  std::shared_ptr<View> separator_;
  std::shared_ptr<Button> cancel_;
  std::shared_ptr<Button> confirm_;
  std::shared_ptr<Label> title_;
  std::shared_ptr<DatePicker> picker_;
  std::vector<std::shared_ptr<Label>> units_;
  std::weak_ptr<PopupPresentationController> presenter_;
  mutable foundation::DateFormatter formatter_;
};

}  // namespace ui
