#include "IDEALS/CALENDAR/ML/OVApplicationFCListModel.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Format.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <charconv>

double OVApplicationFCLeadingNumber(const std::optional<std::string>& text) {
  if (!text) return 0;
  const char* p = text->data();
  const char* end = p + text->size();
  while (p != end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  if (p != end && *p == '+') ++p;
  double value = 0;
  const auto result = std::from_chars(p, end, value, std::chars_format::fixed);
  return result.ec == std::errc() ? value : 0;
}

std::optional<foundation::Date> OVApplicationFCListModel::u_eventTime() const {
  if (eventTime == 0) return std::nullopt;
  return foundation::Date(eventTime / 1000);
}

std::string OVApplicationFCListModel::u_shownValue(const std::optional<std::string>& value) {
  if (!value) return "--";
  if (value->empty()) return "";
  return isEffective(value) ? *value : "--";
}

ui::Color OVApplicationFCListModel::u_actualColor() const {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  if (!actualNum || !previousNum) return theme.titleColor_new;
  const double a = OVApplicationFCLeadingNumber(actualNum), p = OVApplicationFCLeadingNumber(previousNum);
  // Every place shows it as text on a light ground: the text tones.
  if (a > p) return theme.increasePriceTextColor;
  if (a < p) return theme.decreasePriceTextColor;
  return theme.titleColor_new;
}

std::optional<std::string> OVApplicationFCListModel::u_flagImageName() const {
  if (!countryCode || countryCode->size() < 2 || countryCode->size() > 3) return std::nullopt;
  for (char c : *countryCode)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  return countryCode;
}

ui::ImagePtr OVApplicationFCListModel::u_country_flags() const {
  const auto name = u_flagImageName();
  return name ? ui::Image::named(*name) : nullptr;
}

std::vector<OVApplicationFCPickerDataModel> OVApplicationFCPickerDataModel::allOffsets() {
  const std::string minutes = OVLocalizedString("Calendar_Preview_Minutes");
  const auto before = [&](const char* n) { return ov_stringWithFormat(minutes, {n}); };
  return {{OVLocalizedString("Calendar_When_Publish"), 0, kOVRemindTypePublished},
          {before("5"), 5, "FIVE_MINUTES_AGO"},
          {before("10"), 10, "TEN_MINUTES_AGO"},
          {before("15"), 15, "FIFTEEN_MINUTES_AGO"},
          {before("30"), 30, "HALF_HOUR_AGO"},
          {before("60"), 60, "ONE_HOUR_AGO"}};
}

std::vector<OVApplicationFCPickerDataModel> OVApplicationFCListModel::pickerDataModels() const {
  std::vector<OVApplicationFCPickerDataModel> offered;
  const auto time = u_eventTime();
  if (!time) return offered;
  const double ahead = time->timeIntervalSince(foundation::Date::now());
  for (auto& offset : OVApplicationFCPickerDataModel::allOffsets())
    if (ahead > double(offset.timeOffset) * 60) offered.push_back(std::move(offset));
  return offered;
}
