#pragma once
// The day statistics of one symbol inside the symbol detail payload: sentiment shares, previous
// close, open, high, low, turnover and (for shares) volume, with their abbreviated texts. The
// page raises the high and lowers the low from live bids. Held by the detail payload; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <optional>
#include <string>
#include <string_view>

struct OVMarketsSymbolDetailModel : OVApplicationBaseModel {
  std::string buy;     // buyers' share in percent
  std::string c;       // previous day's close
  std::string h;       // day high
  std::string o;       // today's open
  std::string l;       // day low
  std::string sell;    // sellers' share in percent
  std::string amount;  // day turnover
  std::optional<std::string> volume;  // present only for share-type symbols

  // Derived on every read ---
  std::string u_amount() const { return abbreviation(amount); }
  std::string u_volume() const { return volume ? abbreviation(*volume) : std::string(); }
  bool u_share() const { return volume.has_value(); }

  // Below 1,000 the text itself; then "1.23K", "1.23M", "1.23B" (each threshold strict).
  static std::string abbreviation(std::string_view text);
};

BOOST_DESCRIBE_STRUCT(OVMarketsSymbolDetailModel, (OVApplicationBaseModel), (buy, c, h, o, l, sell, amount, volume))
