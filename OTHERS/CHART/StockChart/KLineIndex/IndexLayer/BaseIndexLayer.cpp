#include "CHART/StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"

#include "CHART/KZGraphics/DataScaler/DBarScaler.h"
#include "CHART/KZGraphics/DataScaler/DLineScaler.h"
#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/KZGraphics/Shape/KZPath.h"
#include "CHART/KZGraphics/Shape/KZCulledShapeLayer.h"
#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingManager.h"

#include <algorithm>

BaseIndexLayer::~BaseIndexLayer() = default;

double kzRecordValue(const boost::json::value& record, const std::string& key) {
  const auto* object = record.if_object();
  const auto* value = object ? object->if_contains(key) : nullptr;
  return value && value->is_number() ? value->to_number<double>() : kKZEmptyValue;
}

std::shared_ptr<KLineIndicators> BaseIndexLayer::indicators() {
  if (!indicators_) {
    std::string code = className();
    for (auto at = code.find("Layer"); at != std::string::npos; at = code.find("Layer")) code.erase(at, 5);
    indicators_ = KLineSettingManager::sharedManager().indicatrorsWithCode(code);
  }
  return indicators_;
}

void BaseIndexLayer::setFrame(const ui::Rect& frame) {
  ui::Layer::setFrame(frame);
  for (const auto& layer : sublayers_) layer->setFrame(ownBounds());
}

void BaseIndexLayer::addSublayer(std::shared_ptr<ui::Layer> layer) {
  sublayers_.push_back(std::move(layer));
  setNeedsDisplay();
}

void BaseIndexLayer::removeSublayer(const ui::Layer* layer) {
  if (!layer) return;
  std::erase_if(sublayers_, [&](const auto& l) { return l.get() == layer; });
  setNeedsDisplay();
}

std::vector<double> BaseIndexLayer::column(const std::string& key, std::size_t from) const {
  std::vector<double> values;
  if (!datas_ || from >= datas_->size()) return values;
  values.reserve(datas_->size() - from);
  for (std::size_t i = from; i < datas_->size(); ++i) values.push_back(kzRecordValue((*datas_)[i], key));
  return values;
}

void BaseIndexLayer::registerLinesForDictionary(const std::vector<std::string>& keys,
                                                const std::map<std::string, ui::Color>& colors) {
  if (changedFrom_ && datas_ && !aryLineScalar_.empty() && keys == lineKeys_ && colors == lineColours_) {
    for (std::size_t i = 0; i < keys.size(); ++i) aryLineScalar_[i]->setDataFrom(*changedFrom_, column(keys[i], *changedFrom_));
    return;
  }
  lineKeys_ = keys;
  lineColours_ = colors;
  for (const auto& layer : aryLineLayer_) removeSublayer(layer.get());
  aryLineLayer_.clear();
  aryLineScalar_.clear();
  for (const auto& key : keys) {
    auto layer = std::make_shared<KZCulledShapeLayer>();
    layer->setFillColor(std::nullopt);
    const auto colour = colors.find(key);
    layer->setStrokeColor(colour == colors.end() ? std::nullopt : std::optional<ui::Color>(colour->second));
    layer->setLineWidth(1);
    layer->setFrame(ownBounds());
    addSublayer(layer);
    aryLineLayer_.push_back(layer);
    auto scaler = std::make_shared<DLineScaler>();
    if (datas_ && !datas_->empty()) scaler->setDataAry(column(key));
    aryLineScalar_.push_back(std::move(scaler));
  }
}

void BaseIndexLayer::registerBarsForDictionary(const std::string& key, ui::Color positive, ui::Color negative) {
  if (changedFrom_ && datas_ && barScaler_ && key == barKey_ && positiveLayer_ && positiveLayer_->fillColor() == positive &&
      negativeLayer_ && negativeLayer_->fillColor() == negative) {
    barScaler_->setDataFrom(*changedFrom_, column(key, *changedFrom_));
    return;
  }
  barKey_ = key;
  removeSublayer(positiveLayer_.get());
  removeSublayer(negativeLayer_.get());
  const auto make = [&](ui::Color colour) {
    auto layer = std::make_shared<KZCulledShapeLayer>();
    layer->setFillColor(colour);
    layer->setStrokeColor(colour);
    layer->setLineWidth(0);
    layer->setFrame(ownBounds());
    addSublayer(layer);
    return layer;
  };
  negativeLayer_ = make(negative);
  positiveLayer_ = make(positive);
  barScaler_ = std::make_shared<DBarScaler>();
  if (datas_ && !datas_->empty()) barScaler_->setDataAry(column(key));
}

