#pragma once
// The demo world's broadcasts, one record each: records 7 and 19 on air, 8 and 20 announced, 9 to
// 18 and 21 to 35 recorded on the days before. The endpoints take their titles and hosts from
// here, the drawn covers and the build's media generator their scenes, so a room, its cover and its
// video tell one story. Constant; any thread.

#include <cstdint>
#include <vector>

namespace sim {

enum class ShowState { OnAir, Announced, Recorded };

struct LiveShow {
  std::int64_t id;
  ShowState state;
  const char* title;   // English; the endpoints translate those of the live and announced rooms
  const char* host;
  const char* symbol;  // the market on the studio screen
  const char* motif;   // what stands beside the chart: GOLD, SILVER, OIL, GAS, BANK, CHIP, COIN, TARGET, CANDLES
  const char* glyph;   // the coin's glyph, for the COIN motif
  unsigned screen;     // the studio screen's colour
  unsigned accent;     // the title strip's and the line's colour
  double trend;        // how the day's line runs, -1 down to 1 up
};

// Every broadcast, ordered by record id.
const std::vector<LiveShow>& liveShows();
// The broadcast of record `id`; none for an unknown one.
const LiveShow* liveShow(std::int64_t id);

}  // namespace sim
