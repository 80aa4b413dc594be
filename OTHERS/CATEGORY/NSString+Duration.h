#pragma once
// Spans of time as every screen writes them, in the application language: one unit in full
// ("2 hours", "45 seconds"), two units short ("1 hr, 23 min"), the two largest that are not zero.
// Main thread (the application language is read there).

#include <cstdint>
#include <string>
#include <string_view>

// `locale`: an ICU name; empty for the application language.
std::string ov_durationText(int64_t seconds, std::string_view locale = {});
