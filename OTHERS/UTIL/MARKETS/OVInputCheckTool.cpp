#include "UTIL/MARKETS/OVInputCheckTool.h"

#include <algorithm>

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kDigitsAndPoint = "0123456789.";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Whether a whole replacement is itself a number the field may hold: digits with at most
// one point that is not first, no second leading zero, and no more places than allowed.
bool isPlainDecimal(std::string_view replacement, int64_t decimals) {
  if (replacement.empty()) return true;
  const size_t point = replacement.find('.');
  if (replacement.find_first_not_of(kDigitsAndPoint) != std::string_view::npos) return false;
  if (replacement.size() > 1 && replacement[0] == '0' && replacement[1] != '.') return false;
  if (point == std::string_view::npos) return true;
  if (point == 0 || decimals < 1 || replacement.find('.', point + 1) != std::string_view::npos) return false;
  return static_cast<int64_t>(replacement.size() - point - 1) <= decimals;
}

}  // namespace

OVInputCheckResult OVInputCheckTool::isValidAboutInputText(std::string_view text, OVInputRange range,
                                                           std::string_view replacementString, int64_t decimalNumber) {
  const OVInputCheckResult refuse{false, std::nullopt};
  const OVInputCheckResult accept{true, std::nullopt};
  const size_t point = text.find('.');
  const bool hasPoint = point != std::string_view::npos;

  if (decimalNumber < 1 && replacementString == ".") return refuse;

  // A point may come in only when there is none, or the one there is being replaced.
  const bool pointReplaced = hasPoint && range.location <= point && point <= range.location + range.length;
  const std::string_view allowed = !hasPoint || pointReplaced ? kDigitsAndPoint : kDigits;

  if (text.empty() && replacementString == ".") return refuse;

  // Places are counted as if the replacement were appended, wherever the cursor is.
  if (hasPoint && point > 0) {
    if (replacementString == ".") return refuse;
    const size_t newLength = text.size() + replacementString.size();
    if (static_cast<int64_t>(newLength - point) > decimalNumber + 1) return refuse;
  }

  // Only the start of a paste is looked at, after any blanks.
  const auto first = std::find_if_not(replacementString.begin(), replacementString.end(), isBlank);
  const bool startAllowed =
      replacementString.empty() || (first != replacementString.end() && allowed.find(*first) != std::string_view::npos);

  if (!text.empty() && text.front() == '0') {
    if (text.size() == 1 && replacementString != "0" && replacementString != ".") {
      // The zero gives way to the replacement, so the replacement has to be a number itself.
      if (!isPlainDecimal(replacementString, decimalNumber)) return refuse;
      return {false, std::string(replacementString)};
    }
    if (!hasPoint && replacementString == "0") return refuse;
  }

  return startAllowed ? accept : refuse;
}
