#include "Foundation/Currency.h"

#include <gtest/gtest.h>

#include <string>

namespace foundation {
namespace {

struct CurrencyCase {
  const char* code;
  int fractionDigits;
  const char* symbol;
};

constexpr CurrencyCase kCases[] = {
    {"USD", 2, "$"}, {"jpy", 0, "¥"}, {" hkd ", 2, "HK$"}, {"KWD", 3, "KWD"},
    {"USDT", 2, "USDT"}, {"XQZ", 2, "XQZ"}, {"", 2, ""},
};

void expectFacts() {
  for (const CurrencyCase& c : kCases) {
    EXPECT_EQ(Currency::fractionDigits(c.code), c.fractionDigits) << c.code;
    EXPECT_EQ(Currency::symbol(c.code), c.symbol) << c.code;
  }
}

TEST(Currency, FactsAreICUsAndUnknownCodesKeepTwoPlacesAndTheirOwnName) {
  expectFacts();
  expectFacts();  // the second time from what was kept
}

// A server can name any number of codes: past the few kept, each is still answered right.
TEST(Currency, ManyCodesAreEachAnsweredRight) {
  for (char a = 'A'; a <= 'Z'; ++a)
    for (char b = 'A'; b <= 'C'; ++b) Currency::fractionDigits(std::string{'Q', a, b});
  expectFacts();
}

}  // namespace
}  // namespace foundation
