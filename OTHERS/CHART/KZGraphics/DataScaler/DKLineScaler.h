#pragma once
// Maps bars of open, close, high and low prices onto one candle shape each: slot i centred at
// (i + 0.5) x (gap + width) and prices to y between the `min` and `max` price texts, both from
// the top of the candle area (the rectangle's origin is not added: the candle layer draws in its
// own coordinates). Maps a y back to a price text with the decimals of `min`. Owned by the K-line
// chart; main thread only.

#include "CHART/KZGraphics/DataScaler/BaseScaler.h"
#include "CHART/KZGraphics/KZSeries.h"
#include "CHART/KZGraphics/Shape/KZShape.h"
#include "Foundation/Decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DKLineScaler : public BaseShapeScaler {
 public:
  DKLineScaler() = default;

  // Price range as price texts, read in single precision ---
  const std::string& max() const { return max_; }
  void setMax(std::string max) { max_ = std::move(max); }
  const std::string& min() const { return min_; }
  // Also takes the decimals (after the first ".") and the exact value of the text.
  void setMin(std::string min);
  std::int64_t digitalNumber() const { return digitalNumber_; }
  const foundation::Decimal& minDecimal() const { return minDecimal_; }

  // The bars: four getters giving each price as text (members or callables). Sets `xMaxCount`.
  // An empty list logs "array is empty" and changes nothing.
  template <class T, class Getter>
  void setObjArray(std::vector<T> bars, Getter getOpen, Getter getClose, Getter getHigh, Getter getLow);
  std::int64_t xMaxCount = 0;
  // One more bar after those of setObjArray (of the same type), read through the same getters:
  // a new bar costs the same however many there are. Nothing before a first setObjArray.
  template <class T>
  void appendObj(const T& bar);

  // Updating and reading ---
  void updateScaler();
  void updateScalerWithRange(KZRange range);
  // One shape per bar; entries outside the updated indexes are undefined.
  const std::vector<KZKShape>& kShapes() const { return kShapes_; }
  // 0 before the first update.
  double getPointYWithPrice(double price) const;
  // The price text at the point's y, with exactly the decimals of `min`.
  std::string getPriceWithPoint(ui::Point point) const;
  ui::Size contentSize() const override;

 private:
  // The four prices of bar i: open, close, high, low.
  using Prices = std::function<std::array<float, 4>(std::size_t)>;
  void acceptBars(std::size_t count, Prices prices);
  void acceptMoreBars(std::size_t count);
  static float priceOf(const std::string& text);
  static void logEmpty();

  std::string max_, min_;
  std::int64_t digitalNumber_ = 0;
  foundation::Decimal minDecimal_;
  Prices prices_;
  Appender append_;  // into the kept bars; gives their count
  std::vector<KZKShape> kShapes_;
  bool updated_ = false;
  double figMin_ = 0, figRatio_ = 1, figHeight_ = 0;
};

template <class T, class Getter>
void DKLineScaler::setObjArray(std::vector<T> bars, Getter getOpen, Getter getClose, Getter getHigh, Getter getLow) {
  if (bars.empty()) return logEmpty();
  auto kept = std::make_shared<std::vector<T>>(std::move(bars));
  const std::size_t count = kept->size();
  acceptBars(count, [kept, getOpen, getClose, getHigh, getLow](std::size_t i) {
    const auto& bar = recordOf((*kept)[i]);
    return std::array<float, 4>{priceOf(std::invoke(getOpen, bar)), priceOf(std::invoke(getClose, bar)),
                                priceOf(std::invoke(getHigh, bar)), priceOf(std::invoke(getLow, bar))};
  });
  append_ = appenderFor(kept);
}

template <class T>
void DKLineScaler::appendObj(const T& bar) {
  if (append_) acceptMoreBars(append_(std::any(bar)));
}
