#include "LiveShows.h"

#include <algorithm>

namespace sim {

namespace {

constexpr ShowState kOnAir = ShowState::OnAir, kAnnounced = ShowState::Announced, kRecorded = ShowState::Recorded;

}  // namespace

const std::vector<LiveShow>& liveShows() {
  static const std::vector<LiveShow> shows = [] {
    std::vector<LiveShow> list = {
        {7, kOnAir, "Live now: gold after the jobs report", "Mia Chen", "XAUUSD", "GOLD", "", 0x3D2A05, 0xF2B705, -0.6},
        {8, kAnnounced, "Morning markets: the week ahead", "Leo Park", "US30", "CANDLES", "", 0x0E2A47, 0x4FC3F7, 0.3},
        {19, kOnAir, "Live now: oil before the inventories", "Leo Park", "OIL", "OIL", "", 0x2B1608, 0xFF8A3D, 0.5},
        {20, kAnnounced, "Gold outlook: the Fed week", "Mia Chen", "XAUUSD", "BANK", "", 0x1B2B5A, 0xF2B705, 0.2},
    };
    // Newest first: record 9 the day before record 7, 18 ten days before, then 21 on.
    const struct {
      const char* title;
      const char* symbol;
      const char* motif;
      const char* glyph;
      unsigned screen, accent;
      double trend;
    } recorded[] = {
        {"Gold and the dollar: the week in review", "XAUUSD", "GOLD", "", 0x4A3208, 0xFFC83D, 0.5},
        {"Oil after the OPEC meeting", "OIL", "OIL", "", 0x1F2A14, 0xFFB020, -0.7},
        {"Central banks: what the minutes said", "EURUSD", "BANK", "", 0x1B2B5A, 0x8AB4F8, 0.1},
        {"Indices at record highs", "NAS100", "CANDLES", "", 0x0D3B2E, 0x2ECC71, 0.9},
        {"Trading the yen", "USDJPY", "COIN", "¥", 0x3A0D1E, 0xFF6B8B, -0.4},
        {"Crypto after the halving talk", "BTCUSD", "COIN", "₿", 0x2A1A00, 0xF7931A, 0.6},
        {"Silver breaks out", "XAGUSD", "SILVER", "", 0x263238, 0xCFD8DC, 0.8},
        {"Reading the jobs report", "EURUSD", "BANK", "", 0x102A43, 0x64B5F6, -0.3},
        {"Risk first: sizing a position", "GBPUSD", "TARGET", "", 0x311B45, 0xBA68C8, 0.2},
        {"Q&A with the desk", "XAUUSD", "CANDLES", "", 0x12263A, 0x4DD0E1, 0.3},
        {"The euro before the rate decision", "EURUSD", "COIN", "€", 0x0B2A6F, 0x5C9DFF, 0.4},
        {"Sterling and the budget", "GBPUSD", "COIN", "£", 0x3B0F2E, 0xE57AA8, -0.5},
        {"Copper and the growth outlook", "COPPER", "COIN", "Cu", 0x4A2410, 0xE0884A, 0.5},
        {"Tech shares into earnings", "NAS100", "CHIP", "", 0x06263F, 0x29B6F6, 0.7},
        {"Natural gas and the weather", "GAS", "GAS", "", 0x0F2F3A, 0x4FC3F7, -0.6},
        {"The Swiss franc as a haven", "EURUSD", "COIN", "Fr", 0x4A0D0D, 0xEF5350, -0.2},
        {"Reading a candlestick chart", "GBPUSD", "CANDLES", "", 0x1F2A1A, 0x9CCC65, 0.3},
        {"Stops and targets that hold", "XAUUSD", "TARGET", "", 0x2E1A12, 0xFF8A65, -0.3},
        {"The Australian dollar and iron ore", "AUDUSD", "COIN", "A$", 0x053B3B, 0x26C6DA, 0.4},
        {"Bitcoin's busy weekend", "BTCUSD", "COIN", "₿", 0x1E1433, 0xFFA726, -0.8},
        {"Treasury yields and the dollar", "USDJPY", "BANK", "", 0x1A2430, 0x90A4AE, 0.6},
        {"Trading the open", "US30", "CANDLES", "", 0x172554, 0x60A5FA, 0.5},
        {"Inflation day: what moved", "EURUSD", "TARGET", "", 0x3A2A0A, 0xFFD54F, -0.7},
        {"The Nikkei and the yen", "JP225", "COIN", "¥", 0x101C3A, 0xE8EAF6, 0.4},
        {"A month of markets in review", "US30", "CANDLES", "", 0x0F2433, 0x80DEEA, 0.2},
    };
    std::int64_t id = 9;
    for (const auto& r : recorded) {
      list.push_back({id, kRecorded, r.title, "Mia Chen", r.symbol, r.motif, r.glyph, r.screen, r.accent, r.trend});
      id = id == 18 ? 21 : id + 1;
    }
    std::sort(list.begin(), list.end(), [](const LiveShow& a, const LiveShow& b) { return a.id < b.id; });
    return list;
  }();
  return shows;
}

const LiveShow* liveShow(std::int64_t id) {
  for (const auto& show : liveShows())
    if (show.id == id) return &show;
  return nullptr;
}

}  // namespace sim
