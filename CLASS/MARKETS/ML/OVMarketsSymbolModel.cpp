#include "MARKETS/ML/OVMarketsSymbolModel.h"

#include "CATEGORY/NSString+Decimal.h"

namespace {

constexpr int64_t kSubtract = 1, kMultiply = 2, kDivide = 3;

std::optional<OVQuotationText> styled(const std::string& price, int64_t riseType) {
  if (price.empty()) return std::nullopt;
  return OVMarketsUtil::quotationAttributedString(price, OVMarketsUtil::quotationTextColorWithRise(riseType));
}

// Unchanged when the value is equal, 0 when either side is not known.
void follow(const std::string& price, int64_t& riseType, std::string_view next) {
  if (price.empty() || next.empty()) {
    riseType = 0;
  } else if (const int order = OVMarketsUtil::compare(price, next); order != 0) {
    riseType = order < 0 ? 1 : 2;
  }
}

}  // namespace

foundation::ModelKeyTable OVMarketsSymbolModel::mappingTable() {
  return {{"desc", {"desc", "description"}},
          {"u_selectKlineCache", {"selectKlineCache"}},
          {"u_max", {"h"}},
          {"u_min", {"l"}}};
}

bool OVMarketsSymbolModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  askAttr = styled(ask, 0);
  bidAttr = styled(bid, 0);
  if (!dic.contains("tradeOpen")) tradeOpen = true;
  return true;
}

void OVMarketsSymbolModel::syncAsk(std::string_view newAsk, std::string_view newBid) {
  syncAsk(newAsk, newBid, tradeOpen);
}

void OVMarketsSymbolModel::syncAsk(std::string_view newAsk, std::string_view newBid, bool open) {
  // Only the bid moves the day's range, and only a bid that is a number: an empty one would
  // otherwise compare as 0 and become the day's low.
  if (!foundation::Decimal::parse(newBid).isNaN()) {
    if (u_max.empty() || OVMarketsUtil::compare(u_max, newBid) < 0) u_max = newBid;
    if (u_min.empty() || OVMarketsUtil::compare(u_min, newBid) > 0) u_min = newBid;
  }
  tradeOpen = open;
  follow(ask, askRiseType, newAsk);
  follow(bid, bidRiseType, newBid);
  ask = newAsk;
  bid = newBid;
  bidAttr = styled(bid, bidRiseType);
  askAttr = styled(ask, askRiseType);
}

void OVMarketsSymbolModel::syncSymbol(const OVMarketsSymbolModel& other) {
  tradeOpen = other.tradeOpen;
  if (other.symbolCode != symbolCode) return;
  desc = other.desc;
  ask = other.ask;
  askRiseType = other.askRiseType;
  askAttr = other.askAttr;
  bid = other.bid;
  bidRiseType = other.bidRiseType;
  bidAttr = other.bidAttr;
}

void OVMarketsSymbolModel::setSelectKlineCache(std::optional<std::vector<boost::json::value>> list) {
  selectKlineCache = std::move(list);
  if (!selectKlineCache) return;
  u_selectKlineCache.clear();
  u_selectKlineCache.reserve(selectKlineCache->size());
  for (const auto& point : *selectKlineCache)
    if (auto minute = foundation::modelFromJson<OVMarketsMinuteModel>(point)) u_selectKlineCache.push_back(*minute);
}

std::string OVMarketsSymbolModel::u_amplitude() const {
  const std::string change = mx_decimalWithType(kSubtract, bid, yc, priceScale).value_or("0");
  std::string ratio = "0";
  if (!yc.empty() && OVMarketsUtil::compare(yc, "0") != 0)
    ratio = mx_decimalWithType(kDivide, change, yc, 4, 2, "").value_or("0");
  return mx_decimalWithType(kMultiply, ratio, "100").value_or("0") + "%";
}

std::string OVMarketsSymbolModel::u_spread() const {
  if (tickSize.empty()) return "";
  const std::string difference = mx_decimalWithType(kSubtract, ask, bid).value_or("0");
  // A zero tick size has no steps to count.
  std::optional<std::string> steps = mx_decimalWithType(kDivide, difference, tickSize);
  if (!steps) return "";
  if (OVMarketsUtil::compare(*steps, "0") < 0) steps = mx_decimalWithType(kMultiply, "-1", *steps);
  return steps.value_or("");
}
