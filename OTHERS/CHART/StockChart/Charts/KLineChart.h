#pragma once
// The candlestick chart: a horizontally scrolling list of bars (oldest first) with the main
// indicator drawn over the candles, one lower-pane indicator under them, a 50-point strip at the
// right with the price and value axis texts and the latest and opening price boxes, and the two
// indicator title lines. Only the visible window of bars is scaled and drawn. It drags, snaps
// after a fling, asks its owner for older bars when pulled past the left edge, zooms with a
// pinch, shows a cross-hair on a long press and cycles indicators on a double tap. The owner
// hands it bars (setKLineArray, then updateChart). Every indicator parameter change rebuilds
// both indicator layers. Main thread only.

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZKeptPicture.h"
#include "CHART/KZGraphics/Shape/KZShape.h"
#include "CHART/StockChart/Charts/BaseStockChart.h"
#include "Foundation/Date.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Gestures/GestureRecognizer.h"
#include "UIKit/Text/Font.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CrissCrossQueryView;
class DKLineScaler;
class KZAxisRenderer;
class KZLineRenderer;
class KZStringRenderer;
namespace foundation {
class Timer;
}
namespace ui {
class Label;
}

class KLineChart : public BaseStockChart {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<KLineChart> create(const ui::Rect& frame);
  KLineChart(Token, const ui::Rect& frame);
  ~KLineChart() override;

  static const std::vector<std::string>& kLineIndexLayerClazzName();  // "MA", "EMA", "BOLL"
  static const std::vector<std::string>& kVolumIndexLayerClazzName();  // "MACD", "KDJ", "RSI"

  // Bars and drawing ---
  void setKLineArray(const KLineBars& bars, std::uint64_t style);
  void setKLineArray(const KLineBars& bars);
  const KLineBars& kLineArray() const { return kLineArray_; }
  void clear() { setKLineArray(KLineBars{}); }
  void updateChart(bool lastPriceUp);
  // A tick on the newest bar: it changed in place (the same object as the last of kLineArray, its
  // prices moved) and no other bar changed. Works out that bar alone, so a tick costs the same
  // however long the history is; then updateChart as after setKLineArray.
  void lastKLineChanged();
  // A new bar opened after the newest: added to the list in place, the bars before it unchanged.
  // Works out the new bar alone (the scripts also finish the bar before), so a new bar costs
  // about a tick however long the history is; then updateChart as after setKLineArray. The
  // content is wider at once: a scroll to the new bar before that updateChart leaves the window
  // to it, drawn once.
  void appendKLine(const std::shared_ptr<KLineData>& bar);
  void setOpenPrice(const std::string& price);
  const std::optional<std::string>& openPrice() const { return openPrice_; }
  // Installs a named indicator in the pane whose list holds it; other names change nothing.
  void setIndex(const std::string& name);

  // Settings taking effect at the next updateChart ---
  std::int64_t kLineCountVisibale = 60;
  std::int64_t kMaxCountVisibale = 80;
  std::int64_t kMinCountVisibale = 20;
  double kInterval = 3;
  std::uint64_t kAxisSplit = 4;
  ui::Color riseColor = ui::Color::rgb255(234, 82, 83);
  ui::Color fallColor = ui::Color::rgb255(77, 166, 73);
  ui::Color gridColor = ui::Color::white(225 / 255.0);
  ui::Color axisStringColor = ui::Color::white(132 / 255.0);
  ui::Font axisFont = ui::Font::numberFont(10);
  double kLineProportion = 0.6;
  double offsetForLineAndVolume = 0;
  std::int64_t quotationDecimalPlaces = 0;
  std::uint64_t kStyle() const { return kStyle_; }

  // Indicators ---
  std::int64_t kLineIndexIndex = 0;
  std::int64_t volumIndexIndex = 0;
  const std::string& kLineIndexIndexName() const { return kLineIndexIndexName_; }
  const std::string& volumIndexIndexName() const { return volumIndexIndexName_; }
  const std::shared_ptr<BaseIndexLayer>& kLineIndexLayer() const { return kLineIndexLayer_; }
  const std::shared_ptr<BaseIndexLayer>& volumIndexLayer() const { return volumIndexLayer_; }
  std::function<void(const std::string&)> indexChangeBlk;
  void refreshKlineAndVolumIndexLayer();

