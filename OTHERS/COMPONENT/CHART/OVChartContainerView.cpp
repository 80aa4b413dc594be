#include "COMPONENT/CHART/OVChartContainerView.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CHART/Model/KLineData.h"
#include "CHART/Model/TimeModel.h"
#include "CHART/StockChart/Charts/KLineChart.h"
#include "CHART/StockChart/Charts/MinuteChart.h"
#include "CHART/StockChart/QueryView/CrissCrossQueryView.h"
#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"
#include "CATEGORY/OVCommon.h"
#include "COMPONENT/CHART/OVChartIndexTable.h"
#include "COMPONENT/CHART/OVKlineTypeView.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/Log.h"
#include "Foundation/WeakSelf.h"
#include "COMPONENT/CHART/OVMarketsSegmentView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double kChartContainerDayMs = 86400000.0;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (UTC calendar arithmetic).
int64_t chartDaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void chartCivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp + (mp < 10 ? 3 : -9);
  y = yoe + era * 400 + (m <= 2);
}

// `ms` moved by `months` calendar months, the day clamped to the target month's length.
double chartAddMonths(double ms, int64_t months) {
  const double days = std::floor(ms / kChartContainerDayMs);
  const double timeOfDay = ms - days * kChartContainerDayMs;
  int64_t y = 0, m = 0, d = 0;
  chartCivilFromDays(static_cast<int64_t>(days), y, m, d);
  int64_t index = y * 12 + (m - 1) + months;
  y = index >= 0 ? index / 12 : (index - 11) / 12;
  m = index - y * 12 + 1;
  const int64_t nextMonthStart = m == 12 ? chartDaysFromCivil(y + 1, 1, 1) : chartDaysFromCivil(y, m + 1, 1);
  const int64_t length = nextMonthStart - chartDaysFromCivil(y, m, 1);
  if (d > length) d = length;
  return static_cast<double>(chartDaysFromCivil(y, m, d)) * kChartContainerDayMs + timeOfDay;
}

int64_t chartMonthIndex(double ms) {
  int64_t y = 0, m = 0, d = 0;
  chartCivilFromDays(static_cast<int64_t>(std::floor(ms / kChartContainerDayMs)), y, m, d);
  return y * 12 + (m - 1);
}

bool chartIsMonthCode(const std::string& code) { return code.find("MONTH") != std::string::npos; }

}  // namespace

// Creation ---

std::shared_ptr<OVChartContainerView> OVChartContainerView::initWithFrame(const ui::Rect& frame,
                                                                          std::vector<OVKLineTypeModel> kLineTypes,
                                                                          uint64_t style) {
  auto view = std::make_shared<OVChartContainerView>(Token{}, frame, std::move(kLineTypes), style);
  view->onInitViews();
  return view;
}

OVChartContainerView::OVChartContainerView(Token, const ui::Rect& frame, std::vector<OVKLineTypeModel> kLineTypes,
                                           uint64_t style)
    : ui::View(frame), style_(style), timeViewModels_(std::move(kLineTypes)) {}

OVChartContainerView::~OVChartContainerView() { foundation::log::debug("-----{}--is Dealloc", static_cast<const void*>(this)); }

