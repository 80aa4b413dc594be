#pragma once
// Test support: sets ICU's default time zone and locale for one test and restores them after,
// so date texts and calendar steps do not depend on the machine.

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

class ICUDefaults {
 public:
  ICUDefaults(const char* zone, const char* locale)
      : zone_(icu::TimeZone::createDefault()), locale_(icu::Locale::getDefault()) {
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(zone));
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(locale), status);
  }
  ~ICUDefaults() {
    icu::TimeZone::adoptDefault(zone_.release());
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(locale_, status);
  }
  ICUDefaults(const ICUDefaults&) = delete;
  ICUDefaults& operator=(const ICUDefaults&) = delete;

 private:
  std::unique_ptr<icu::TimeZone> zone_;
  icu::Locale locale_;
};
