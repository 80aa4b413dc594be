#pragma once
// The chart area of every symbol chart page: the period tab bar, the candlestick and time-share
// charts, the open-high-low-close line and the indicator controls, arranged by style (0 compact
// for the position and pending-order pages, 2 portrait, 3 landscape). It shows the chart of the
// selected period, reports period changes and taps to its host, takes the data the host loads,
// and merges every live price into the current bar or opens the next one. It never requests data.
// Owned by its page; the callbacks it hands its children hold it weakly. Main thread only.

#include "COMPONENT/CHART/OVKLineTypeModel.h"
#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class KLineChart;
class KLineData;
class MinuteChart;
class OVChartIndexTable;
class OVEdgeLabel;
class OVKlineTypeView;
class OVMarketsSegmentView;
class TimeModel;

class OVChartContainerView : public ui::View {
  struct Token {
    explicit Token() = default;
  };

 public:
  using Bars = std::vector<std::shared_ptr<KLineData>>;
  using Points = std::vector<std::shared_ptr<TimeModel>>;

  // Events of eventBlock.
  static constexpr int64_t kEventChartTapped = 1;
  static constexpr int64_t kEventIndicatorSetting = 2;

  // Creation ---
  // Builds the style's views and applies the first period (reporting nothing: no callback is set yet).
  static std::shared_ptr<OVChartContainerView> initWithFrame(const ui::Rect& frame, std::vector<OVKLineTypeModel> kLineTypes,
                                                             uint64_t style);
  OVChartContainerView(Token, const ui::Rect& frame, std::vector<OVKLineTypeModel> kLineTypes, uint64_t style);
  ~OVChartContainerView() override;

  // Data from the host ---
  void updateQrnKLineInChartViewUsingData(const Bars& bars, bool rise);
  void updateQrnMinuteLineInChartViewUsingData(const Points& points, int64_t totalCount);
  void updateQrnMinuteLineInChartViewUsingData(const Points& points);
  // One live price (decimal text) at `time` ms; `rise` 1 when the bid last rose.
  void onReceivedLatestQuotation(const std::string& price, double time, int64_t rise);
  // Switches the charts to `model` and reports it through itemClickedBlock.
  void onRefreshDataForTimeModel(const OVKLineTypeModel& model);
  void clear();

  void setPreClosePrice(const std::string& price);
  const std::string& preClosePrice() const { return preClosePrice_; }
  void setOpenPrice(const std::string& price);
  const std::string& openPrice() const { return openPrice_; }
  void setQuotationDecimalPlaces(int64_t places);
  int64_t quotationDecimalPlaces() const { return quotationDecimalPlaces_; }
  int64_t minuteChartTotalCount() const { return minuteChartTotalCount_; }

  // OHLC line ---
  // Fills the plain line and the styled line from `bar`; none empties the plain line.
  void p_updateOpenCloseHighLow(const std::shared_ptr<KLineData>& bar);
  // "Open o  Close c  High h  Low l  (+change)" against preClosePrice.
  ui::AttributedString styledOpenCloseHighLow(const KLineData& bar) const;
  void onSettingButtonClicked();

  // The axis date style of a period code: "DAY" 1, "WEEK" 2, "MONTH" 3, others 0.
  static uint64_t dateStyleForCode(const std::string& code);
  // Start of the bar that `time` opens after the last bar's start `last` (NaN: no bar), for a
  // period of `seconds` whose code is `code`. Fixed-length periods count from the last bar,
  // "MONTH" in calendar months (UTC), and without a bar from 1970.
  static double newBarStart(double time, double last, int64_t seconds, const std::string& code);
  // Whether `time` still belongs to the bar that started at `last`.
  static bool belongsToBar(double time, double last, int64_t seconds, const std::string& code);

  // Layout ---
  void layoutSubviews() override;
  // Re-lays the candlestick chart from the current bounds; run on every change of the frame.
  void setLayerFrame(const ui::Rect& rect);

  // State and children ---
  uint64_t style() const { return style_; }
  const std::vector<OVKLineTypeModel>& timeViewModels() const { return timeViewModels_; }
  const std::shared_ptr<OVKlineTypeView>& timeView() const { return timeView_; }
  const std::shared_ptr<KLineChart>& lineChart() const { return lineChart_; }
  const std::shared_ptr<MinuteChart>& minuteChart() const { return minuteChart_; }
  const std::shared_ptr<ui::Label>& highLabel() const { return highLabel_; }
  const std::shared_ptr<OVEdgeLabel>& textLabel() const { return textLabel_; }
  const std::shared_ptr<OVMarketsSegmentView>& lineChartSegment() const { return lineChartSegment_; }
  const std::shared_ptr<OVMarketsSegmentView>& volumeSegment() const { return volumeSegment_; }
  const std::shared_ptr<OVChartIndexTable>& indexTableView() const { return indexTableView_; }
  const std::shared_ptr<ui::Button>& settingButton() const { return settingButton_; }
  const std::shared_ptr<ui::View>& bottomStrip() const { return bottomStrip_; }
  const std::shared_ptr<ui::View>& separator() const { return separator_; }

  // Callbacks, called only when set ---
  std::function<void(OVChartContainerView&, const OVKLineTypeModel&)> itemClickedBlock;
  std::function<void(OVChartContainerView&, int64_t)> eventBlock;

 private:
  void onInitViews();
  void wireLineChart();
  void raise(int64_t event);
  void drawMinuteLine();

  const uint64_t style_;
  const std::vector<OVKLineTypeModel> timeViewModels_;
  std::shared_ptr<OVKlineTypeView> timeView_;
  std::shared_ptr<KLineChart> lineChart_;
  std::shared_ptr<MinuteChart> minuteChart_;
  std::shared_ptr<ui::Label> highLabel_;
  std::shared_ptr<OVEdgeLabel> textLabel_;
  std::shared_ptr<OVMarketsSegmentView> lineChartSegment_, volumeSegment_;
  std::shared_ptr<OVChartIndexTable> indexTableView_;
  std::shared_ptr<ui::Button> settingButton_;
  std::shared_ptr<ui::View> bottomStrip_, separator_;
  std::string preClosePrice_, openPrice_;
  int64_t quotationDecimalPlaces_ = 0;
  int64_t minuteChartTotalCount_ = 0;
  bool minuteLineStale_ = false;  // its data changed while it was hidden
  double chartCreationHeight_ = 0;
  ui::Rect observedFrame_;
  ui::Size drawnChartSize_;
};