void OVChartContainerView::onInitViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double W = bounds().width(), H = bounds().height();
  const double c = style_ == 3 ? 40 : 0;
  auto weak = foundation::weakSelf(this);

  timeView_ = OVKlineTypeView::initWithFrame({0, 0, W, 40}, timeViewModels_);
  timeView_->clickCallBack = [weak](const OVKLineTypeModel& model, int64_t) {
    if (auto self = weak.lock()) self->onRefreshDataForTimeModel(model);
  };

  const double chartY = (style_ == 0 ? 0 : 40) + (style_ == 2 ? 40 : 0);
  chartCreationHeight_ = H - 40 - (style_ == 2 ? 48 : 0);
  lineChart_ = KLineChart::create({0, chartY, timeView_->bounds().width() - c, chartCreationHeight_});
  lineChart_->offsetForLineAndVolume = style_ == 2 ? 40 : 0;
  lineChart_->fallColor = theme.decreasePriceColor;
  lineChart_->riseColor = theme.increasePriceColor;
  lineChart_->kLineProportion = style_ == 0 ? 1.0 : style_ == 2 ? 0.55 : 0.6;
  lineChart_->setBackgroundColor(theme.backgroundColor);
  if (lineChart_->scrollView()) lineChart_->scrollView()->setBackgroundColor(theme.backgroundColor);
  if (lineChart_->backScrollView()) {
    // An opaque content scroll view covers the grid's view under it wholly: neither its
    // background nor the grid it carries ever shows, so neither is painted. (The view stays, as
    // the chart marks its redraws on it.)
    const bool covered = lineChart_->scrollView() && theme.backgroundColor.alpha >= 1;
    lineChart_->backScrollView()->setBackgroundColor(covered ? ui::Color::clear() : theme.backgroundColor);
    lineChart_->gridLayer()->setHidden(covered);
  }
  wireLineChart();

  minuteChart_ = MinuteChart::create({0, 40, W, chartY + chartCreationHeight_ - 40});
  minuteChart_->setBackgroundColor(theme.backgroundColor);
  minuteChart_->gridColor = ui::Color::white(221 / 255.0);
  minuteChart_->lineColor = theme.mainColor;
  minuteChart_->gradientLayerFillColor = ui::Color::whiteColor().withAlpha(0.15);
  if (const auto& query = minuteChart_->queryPriceView()) {
    for (const auto& label : {query->xAxisLable(), query->yAxisLable(), query->yRationLable()}) {
      if (!label) continue;
      label->setColor(theme.titleColor);
      label->fillColor = theme.darkBackgroundColor;
    }
  }

  highLabel_ = std::make_shared<ui::Label>();
  highLabel_->setFont(OVCommon::numberFontWithFontName("Roboto-Regular", 9));
  highLabel_->setTextColor(theme.subTitleColor);

  addSubview(timeView_);
  addSubview(lineChart_);
  if (style_ == 0) {
    addSubview(highLabel_);
  } else if (style_ == 2) {
    auto segmentBlock = [weak](const std::string& name) {
      if (auto self = weak.lock()) self->lineChart_->setIndex(name);
    };
    lineChartSegment_ = OVMarketsSegmentView::initWithFrame({0, 0, W - 20, 28}, KLineChart::kLineIndexLayerClazzName());
    lineChartSegment_->block = segmentBlock;
    volumeSegment_ = OVMarketsSegmentView::initWithFrame({0, 0, W - 20, 28}, KLineChart::kVolumIndexLayerClazzName());
    volumeSegment_->block = segmentBlock;
    bottomStrip_ = std::make_shared<ui::View>();
    bottomStrip_->setBackgroundColor(theme.backgroundColor_new);
    addSubview(lineChartSegment_);
    addSubview(volumeSegment_);
    addSubview(bottomStrip_);
  } else if (style_ == 3) {
    separator_ = std::make_shared<ui::View>();
    separator_->setBackgroundColor(theme.separatorColor);
    indexTableView_ = OVChartIndexTable::create({}, ui::TableViewStyle::Plain);
    indexTableView_->setUserInteractionEnabled(true);
    indexTableView_->setScrollEnabled(false);
    indexTableView_->setKChart(lineChart_);
    indexTableView_->setBackgroundColor(theme.backgroundColor);
    indexTableView_->onSettingEventBlock = [weak] {
      if (auto self = weak.lock()) self->raise(kEventIndicatorSetting);
    };
    settingButton_ = std::make_shared<ui::Button>();
    settingButton_->setImage(ui::Image::named("chart_kline_setting_icon"));
    settingButton_->addTarget(
        [weak](ui::Control&, ui::ControlEvent) {
          if (auto self = weak.lock()) self->onSettingButtonClicked();
        },
        ui::ControlEventTouchUpInside);
    textLabel_ = OVEdgeLabel::ov_createEdgeLabelWith({0, 10, 0, 10}, "", ui::Color::hexOr("2E354B", ui::Color::black()),
                                                    OVCommon::numberFontWithFontName("Roboto-Medium", 11),
                                                    ui::TextAlignment::Left);
    textLabel_->setBackgroundColor(theme.backgroundColor);
    textLabel_->setAdjustsFontSizeToFitWidth(true);
    textLabel_->setHidden(true);
    addSubview(separator_);
    addSubview(indexTableView_);
    addSubview(settingButton_);
    addSubview(textLabel_);
  }
  if (style_ == 2 || style_ == 3) {
    addSubview(minuteChart_);
    lineChart_->setHidden(true);
  }

  if (!timeViewModels_.empty()) onRefreshDataForTimeModel(timeViewModels_.front());
  lineChart_->setBackgroundColor(theme.backgroundColor);
  setBackgroundColor(theme.backgroundColor);
  observedFrame_ = frame();
  drawnChartSize_ = lineChart_->frame().size;
}

