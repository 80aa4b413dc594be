#include "CHART/StockChart/KLineIndex/IndexLayer/TDLayer.h"

#include "CHART/KZGraphics/DataScaler/DLineScaler.h"
#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/KZGraphics/Shape/KZPath.h"
#include "CHART/Model/KLineData.h"
#include "CHART/StockChart/KLineIndex/KLineIndexManager.h"

#include <cstdio>
#include <cstdlib>

namespace {

ui::Color positiveColour() { return ui::Color::rgb255(234, 82, 83); }
ui::Color negativeColour() { return ui::Color::rgb255(77, 166, 73); }
ui::Color lineColour() { return ui::Color::rgb255(115, 190, 222); }

std::int64_t member(const boost::json::value& record, const char* key) {
  const double v = kzRecordValue(record, key);
  return v == kKZEmptyValue ? 0 : static_cast<std::int64_t>(v);
}

}  // namespace

TDLayer::TDLayer() { registerSideForPositiveColor(positiveColour(), negativeColour(), lineColour()); }
TDLayer::~TDLayer() = default;

DLineScaler& TDLayer::lineScaler() {
  if (!lineScaler_) lineScaler_ = std::make_shared<DLineScaler>();
  return *lineScaler_;
}

void TDLayer::registerSideForPositiveColor(ui::Color positive, ui::Color negative, ui::Color upDownLine) {
  for (const auto* layer : {upDownLineLayer_.get(), greenArrowLayer_.get(), redArrowLayer_.get(),
                            upDashLineLayer_.get(), downDashLineLayer_.get()})
    removeSublayer(layer);
  const auto make = [&](std::optional<ui::Color> fill, ui::Color stroke, double width, bool dashed) {
    auto layer = std::make_shared<ui::ShapeLayer>();
    layer->setFillColor(fill);
    layer->setStrokeColor(stroke);
    layer->setLineWidth(width);
    if (dashed) layer->setLineDashPattern({2, 2});
    layer->setFrame(ownBounds());
    addSublayer(layer);
    return layer;
  };
  upDownLineLayer_ = make(std::nullopt, upDownLine, 1, false);
  greenArrowLayer_ = make(negative, negative, 0, false);
  redArrowLayer_ = make(positive, positive, 0, false);
  upDashLineLayer_ = make(positive, positive, 1, true);
  downDashLineLayer_ = make(negative, negative, 1, true);
}

void TDLayer::setFrame(const ui::Rect& frame) {
  BaseIndexLayer::setFrame(frame);
  lineScaler().rect = ownBounds();
}

void TDLayer::setKLineArray(const KLineBars& bars) {
  kLineAry_ = bars;
  const auto records = JsonFromObj(bars);
  // Every list gets the slots of its own length, so the marks stay over their candles.
  auto& scaler = lineScaler();
  scaler.xMaxCount = 0;
  scaler.setObjAry(bars, [](const KLineData& bar) { return kzDoubleValue(bar.kzHigh()); });
  auto result = KLineIndexManager::shareInstans().getTDIndexWith(records, 9, "high", "low", "close");
  setDatas(result && result->is_array() ? std::optional<boost::json::array>(std::move(result->as_array())) : std::nullopt);
  registerSideForPositiveColor(positiveColour(), negativeColour(), lineColour());
  dashLineCount_ = 0;
  if (datas())
    for (const auto& record : *datas()) dashLineCount_ += std::llabs(member(record, "dir")) == 9;
  scaler.rect = ownBounds();
}

void TDLayer::getIndexWithRange(KZRange, double& max, double& min) {
  const double d = (max - min) * static_cast<double>(0.1f);
  max += d;
  min -= d;
}

void TDLayer::updateLayerWithRange(KZRange, double max, double min) {
  auto& scaler = lineScaler();
  scaler.max = max;
  scaler.setMin(min);
  if (!kLineAry_.empty()) scaler.updateScaler();
  removeAllRenderer();
  ui::Path positive, negative, run, upLevels, downLevels;
  struct Level {
    KZLine line;
    bool up;
  };
  std::vector<Level> levels;
  levels.reserve(static_cast<std::size_t>(dashLineCount_));
  const double w = currentKLineWidth;
  const std::size_t count = datas() ? datas()->size() : 0;
  for (std::size_t i = 0; i < count && i < kLineAry_.size() && i < scaler.linePoints().size(); ++i) {
    const auto& record = (*datas())[i];
    const std::int64_t dir = member(record, "dir"), arrow = member(record, "arrow");
    const double x = scaler.linePoints()[i].x;
    const double yH = scaler.getYPixelWithData(kzDoubleValue(kLineAry_[i]->kzHigh()));
    const double yL = scaler.getYPixelWithData(kzDoubleValue(kLineAry_[i]->kzLow()));
    if (arrow == -1) {
      const double lift = dir != 0 ? 10 : 0;
      KZPathAddArrow(negative, KZArrowLineMake(KZLineMake(x, yH - w - lift, x, yH - w + 3 - lift), 1.5 * w), w / 2);
    } else if (arrow == 1) {
      const double drop = dir != 0 ? 10 : 0;
      KZPathAddArrow(positive, KZArrowLineMake(KZLineMake(x, yL + w + drop, x, yL + w - 3 + drop), 1.5 * w), w / 2);
    }
    if (dir == 9 || dir == -9) {
      const ui::Point at{x, dir == 9 ? yH : yL};
      if (!levels.empty()) levels.back().line.end.x = x;
      levels.push_back({{at, at}, dir == 9});
    }
    if (dir != 0) {
      const ui::Point centre{x, dir > 0 ? yH - 6 : yL + 6};
      KZPathAddCircle(dir > 0 ? positive : negative, KZCirclePointMake(centre, w / 3));
      if (dir == 1 || dir == -1) run.moveTo(centre);
      else run.lineTo(centre);
    }
  }
  for (const auto& level : levels) KZPathAddLine(level.up ? upLevels : downLevels, level.line);
  upDashLineLayer_->setPath(std::move(upLevels));
  downDashLineLayer_->setPath(std::move(downLevels));
  redArrowLayer_->setPath(std::move(positive));
  greenArrowLayer_->setPath(std::move(negative));
  upDownLineLayer_->setPath(std::move(run));
  setNeedsDisplay();
}

std::optional<ui::AttributedString> TDLayer::attrStringWithIndex(std::int64_t index) const {
  ui::AttributedString title("TD(9)", indexTitleAttrDic());
  if (!datas() || index < 0 || index >= static_cast<std::int64_t>(datas()->size())) return title;
  const auto& record = (*datas())[static_cast<std::size_t>(index)];
  const std::int64_t dir = member(record, "dir"), arrow = member(record, "arrow");
  char piece[64];
  if (dir > 0) {
    std::snprintf(piece, sizeof piece, "  TD上行计数 %lld", static_cast<long long>(dir));
    title.append(piece, kzTextColour(positiveColour()));
  } else if (dir < 0) {
    std::snprintf(piece, sizeof piece, "  下行计数 %lld", static_cast<long long>(-dir));
    title.append(piece, kzTextColour(negativeColour()));
  }
  if (arrow > 0) title.append("  交易机会", kzTextColour(lineColour()));
  else if (arrow < 0) title.append("  风险管控", kzTextColour(lineColour()));
  return title;
}
