#include "CHART/StockChart/KLineIndex/IndexLayer/IndexLayers.h"

#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/Model/KLineData.h"
#include "CHART/StockChart/Charts/KLineSettingManager/KLineIndicators.h"
#include "CHART/StockChart/KLineIndex/IndexLayer/TDLayer.h"
#include "CHART/StockChart/KLineIndex/KLineIndexManager.h"
#include "UIKit/ColorContrast.h"

#include <boost/json/array.hpp>

#include <cctype>
#include <cstdio>
#include <functional>

ui::Color kzIndexPalette(std::size_t position) {
  static const ui::Color palette[] = {ui::Color::rgb255(215, 161, 104), ui::Color::rgb255(115, 190, 222),
                                      ui::Color::rgb255(62, 121, 202), ui::Color::rgb255(110, 226, 121)};
  return palette[position % 4];
}

namespace {

using Spec = IndexLayerSpec;
using Kind = IndexLayerSpec::Param;

std::vector<ui::Color> palette(std::size_t n) {
  std::vector<ui::Color> colours;
  for (std::size_t i = 0; i < n; ++i) colours.push_back(kzIndexPalette(i));
  return colours;
}

std::string upper(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

boost::json::array ints(std::initializer_list<int> values) {
  boost::json::array a;
  for (int v : values) a.emplace_back(v);
  return a;
}

// The function of each indicator's script and the record keys it takes, in its own order.
struct Script {
  const char* code;
  const char* function;
  std::vector<std::string> keys;
  const std::string& (KLineIndexManager::*source)();
};

const Script* scriptFor(const std::string& code) {
  static const Script scripts[] = {
      {"MA", "MAIndex", {"close"}, &KLineIndexManager::luaMaCode},
      {"EMA", "EMAIndex", {"close"}, &KLineIndexManager::luaEmaCode},
      {"BOLL", "BOLLIndex", {"close"}, &KLineIndexManager::luaBollCode},
      {"MACD", "MACDIndex", {"close"}, &KLineIndexManager::luaMacdCode},
      {"RSI", "RSIIndex", {"close"}, &KLineIndexManager::luaRsiCode},
      {"BBI", "BBIIndex", {"close"}, &KLineIndexManager::luaBbiCode},
      {"KDJ", "KDJIndex", {"low", "high", "close"}, &KLineIndexManager::luaKdjCode},
      {"MIKE", "MIKEIndex", {"high", "low", "close"}, &KLineIndexManager::luaMikeCode},
      {"ATR", "ATRIndex", {"low", "high", "close"}, &KLineIndexManager::luaAtrCode},
      {"MAVOL", "MAVOLIndex", {"volum"}, &KLineIndexManager::luaMavolCode},
  };
  for (const auto& script : scripts)
    if (code == script.code) return &script;
  return nullptr;
}

}  // namespace

void ScriptIndexLayer::settleParameter() {
  paramTitles = spec_.titles;
  colorKeys.clear();
  param = spec_.defaultParam;
  auto record = spec_.paramKind == Kind::Fixed ? nullptr : indicators();
  if (spec_.paramKind == Kind::StoreValues) {
    if (record) {
      boost::json::array values;
      for (auto v : record->parmsArray()) values.emplace_back(v);
      param = std::move(values);
      paramTitles = record->parmTitlesArray();
      for (const auto& [title, colour] : record->parmTitleColorKey())
        colorKeys[title] = ui::Color::rgb255(colour.red, colour.green, colour.blue);
      return;
    }
    // The default titles: the code and each default value.
    paramTitles.clear();
    for (const auto& v : spec_.defaultParam.as_array()) paramTitles.push_back(spec_.code + std::to_string(v.as_int64()));
  } else if (spec_.paramKind == Kind::StoreNamed && record && record->items.size() == spec_.namedKeys.size()) {
    boost::json::object named;
    for (std::size_t i = 0; i < spec_.namedKeys.size(); ++i) named[spec_.namedKeys[i]] = record->items[i]->value;
    param = std::move(named);
  }
  for (std::size_t i = 0; i < paramTitles.size() && i < spec_.colours.size(); ++i) colorKeys[paramTitles[i]] = spec_.colours[i];
}

KLineIndexSession::Spec ScriptIndexLayer::sessionSpec() const {
  const Script* script = scriptFor(spec_.code);
  if (!script) return {};
  return {(KLineIndexManager::shareInstans().*script->source)(), script->function, script->keys, param};
}

void ScriptIndexLayer::registerSeries() { registerLinesForDictionary(paramTitles, colorKeys); }

void ScriptIndexLayer::setKLineArrayChangedFrom(const KLineBars& bars, std::size_t from) {
  settleParameter();
  auto wanted = sessionSpec();
  if (wanted.source.empty()) {
    session_.reset();
    setDatas(std::nullopt);
  } else {
    // A new parameter (or script) starts over; the same one carries on from the last bars.
    if (!session_ || session_->spec().param != wanted.param || session_->spec().source != wanted.source)
      session_ = std::make_unique<KLineIndexSession>(std::move(wanted));
    session_->update(bars, mutableDatas(), from);
  }
  setChangedFrom(session_ ? session_->resumedFrom() : std::nullopt);
  registerSeries();
}

void ScriptIndexLayer::updateLayerWithRange(KZRange range, double max, double min) {
  updateLineLayerWithRange(range, max, min);
}

std::optional<ui::AttributedString> ScriptIndexLayer::attrStringWithIndex(std::int64_t index) const {
  if (!spec_.fixedTitle.empty()) return ui::AttributedString(spec_.fixedTitle, indexTitleAttrDic());
  if (!datas() || index < 0 || index >= static_cast<std::int64_t>(datas()->size())) return std::nullopt;
  const auto& record = (*datas())[static_cast<std::size_t>(index)];
  ui::AttributedString line;
  for (const auto& title : paramTitles) {
    char number[64];
    const float value = static_cast<float>(kzRecordValue(record, title));
    const std::string shown = spec_.upperCaseTitles ? upper(title) : title;
    std::snprintf(number, sizeof number, "%f", static_cast<double>(value == static_cast<float>(kKZEmptyValue) ? 0.0f : value));
    const std::string piece = "   " + shown + ":" + kzWithoutNegativeZero(number);
    ui::TextAttributes attributes;
    const auto colour = colorKeys.find(title);
    // The legend is text on the chart's white: each line's colour darkened until it reads there.
    if (colour != colorKeys.end())
      attributes.foregroundColor = ui::darkenedToContrast(colour->second, ui::Color::whiteColor(), ui::kTextContrast);
    line.append(piece, attributes);
  }
  return line;
}

MALayer::MALayer() : ScriptIndexLayer(Spec{"MA", Kind::StoreValues, ints({5, 10, 20, 40}), {}, {}, palette(4)}) {}
EMALayer::EMALayer() : ScriptIndexLayer(Spec{"EMA", Kind::StoreValues, ints({5, 10, 20, 40}), {}, {}, palette(4)}) {}
RSILayer::RSILayer() : ScriptIndexLayer(Spec{"RSI", Kind::StoreValues, ints({6, 12, 24}), {}, {}, palette(3)}) {}
BOLLLayer::BOLLLayer()
    : ScriptIndexLayer(Spec{"BOLL", Kind::StoreNamed, boost::json::object{{"SD", 12}, {"WIDTH", 2}}, {"SD", "WIDTH"},
                            {"m", "t", "b"}, palette(3), true}) {}
KDJLayer::KDJLayer()
    : ScriptIndexLayer(Spec{"KDJ", Kind::StoreNamed, boost::json::object{{"n", 9}, {"m1", 3}, {"m2", 3}},
                            {"n", "m1", "m2"}, {"k", "d", "j"}, palette(3), true}) {}
MACDLayer::MACDLayer()
    : ScriptIndexLayer(Spec{"MACD", Kind::StoreNamed, boost::json::object{{"SHORT", 12}, {"LONG", 26}, {"M", 9}},
                            {"SHORT", "LONG", "M"}, {"DIFF", "DEA", "STICK"},
                            {kzIndexPalette(0), kzIndexPalette(1), kzMACDRed()}}) {}
MIKELayer::MIKELayer()
    : ScriptIndexLayer(Spec{"MIKE", Kind::Fixed, 12, {}, {"wr", "mr", "sr", "ws", "ms", "ss"},
                            {kzIndexPalette(0), kzIndexPalette(1), kzIndexPalette(2), kzIndexPalette(3),
                             ui::Color::rgb255(118, 251, 253), ui::Color::rgb255(128, 128, 128)},
                            false, "MIKE(12)"}) {}
BBILayer::BBILayer() : ScriptIndexLayer(Spec{"BBI", Kind::Fixed, ints({3, 6, 9}), {}, {"bbi"}, palette(1), false, "BBI(3, 6, 9)"}) {}
ATRLayer::ATRLayer() : ScriptIndexLayer(Spec{"ATR", Kind::Fixed, 24, {}, {"tr", "atr"}, palette(2), false, "ATR(24)"}) {}
MAVOLLayer::MAVOLLayer()
    : ScriptIndexLayer(Spec{"MAVOL", Kind::Fixed, ints({5, 10, 20, 40}), {}, {"MAVOL5", "MAVOL10", "MAVOL20", "MAVOL40"},
                            palette(4), false, "MAVOL(5, 10, 20, 40)"}) {}

void MACDLayer::registerSeries() {
  registerLinesForDictionary({"DIFF", "DEA"}, {{"DIFF", colorKeys["DIFF"]}, {"DEA", colorKeys["DEA"]}});
  registerBarsForDictionary("STICK", kzMACDRed(), kzMACDGreen());
}

void MACDLayer::updateLayerWithRange(KZRange range, double max, double min) {
  updateLineLayerWithRange(range, max, min);
  updateBarLayerWithRange(range, max, min);
}

KLineIndexSession::Spec MAVOLLayer::sessionSpec() const {
  auto spec = ScriptIndexLayer::sessionSpec();
  spec.volumes = true;
  return spec;
}

std::shared_ptr<BaseIndexLayer> BaseIndexLayer::layerWithClassName(const std::string& className) {
  static const std::map<std::string, std::function<std::shared_ptr<BaseIndexLayer>()>> classes = {
      {"MALayer", [] { return std::make_shared<MALayer>(); }},
      {"EMALayer", [] { return std::make_shared<EMALayer>(); }},
      {"BOLLLayer", [] { return std::make_shared<BOLLLayer>(); }},
      {"MACDLayer", [] { return std::make_shared<MACDLayer>(); }},
      {"KDJLayer", [] { return std::make_shared<KDJLayer>(); }},
      {"RSILayer", [] { return std::make_shared<RSILayer>(); }},
      {"MIKELayer", [] { return std::make_shared<MIKELayer>(); }},
      {"BBILayer", [] { return std::make_shared<BBILayer>(); }},
      {"ATRLayer", [] { return std::make_shared<ATRLayer>(); }},
      {"MAVOLLayer", [] { return std::make_shared<MAVOLLayer>(); }},
      {"TDLayer", [] { return std::make_shared<TDLayer>(); }},
  };
  const auto found = classes.find(className);
  return found == classes.end() ? nullptr : found->second();
}
