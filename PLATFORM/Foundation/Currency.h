#pragma once
// What ICU knows of a currency by its ISO 4217 code: how many decimal places its amounts carry
// and the symbol English texts write for it ("$" for USD, "HK$" for HKD, "¥" for JPY). A code ICU
// does not know (a token such as "USDT") keeps two places and is written as itself. Any thread.

#include <string>
#include <string_view>

namespace foundation {

class Currency {
 public:
  Currency() = delete;
  // The code in capitals with blanks trimmed; empty for an empty code.
  static std::string normalizedCode(std::string_view code);
  static int fractionDigits(std::string_view code);
  static std::string symbol(std::string_view code);
};

}  // namespace foundation
