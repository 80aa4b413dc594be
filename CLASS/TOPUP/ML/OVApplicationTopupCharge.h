#pragma once
// What a deposit of an amount in US dollars costs through a channel, worked out exactly on the
// decimal texts: the fee (percent of the amount, rounded once to cents), the total, and the total
// in the channel's currency at its rate and decimals (0 to 18). Rounding is plain (halves away from
// zero).
// Shared by the deposit and first-deposit amount rows. Stateless; any thread.

#include <cstdint>
#include <string>
#include <string_view>

struct OVApplicationTopupCharge {
  std::string fee;        // 2 decimals
  std::string total;      // 2 decimals
  std::string converted;  // `digits` decimals

  static OVApplicationTopupCharge of(std::string_view amount, std::string_view commission, std::string_view rate,
                                     int64_t digits);
  // "<Remit_Fee>(<commission>%):<fee>USD\n" when the commission is above 0, else empty.
  static std::string feeLine(std::string_view commission, std::string_view fee);
};
