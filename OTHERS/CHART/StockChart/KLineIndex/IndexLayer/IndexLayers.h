#pragma once
// The concrete indicator layers: each settles its parameter (from the parameter store or its
// default), has the calculator run its script over the bars, registers the series as lines
// (MACD also as bars) and builds the title line shown over its pane. The K-line chart offers
// MA, EMA, BOLL over the candles and MACD, KDJ, RSI below them; MIKE, BBI, ATR and MAVOL are
// complete but not offered. Made by class name (BaseIndexLayer::layerWithClassName); main thread.

#include "CHART/StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"
#include "CHART/StockChart/KLineIndex/KLineIndexSession.h"

#include <boost/json/value.hpp>

// What distinguishes one indicator from another.
struct IndexLayerSpec {
  enum class Param { StoreValues, StoreNamed, Fixed };
  const char* code;
  Param paramKind;
  boost::json::value defaultParam;
  std::vector<std::string> namedKeys;  // StoreNamed: the parameter's keys in item order
  std::vector<std::string> titles;     // Fixed and StoreNamed: the series titles
  std::vector<ui::Color> colours;      // by title position
  bool upperCaseTitles = false;
  std::string fixedTitle{};  // when set, the title line reads only this
};

class ScriptIndexLayer : public BaseIndexLayer {
 public:
  explicit ScriptIndexLayer(IndexLayerSpec spec) : spec_(std::move(spec)) {}

  boost::json::value param;
  std::vector<std::string> paramTitles;
  std::map<std::string, ui::Color> colorKeys;

  std::string className() const override { return std::string(spec_.code) + "Layer"; }
  void setKLineArray(const KLineBars& bars) override { setKLineArrayChangedFrom(bars, 0); }
  void setKLineArrayChangedFrom(const KLineBars& bars, std::size_t from) override;
  void updateLayerWithRange(KZRange range, double max, double min) override;
  std::optional<ui::AttributedString> attrStringWithIndex(std::int64_t index) const override;

 protected:
  virtual void settleParameter();
  // The script, its function and record keys, and the settled parameter; no source when the
  // indicator has no script.
  virtual KLineIndexSession::Spec sessionSpec() const;
  virtual void registerSeries();
  const IndexLayerSpec& spec() const { return spec_; }

 private:
  IndexLayerSpec spec_;
  std::unique_ptr<KLineIndexSession> session_;  // kept from tick to tick
};

// Palette of the indicator lines (the parameter store's title colours, in order).
ui::Color kzIndexPalette(std::size_t position);
inline ui::Color kzMACDRed() { return ui::Color::rgb255(234, 82, 83); }
inline ui::Color kzMACDGreen() { return ui::Color::rgb255(77, 166, 73); }

class MALayer : public ScriptIndexLayer {
 public:
  MALayer();
  std::optional<std::vector<std::string>> titles() const override { return paramTitles; }
};
class EMALayer : public ScriptIndexLayer {
 public:
  EMALayer();
  std::optional<std::vector<std::string>> titles() const override { return paramTitles; }
};
class BOLLLayer : public ScriptIndexLayer {
 public:
  BOLLLayer();
};
class MACDLayer : public ScriptIndexLayer {
 public:
  MACDLayer();
  std::optional<std::vector<std::string>> titles() const override { return paramTitles; }
  void updateLayerWithRange(KZRange range, double max, double min) override;

 protected:
  void registerSeries() override;
};
class KDJLayer : public ScriptIndexLayer {
 public:
  KDJLayer();
};
class RSILayer : public ScriptIndexLayer {
 public:
  RSILayer();
};
class MIKELayer : public ScriptIndexLayer {
 public:
  MIKELayer();
};
class BBILayer : public ScriptIndexLayer {
 public:
  BBILayer();
};
class ATRLayer : public ScriptIndexLayer {
 public:
  ATRLayer();
};
class MAVOLLayer : public ScriptIndexLayer {
 public:
  MAVOLLayer();
  std::optional<std::vector<std::string>> titles() const override { return paramTitles; }

 protected:
  KLineIndexSession::Spec sessionSpec() const override;
};