void OVChartContainerView::wireLineChart() {
  auto weak = foundation::weakSelf(this);
  lineChart_->tapBlock = [weak](KLineChart&) {
    if (auto self = weak.lock()) self->raise(kEventChartTapped);
  };
  lineChart_->longPressBlock = [weak](KLineChart&, int64_t, const std::shared_ptr<KLineData>& bar) {
    if (auto self = weak.lock()) self->p_updateOpenCloseHighLow(bar);
  };
  lineChart_->longPressStateBlock = [weak](bool pressing) {
    auto self = weak.lock();
    if (!self) return;
    if (self->style_ == 2 && self->lineChartSegment_) self->lineChartSegment_->setShowText(pressing);
    if (self->style_ == 3 && self->textLabel_) self->textLabel_->setHidden(!pressing);
  };
}

void OVChartContainerView::raise(int64_t event) {
  if (eventBlock) eventBlock(*this, event);
}

void OVChartContainerView::onSettingButtonClicked() { raise(kEventIndicatorSetting); }

// Period switch ---

void OVChartContainerView::onRefreshDataForTimeModel(const OVKLineTypeModel& model) {
  if (model.isTLine) {
    minuteChart_->setHidden(false);
    if (minuteLineStale_) drawMinuteLine();
    lineChart_->setHidden(true);
    if (indexTableView_) indexTableView_->setHidden(true);
    if (settingButton_) settingButton_->setHidden(true);
  } else {
    minuteChart_->setHidden(true);
    lineChart_->setHidden(false);
    if (indexTableView_) {
      indexTableView_->setHidden(style_ != 3);
      indexTableView_->reloadData();
    }
    if (settingButton_) settingButton_->setHidden(style_ != 3);
  }
  if (itemClickedBlock) itemClickedBlock(*this, model);
}

// Data ---

uint64_t OVChartContainerView::dateStyleForCode(const std::string& code) {
  if (code.find("DAY") != std::string::npos) return 1;
  if (code.find("WEEK") != std::string::npos) return 2;
  if (code.find("MONTH") != std::string::npos) return 3;
  return 0;
}

void OVChartContainerView::updateQrnKLineInChartViewUsingData(const Bars& bars, bool rise) {
  const auto& selected = timeView_->selectedTimeViewModel();
  lineChart_->setKLineArray(bars, dateStyleForCode(selected ? selected->code : std::string()));
  lineChart_->updateChart(rise);
  if (style_ == 0 && !lineChart_->isLongPressing && !bars.empty()) p_updateOpenCloseHighLow(bars.back());
}

void OVChartContainerView::updateQrnMinuteLineInChartViewUsingData(const Points& points, int64_t totalCount) {
  minuteChartTotalCount_ = totalCount;
  minuteChart_->setMinuteTimeArray(points, totalCount);
  drawMinuteLine();
}

void OVChartContainerView::drawMinuteLine() {
  // A hidden line (a K-line period) is drawn when it shows again, not on every tick.
  minuteLineStale_ = minuteChart_->isHidden();
  if (!minuteLineStale_) minuteChart_->drawChart();
}

void OVChartContainerView::updateQrnMinuteLineInChartViewUsingData(const Points& points) {
  updateQrnMinuteLineInChartViewUsingData(points, minuteChartTotalCount_);
}

double OVChartContainerView::newBarStart(double time, double last, int64_t seconds, const std::string& code) {
  const double L = static_cast<double>(seconds * 1000);
  if (std::isnan(last) || L <= 0) return L <= 0 ? time : std::trunc(time / L) * static_cast<double>(seconds) * 1000;
  if (chartIsMonthCode(code)) {
    int64_t n = chartMonthIndex(time) - chartMonthIndex(last);
    if (n > 0 && chartAddMonths(last, n) > time) --n;
    return chartAddMonths(last, n);
  }
  return last + std::floor((time - last) / L) * L;
}

bool OVChartContainerView::belongsToBar(double time, double last, int64_t seconds, const std::string& code) {
  if (std::isnan(last)) return false;
  if (chartIsMonthCode(code)) return time < chartAddMonths(last, 1);
  return time - last < static_cast<double>(seconds * 1000);
}

