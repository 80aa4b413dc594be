#pragma once
// The trading arithmetic (profit, stop bounds, margin by instrument type, lot steps) and the
// text and colour of prices, sides and money that every price, order and account screen uses.
// Class operations only; main thread (the money formatter and the theme are shared there).
// Prices, lots, rates and amounts are decimal text, and every result is exact decimal text.

#include "Foundation/Decimal.h"
#include "RUNINFO/OVApplicationThemeManager.h"

#include <boost/json/object.hpp>

namespace ui {
class AttributedString;
class ViewController;
}

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct OVLatestMarketModel;
struct OVMarketsSymbolModel;

class OVMarketsUtil {
 public:
  OVMarketsUtil() = delete;

  // Arithmetic ---

  // change x lot x contractSize x rate; the caller gives the sign and the rate for it.
  static std::string profitWithPriceChange(std::string_view priceChange, std::string_view lot,
                                           std::string_view contractSize, std::string_view rate);
  // The stop-loss or take-profit bound limitLevel ticks away from `price`: above for a buy
  // take-profit and a sell stop-loss, below otherwise. `priceScale` is not applied.
  static std::string sltpWithCurrenPrice(std::string_view price, int64_t side, int64_t limitLevel,
                                         std::string_view tickSize, bool isTP, uint64_t priceScale);
  // lots x contractSize x initMarginRate x marginRate, then by type: "VUVUZ" / leverage,
  // "CFD_LEVERAGE" x price / leverage, "CFD" x price, others unchanged. The empty text when
  // a leverage of 0 leaves the margin unknown.
  static std::string marginWithPrice(std::string_view price, std::string_view lots, std::string_view contractSize,
                                     std::string_view initMarginRate, int64_t leverage, std::string_view marginRate,
                                     std::string_view type);
  // Whether `value` is a whole multiple of `step`; any value fits an empty or zero step.
  static bool isValidStepValue(std::string_view value, std::string_view ticketSize);
  // -1, 0 or 1 by exact value (1.10 equals 1.1; "-0.5%" by its number). Empty, "null" and
  // non-number texts count as 0.
  static int compare(std::string_view str1, std::string_view str2);
  // The value `compare` reads from a text, for callers that compare one text many times.
  static foundation::Decimal compareValue(std::string_view text);

  // Quote text ---

  // Bold 13 pt in `color`; the decimals bold 20 pt, or when there are 3 or more, the two
  // before the last at 20 pt and the last at 12 pt raised 5 pt. None without text or colour.
  static std::optional<ui::AttributedString> quotationAttributedString(std::optional<std::string_view> price,
                                                                       std::optional<OVThemeColor> color);
  // Makes `styled`, a quotation text built above, the text of `price` in `color` without building
  // it again, when the two prices have the same length and decimal points (their styled runs fall
  // in the same places). False, and `styled` unchanged, otherwise.
  static bool restyleQuotationText(ui::AttributedString& styled, std::string_view price, OVThemeColor color);
  // The same for a text last built or restyled here in `styledColor`.
  static bool restyleQuotationText(ui::AttributedString& styled, OVThemeColor styledColor, std::string_view price,
                                   OVThemeColor color);

  // Colours ---

  static OVThemeColor colorWithRise(int64_t riseType);
  static OVThemeColor colorWithRise(int64_t riseType, OVThemeColor defaultColor);
  static OVThemeColor quotationTextColorWithRise(int64_t riseType);
  // colorWithRise as text on the page's light ground: the price colours' text tones, and the grey of
  // a price that has not moved darkened until it reads.
  static OVThemeColor textColorWithRise(int64_t riseType);
  static OVThemeColor colorForSide(int64_t side);
  static OVThemeColor colorWithDirection(std::optional<std::string_view> direction);
  // The colours an amount takes by its sign: fills and lines take the price colours, text on a
  // light ground their text tones.
  struct RiseFallColors {
    OVThemeColor rise, fall;
  };
  static RiseFallColors priceColors();
  static RiseFallColors priceTextColors();
  static OVThemeColor currencyColor(std::optional<std::string_view> amount);
  static OVThemeColor currencyColor(std::optional<std::string_view> amount, OVThemeColor defaultColor);
  // The one sign-to-colour rule: below zero `colors.fall`, above `colors.rise`, else `defaultColor`
  // (theme titleColor when none is given).
  static OVThemeColor currencyColor(std::optional<std::string_view> amount, const RiseFallColors& colors,
                                    std::optional<OVThemeColor> defaultColor = std::nullopt);

  // Sides: 0 buy, 1 sell; only the direction "BUY" is a buy ---

  static int64_t sideWithDirection(std::optional<std::string_view> direction);
  static int64_t oppositeSideWithDirection(std::optional<std::string_view> direction);
  static int64_t oppositeSideWithSide(int64_t side);
  static std::string sideStringWithSide(int64_t side);
  static std::string sideStringWithDirection(std::optional<std::string_view> direction);
  static std::string oppositeSideStringWithDirection(std::optional<std::string_view> direction);

  // Money and percent text ---

  // US dollars as ov_moneyText writes money: "$1,234.50", "-$12.50", halves to even;
  // `emptyReplace` for an empty, absent or non-number amount. Another `symbol` stands where "$"
  // would; an empty one leaves the number alone.
  static std::string currencyString(std::optional<std::string_view> amount);
  static std::string currencyString(std::optional<std::string_view> amount, std::string_view emptyReplace);
  static std::string currencyString(std::optional<std::string_view> amount, std::string_view emptyReplace,
                                    std::string_view symbol);
  static std::string USDCurrencyString() { return "USD"; }
  // The level as a percentage ("643.37%") when above 0, else "0.00%".
  static std::string marginLevelPercentFormmate(std::optional<std::string_view> marginLevel);
  // An account's margin level: "--" while no margin is held (the level is equity over margin), else
  // as above.
  static std::string marginLevelText(std::optional<std::string_view> marginLevel, std::optional<std::string_view> margin);

  // Live quotes ---

  // Hands the quote to the first model of its symbol and answers that model, so its row
  // redraws on every tick; none without a quote or a model of that symbol.
  static std::shared_ptr<OVMarketsSymbolModel> syncLatestQuotation(
      const OVLatestMarketModel* quote, const std::vector<std::shared_ptr<OVMarketsSymbolModel>>& symbols);

  // Request parameters ---

  // "accountId" of the current trading account first (when it has one), then the caller's
  // entries, so a caller's own "accountId" wins.
  static boost::json::object assembleAccountWithParms(const boost::json::object* parms);

  // Alerts ---

  // The market-closed alert naming the next open time (milliseconds since 1970) in the device's
  // zone, centred on `controller`; nothing for time 0.
  static void showNextOpenTimeAlert(double nextOpenTime, const std::shared_ptr<ui::ViewController>& controller);

  // Symbol detail ---

  // Pushes the symbol detail page for {"symbolCode", "desc"} on the top screen's navigation stack.
  static void pushQuotationDetailWithParams(const boost::json::object& params);
  static void pushNewQuotationDetailWithParams(const boost::json::object& params);
  // Nothing without a model or a code. The side changes nothing.
  static void pushQuotationDetailWithSymbol(const std::shared_ptr<OVMarketsSymbolModel>& symbol);
  static void pushQuotationDetailWithSymbol(const std::shared_ptr<OVMarketsSymbolModel>& symbol, int64_t side);
};
