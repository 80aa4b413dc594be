#pragma once
// A line scaler whose points become bars standing on the base line (volume bars, the MACD
// histogram), with the bars split into a rising and a falling set that stay aligned with the
// range, so a caller can paint them in two colours. Owned by its chart or layer; main thread only.

#include "CHART/KZGraphics/DataScaler/DLineScaler.h"

class DBarScaler : public DLineScaler {
 public:
  double barWidth = 0;
  // One bar per element; entries outside the updated indexes are undefined.
  const std::vector<ui::Rect>& barRects() const { return barRects_; }

  // The block gets range.length rectangles (the range kept within the series), valid only during
  // the call: the bar where the value is >= 0 (resp. < 0), else a flat rectangle on the base line.
  using RectsBlock = std::function<void(const ui::Rect* rects, std::size_t count)>;
  void getPositiveData(const RectsBlock& block, KZRange range);
  void getNegativeData(const RectsBlock& block, KZRange range);

 protected:
  void seriesAccepted(std::size_t count) override;
  void pointsUpdated(std::size_t from, std::size_t to) override;

 private:
  void split(const RectsBlock& block, KZRange range, bool positive);
  std::vector<ui::Rect> barRects_;
  std::vector<ui::Rect> scratch_;
};
