#include "NewsStories.h"

namespace sim {

namespace newsdata {

const char* const kCategories[][2] = {{"MARKET", "Markets"}, {"FOREX", "Forex"}, {"CRYPTO", "Crypto"}};

// Fifteen headlines a category, newest first: a filter never shows another category's news.
const char* const kTitles[3][15] = {
    {"Central banks hold rates as inflation cools across the major economies",
     "Tech shares lead the rebound after strong quarterly results",
     "Oil slips on higher stockpiles and a softer demand outlook",
     "Gold steadies near its record while the dollar drifts lower",
     "European stocks close higher as bank shares recover",
     "Wall Street opens flat ahead of the jobs report",
     "Copper climbs on hopes of stronger factory demand",
     "Asian markets mixed after a quiet night in New York",
     "Bond yields ease as traders price in slower growth",
     "Silver follows gold higher in thin holiday trading",
     "Carmakers slide after a weak sales update",
     "Natural gas jumps as a cold spell lifts heating demand",
     "Index futures point to a calm start to the week",
     "Airline shares rise as fuel costs come down",
     "Markets look ahead to next week's inflation figures"},
    {"Dollar edges lower as rate-cut bets build",
     "Euro firms after upbeat business surveys",
     "Yen weakens as the central bank keeps its easy policy",
     "Sterling holds steady before the budget statement",
     "Swiss franc in demand as investors seek safety",
     "Australian dollar tracks iron ore prices higher",
     "Canadian dollar slips with oil",
     "EURUSD tests resistance after softer US data",
     "USDJPY pulls back from a two-week high",
     "GBPUSD range-bound as traders await the rate decision",
     "Emerging-market currencies gain on a weaker dollar",
     "New Zealand dollar rises after strong jobs figures",
     "Forex volumes thin ahead of the holiday",
     "Dollar index steadies after a volatile session",
     "Euro slips as regional growth forecasts are trimmed"},
    {"Bitcoin holds above a key level after a volatile weekend",
     "Ether gains as network upgrade nears",
     "Crypto trading volumes pick up as prices stabilise",
     "Stablecoin supply grows for a third month",
     "Bitcoin miners sell less of their output",
     "Regulators publish new guidance for crypto exchanges",
     "Bitcoin funds see fresh inflows",
     "Smaller tokens rally while bitcoin trades sideways",
     "Crypto lenders tighten rules after a turbulent year",
     "Bitcoin volatility falls to a multi-month low",
     "Ether options point to a calm month ahead",
     "Exchange outflows suggest holders are sitting tight",
     "Bitcoin slips as the dollar firms",
     "Crypto markets steady after a quiet Asian session",
     "Analysts weigh bitcoin's path into the new year"},
};

// Three paragraphs a category, shared by its articles: enough to read as a wire report.
const char* const kParagraphs[3][3] = {
    {"Traders moved carefully through the session as investors weighed the latest economic data "
     "against expectations for interest rates in the months ahead.",
     "Volumes stayed below their average for the season, and analysts said the next central bank "
     "meetings are likely to set the tone for stocks and commodities alike.",
     "Prices quoted here are indicative. Contracts for difference are complex instruments and carry "
     "a high risk of losing money rapidly because of leverage."},
    {"Currency markets were steady for most of the day, with the dollar trading in a narrow range "
     "against the euro, the yen and sterling.",
     "Dealers pointed to differences in the outlook for interest rates between the major economies "
     "as the main driver of moves in recent weeks.",
     "Prices quoted here are indicative. Trading currency pairs on margin carries a high level of "
     "risk and may not be suitable for all investors."},
    {"Digital assets traded in a wide range as liquidity thinned and larger holders moved coins "
     "between exchanges.",
     "Market watchers said funding rates in the futures market remain balanced, suggesting that "
     "neither buyers nor sellers are stretched.",
     "Prices quoted here are indicative. Crypto assets are highly volatile and their value can fall "
     "as well as rise."},
};

}  // namespace newsdata

using namespace newsdata;

const std::array<NewsCategory, 3>& newsCategories() {
  static const std::array<NewsCategory, 3> list = {NewsCategory{kCategories[0][0], kCategories[0][1]},
                                                   NewsCategory{kCategories[1][0], kCategories[1][1]},
                                                   NewsCategory{kCategories[2][0], kCategories[2][1]}};
  return list;
}

const NewsCategory& newsCategoryOf(std::int64_t id) { return newsCategories()[std::size_t(id % 3)]; }

std::string_view newsHeadline(std::int64_t id) { return kTitles[id % 3][((id - 1) / 3) % 15]; }

std::array<std::string_view, 3> newsParagraphs(std::int64_t id) {
  const auto& p = kParagraphs[id % 3];
  return {p[0], p[1], p[2]};
}

}  // namespace sim
