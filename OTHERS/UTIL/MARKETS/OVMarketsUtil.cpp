#include "UTIL/MARKETS/OVMarketsUtil.h"

#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/NSString+Decimal.h"
#include "Foundation/Decimal.h"
#include "Foundation/DecimalPatternFormat.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UIKit/Text/AttributedString.h"

#include <algorithm>
#include <vector>

using foundation::Decimal;

namespace {

constexpr int64_t kDivide = 3;  // the text operation's type

Decimal integer(int64_t value) {
  const auto magnitude =
      value < 0 ? static_cast<Decimal::Mantissa>(-(value + 1)) + 1 : static_cast<Decimal::Mantissa>(value);
  return Decimal::fromParts(value < 0, magnitude, 0);
}

// The operand rule of the text arithmetic: empty and "null" texts are 0.
Decimal readAmount(std::optional<std::string_view> text) {
  if (!text || text->empty() || text->find("null") != std::string_view::npos) return Decimal();
  return Decimal::parse(*text);
}

int signOf(const Decimal& value) {
  if (value.isNaN() || value.isZero()) return 0;
  return value.isNegative() ? -1 : 1;
}

}  // namespace

// Arithmetic ---
// Each text is read once and the exact result printed once: the same values as chaining
// the text operations, at a fraction of the cost on every tick.

std::string OVMarketsUtil::profitWithPriceChange(std::string_view priceChange, std::string_view lot,
                                                 std::string_view contractSize, std::string_view rate) {
  Decimal profit = Decimal::multiply(readAmount(priceChange), readAmount(lot));
  profit = Decimal::multiply(profit, readAmount(contractSize));
  return Decimal::multiply(profit, readAmount(rate)).plainText();
}

std::string OVMarketsUtil::sltpWithCurrenPrice(std::string_view price, int64_t side, int64_t limitLevel,
                                               std::string_view tickSize, bool isTP, uint64_t /*priceScale*/) {
  const Decimal distance = Decimal::multiply(integer(limitLevel), readAmount(tickSize));
  const bool above = (side == 0 && isTP) || (side == 1 && !isTP);
  const Decimal reference = readAmount(price);
  return (above ? Decimal::add(distance, reference) : Decimal::subtract(reference, distance)).plainText();
}

std::string OVMarketsUtil::marginWithPrice(std::string_view price, std::string_view lots,
                                           std::string_view contractSize, std::string_view initMarginRate,
                                           int64_t leverage, std::string_view marginRate, std::string_view type) {
  Decimal base = Decimal::multiply(readAmount(lots), readAmount(contractSize));
  base = Decimal::multiply(base, readAmount(initMarginRate));
  base = Decimal::multiply(base, readAmount(marginRate));
  const Decimal divisor = integer(leverage);
  // A leverage of 0 leaves the margin unknown rather than failing.
  const auto perLeverage = [&](const Decimal& value) {
    const std::optional<Decimal> quotient = Decimal::divide(value, divisor);
    return quotient ? quotient->plainText() : std::string();
  };
  if (type == "VUVUZ") return perLeverage(base);
  if (type == "CFD_LEVERAGE") return perLeverage(Decimal::multiply(base, readAmount(price)));
  if (type == "CFD") return Decimal::multiply(base, readAmount(price)).plainText();
  return base.plainText();
}

