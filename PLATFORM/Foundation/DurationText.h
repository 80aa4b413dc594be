#pragma once
// A span of time as a person writes it in a language, through ICU's unit names: one unit in full
// ("2 hours", "2 Stunden", "2 時間"), two units short ("1 hr, 23 min"). Only the two largest
// units that are not zero are written (seconds go once there are hours); under a second reads
// "0 seconds". Negative spans are written as their size. Any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace foundation {

std::string durationText(std::string_view locale, int64_t seconds);

}  // namespace foundation
