#include "CHART/StockChart/QueryView/CrissCrossQueryView.h"

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZCanvas.h"
#include "CHART/KZGraphics/Renderer/KZLineRenderer.h"
#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"
#include "UIKit/Animation/Animation.h"

namespace {
constexpr double kRatioTagInset = 33;
constexpr double kPanelTransitionSeconds = 0.35;

std::shared_ptr<KZStringRenderer> makeTag(const ui::Font& font, const ui::Color& text, const ui::Color& fill,
                                          ui::Point ratio, ui::EdgeInsets insets) {
  auto tag = std::make_shared<KZStringRenderer>();
  tag->setFont(font);
  tag->setColor(text);
  tag->fillColor = fill;
  tag->offSetRatio = ratio;
  tag->edgeInsets = insets;
  return tag;
}
}  // namespace

std::shared_ptr<CrissCrossQueryView> CrissCrossQueryView::create(const ui::Rect& frame) {
  auto view = std::make_shared<CrissCrossQueryView>(Token(), frame);
  view->build();
  return view;
}

CrissCrossQueryView::CrissCrossQueryView(Token, const ui::Rect& frame) : ui::View(frame) {}

CrissCrossQueryView::~CrissCrossQueryView() = default;

void CrissCrossQueryView::build() {
  setUserInteractionEnabled(false);
  const ui::Color tagGrey = ui::Color::rgb255(68, 68, 68);
  xAxisLable_ = makeTag(cirssLableFont, cirssLableColor, tagGrey, KZRatioBottomCenter, {0, 2, 0, 2});
  yAxisLable_ = makeTag(cirssLableFont, cirssLableColor, tagGrey, KZRatioCenterRight, {0, 2, 0, 2});
  yRationLable_ = makeTag(cirssLableFont, cirssLableColor, ui::Color::whiteColor(), KZRatioCenterRight, {2, 2, 2, 2});
  auto line = [this] {
    auto l = std::make_shared<KZLineRenderer>();
    l->width = lineWidth;
    l->color = cirssLineColor;
    return l;
  };
  xLine_ = line();
  yLine_ = line();

  // An empty layer frame follows the view's bounds, so the canvas is always the view's size.
  cirssLayer_ = std::make_shared<KZCanvas>();
  cirssLayer_->setIsCloseDisableActions(true);
  addSublayer(cirssLayer_);
  queryView_ = std::make_shared<QueryView>();
  queryView_->setBackgroundColor(ui::Color::whiteColor());
  queryView_->setBorderColor(cirssLineColor);
  queryView_->setBorderWidth(lineWidth / 2);
  addSubview(queryView_);
  cirssLayer_->addRenderer(xLine_);
  cirssLayer_->addRenderer(yLine_);
}

void CrissCrossQueryView::setHidden(bool hidden) {
  ui::View::setHidden(hidden);
  if (hidden) {
    cirssLayer_->removeAllRenderer();
    isNeedAnimation = false;
  } else {
    cirssLayer_->addRenderer(xLine_);
    cirssLayer_->addRenderer(yLine_);
    cirssLayer_->addRenderer(xAxisLable_);
    cirssLayer_->addRenderer(yAxisLable_);
  }
  cirssLayer_->setNeedsDisplay();
}

void CrissCrossQueryView::setYString(const std::string& yString, const std::string& xString) {
  if (!yString.empty()) yAxisLable_->string = yString;
  if (!xString.empty()) xAxisLable_->string = xString;
}

void CrissCrossQueryView::setYString(const std::string& yString, const std::string& xString,
                                     const std::string& ratioString) {
  setYString(yString, xString);
  if (!ratioString.empty()) yRationLable_->string = ratioString;
}

void CrissCrossQueryView::setCenterPoint(ui::Point point) {
  const ui::Rect canvas = canvasFrame();
  xLine_->line = KZLineRectForX(canvas, point.x);
  yLine_->line = KZLineMake(0, point.y, bounds().width() - rightKLinePadding, point.y);
  cirssLayer_->setNeedsDisplay();
  yAxisLable_->point = {0, point.y};
  xAxisLable_->point = {point.x + lineWidth, xAxisOffsetY};
  if (!yRationLable_->string.empty()) yRationLable_->point = {canvas.width() - kRatioTagInset, point.y};
  updateQueryLayerWithCenter(point);
}

void CrissCrossQueryView::updateQueryLayerWithCenter(ui::Point point) {
  const ui::Rect f = frame();
  const double minX = f.minX(), maxX = f.maxX();
  const double w = queryView_->width;
  const ui::Size size = queryView_->size();
  xAxisLable_->horizontalRange = KZSizeRangeMake(maxX, minX);

  bool toLeft = false;
  ui::Rect target;
  if (point.x < minX + w) {
    target = {maxX - w, 0, size.width, size.height};
  } else if (point.x >= maxX - w) {
    target = {0, 0, size.width, size.height};
    toLeft = true;
  } else {
    target = queryView_->frame();
    if (target == ui::Rect{}) target = {0, 0, size.width, size.height};
  }
  if (queryView_->frame() == target) return;

  queryView_->setFrame(target);
  if (isNeedAnimation) {
    // A push: the panel's content slides in from the side it came from.
    const ui::Point c = queryView_->center();
    const double shift = toLeft ? -target.width() : target.width();
    ui::KeyframeAnimation push;
    push.property = ui::AnimatableProperty::Center;
    push.values = {ui::animationValue(ui::Point{c.x + shift, c.y}), ui::animationValue(c)};
    push.duration = kPanelTransitionSeconds;
    push.curve = ui::AnimationCurve::EaseInOut;
    ui::addAnimation(*queryView_, "frame", std::move(push));
  }
  isNeedAnimation = true;
}
