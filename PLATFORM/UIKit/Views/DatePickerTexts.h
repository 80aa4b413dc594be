#pragma once
// The date picker sheet's own words in the application's languages: the two title-bar buttons and
// the unit words beside the wheels. Languages by the application's codes ("en", "zh-Hans",
// "zh-Hant-TW", "pt-PT" ...); a code outside the list falls back on its base language, then English.

#include "Foundation/DateComponents.h"

#include <string>
#include <string_view>

namespace ui {

struct DatePickerTexts {
  std::string cancel;
  std::string confirm;
  // Empty where the language writes no unit after the number.
  std::string year{}, month{}, day{}, hour{}, minute{};

  // The unit word of a wheel's field; empty for fields without one.
  const std::string& unitFor(foundation::CalendarUnit unit) const;

  static const DatePickerTexts& forLanguage(std::string_view language);
};

}  // namespace ui