bool OVMarketsUtil::isValidStepValue(std::string_view value, std::string_view ticketSize) {
  const Decimal step = Decimal::parse(ticketSize);
  if (ticketSize.empty() || step.isNaN() || step.isZero()) return true;
  if (value.empty()) return false;
  const std::optional<std::string> quotient = mx_decimalWithType(kDivide, value, ticketSize);
  if (!quotient || quotient->empty()) return false;
  std::string_view digits = *quotient;
  if (digits.front() == '-') digits.remove_prefix(1);
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int OVMarketsUtil::compare(std::string_view str1, std::string_view str2) {
  return Decimal::compare(compareValue(str1), compareValue(str2));
}

Decimal OVMarketsUtil::compareValue(std::string_view text) {
  // A percentage ("1.23%", a change) compares by its number.
  if (!text.empty() && text.back() == '%') text.remove_suffix(1);
  const Decimal value = readAmount(text);
  return value.isNaN() ? Decimal() : value;
}

// Quote text ---

std::optional<ui::AttributedString> OVMarketsUtil::quotationAttributedString(std::optional<std::string_view> price,
                                                                             std::optional<OVThemeColor> color) {
  if (!price || !color) return std::nullopt;
  // Built on every tick a visible row draws: the runs are laid out once, end to end, rather than
  // styled over the whole text and split again.
  std::vector<ui::AttributedString::Run> runs;
  runs.reserve(4);
  const auto bold = [&](size_t from, size_t to, double size, double raise = 0) {
    auto& run = runs.emplace_back();
    run.range = {from, to - from};
    run.attributes.font = ui::Font::boldSystemFont(size);
    run.attributes.foregroundColor = *color;
    run.attributes.baselineOffset = raise;
  };
  const size_t point = price->find('.');
  if (point == std::string_view::npos) {
    bold(0, price->size(), 13);
  } else {
    const size_t start = point + 1;
    const size_t end = std::min(price->find('.', start), price->size());
    if (end - start < 3) {
      bold(0, start, 13);
      bold(start, end, 20);
    } else {
      bold(0, end - 3, 13);
      bold(end - 3, end - 1, 20);
      bold(end - 1, end, 12, 5);
    }
    bold(end, price->size(), 13);
  }
  return ui::AttributedString::withRuns(std::string(*price), std::move(runs));
}

namespace {
// The runs are cut at the first two points: both texts must have them at the same places. One
// pass up to the second, rather than a search per point in each text.
bool sameQuotationShape(std::string_view was, std::string_view price) {
  if (was.size() != price.size()) return false;
  int points = 0;
  for (size_t i = 0; i < price.size() && points < 2; ++i) {
    const bool point = price[i] == '.';
    if (point != (was[i] == '.')) return false;
    points += point;
  }
  return true;
}
}  // namespace

bool OVMarketsUtil::restyleQuotationText(ui::AttributedString& styled, std::string_view price, OVThemeColor color) {
  return sameQuotationShape(styled.string(), price) && styled.restyleInPlace(price, color);
}

bool OVMarketsUtil::restyleQuotationText(ui::AttributedString& styled, OVThemeColor styledColor,
                                         std::string_view price, OVThemeColor color) {
  return sameQuotationShape(styled.string(), price) && styled.restyleInPlaceFrom(styledColor, price, color);
}

// Colours ---

OVThemeColor OVMarketsUtil::colorWithRise(int64_t riseType) {
  static const OVThemeColor noMove = *OVThemeColor::fromHex("BEBEBE");
  return colorWithRise(riseType, noMove);
}

OVThemeColor OVMarketsUtil::colorWithRise(int64_t riseType, OVThemeColor defaultColor) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  if (riseType == 1) return theme.increasePriceColor;
  if (riseType == 2) return theme.decreasePriceColor;
  return defaultColor;
}

OVThemeColor OVMarketsUtil::quotationTextColorWithRise(int64_t riseType) {
  if (OVMaketsSettingManager::shared().showColor) return OVThemeColor::whiteColor();
  // Without its coloured box the price is text on the page's ground: the colour's text tone.
  const auto& theme = OVApplicationThemeManager::sharedManager();
  if (riseType == 1) return theme.increasePriceTextColor;
  if (riseType == 2) return theme.decreasePriceTextColor;
  return colorWithRise(riseType);
}

OVThemeColor OVMarketsUtil::textColorWithRise(int64_t riseType) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  if (riseType == 1) return theme.increasePriceTextColor;
  if (riseType == 2) return theme.decreasePriceTextColor;
  // The grey of an unmoved price sits on white pages and on grey strips alike.
  return OVApplicationThemeManager::textToneOnLightGrounds(colorWithRise(riseType));
}

OVThemeColor OVMarketsUtil::colorForSide(int64_t side) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  return side == 1 ? theme.decreasePriceColor : theme.increasePriceColor;
}

OVThemeColor OVMarketsUtil::colorWithDirection(std::optional<std::string_view> direction) {
  return colorForSide(sideWithDirection(direction));
}

OVMarketsUtil::RiseFallColors OVMarketsUtil::priceColors() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  return {theme.increasePriceColor, theme.decreasePriceColor};
}

