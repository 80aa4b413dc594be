// The trade settings and the MT5 services of the trading-account service: the leverage options
// of the caller's account and their change, the MT5 password change, the password reset by SMS
// or e-mail (a one-time code or link, never the stored password) and the terminal link; and the
// user's own master state, whose automatic follow is the "AUTO_FOLLOW_ORDER" switch.
#include "Broker.h"
#include "Envelope.h"
#include "MarketRecords.h"
#include "RestApi.h"

#include <algorithm>
#include <array>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kCodeLeverageNotOffered = 634;
constexpr std::array<int, 6> kTradeSettingLeverages = {50, 100, 200, 300, 400, 500};
// The demo user is this week's master (as the home page's popup tells).
constexpr const char* kTradeSettingMasterId = "10001";

json::object tradeSettingNoAccount() { return envelope(kCodeBadRequest, "unknown trading account"); }

// "138****0001" for "81-13800000001": enough for the holder to recognise, nothing more.
std::string tradeSettingMasked(const std::string& text) {
  const std::string tail = text.substr(text.find('-') == std::string::npos ? 0 : text.find('-') + 1);
  if (tail.size() < 7) return "****";
  return tail.substr(0, 3) + "****" + tail.substr(tail.size() - 4);
}

}  // namespace

void addTradeSettingEndpoints(Router& r) {
  r.add("GET", "/trade/account/leverageList", true, [](Call& c) {
    // Without an account (the opening flow) the options come with none current.
    const TradeAccount* account = nullptr;
    if (!textParam(c.params, "accountId").empty()) {
      account = callersAccount(c);
      if (!account) return tradeSettingNoAccount();
    }
    json::array list;
    for (int option : kTradeSettingLeverages)
      list.push_back(json::object{{"proportion", std::to_string(option)},
                                  {"current", account != nullptr && account->leverage == option}});
    return ok(std::move(list));
  });
  r.add("PUT", "/trade/account/leverage", true, [](Call& c) {
    TradeAccount* account = callersAccount(c);
    if (!account) return tradeSettingNoAccount();
    const std::int64_t wanted = intParam(c.params, "leverage", 0);
    if (std::find(kTradeSettingLeverages.begin(), kTradeSettingLeverages.end(), wanted) == kTradeSettingLeverages.end())
      return envelope(kCodeLeverageNotOffered, "This leverage is not offered for your account.");
    account->leverage = static_cast<int>(wanted);
    return ok();
  });
  r.add("PUT", "/trade/account/password/change", true, [](Call& c) {
    TradeAccount* account = callersAccount(c);
    if (!account) return tradeSettingNoAccount();
    const BrokerAnswer a = c.world.broker().changePassword(*account, textParam(c.params, "oldPassword"),
                                                           textParam(c.params, "newPassword"));
    return envelope(a.code, a.msg, a.data);
  });
  r.add("GET", "/trade/account/password/sendSms", true, [](Call& c) {
    if (!callersAccount(c)) return tradeSettingNoAccount();
    return envelope(kCodeOk, "Code sent to " + tradeSettingMasked(c.user->mobile));
  });
  r.add("GET", "/trade/account/password/sendEmail", true, [](Call& c) {
    if (!callersAccount(c)) return tradeSettingNoAccount();
    return envelope(kCodeOk, std::string("Reset link sent by e-mail"));
  });
  r.add("GET", "/trade/account/mt5/download/email", true, [](Call& c) {
    if (!callersAccount(c)) return tradeSettingNoAccount();
    return envelope(kCodeOk, std::string("Download link sent by e-mail"));
  });
  r.add("GET", "/follow/master/mine", true, [](Call& c) {
    const bool master = c.user->id == kTradeSettingMasterId;
    const auto follow = c.user->switches.find("AUTO_FOLLOW_ORDER");
    return ok(json::object{{"master", master},
                           {"autoFollowFlag", master && follow != c.user->switches.end() && follow->second == "ENABLE"}});
  });
}

}  // namespace sim