void OVChartContainerView::onReceivedLatestQuotation(const std::string& price, double time, int64_t rise) {
  const auto& selected = timeView_->selectedTimeViewModel();
  const int64_t seconds = selected ? selected->seconds : 0;
  const std::string code = selected ? selected->code : std::string();
  const bool timeShare = selected && selected->isTLine;
  const Points& points = minuteChart_->objTimeAry();
  const Bars& shown = lineChart_->kLineArray();
  const std::shared_ptr<KLineData> last = shown.empty() ? nullptr : shown.back();
  const std::shared_ptr<TimeModel> point = points.empty() ? nullptr : points.back();
  const double lastStart = last ? last->time : std::numeric_limits<double>::quiet_NaN();

  // Most ticks move the newest bar in place, and a new bar is added in place: the chart then
  // works out that bar alone, whatever the length of the history.
  std::shared_ptr<KLineData> opened;
  if (last && belongsToBar(time, lastStart, seconds, code)) {
    last->closePrice = price;
    if (OVMarketsUtil::compare(last->highestPrice, price) < 0) last->highestPrice = price;
    if (OVMarketsUtil::compare(last->lowestPrice, price) > 0) last->lowestPrice = price;
  } else {
    opened = std::make_shared<KLineData>();
    opened->setTime(newBarStart(time, lastStart, seconds, code));
    opened->openPrice = opened->closePrice = opened->highestPrice = opened->lowestPrice = price;
  }

  // The time-share line gets a point per minute of its own, however the bars stand; in a K-line
  // period it follows the bar openings. A tick on its newest point works out that point alone.
  const bool newPoint = timeShare ? !point || std::floor(point->time / 60000) != std::floor(time / 60000) : bool(opened);
  const auto updateMinuteLine = [&] {
    if (newPoint) {
      auto added = std::make_shared<TimeModel>();
      added->price = price;
      added->setTime(timeShare ? std::floor(time / 60000) * 60000 : opened->time);
      minuteChart_->appendMinuteTime(added);
      drawMinuteLine();
    } else if (point) {
      point->price = price;
      minuteChart_->lastMinuteTimeChanged();
      drawMinuteLine();
    }
  };

  if (!opened) {
    lineChart_->lastKLineChanged();
    lineChart_->updateChart(rise == 1);
    if (style_ == 0 && !lineChart_->isLongPressing) p_updateOpenCloseHighLow(last);
    updateMinuteLine();
    return;
  }
  const auto scrollToTheNewBar = [&] {
    if (static_cast<int64_t>(lineChart_->kLineArray().size()) <= lineChart_->kLineCountVisibale)
      lineChart_->scrollChartToPrecentPosition(0, false);
    else
      lineChart_->scrollChartToRightAnimated(false);
  };
  if (shown.empty()) {
    updateQrnKLineInChartViewUsingData({opened}, rise == 1);
    scrollToTheNewBar();
  } else {
    // Scrolled first, the chart works out and draws its window once, where it ends.
    lineChart_->appendKLine(opened);
    scrollToTheNewBar();
    lineChart_->updateChart(rise == 1);
    if (style_ == 0 && !lineChart_->isLongPressing) p_updateOpenCloseHighLow(opened);
  }
  updateMinuteLine();
}

void OVChartContainerView::clear() {
  updateQrnKLineInChartViewUsingData({}, true);
  lineChart_->clear();
}

void OVChartContainerView::setPreClosePrice(const std::string& price) {
  preClosePrice_ = price;
  minuteChart_->setPreClosePrice(price);
}

void OVChartContainerView::setOpenPrice(const std::string& price) {
  openPrice_ = price;
  lineChart_->setOpenPrice(price);
}

void OVChartContainerView::setQuotationDecimalPlaces(int64_t places) {
  const bool changed = minuteChart_->quotationDecimalPlaces != places;
  quotationDecimalPlaces_ = places;
  minuteChart_->quotationDecimalPlaces = places;
  lineChart_->quotationDecimalPlaces = places;
  // The digits often come after the day's points: the price axis is written again with them.
  if (changed) drawMinuteLine();
}

// OHLC line ---

