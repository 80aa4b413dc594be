#pragma once
// What the live back end keeps of one viewer on one live record: the watch-time record (which
// the server's own clock advances, bounded per report), the claimed reward steps and the quiz
// answer. Part of a demo user; I/O thread only.

#include <cstdint>
#include <set>
#include <string>

namespace sim {

struct LiveViewer {
  std::int64_t watchMs = 0;
  std::int64_t lastSeenMs = 0;  // the last progress report; 0 before the first
  bool frozen = false;          // tests hold the record still
  bool present = false;         // between the viewer's "IN" and "OUT": only then time counts
  std::set<std::int64_t> claimedMinutes;
  bool answered = false;
  std::int64_t trueCount = 0;
  std::string cashback;  // "" until answered
  std::string answers;   // the submitted choices by question id, for the review ("1:B,2:A")
};

// One report may add at most this much watched time, whatever the wall clock says.
inline constexpr std::int64_t kMaxWatchStepMs = 35 * 1000;

}  // namespace sim