  // Callbacks and state ---
  std::function<void()> RefreshBlock;
  std::function<void(KLineChart&, std::int64_t, const std::shared_ptr<KLineData>&)> longPressBlock;
  std::function<void(bool)> longPressStateBlock;
  std::function<void(KLineChart&)> tapBlock;
  bool isLoadingMore = false;
  bool isWaitPulling = false;
  bool isLongPressing = false;
  bool isLastPriceUp = false;
  double currentZoom = -0.001;
  double zoomCenterSpacingLeft = 0;
  std::uint64_t zoomCenterIndex = 0;
  void endLoadingState() { isLoadingMore = false; }
  void scrollChartToRightAnimated(bool animated);
  void scrollChartToPrecentPosition(double fraction, bool animated);

  // Gestures, by recogniser state (the recognisers forward here) ---
  void pinchesViewOnGesturer(ui::GestureRecognizerState state, double& scale, std::size_t touches, double meanX);
  void longPressViewOnGesturer(ui::GestureRecognizerState state, ui::Point location);
  void touchIndexLayer(ui::Point location);
  void updateQueryLayerWithPoint(ui::Point point);
  std::int64_t pointConvertIndex(double x) const;
  void p_hiddenQueryLayer();

  // Parts ---
  DKLineScaler& kLineScaler() { return *kLineScaler_; }
  const std::shared_ptr<ui::ShapeLayer>& redLineLayer() const { return redLineLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& greenLineLayer() const { return greenLineLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& gridLayer() const { return gridLayer_; }
  const std::shared_ptr<KZAxisRenderer>& axisRenderer() const { return axisRenderer_; }
  const std::shared_ptr<KZAxisRenderer>& kAxisRenderer() const { return kAxisRenderer_; }
  const std::shared_ptr<KZAxisRenderer>& vAxisRenderer() const { return vAxisRenderer_; }
  const std::shared_ptr<CrissCrossQueryView>& queryPriceView() const { return queryPriceView_; }
  const std::shared_ptr<ui::Label>& lableKLineIndex() const { return lableKLineIndex_; }
  const std::shared_ptr<ui::Label>& lableVolumIndex() const { return lableVolumIndex_; }
  const std::shared_ptr<KZLineRenderer>& latestPriceLineRender() const { return latestPriceLineRender_; }
  const std::shared_ptr<KZStringRenderer>& latestPriceStringRender() const { return latestPriceStringRender_; }
  const std::shared_ptr<KZStringRenderer>& latestPriceNameRender() const { return latestPriceNameRender_; }
  const std::shared_ptr<KZLineRenderer>& openPriceLineRender() const { return openPriceLineRender_; }
  const std::shared_ptr<KZStringRenderer>& openPriceStringRender() const { return openPriceStringRender_; }
  const std::shared_ptr<KZStringRenderer>& openPriceNameRender() const { return openPriceNameRender_; }
  const std::shared_ptr<KZStringRenderer>& maxStingRender() const { return maxStingRender_; }
  const std::shared_ptr<KZStringRenderer>& minStringRender() const { return minStringRender_; }
  // The visible window of the last redraw.
  KZRange visibleRange() const { return visibleRange_; }

  // Geometry ---
  double kLineChartHeight() const;
  ui::Rect kLineFrame() const;
  ui::Rect volumFrame() const;
  KZLine lineWithX(double x, const ui::Rect& rect) const;
  bool isRed(const KLineData& bar) const;
  bool volumIsRed(const KLineData& bar) const override { return isRed(bar); }

  // Pipeline ---
  void scrollViewContentSizeDidChange() override;
  void baseConfigRendererAndLayer();
  void kLineSubLayerRespond();
  void baseConfigKLineLayer();
  void updateSubLayer();
  void updateKLineLayerWithRange(KZRange range);
  void updateVolumLayerWithRange(KZRange range);
  void updateGridBackLayerWithRange(KZRange range);
  void updateIndexStringForIndex(std::int64_t index);
  void updateLatestPriceRender(bool up);
  void updateKLineIndexLayer(std::int64_t k);
  void updateVolumIndexLayer(std::int64_t k);
  // `unchangedBefore`: bars before it are vouched the same as at the last call.
  void updateKLineTitles(const KLineBars& bars, std::size_t unchangedBefore = 0);
  // The date title of a bar of the list (empty: no grid line, no date text).
  const std::string& kLineTitle(const KLineData& bar) const;

  void layoutSubviews() override;
  void scrollViewDidScroll(ui::ScrollView&) override;

  // The kept picture of the candle pane: taken as frames draw where the content scroll view is
  // opaque (its frame then shows its own drawing alone), while the chart is on screen.
  void contentWillDrawLayers(ui::Canvas& canvas) override;
  void textsWillDraw(ui::Canvas& canvas) override;
  const KZKeptPicture& keptPicture() const { return keptPicture_; }
  void scrollViewDidEndDecelerating(ui::ScrollView&) override;

 private:
  void build();
  void hidePriceLine(KZLineRenderer& line, KZStringRenderer& box, KZStringRenderer& tag);
  // Keeps the opening price's box and tag off the latest price's, and the price axis's labels out
  // from under both boxes.
  void settlePriceBoxes();
  void placeMarks(std::int64_t maxIndex, std::int64_t minIndex);
  void clearCandles();
  double candlePaneHeight() const;
  double barStep() const;
  double contentWidth() const;  // C
  std::int64_t priceDigits() const;
  void didMoveToWindow() override;
  void didHideFromScreen() override;
  void cancelHide();
  void scheduleHide();
  void setScrollingEnabled(bool enabled);
  // What a frame's picture hangs on apart from the newest bar and the price line: the window, both
  // value ranges, the indicator layers, the high and low marks, the opening price and the looks.
  // Equal before and after a tick in place: only the newest bar's column, the price line and the
  // titles changed; apart in the lower pane's range alone, that pane changed too.
  struct FrameKey {
    std::int64_t start, length;
    std::string max, min;
    double volumMax, volumMin;
    ui::Point offset;
    ui::Rect bounds;
    double step, proportion, paneGap;
    std::uint64_t split, style;
    const BaseIndexLayer *upper, *lower;
    std::string maxMark, minMark;
    ui::Point maxMarkAt, minMarkAt;
    std::optional<std::string> open;
    ui::Color rise, fall, grid, axisText, themeBackground, themeRise;
    ui::Font font;
    std::vector<std::string> priceLabels;  // the price box hides some, so a tick may change them
    double openBoxShift;                   // the latest price's box may push the opening one aside
    friend bool operator==(const FrameKey&, const FrameKey&) = default;
  };
  FrameKey frameKey();
  std::vector<std::string> priceLabels() const;
  std::optional<FrameKey> drawnKey_;  // as the last updateChart left the chart
  // Whether the two keys differ in the lower pane's value range alone.
  static bool onlyLowerRangeMoved(const FrameKey& now, const FrameKey& drawn);
  void damageTheNewestBarOnly(double oldPriceY, bool lowerPane);
  bool paneIsOpaque() const;
  // What the kept picture holds, in chart coordinates: the pane down to the lowest rows a tick
  // in place redraws there.
  ui::Rect keptArea() const;

  // After a tick in place: the part of the pane left of the redrawn column (above a lower pane
  // drawn anew), where the kept picture paints back what the frame redraws, and every rectangle
  // the tick marked (chart coordinates). The next frame uses them only where it redraws nothing
  // of the pane but those.
  struct KeptRows {
    ui::Rect restore;
    std::vector<ui::Rect> marked;
  };
  std::optional<KeptRows> keptRows_;
  KZKeptPicture keptPicture_;

  std::shared_ptr<DKLineScaler> kLineScaler_;
  std::shared_ptr<ui::ShapeLayer> greenLineLayer_, redLineLayer_, gridLayer_;
  std::shared_ptr<KZAxisRenderer> axisRenderer_, kAxisRenderer_, vAxisRenderer_;
  std::shared_ptr<CrissCrossQueryView> queryPriceView_;
  std::shared_ptr<BaseIndexLayer> kLineIndexLayer_, volumIndexLayer_;
  std::shared_ptr<ui::Label> lableKLineIndex_, lableVolumIndex_;
  std::shared_ptr<KZLineRenderer> latestPriceLineRender_, openPriceLineRender_;
  std::shared_ptr<KZStringRenderer> latestPriceStringRender_, latestPriceNameRender_, openPriceStringRender_,
      openPriceNameRender_, maxStingRender_, minStringRender_;
  std::string kLineIndexIndexName_, volumIndexIndexName_;
  KLineBars kLineArray_;
  // Set by lastKLineChanged when the window had drawn everything before, taken by the next updateChart.
  bool newestBarMovedOnly_ = false;
  // Set by appendKLine until the next updateChart: a scroll meanwhile leaves the window to it.
  bool awaitingUpdate_ = false;
  std::map<const KLineData*, std::string> kLineTitles_;  // of the bars of kLineArray_
  // What the titles were worked out from, bar by bar, so that a tick works out only the changed end.
  struct TitleStep {
    const KLineData* bar;
    foundation::Date date;
    std::int64_t carried;  // styles 2 and 3: the month or year carried to the next bar
  };
  std::vector<TitleStep> titleSteps_;
  std::uint64_t titlesStyle_ = 0;
  std::uint64_t kStyle_ = 0;
  std::optional<std::string> openPrice_;
  KZRange visibleRange_;
  std::shared_ptr<foundation::Timer> hideTimer_;
  foundation::NotificationCenter::Token settingObserver_;
};