ui::AttributedString OVChartContainerView::styledOpenCloseHighLow(const KLineData& bar) const {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ui::TextAttributes word, value;
  word.foregroundColor = theme.subTitleColor;
  value.foregroundColor = ui::Color::hexOr("2E345B", ui::Color::black());
  ui::AttributedString text;
  const std::pair<const char*, const std::string*> parts[] = {
      {"Open ", &bar.kzOpen()}, {"Close ", &bar.kzClose()}, {"High ", &bar.kzHigh()}, {"Low ", &bar.kzLow()}};
  for (const auto& [label, price] : parts) {
    text.append(label, word);
    text.append(*price + "  ", value);
  }
  const std::string change = mx_decimalWithType(1, bar.kzClose(), preClosePrice_).value_or("0");
  const bool up = OVMarketsUtil::compare(change, "0") > 0;
  ui::TextAttributes changeAttributes;
  changeAttributes.foregroundColor = up ? theme.increasePriceColor : theme.decreasePriceColor;
  text.append("(" + std::string(up ? "+" : "") + change + ")", changeAttributes);
  return text;
}

void OVChartContainerView::p_updateOpenCloseHighLow(const std::shared_ptr<KLineData>& bar) {
  if (!bar) {
    highLabel_->setText("");
    return;
  }
  highLabel_->setText("High " + bar->kzHigh() + " Open " + bar->kzOpen() + " Low " + bar->kzLow() + " Close " +
                      bar->kzClose());
  if (style_ != 2 && style_ != 3) return;
  const ui::AttributedString styled = styledOpenCloseHighLow(*bar);
  if (style_ == 2 && lineChartSegment_) lineChartSegment_->updateAttributeText(styled);
  if (style_ == 3 && textLabel_) textLabel_->setAttributedText(styled);
}

// Layout ---

void OVChartContainerView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double W = bounds().width(), H = bounds().height();
  switch (style_) {
    case 0:
      highLabel_->setFrame({5, 0, W - 10, 12});
      timeView_->setFrame({0, H - 30, W, 30});
      break;
    case 2:
      timeView_->setFrame({0, 0, W, 30});
      lineChartSegment_->setFrame({10, 40, W - 20, 28});
      bottomStrip_->setFrame({0, H - 8, W, 8});
      break;
    case 3:
      timeView_->setFrame({0, 0, W - 40, 30});
      separator_->setFrame({0, 30, W, 1});
      indexTableView_->setFrame({W - 1 - 40, 31, 40, H - 31});
      settingButton_->setFrame({W - 1 - 40, 0, 40, 30});
      textLabel_->setFrame(timeView_->frame());
      break;
    default:
      break;
  }
  if (frame() != observedFrame_) {
    observedFrame_ = frame();
    setLayerFrame(observedFrame_);
  }
  // Where the arrangement places the candlestick chart, it wins over the re-layout.
  const ui::Rect bar = timeView_->frame();
  if (style_ == 0) lineChart_->setFrame({bar.origin.x, highLabel_->frame().maxY(), bar.width(), bar.origin.y - highLabel_->frame().maxY()});
  if (style_ == 3) lineChart_->setFrame({bar.origin.x, separator_->frame().maxY(), bar.width(), H - separator_->frame().maxY()});
  const ui::Rect chart = lineChart_->frame();
  if (style_ == 2)
    volumeSegment_->setFrame({10, chart.origin.y + chartCreationHeight_ * 0.55 + 15, W - 20, 28});
  if (style_ == 2 || style_ == 3) minuteChart_->setFrame({chart.origin.x, bar.maxY(), chart.width(), chart.maxY() - bar.maxY()});
  // The charts scale their data to their size: a new size redraws what they hold.
  if (chart.size != drawnChartSize_) {
    drawnChartSize_ = chart.size;
    if (!lineChart_->kLineArray().empty()) lineChart_->updateChart(lineChart_->isLastPriceUp);
    if (indexTableView_) indexTableView_->reloadData();
  }
}

void OVChartContainerView::setLayerFrame(const ui::Rect&) {
  const double h = timeView_->frame().height(), wb = timeView_->frame().width(), H = bounds().height();
  if (style_ == 3)
    lineChart_->setFrame({0, h, wb, H - h});
  else if (style_ == 2)
    lineChart_->setFrame({0, h + 40, wb, H - h - 48});
  else
    lineChart_->setFrame({0, highLabel_->frame().height(), wb, H - highLabel_->frame().height() - h});
}
