#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"

#include "CATEGORY/NSString+Decimal.h"

#include <cstdlib>

namespace {
double detailPriceNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
}  // namespace

void OVMarketsSymbolPriceUpDownModel::setMaxPrice(std::string_view text) {
  maxPrice = mx_decimalWithType(0, "0", text).value_or("0");
}

void OVMarketsSymbolPriceUpDownModel::setMinPrice(std::string_view text) {
  // A missing low stays missing: read as 0 it would sit under every later price for good.
  if (text.empty() || text.find("null") != std::string_view::npos) {
    minPrice.clear();
    return;
  }
  minPrice = mx_decimalWithType(0, "0", text).value_or("0");
}

void OVMarketsSymbolPriceUpDownModel::setCurrentPrice(std::string_view text) {
  currentPrice = std::string(text);
  const double now = detailPriceNumber(currentPrice);
  if (now > detailPriceNumber(maxPrice)) maxPrice = currentPrice;
  if (minPrice.empty() || now < detailPriceNumber(minPrice)) minPrice = currentPrice;
}

bool OVMarketsSymbolPriceUpDownModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  setMaxPrice(maxPrice);
  setMinPrice(minPrice);
  return true;
}

void OVMarketsSymbolDetailNewModel::setPriceRiseFallList(std::vector<boost::json::value> list) {
  priceRiseFallList = std::move(list);
  u_priceRiseFallList.clear();
  for (const auto& item : priceRiseFallList) {
    auto window = std::make_shared<OVMarketsSymbolPriceUpDownModel>();
    if (item.is_object() && foundation::mapJsonObject(item.get_object(), *window)) u_priceRiseFallList.push_back(window);
  }
}

std::string OVMarketsSymbolDetailNewModel::u_profit() const {
  std::string sum = "0";
  for (const auto& position : u_tradingHoldPositionList)
    if (position) sum = mx_decimalWithType(0, sum, position->profit.text()).value_or(sum);
  return sum;
}