void BaseIndexLayer::updateLineLayerWithRange(KZRange range, double max, double min) {
  for (std::size_t i = 0; i < aryLineLayer_.size(); ++i) {
    auto& scaler = *aryLineScalar_[i];
    std::vector<ui::Point> points;
    if (!scaler.dataAry().empty()) {
      scaler.max = max;
      scaler.setMin(min);
      scaler.rect = aryLineLayer_[i]->frame();
      scaler.updateScalerWithRange(range);
      // A series shorter than the bars draws what it has.
      const auto [from, to] = KZRangeWithin(range, static_cast<std::int64_t>(std::min(scaler.dataAry().size(), scaler.linePoints().size())));
      points.assign(scaler.linePoints().begin() + from, scaler.linePoints().begin() + std::max(from, to));
    }
    static_cast<KZCulledShapeLayer&>(*aryLineLayer_[i]).setPolyline(std::move(points));
  }
  setNeedsDisplay();
}

void BaseIndexLayer::updateBarLayerWithRange(KZRange range, double max, double min) {
  if (!barScaler_ || !positiveLayer_) return;
  std::vector<ui::Rect> positive, negative;
  const auto into = [](std::vector<ui::Rect>& bars) {
    return [&bars](const ui::Rect* rects, std::size_t n) { bars.assign(rects, rects + n); };
  };
  if (!barScaler_->dataAry().empty()) {
    barScaler_->max = max;
    barScaler_->setMin(min);
    barScaler_->rect = positiveLayer_->frame();
    barScaler_->setAroundNumber(0.0);
    barScaler_->barWidth = 1;
    const auto [from, to] = KZRangeWithin(range, static_cast<std::int64_t>(barScaler_->dataAry().size()));
    const KZRange within{from, to - from};
    barScaler_->updateScalerWithRange(within);
    barScaler_->getNegativeData(into(negative), within);
    barScaler_->getPositiveData(into(positive), within);
  }
  static_cast<KZCulledShapeLayer&>(*negativeLayer_).setRects(std::move(negative));
  static_cast<KZCulledShapeLayer&>(*positiveLayer_).setRects(std::move(positive));
  setNeedsDisplay();
}

void BaseIndexLayer::getIndexWithRange(KZRange range, double& max, double& min) {
  double high = kKZEmptyValue, low = kKZMinSearchStart;
  if (datas_) {
    const auto [from, to] = KZRangeWithin(range, static_cast<std::int64_t>(datas_->size()));
    getDictionaryArray(datas_->data() + from, datas_->data() + to, high, low);
  }
  max = std::max(max, high);
  min = std::min(min, low);
}

void BaseIndexLayer::draw(ui::Canvas& canvas, ui::Size size) const {
  KZCanvas::draw(canvas, size);
  for (const auto& layer : sublayers_) {
    if (layer->isHidden()) continue;
    const ui::Rect f = layer->frame().isEmpty() ? ui::Rect{0, 0, size.width, size.height} : layer->frame();
    canvas.save();
    canvas.translate(f.origin.x, f.origin.y);
    layer->draw(canvas, f.size);
    canvas.restore();
  }
}

ui::Rect BaseIndexLayer::drawnBounds(ui::Size size) const {
  ui::Rect area{0, 0, size.width, size.height};
  for (const auto& layer : sublayers_) {
    const ui::Rect f = layer->frame().isEmpty() ? area : layer->frame();
    area = area.unionWith(layer->drawnBounds(f.size).offsetBy(f.origin.x, f.origin.y));
  }
  return area;
}
