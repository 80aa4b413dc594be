#include "CHART/StockChart/Charts/BaseStockChart.h"

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZCanvas.h"
#include "CHART/KZGraphics/DataScaler/DBarScaler.h"
#include "CHART/KZGraphics/Shape/KZPath.h"
#include "CHART/KZGraphics/Shape/KZCulledShapeLayer.h"
#include "CHART/Model/KLineData.h"

namespace {

// One of the chart's own views, which hands its chart the frame once it has drawn its background
// and before its layers draw (the content scroll view's candles, the text canvas's texts).
template <class Base>
class HandingView : public Base {
 public:
  using Hook = void (BaseStockChart::*)(ui::Canvas&);
  HandingView(const ui::Rect& frame, std::weak_ptr<BaseStockChart> chart, Hook hook)
      : Base(frame), chart_(std::move(chart)), hook_(hook) {}
  void draw(ui::Canvas& canvas, const ui::Rect& rect) override {
    Base::draw(canvas, rect);
    if (auto chart = chart_.lock()) ((*chart).*hook_)(canvas);
  }

 private:
  std::weak_ptr<BaseStockChart> chart_;
  Hook hook_;
};

}  // namespace

BaseStockChart::BaseStockChart(const ui::Rect& frame) : ui::View(frame) {}

BaseStockChart::~BaseStockChart() = default;

void BaseStockChart::buildBase() {
  const ui::Rect whole{0, 0, bounds().width(), bounds().height()};
  const std::weak_ptr<BaseStockChart> self = std::static_pointer_cast<BaseStockChart>(shared_from_this());
  stringLayer_ = std::make_shared<KZCanvas>();
  stringLayer_->setFrame(whole);
  backScrollView_ = std::make_shared<ui::ScrollView>(whole);
  backScrollView_->setShowsHorizontalScrollIndicator(false);
  backScrollView_->setShowsVerticalScrollIndicator(false);
  backScrollView_->setUserInteractionEnabled(false);
  addSubview(backScrollView_);
  scrollView_ = std::make_shared<HandingView<ui::ScrollView>>(whole, self, &BaseStockChart::contentWillDrawLayers);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  redVolumLayer_ = std::make_shared<KZCulledShapeLayer>();
  greenVolumLayer_ = std::make_shared<KZCulledShapeLayer>();
  scrollView_->addSublayer(redVolumLayer_);
  scrollView_->addSublayer(greenVolumLayer_);
  addSubview(scrollView_);
  stringView_ = std::make_shared<HandingView<ui::View>>(whole, self, &BaseStockChart::textsWillDraw);
  stringView_->setUserInteractionEnabled(false);
  stringView_->addSublayer(stringLayer_);
  addSubview(stringView_);
  scrollView_->setDelegate(std::shared_ptr<ui::ScrollViewDelegate>(shared_from_this(), this));
}

DBarScaler& BaseStockChart::volumScaler() {
  if (!volumScaler_) volumScaler_ = std::make_shared<DBarScaler>();
  return *volumScaler_;
}

void BaseStockChart::setFrame(const ui::Rect& frame) {
  ui::View::setFrame(frame);
  const ui::Rect whole{0, 0, frame.width(), frame.height()};
  scrollView_->setFrame(whole);
  backScrollView_->setFrame(whole);
  stringView_->setFrame(whole);
  stringLayer_->setFrame(whole);
}

void BaseStockChart::setVolumRect(const ui::Rect& rect) {
  redVolumLayer_->setFrame(rect);
  greenVolumLayer_->setFrame(rect);
}

void BaseStockChart::scrollViewContentSizeDidChange() {
  ui::Point offset = scrollView_->contentOffset();
  const double width = scrollView_->bounds().width(), content = scrollView_->contentSize().width;
  if (offset.x < 0) offset = {0, 0};
  if (offset.x + width > content) offset = {content - width, 0};
  backScrollView_->setContentOffset(offset, false);
}

void BaseStockChart::updateVolumLayer(KZRange range) {
  std::vector<ui::Rect> rising, falling;
  const auto& rects = volumScaler().barRects();
  const auto [from, to] = KZRangeWithin(range, static_cast<std::int64_t>(std::min(rects.size(), volumBars_.size())));
  for (std::int64_t i = from; i < to; ++i)
    (volumIsRed(*volumBars_[static_cast<std::size_t>(i)]) ? rising : falling).push_back(rects[static_cast<std::size_t>(i)]);
  static_cast<KZCulledShapeLayer&>(*redVolumLayer_).setRects(std::move(rising));
  static_cast<KZCulledShapeLayer&>(*greenVolumLayer_).setRects(std::move(falling));
}
