#pragma once
// One economic release of the calendar: the indicator's and the release's identifiers, its time,
// country, importance, the three values as the server words them (display text, number, unit),
// the signed-in user's reminder on it, and what the screens derive from these. Shared by
// reference between the calendar list, its row, the reminder sheet and the detail page; main
// thread only.

#include "IDEALS/CALENDAR/ML/OVApplicationFCPickerDataModel.h"
#include "NETWORK/OVApplicationBaseModel.h"
#include "Foundation/Date.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct OVApplicationFCListModel : OVApplicationBaseModel {
  std::string id;                  // "id" of the detail call, "calendarEconomicRecordId" of a reminder
  std::string calendarEconomicId;  // the indicator, shared by its releases
  std::optional<std::string> eventTitle;
  double eventTime = 0;  // milliseconds since 1970; 0 when the server sent none
  std::optional<std::string> currency;
  std::optional<std::string> countryCode;
  std::optional<std::string> countryName;
  std::int64_t level = 0;  // importance, 0 to 3
  std::optional<std::string> actual, actualNum, actualUnit;
  std::optional<std::string> forecast, forecastNum, forecastUnit;
  std::optional<std::string> previous, previousNum, previousUnit;
  std::optional<std::string> remindStatus;  // "ENABLE" while a reminder is on
  std::optional<std::string> remindType;    // an offset code of OVApplicationFCPickerDataModel
  // Set by the calendar page on the last past release before today's first coming one.
  bool u_showTimeSeperate = false;

  static foundation::ModelKeyTable mappingTable() {
    return {{"actual", {"actualOriginal"}}, {"forecast", {"forecastOriginal"}}, {"previous", {"previousOriginal"}}};
  }

  // Derived for display ---
  // The release time; none without "eventTime".
  std::optional<foundation::Date> u_eventTime() const;
  const std::optional<std::string>& u_actual() const { return actual; }
  const std::optional<std::string>& u_forecast() const { return forecast; }
  const std::optional<std::string>& u_previous() const { return previous; }
  // One of those values as a row shows it: "--" when the server sent none or a placeholder word
  // such as "null" (never shown to the user as it stands); an empty text stays empty.
  static std::string u_shownValue(const std::optional<std::string>& value);
  // The theme's rise or fall colour when the actual number is above or below the previous one,
  // its title colour when they are equal or either is missing.
  ui::Color u_actualColor() const;
  // The flag named by the country code; none for a code that is not a plain 2- or 3-letter code,
  // so no server or link text ever becomes part of a file path.
  ui::ImagePtr u_country_flags() const;
  // The flag's image name, when the code may name one.
  std::optional<std::string> u_flagImageName() const;
  bool u_remindStatus() const { return remindStatus == "ENABLE"; }
  // The reminder offsets still ahead of now, in picker order.
  std::vector<OVApplicationFCPickerDataModel> pickerDataModels() const;
};

BOOST_DESCRIBE_STRUCT(OVApplicationFCListModel, (OVApplicationBaseModel),
                      (id, calendarEconomicId, eventTitle, eventTime, currency, countryCode, countryName, level, actual,
                       actualNum, actualUnit, forecast, forecastNum, forecastUnit, previous, previousNum, previousUnit,
                       remindStatus, remindType, u_showTimeSeperate))

// The leading decimal number of a text (leading blanks skipped); 0 when there is none.
double OVApplicationFCLeadingNumber(const std::optional<std::string>& text);