OVMarketsUtil::RiseFallColors OVMarketsUtil::priceTextColors() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  return {theme.increasePriceTextColor, theme.decreasePriceTextColor};
}

OVThemeColor OVMarketsUtil::currencyColor(std::optional<std::string_view> amount) {
  return currencyColor(amount, priceColors());
}

OVThemeColor OVMarketsUtil::currencyColor(std::optional<std::string_view> amount, OVThemeColor defaultColor) {
  return currencyColor(amount, priceColors(), defaultColor);
}

OVThemeColor OVMarketsUtil::currencyColor(std::optional<std::string_view> amount, const RiseFallColors& colors,
                                          std::optional<OVThemeColor> defaultColor) {
  const int sign = compare(amount.value_or(""), "0");
  if (sign < 0) return colors.fall;
  if (sign > 0) return colors.rise;
  return defaultColor.value_or(OVApplicationThemeManager::sharedManager().titleColor);
}

// Sides ---

int64_t OVMarketsUtil::sideWithDirection(std::optional<std::string_view> direction) {
  return direction == "BUY" ? 0 : 1;
}

int64_t OVMarketsUtil::oppositeSideWithDirection(std::optional<std::string_view> direction) {
  return oppositeSideWithSide(sideWithDirection(direction));
}

int64_t OVMarketsUtil::oppositeSideWithSide(int64_t side) { return side == 0 ? 1 : 0; }

std::string OVMarketsUtil::sideStringWithSide(int64_t side) {
  if (side == 0) return OVLocalizedString("Deal_Buy");
  if (side == 1) return OVLocalizedString("Deal_Sell");
  return "";
}

std::string OVMarketsUtil::sideStringWithDirection(std::optional<std::string_view> direction) {
  return sideStringWithSide(sideWithDirection(direction));
}

std::string OVMarketsUtil::oppositeSideStringWithDirection(std::optional<std::string_view> direction) {
  return sideStringWithSide(oppositeSideWithDirection(direction));
}

// Money and percent text ---

std::string OVMarketsUtil::currencyString(std::optional<std::string_view> amount) {
  return currencyString(amount, "--");
}

std::string OVMarketsUtil::currencyString(std::optional<std::string_view> amount, std::string_view emptyReplace) {
  return currencyString(amount, emptyReplace, "$");
}

std::string OVMarketsUtil::currencyString(std::optional<std::string_view> amount, std::string_view emptyReplace,
                                          std::string_view symbol) {
  if (symbol == "$") return ov_moneyText(amount, "USD", emptyReplace);
  const std::string number = ov_moneyNumberText(amount, "USD", emptyReplace);
  if (symbol.empty() || number == emptyReplace) return number;
  return number.front() == '-' ? "-" + std::string(symbol) + number.substr(1) : std::string(symbol) + number;
}

std::string OVMarketsUtil::marginLevelPercentFormmate(std::optional<std::string_view> marginLevel) {
  if (signOf(readAmount(marginLevel)) > 0) return ov_percentText(marginLevel);
  return ov_percentText("0");
}

std::string OVMarketsUtil::marginLevelText(std::optional<std::string_view> marginLevel,
                                           std::optional<std::string_view> margin) {
  if (signOf(readAmount(margin)) <= 0) return "--";
  return marginLevelPercentFormmate(marginLevel);
}

// Live quotes ---

std::shared_ptr<OVMarketsSymbolModel> OVMarketsUtil::syncLatestQuotation(
    const OVLatestMarketModel* quote, const std::vector<std::shared_ptr<OVMarketsSymbolModel>>& symbols) {
  if (!quote) return nullptr;
  for (const auto& symbol : symbols) {
    if (!symbol || symbol->symbolCode != quote->s) continue;
    symbol->syncAsk(*quote);
    return symbol;
  }
  return nullptr;
}

// Request parameters ---

boost::json::object OVMarketsUtil::assembleAccountWithParms(const boost::json::object* parms) {
  boost::json::object assembled;
  const auto& account = OVTradeAccountManager::shardManager().currentAccount();
  if (account && !account->accountId.empty()) assembled["accountId"] = account->accountId;
  if (parms)
    for (const auto& entry : *parms) assembled[entry.key()] = entry.value();
  return assembled;
}
