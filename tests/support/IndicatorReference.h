#pragma once
// Test support: a deterministic bar fixture and plain C++ computations of every indicator
// formula, written window by window (no running sums) so they check the scripts independently.

#include "CHART/KZGraphics/GUtils/KZScriptRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace indicator_reference {

constexpr double E = 1.1754943508222875e-38;

struct Bars {
  std::vector<KZBarRecord> records;
  std::vector<KZVolumeRecord> volumes;
  std::vector<double> open, close, high, low, volume;
};

inline std::string priceText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.5f", value);
  return buffer;
}

// Prices that wander across 10 (so text order and number order disagree), with real wicks.
inline Bars makeBars(size_t count, std::uint32_t seed = 12345) {
  Bars bars;
  std::uint32_t state = seed;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
  };
  double last = 9.8;
  for (size_t i = 0; i < count; ++i) {
    const double open = last;
    const double close = std::max(8.0, open + (next() - 0.48) * 0.12);
    const double high = std::max(open, close) + next() * 0.05;
    const double low = std::min(open, close) - next() * 0.05;
    const double volume = std::floor(100 + next() * 900);
    KZBarRecord record{priceText(open), priceText(close), priceText(high), priceText(low)};
    bars.open.push_back(std::stod(record.open));
    bars.close.push_back(std::stod(record.close));
    bars.high.push_back(std::stod(record.high));
    bars.low.push_back(std::stod(record.low));
    bars.volume.push_back(volume);
    bars.records.push_back(std::move(record));
    bars.volumes.push_back({volume});
    last = close;
  }
  return bars;
}

using Series = std::vector<double>;
using Rows = std::vector<std::map<std::string, double>>;

inline Series movingAverage(const Series& values, int64_t p) {
  Series out(values.size(), E);
  if (p < 1) return out;
  const auto n = static_cast<size_t>(p);
  for (size_t i = n - 1; i < values.size(); ++i) {
    double sum = 0;
    for (size_t k = i + 1 - n; k <= i; ++k) sum += values[k];
    out[i] = sum / static_cast<double>(n);
  }
  return out;
}

inline Series exponentialAverage(const Series& values, int64_t p) {
  Series out(values.size(), E);
  if (p < 1) return out;
  const double alpha = 2.0 / static_cast<double>(p + 1);
  for (size_t i = 0; i < values.size(); ++i) out[i] = i == 0 ? values[0] : out[i - 1] + alpha * (values[i] - out[i - 1]);
  return out;
}

inline Rows rowsOf(const std::vector<std::pair<std::string, Series>>& columns, size_t count) {
  Rows rows(count);
  for (const auto& [name, series] : columns)
    for (size_t i = 0; i < count; ++i) rows[i][name] = series[i];
  return rows;
}

inline Rows ma(const Series& values, const std::vector<int64_t>& periods, const std::string& code) {
  std::vector<std::pair<std::string, Series>> columns;
  for (auto p : periods) columns.push_back({code + std::to_string(p), movingAverage(values, p)});
  return rowsOf(columns, values.size());
}

inline Rows ema(const Series& values, const std::vector<int64_t>& periods) {
  std::vector<std::pair<std::string, Series>> columns;
  for (auto p : periods) columns.push_back({"EMA" + std::to_string(p), exponentialAverage(values, p)});
  return rowsOf(columns, values.size());
}

inline Rows boll(const Series& close, int64_t sd, double width) {
  const Series m = movingAverage(close, sd);
  Series t(close.size(), E), b(close.size(), E);
  for (size_t i = 0; i < close.size(); ++i) {
    if (m[i] == E) continue;
    double squares = 0;
    for (size_t k = i + 1 - static_cast<size_t>(sd); k <= i; ++k) squares += (close[k] - m[i]) * (close[k] - m[i]);
    const double sigma = std::sqrt(squares / static_cast<double>(sd));
    t[i] = m[i] + width * sigma;
    b[i] = m[i] - width * sigma;
  }
  return rowsOf({{"m", m}, {"t", t}, {"b", b}}, close.size());
}

inline Rows macd(const Series& close, int64_t shortPeriod, int64_t longPeriod, int64_t m) {
  const Series fast = exponentialAverage(close, shortPeriod), slow = exponentialAverage(close, longPeriod);
  Series diff(close.size()), stick(close.size());
  for (size_t i = 0; i < close.size(); ++i) diff[i] = fast[i] - slow[i];
  const Series dea = exponentialAverage(diff, m);
  for (size_t i = 0; i < close.size(); ++i) stick[i] = 2 * (diff[i] - dea[i]);
  return rowsOf({{"DIFF", diff}, {"DEA", dea}, {"STICK", stick}}, close.size());
}

