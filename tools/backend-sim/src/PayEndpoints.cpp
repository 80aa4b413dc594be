// The deposit service's channel list and currency rates: five channels, one per way of paying,
// with presets in three currencies, limits (one without a top), fees, bonus offers that end a
// day or two from now, opening hours and a recommended channel.
#include "DepositPromotion.h"
#include "Envelope.h"
#include "FileEndpoints.h"
#include "FundsTexts.h"
#include "RestApi.h"
#include "ServerTexts.h"

#include <array>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

struct ChannelRate {
  std::int64_t channelId;
  const char* currency;
  const char* rate;
  std::int64_t digits;
};

// The deposit channels, then the first-deposit promotion's own pay methods (AccountGateEndpoints.cpp):
// the deposit form asks the rate of whichever it was given.
constexpr std::array<ChannelRate, 8> kRates{{{101, "HKD", "7.8", 2},
                                      {102, "USD", "1", 2},
                                      {103, "USD", "1", 2},
                                      {104, "IDR", "15000", 0},
                                      {105, "USD", "1", 2},
                                      {201, "USD", "1", 2},
                                      {202, "USD", "1", 2},
                                      {203, "IDR", "15000", 0}}};

json::object presets(json::array amount, json::array inUsd, const char* currency, const char* symbol, bool fixed) {
  return {{"amount", std::move(amount)},
          {"amountInUSD", std::move(inUsd)},
          {"currency", currency},
          {"currencySymbol", symbol},
          {"customAmountDisable", fixed}};
}

json::object channel(std::int64_t id, const char* name, const char* type, const char* openType, const char* min,
                     const char* max, const char* commission) {
  return {{"id", id},
          {"name", name},
          {"icon", ""},
          {"type", type},
          {"openType", openType},
          {"limitMinMoney", min},
          {"limitMaxMoney", max},
          {"commission", commission},
          {"remark", ""},
          {"tag", ""},
          {"showPeriod", ""},
          {"expectReceiptTime", ""},
          {"createTime", 0}};  // set by channels()
}

json::array channels(const DemoWorld& world, const HttpIn& http) {
  const std::int64_t now = world.now();
  const PromotionDeadlines ends = promotionDeadlines(world);
  const std::string& host = http.host;
  json::object card = channel(101, "Visa / Mastercard (HKD)", "CREDITCARD", "CREDITCARD", "10", "5000", "2.5");
  card["tag"] = "HOT";
  card["remark"] = "Instant, 24/7";
  card["rewardCashback"] = "5";
  card["cashbackDeadline"] = std::to_string(ends.cardCashbackEnd);
  // Numbers and texts mixed, as the back end writes them.
  card["amountList"] = presets({780, 3900, "7800", 39000}, {100, 500, "1000", 5000}, "HKD", "HK$", false);

  json::object remit = channel(102, "Bank transfer", "REMITTANCE", "REMITTANCE", "100", "0", "0");
  remit["remark"] = "Arrives in 1-3 working days";
  remit["showPeriod"] = "Mon-Fri 09:00-18:00";

  json::object crypto = channel(103, "USDT", "USDT", "USDT", "20", "100000", "1");
  crypto["rewardCashbonus"] = "10";
  crypto["cashbonusDeadline"] = std::to_string(ends.cryptoCashBonusEnd);
  crypto["amountList"] = presets({100, 500, 1000}, {100, 500, 1000}, "USD", "$", false);

  json::object page = channel(104, "Online banking (IDR)", "REMITTANCE", "H5", "10", "10000", "0");
  page["amountList"] = presets({1500000, 7500000, 15000000}, {100, 500, 1000}, "IDR", "Rp", false);

  json::object external = channel(105, "E-wallet", "CREDITCARD", "H5_EXTERNAL", "10", "2000", "1.5");
  external["amountList"] = presets({50, 100, 200}, {50, 100, 200}, "USD", "$", true);

  const char* logos[] = {"CARD", "BANK", "USDT", "ONLINE", "EWALLET"};
  json::array list{card, remit, crypto, page, external};
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i].as_object()["icon"] = homePicturesBase(host) + "PAY-" + logos[i] + ".png";
    list[i].as_object()["createTime"] = now - 90 * kDayMs;
    json::object& item = list[i].as_object();
    item["name"] = serverText(http, std::string(item["name"].as_string()));
    for (const char* key : {"remark", "showPeriod"}) item[key] = fundsText(http, std::string(item[key].as_string()));
  }
  return list;
}

}  // namespace

void addPayEndpoints(Router& r) {
  r.add("GET", "/pay/channel/list", true, [](Call& c) { return ok(channels(c.world, c.http)); });
  r.add("GET", "/pay/exchange/rate/list", true, [](Call& c) {
    const std::int64_t id = intParam(c.params, "channelId", 0);
    for (const ChannelRate& rate : kRates)
      if (rate.channelId == id)
        return ok(json::object{{"currency", rate.currency}, {"rate", rate.rate}, {"digits", rate.digits}});
    return envelope(kCodeBadRequest, "no such channel");
  });
}

}  // namespace sim
