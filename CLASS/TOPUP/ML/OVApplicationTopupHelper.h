#pragma once
// The words the server uses for a funds order's status and a payment channel's kind and payment
// path, as the numbers the screens compare and as localised texts. Every table is built anew on
// each call, so its texts follow the application language of the moment. Class operations
// only, no state; main thread (the texts come from the localisation tables).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class OVApplicationTopupHelper {
 public:
  OVApplicationTopupHelper() = delete;

  // Order status ---

  // The status's number: 1 for an empty or absent text, 0 for a word outside the table.
  static int64_t fundsOrderStatusWithStatuString(std::optional<std::string_view> status);
  // Status word to number.
  static std::map<std::string, int64_t> rechargeHeaderOrderStatus();
  // The status's text: empty for an empty or absent text, none for a word outside the table.
  static std::optional<std::string> localizedOrderStatusString(std::optional<std::string_view> status);
  // The one word an order's status is shown with wherever the order shows (its record, its result
  // page, its detail): an empty or absent status is a new order; empty for a word outside the table.
  static std::string orderStatusText(std::optional<std::string_view> status);
  // Status word to localised text.
  static std::map<std::string, std::string> orderStatusLocalizedDic();

  // Channels (exact words, letter case included) ---

  // "CREDITCARD" 1, "REMITTANCE" 2, "USDT" 3, anything else 0.
  static int64_t channelTypeWithChannel(std::optional<std::string_view> type);
  // "CREDITCARD" 1, "REMITTANCE" 2, "USDT" 3, "H5" 4, "H5_EXTERNAL" 5, anything else 0.
  static int64_t channelOpenTypeWithOpenTyp(std::optional<std::string_view> openType);
  // The channel kind's localised name; empty for kind 0.
  static std::string localizedChannelStringWithChannelType(std::optional<std::string_view> type);
};
