#include "LEADERBOARD/ML/OVApplicationsProfitBecomeModel.h"

#include "CATEGORY/OVDateFormatter.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <cctype>

namespace {

// The year of the ranking day: the date's own year when it carries one ("2024-12-31",
// "20241231"); else this year, or the last one for a day of a later month than this one (a
// result of 31 December read on 1 January), so the key stays the same across New Year.
std::string rankingYear(const std::string& date, const foundation::Date& now) {
  std::string digits;
  for (char c : date)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  if (digits.size() >= 8) return digits.substr(0, 4);
  const int year = std::stoi(OVDateFormatter("yyyy").stringFromDate(now));
  if (digits.size() >= 3) {
    const int month = std::stoi(digits.substr(0, 2));
    const int thisMonth = std::stoi(OVDateFormatter("M").stringFromDate(now));
    if (month >= 1 && month <= 12 && month > thisMonth) return std::to_string(year - 1);
  }
  return std::to_string(year);
}

}  // namespace

const std::string& OVApplicationsProfitBecomeModel::identifier() const {
  if (!identifier_) {
    auto user = OVCustomerManager::sharedManager().user();
    const std::string who = user && !user->userId.empty() ? user->userId : "UNLOGIN";
    identifier_ = who + "-PROFIT-" + rankingYear(date, foundation::Date::now()) + "-" + date;
  }
  return *identifier_;
}
