#pragma once
// The records an indicator script receives: one per bar, oldest first. Plain values.

#include <string>

// A bar's four prices exactly as the bar holds them (decimal text, never reformatted); the
// script sees a table with the keys "open", "close", "high" and "low".
struct KZBarRecord {
  std::string open;
  std::string close;
  std::string high;
  std::string low;
};

// A bar's volume; the script sees a table with the single key "volum".
struct KZVolumeRecord {
  double volum = 0;
};
