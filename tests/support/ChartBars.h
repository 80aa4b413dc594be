#pragma once
// Test and benchmark support: K-line bars and time-share points made by hand, oldest first, with
// prices as five-decimal text. Main thread.

#include "CHART/Model/KLineData.h"
#include "CHART/Model/TimeModel.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace chartbars {

inline std::string price(double value, int digits = 5) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

// A bar with its prices as the text a feed sends, kept to the letter.
inline std::shared_ptr<KLineData> bar(std::string open, std::string close, std::string high, std::string low,
                                      double timeMs, std::int64_t volume = 0) {
  auto b = std::make_shared<KLineData>();
  b->openPrice = std::move(open);
  b->closePrice = std::move(close);
  b->highestPrice = std::move(high);
  b->lowestPrice = std::move(low);
  b->newvol = volume;
  b->setTime(timeMs);
  return b;
}

inline std::shared_ptr<KLineData> bar(double open, double close, double high, double low, double timeMs, std::int64_t volume = 0) {
  return bar(price(open), price(close), price(high), price(low), timeMs, volume);
}

// `count` bars `stepMs` apart from `startMs`, closes on a gentle wave around 1.1.
inline std::vector<std::shared_ptr<KLineData>> wave(std::size_t count, double startMs = 1704067200000.0,
                                                    double stepMs = 3600000.0) {
  std::vector<std::shared_ptr<KLineData>> bars;
  double last = 1.1;
  for (std::size_t i = 0; i < count; ++i) {
    const double close = 1.1 + 0.004 * std::sin(static_cast<double>(i) / 9.0) + 0.0006 * std::sin(static_cast<double>(i) * 1.7);
    const double high = std::max(last, close) + 0.0004, low = std::min(last, close) - 0.0004;
    bars.push_back(bar(last, close, high, low, startMs + stepMs * static_cast<double>(i), 100 + static_cast<std::int64_t>(i)));
    last = close;
  }
  return bars;
}

inline std::vector<std::shared_ptr<TimeModel>> points(std::size_t count, const std::function<double(std::size_t)>& priceAt,
                                                      double startMs = 1704096000000.0) {
  std::vector<std::shared_ptr<TimeModel>> out;
  for (std::size_t i = 0; i < count; ++i) {
    auto p = std::make_shared<TimeModel>();
    p->price = price(priceAt(i));
    p->setTime(startMs + 60000.0 * static_cast<double>(i));
    out.push_back(p);
  }
  return out;
}

}  // namespace chartbars
