#include "Foundation/DurationText.h"

#include "Foundation/ICULocale.h"
#include "Foundation/ICUText.h"

#include <unicode/fieldpos.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include <memory>
#include <vector>

namespace foundation {
namespace {

struct DurationPart {
  int64_t amount;
  icu::MeasureUnit* (*unit)(UErrorCode&);
};

}  // namespace

std::string durationText(std::string_view locale, int64_t seconds) {
  if (seconds < 0) seconds = -seconds;
  const int64_t days = seconds / 86400;
  const int64_t hours = seconds % 86400 / 3600;
  const int64_t minutes = seconds % 3600 / 60;
  const int64_t secs = seconds % 60;
  const DurationPart all[] = {{days, &icu::MeasureUnit::createDay},
                      {hours, &icu::MeasureUnit::createHour},
                      {minutes, &icu::MeasureUnit::createMinute},
                      {secs, &icu::MeasureUnit::createSecond}};
  std::vector<DurationPart> parts;
  for (size_t i = 0; i < 4; ++i) {
    if (all[i].amount == 0) continue;
    parts.push_back(all[i]);
    if (i + 1 < 4 && all[i + 1].amount != 0) parts.push_back(all[i + 1]);
    break;
  }
  if (parts.empty()) parts.push_back({0, &icu::MeasureUnit::createSecond});

  UErrorCode status = U_ZERO_ERROR;
  icu::MeasureFormat format(icuLocale(locale), parts.size() == 1 ? UMEASFMT_WIDTH_WIDE : UMEASFMT_WIDTH_SHORT, status);
  if (U_FAILURE(status)) return std::to_string(seconds) + " s";
  std::vector<icu::Measure> measures;
  measures.reserve(parts.size());
  for (const DurationPart& part : parts) {
    measures.emplace_back(icu::Formattable(part.amount), part.unit(status), status);
    if (U_FAILURE(status)) return std::to_string(seconds) + " s";
  }
  icu::UnicodeString text;
  icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
  format.formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text, position, status);
  if (U_FAILURE(status)) return std::to_string(seconds) + " s";
  return fromICUString(text);
}

}  // namespace foundation
