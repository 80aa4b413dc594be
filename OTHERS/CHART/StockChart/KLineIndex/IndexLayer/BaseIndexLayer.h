#pragma once
// The drawing layer of one chart indicator: the indicator's series (one record per bar from
// series title to number), drawn as line layers and as a pair of bar layers (at or above the
// zero line, below it) for the visible bars against the pane's value range, and the lookup of
// the indicator's parameters in the parameter store. The concrete indicators derive from it and
// are made by class name. The layer keeps its line and bar layers in its own list and paints them
// in that order. Created, fed and drawn by the K-line chart; main thread only.

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZCanvas.h"
#include "CHART/KZGraphics/KZSeries.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/AttributedString.h"

#include <boost/json/array.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DBarScaler;
class DLineScaler;
class KLineData;
class KLineIndicators;

using KLineBars = std::vector<std::shared_ptr<KLineData>>;

// Text attributes of one colour only.
inline ui::TextAttributes kzTextColour(ui::Color colour) {
  ui::TextAttributes attributes;
  attributes.foregroundColor = colour;
  return attributes;
}

class BaseIndexLayer : public KZCanvas {
 public:
  // The layer of class `className` ("MALayer", "TDLayer" ...); none for an unknown name.
  static std::shared_ptr<BaseIndexLayer> layerWithClassName(const std::string& className);
  ~BaseIndexLayer() override;

  virtual std::string className() const = 0;

  // Series ---
  const std::optional<boost::json::array>& datas() const { return datas_; }
  void setDatas(std::optional<boost::json::array> datas) { datas_ = std::move(datas); }
  double currentKLineWidth = 0;
  // The store's record of this indicator (the class name without "Layer"), kept once found.
  std::shared_ptr<KLineIndicators> indicators();
  void setIndicators(std::shared_ptr<KLineIndicators> indicators) { indicators_ = std::move(indicators); }
  // Attributes of fixed titles; black text until the chart sets its axis colour.
  const ui::TextAttributes& indexTitleAttrDic() const { return indexTitleAttrDic_; }
  void setIndexTitleAttrDic(ui::TextAttributes attributes) { indexTitleAttrDic_ = std::move(attributes); }

  // Drawing layers ---
  const std::vector<std::shared_ptr<ui::ShapeLayer>>& aryLineLayer() const { return aryLineLayer_; }
  const std::vector<std::shared_ptr<DLineScaler>>& aryLineScalar() const { return aryLineScalar_; }
  const std::shared_ptr<DBarScaler>& barScaler() const { return barScaler_; }
  const std::shared_ptr<ui::ShapeLayer>& positiveLayer() const { return positiveLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& negativeLayer() const { return negativeLayer_; }
  // The layers painted, bottom first.
  const std::vector<std::shared_ptr<ui::Layer>>& sublayers() const { return sublayers_; }

  // What the concrete indicators answer ---
  virtual std::optional<std::vector<std::string>> titles() const { return std::nullopt; }
  virtual std::optional<ui::AttributedString> attrStringWithIndex(std::int64_t) const { return std::nullopt; }
  virtual void setKLineArray(const KLineBars&) {}
  // The same bars as the last ones, of which only those from `from` on may have changed (a tick).
  virtual void setKLineArrayChangedFrom(const KLineBars& bars, std::size_t) { setKLineArray(bars); }
  virtual void updateLayerWithRange(KZRange, double, double) {}
  // Also gives every line and bar layer the new size at (0, 0).
  virtual void setFrame(const ui::Rect& frame);
  // Widens the caller's range by the series values of `range`, skipping the empty marker.
  virtual void getIndexWithRange(KZRange range, double& max, double& min);

  // Used by the concrete indicators ---
  void registerLinesForDictionary(const std::vector<std::string>& keys, const std::map<std::string, ui::Color>& colors);
  void registerBarsForDictionary(const std::string& key, ui::Color positive, ui::Color negative);
  void updateLineLayerWithRange(KZRange range, double max, double min);
  void updateBarLayerWithRange(KZRange range, double max, double min);

  void draw(ui::Canvas& canvas, ui::Size size) const override;
  ui::Rect drawnBounds(ui::Size size) const override;

 protected:
  void addSublayer(std::shared_ptr<ui::Layer> layer);
  void removeSublayer(const ui::Layer* layer);
  ui::Rect ownBounds() const { return {0, 0, frame().width(), frame().height()}; }
  std::optional<boost::json::array>& mutableDatas() { return datas_; }
  // Set when only the records from this index on changed since the series were registered:
  // registering the same series again then patches them from there.
  void setChangedFrom(std::optional<std::size_t> from) { changedFrom_ = from; }
  // The series of one title, record by record (the empty marker where a record lacks it).
  std::vector<double> column(const std::string& key, std::size_t from = 0) const;

 private:
  std::optional<boost::json::array> datas_;
  std::shared_ptr<KLineIndicators> indicators_;
  ui::TextAttributes indexTitleAttrDic_ = kzTextColour(ui::Color::black());
  std::vector<std::shared_ptr<ui::ShapeLayer>> aryLineLayer_;
  std::vector<std::shared_ptr<DLineScaler>> aryLineScalar_;
  std::shared_ptr<DBarScaler> barScaler_;
  std::shared_ptr<ui::ShapeLayer> positiveLayer_, negativeLayer_;
  std::vector<std::shared_ptr<ui::Layer>> sublayers_;
  std::optional<std::size_t> changedFrom_;
  std::vector<std::string> lineKeys_;
  std::map<std::string, ui::Color> lineColours_;
  std::string barKey_;
};

// One number of a series record; the empty marker when the record lacks the title.
double kzRecordValue(const boost::json::value& record, const std::string& key);
