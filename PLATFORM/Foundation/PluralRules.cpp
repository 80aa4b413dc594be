#include "Foundation/PluralRules.h"

#include "Foundation/ICULocale.h"
#include "Foundation/ICUText.h"

#include <unicode/plurrule.h>

#include <memory>

namespace foundation {

std::string pluralCategory(std::string_view locale, int64_t count) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icuLocale(locale), status));
  if (U_FAILURE(status) || !rules) return count == 1 ? "one" : "other";
  return fromICUString(rules->select(static_cast<double>(count)));
}

}  // namespace foundation
