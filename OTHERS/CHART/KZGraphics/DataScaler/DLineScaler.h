#pragma once
// Maps a series onto one point per element inside `rect`: values to y between `min` (bottom
// edge) and `max` (top edge), indexes to x in `xMaxCount` slots, the empty marker to the empty
// point; and back from a y to a value for the cross-hair. The chart gives the series once per
// data change, then sets rect and range and updates all points or the visible window on every
// redraw. Owned by its chart or layer; main thread only.

#include "CHART/KZGraphics/DataScaler/BaseScaler.h"
#include "CHART/KZGraphics/KZSeries.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class DLineScaler : public BaseScaler {
 public:
  DLineScaler() = default;

  // Range and slots ---
  double max = 0;
  double min() const { return min_; }
  // Lowered to the base value when that is set and lower.
  void setMin(double min);
  std::uint64_t xMaxCount = 0;
  // The base value (a histogram's zero line); lowers `min` like setMin.
  const std::optional<double>& aroundNumber() const { return aroundNumber_; }
  void setAroundNumber(std::optional<double> number);
  // Where a point sits in its slot; 0 spaces the points edge to edge.
  double xRatio = 0.5;

  // The series ---
  // Numbers, each read in single precision. Fills `xMaxCount` while it is 0.
  void setDataAry(std::vector<double> numbers);
  // The numbers from `from` on replaced by `tail` (a tick: the earlier ones stay).
  void setDataFrom(std::size_t from, const std::vector<double>& tail);
  const std::vector<double>& dataAry() const { return dataAry_; }
  // Records read through `getSelector` (a member or callable giving the value); the records are
  // kept. An empty list logs "array is empty" and changes nothing.
  template <class T, class Getter>
  void setObjAry(std::vector<T> records, Getter getSelector);
  // One more record after those of setObjAry (of the same type), read through the same getter;
  // the slots follow when setObjAry filled them. Nothing before a first setObjAry.
  template <class T>
  void appendObj(const T& record);
  std::int64_t pointSize() const { return pointSize_; }

  // Updating and reading ---
  void updateScaler();
  // Only the points of `range` (kept within the series); point i stays at index i.
  void updateScalerWithRange(KZRange range);
  // One point per element; entries outside the updated indexes are undefined.
  const std::vector<ui::Point>& linePoints() const { return linePoints_; }
  // By the mappings of the last update.
  double getYPixelWithData(double value) const;
  // The y of the base value, or the rectangle's bottom without one.
  double aroundY() const;
  // The value at a y: min below the rectangle, past max above it.
  double getPriceWithPoint(ui::Point point) const { return getPriceWithYPixel(point.y); }
  double getPriceWithYPixel(double y) const;

 protected:
  // The value of element i as the points read it, and whether it is the empty marker.
  std::pair<double, bool> valueAt(std::size_t i) const;
  // Called after a series was accepted, to size what a subclass keeps per element.
  virtual void seriesAccepted(std::size_t) {}
  // Called after the points of [from, to) were computed.
  virtual void pointsUpdated(std::size_t, std::size_t) {}

 private:
  struct Fig {
    double base = 0, ratio = 1, min = 0;
    double operator()(double v) const;
  };
  struct Axis {
    double step = 0, xRatio = 0.5, minX = 0;
    double operator()(double i) const { return (i + xRatio) * step + minX; }
  };
  void acceptSeries(std::size_t count);
  void acceptRecords(std::size_t count, std::function<double(std::size_t)> getter);
  void acceptMoreRecords(std::size_t count);
  static void logEmpty();

  double min_ = 0;
  std::optional<double> aroundNumber_;
  std::vector<double> dataAry_;
  std::size_t recordCount_ = 0;
  std::function<double(std::size_t)> recordValue_;
  Appender append_;  // into the kept records; gives their count
  std::vector<ui::Point> linePoints_;
  std::int64_t pointSize_ = 0;
  Fig fig_;
  Axis axis_;
};

template <class T, class Getter>
void DLineScaler::setObjAry(std::vector<T> records, Getter getSelector) {
  if (records.empty()) return logEmpty();
  auto kept = std::make_shared<std::vector<T>>(std::move(records));
  const std::size_t count = kept->size();
  acceptRecords(count, [kept, getSelector](std::size_t i) -> double {
    return static_cast<double>(std::invoke(getSelector, recordOf((*kept)[i])));
  });
  append_ = appenderFor(kept);
}

template <class T>
void DLineScaler::appendObj(const T& record) {
  if (append_) acceptMoreRecords(append_(std::any(record)));
}