inline Rows kdj(const Bars& bars, int64_t n, int64_t m1, int64_t m2) {
  const size_t count = bars.close.size();
  Series k(count), d(count), j(count);
  double lastK = 50, lastD = 50;
  for (size_t i = 0; i < count; ++i) {
    const size_t from = i + 1 >= static_cast<size_t>(n) ? i + 1 - static_cast<size_t>(n) : 0;
    double hh = bars.high[from], ll = bars.low[from];
    for (size_t x = from; x <= i; ++x) hh = std::max(hh, bars.high[x]), ll = std::min(ll, bars.low[x]);
    const double rsv = hh > ll ? (bars.close[i] - ll) / (hh - ll) * 100 : 50;
    lastK = (static_cast<double>(m1 - 1) * lastK + rsv) / static_cast<double>(m1);
    lastD = (static_cast<double>(m2 - 1) * lastD + lastK) / static_cast<double>(m2);
    k[i] = lastK, d[i] = lastD, j[i] = 3 * lastK - 2 * lastD;
  }
  return rowsOf({{"k", k}, {"d", d}, {"j", j}}, count);
}

inline Rows rsi(const Series& close, const std::vector<int64_t>& periods) {
  std::vector<std::pair<std::string, Series>> columns;
  for (auto p : periods) {
    Series out(close.size(), E);
    double gain = 0, loss = 0;
    for (size_t i = 1; i < close.size(); ++i) {
      const double change = close[i] - close[i - 1];
      const double up = change > 0 ? change : 0, down = change < 0 ? -change : 0;
      const auto n = static_cast<size_t>(p);
      if (i < n) {
        gain += up, loss += down;
        continue;
      }
      if (i == n) {
        gain = (gain + up) / static_cast<double>(p), loss = (loss + down) / static_cast<double>(p);
      } else {
        gain = (gain * static_cast<double>(p - 1) + up) / static_cast<double>(p);
        loss = (loss * static_cast<double>(p - 1) + down) / static_cast<double>(p);
      }
      out[i] = gain + loss > 0 ? 100 * gain / (gain + loss) : 50;
    }
    columns.push_back({"RSI" + std::to_string(p), out});
  }
  return rowsOf(columns, close.size());
}

inline Rows mike(const Bars& bars, int64_t n) {
  const size_t count = bars.close.size();
  std::map<std::string, Series> s;
  for (const char* name : {"wr", "mr", "sr", "ws", "ms", "ss"}) s[name] = Series(count, E);
  for (size_t i = static_cast<size_t>(n) - 1; i < count; ++i) {
    double hh = bars.high[i], ll = bars.low[i];
    for (size_t x = i + 1 - static_cast<size_t>(n); x <= i; ++x) hh = std::max(hh, bars.high[x]), ll = std::min(ll, bars.low[x]);
    const double typ = (bars.high[i] + bars.low[i] + bars.close[i]) / 3;
    s["wr"][i] = typ + (typ - ll), s["mr"][i] = typ + (hh - ll), s["sr"][i] = 2 * hh - ll;
    s["ws"][i] = typ - (hh - typ), s["ms"][i] = typ - (hh - ll), s["ss"][i] = 2 * ll - hh;
  }
  return rowsOf({s.begin(), s.end()}, count);
}

inline Rows bbi(const Series& close, const std::vector<int64_t>& periods) {
  Series out(close.size(), E);
  std::vector<Series> averages;
  for (auto p : periods) averages.push_back(movingAverage(close, p));
  for (size_t i = 0; i < close.size(); ++i) {
    double sum = 0;
    bool complete = !averages.empty();
    for (const auto& a : averages) complete = complete && a[i] != E, sum += a[i];
    if (complete) out[i] = sum / static_cast<double>(averages.size());
  }
  return rowsOf({{"bbi", out}}, close.size());
}

inline Rows atr(const Bars& bars, int64_t n) {
  const size_t count = bars.close.size();
  Series tr(count);
  for (size_t i = 0; i < count; ++i) {
    tr[i] = bars.high[i] - bars.low[i];
    if (i > 0) tr[i] = std::max({tr[i], std::abs(bars.high[i] - bars.close[i - 1]), std::abs(bars.low[i] - bars.close[i - 1])});
  }
  return rowsOf({{"tr", tr}, {"atr", movingAverage(tr, n)}}, count);
}

inline Rows td(const Bars& bars, int64_t n) {
  const size_t count = bars.close.size();
  Series dir(count, 0), arrow(count, 0);
  int64_t run = 0;
  for (size_t i = 0; i < count; ++i) {
    int step = 0;
    if (i >= 4) step = bars.close[i] > bars.close[i - 4] ? 1 : bars.close[i] < bars.close[i - 4] ? -1 : 0;
    if (step == 0) run = 0;
    else if (step > 0) run = (run > 0 && run < n) ? run + 1 : 1;
    else run = (run < 0 && run > -n) ? run - 1 : -1;
    dir[i] = static_cast<double>(run);
    if (run == -n) {
      const double floor = std::min(bars.low[i - 2], bars.low[i - 3]);
      if (bars.low[i] <= floor || bars.low[i - 1] <= floor) arrow[i] = 1;
    } else if (run == n) {
      const double ceiling = std::max(bars.high[i - 2], bars.high[i - 3]);
      if (bars.high[i] >= ceiling || bars.high[i - 1] >= ceiling) arrow[i] = -1;
    }
  }
  return rowsOf({{"dir", dir}, {"arrow", arrow}}, count);
}

}  // namespace indicator_reference
