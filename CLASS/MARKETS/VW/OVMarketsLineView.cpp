#include "MARKETS/VW/OVMarketsLineView.h"

#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <algorithm>
#include <cstdlib>

std::shared_ptr<OVMarketsLineView> OVMarketsLineView::initWithFrame(const ui::Rect& frame) {
  const ui::Rect own = frame == ui::Rect{} ? ui::Rect{0, 0, quoterow::p(70), quoterow::p(38)} : frame;
  auto view = std::make_shared<OVMarketsLineView>(own);
  view->p_setupViews();
  return view;
}

void OVMarketsLineView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  line = OVApplicationDashLineView::dashLineViewWithQrnSettleLineLength(3, 3, theme.separatorColor,
                                                                        ui::Color::clear(), true);
  addSubview(line);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(shared_from_this());
    m.height().equalTo(1);
    lineTop_ = m.top().equalTo(shared_from_this()).offset(quoterow::p(19)).group();
  });
  if (!values.empty()) stroke();
}

double OVMarketsLineView::levelLineTop() const { return line->frame().origin.y; }

void OVMarketsLineView::setModel(std::shared_ptr<OVMarketsSymbolModel> m) {
  model = std::move(m);
  std::vector<double> fresh;
  if (model) {
    fresh.reserve(model->u_selectKlineCache.size());
    for (const auto& point : model->u_selectKlineCache) fresh.push_back(std::strtod(point.c.c_str(), nullptr));
  }
  // A row is handed its model again on every tick while the points stay: the same drawing is
  // kept (only the colour may have turned), so nothing of it is drawn again.
  if (fresh == values && drawnSize_ == frame().size) return recolour();
  values = std::move(fresh);
  stroke();
}

void OVMarketsLineView::setValues(std::vector<std::string> texts) {
  std::vector<double> numbers;
  numbers.reserve(texts.size());
  for (const auto& t : texts) numbers.push_back(std::strtod(t.c_str(), nullptr));
  setValues(std::move(numbers));
}

void OVMarketsLineView::setValues(std::vector<double> v) {
  values = std::move(v);
  stroke();
}

void OVMarketsLineView::clearDrawing() {
  if (viewShareLayer) removeSublayer(*viewShareLayer);
  if (lineShapeLayer) removeSublayer(*lineShapeLayer);
  viewShareLayer.reset();
  lineShapeLayer.reset();
  points_.clear();
}

ui::Color OVMarketsLineView::lineColor() const {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  // Without a model both sides compare as 0, which is the rise colour.
  const bool below = model && OVMarketsUtil::compare(model->bid.text(), model->yc) == -1;
  return below ? theme.decreasePriceColor : theme.increasePriceColor;
}

void OVMarketsLineView::recolour() {
  if (!lineShapeLayer) return;
  const ui::Color color = lineColor();
  if (lineShapeLayer->strokeColor() == color) return;
  viewShareLayer->setFillColor(color.withAlpha(0.1));
  lineShapeLayer->setStrokeColor(color);
}

void OVMarketsLineView::stroke() {
  clearDrawing();
  drawnSize_ = frame().size;
  // Nothing to draw leaves nothing behind: a reused row never shows another symbol's line.
  line->setHidden(values.empty());
  if (values.empty()) return;

  const ui::Color color = lineColor();

  auto fill = std::make_shared<ui::ShapeLayer>();
  fill->setFillColor(color.withAlpha(0.1));
  fill->setStrokeColor(ui::Color::clear());
  auto stroked = std::make_shared<ui::ShapeLayer>();
  stroked->setStrokeColor(color);
  stroked->setLineWidth(1);
  stroked->setLineCap(ui::LineCap::Round);
  stroked->setLineJoin(ui::LineJoin::Round);
  stroked->setFillColor(ui::Color::clear());

  const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  const double min = *lo, max = *hi;
  const double W = frame().size.width, H = frame().size.height, P = quoterow::p(4);
  const double n = static_cast<double>(values.size());
  ui::Path fillPath, linePath;
  fillPath.moveTo({0, H});
  points_.reserve(values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    const double x = static_cast<double>(i) * W / n;
    const double y = max == min ? 0 : P + (max - values[i]) / (max - min) * (H - 2 * P);
    points_.push_back({x, y});
    fillPath.lineTo({x, y});
    if (i == 0) linePath.moveTo({x, y});
    else linePath.lineTo({x, y});
  }
  fillPath.lineTo({W, H});
  fillPath.close();
  fill->setPath(std::move(fillPath));
  stroked->setPath(std::move(linePath));
  fill->setFrame(bounds());
  stroked->setFrame(bounds());

  // Beneath every layer already there; the level line is a subview and stays above both.
  const auto others = sublayers();
  removeAllSublayers();
  addSublayer(fill);
  addSublayer(stroked);
  for (const auto& other : others) addSublayer(other);
  viewShareLayer = std::move(fill);
  lineShapeLayer = std::move(stroked);

  lineTop_->setOffset(points_.back().y);
  layoutIfNeeded();
}
