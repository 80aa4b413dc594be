// Scrolling a day of the economic calendar: 300 self-sized release rows (currency with its flag
// attachment, importance stars, a title that may wrap, three value cells) against the same scroll
// over 300 fixed 36-point past-release rows, measured in the same run and reported as a ratio per
// frame. And a frame of the calendar's week-to-month pan (grid rebuilt, height asked for, owner
// resizing it) against the same drag over a pan that only reads its translation.

#include "IDEALS/CALENDAR/ML/OVApplicationFCListModel.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCHistoryViews.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCListCell.h"
#include "Foundation/Clock.h"
#include "Foundation/ManualClock.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Gestures/TouchDispatcher.h"
#include "UIKit/Gestures/TouchInjector.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/CalendarView.h"

#include "TableScroll.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using WallClock = std::chrono::steady_clock;
constexpr int kRows = 300;

std::vector<std::shared_ptr<OVApplicationFCListModel>> dayOfReleases() {
  const char* countries[] = {"US", "CN", "JP", "EU", "GB", "DE", "AU", "CA"};
  const char* titles[] = {"Nonfarm Payrolls", "CPI YoY", "ECB Interest Rate Decision and Monetary Policy Statement",
                          "Retail Sales MoM"};
  std::vector<std::shared_ptr<OVApplicationFCListModel>> list;
  for (int i = 0; i < kRows; ++i) {
    auto m = std::make_shared<OVApplicationFCListModel>();
    m->id = std::to_string(i);
    m->eventTime = 1797346800000.0 + i * 288000.0;
    m->countryCode = countries[i % 8];
    m->currency = "USD";
    m->level = i % 4;
    m->eventTitle = titles[i % 4];
    m->actual = "2.1%";
    m->actualNum = "2.1";
    m->forecast = "2.0%";
    m->previous = "1.9%";
    m->previousNum = "1.9";
    list.push_back(std::move(m));
  }
  return list;
}

struct Releases : ui::TableViewDataSource {
  std::vector<std::shared_ptr<OVApplicationFCListModel>> rows = dayOfReleases();
  bool history = false;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return kRows; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& p) override {
    if (history) {
      auto cell = std::static_pointer_cast<OVApplicationFCHistoryCell>(
          t.dequeueReusableCellWithIdentifier(OVApplicationFCHistoryCell::cellID(), p));
      cell->setIndex(p.row);
      cell->setModel(rows[size_t(p.row)]);
      return cell;
    }
    auto cell = std::static_pointer_cast<OVApplicationFCListCell>(
        t.dequeueReusableCellWithIdentifier(OVApplicationFCListCell::cellID(), p));
    cell->setModel(rows[size_t(p.row)]);
    return cell;
  }
};

// Seconds per frame of one pass down the whole day in 7-point steps.
double scrollFrameSeconds(bool releaseRows) {
  auto table = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 812));
  auto source = std::make_shared<Releases>();
  source->history = !releaseRows;
  if (releaseRows) {
    table->registerClass<OVApplicationFCListCell>(OVApplicationFCListCell::cellID());
    table->setRowHeight(ui::kTableViewAutomaticDimension);
    table->setEstimatedRowHeight(108);
  } else {
    table->registerClass<OVApplicationFCHistoryCell>(OVApplicationFCHistoryCell::cellID());
    table->setRowHeight(OVApplicationFCHistoryCell::rowHeight());
  }
  table->setDataSource(source);
  return tableScrollFrameSeconds(*table);
}

void BM_ReleaseRowsAgainstFixedHistoryRows(benchmark::State& state) {
  double releases = 0, history = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    releases += scrollFrameSeconds(true);
    history += scrollFrameSeconds(false);
    ++runs;
  }
  const double n = double(std::max<int64_t>(runs, 1));
  state.counters["release_frame_us"] = releases / n * 1e6;
  state.counters["history_frame_us"] = history / n * 1e6;
  state.counters["release_to_history"] = releases / std::max(history, 1e-12);
}
BENCHMARK(BM_ReleaseRowsAgainstFixedHistoryRows)->Iterations(3)->Unit(benchmark::kMillisecond);

// Resizes the calendar as the calendar page does.
struct Owner : ui::CalendarViewDelegate, ui::CalendarViewDataSource {
  void calendarBoundingRectWillChange(ui::CalendarView& c, const ui::Rect& r, bool) override {
    c.setFrame({c.frame().minX(), c.frame().minY(), c.frame().width(), r.height()});
    if (auto root = c.superview()) root->layoutIfNeeded();
  }
  int64_t calendarNumberOfEventsForDate(ui::CalendarView&, foundation::Date) override { return 1; }
};

// Seconds per frame of a slow drag down and back up, over the calendar's scope pan or a bare pan.
double panFrameSeconds(bool scope) {
  auto clock = std::make_shared<foundation::ManualClock>();
  auto previous = foundation::Clock::setCurrent(clock);
  auto root = std::make_shared<ui::View>();
  root->setFrame({0, 0, 375, 812});
  auto calendar = ui::CalendarView::create();
  auto owner = std::make_shared<Owner>();
  calendar->setDelegate(owner);
  calendar->setDataSource(owner);
  calendar->setFrame({20, 100, 335, calendar->heightForScope(ui::CalendarScope::Week)});
  calendar->selectDate(foundation::Date::now());
  root->addSubview(calendar);
  double seen = 0;
  std::weak_ptr<ui::CalendarView> weak = calendar;
  auto pan = std::make_shared<ui::PanGestureRecognizer>([scope, weak, &seen](ui::GestureRecognizer& g) {
    if (!scope) {
      seen += static_cast<ui::PanGestureRecognizer&>(g).translationInView(nullptr).y;
      return;
    }
    if (auto c = weak.lock()) c->handleScopeGesture(g);
  });
  root->addGestureRecognizer(pan);
  root->layoutIfNeeded();
  ui::TouchDispatcher dispatcher(root);
  ui::TouchInjector finger(dispatcher, [&](double s) { clock->advance(s); });
  constexpr double kDuration = 2;
  auto start = WallClock::now();
  finger.down({187, 400});
  finger.moveTo({187, 400}, {187, 600}, kDuration);
  finger.moveTo({187, 600}, {187, 400}, kDuration);
  finger.up({187, 400});
  const double elapsed = std::chrono::duration<double>(WallClock::now() - start).count();
  benchmark::DoNotOptimize(seen);
  foundation::Clock::setCurrent(previous);
  return elapsed / (2 * kDuration / ui::TouchInjector::kFrame);
}

void BM_ScopePanFrameAgainstBarePan(benchmark::State& state) {
  double scope = 0, bare = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    scope += panFrameSeconds(true);
    bare += panFrameSeconds(false);
    ++runs;
  }
  const double n = double(std::max<int64_t>(runs, 1));
  state.counters["scope_frame_us"] = scope / n * 1e6;
  state.counters["bare_pan_frame_us"] = bare / n * 1e6;
  state.counters["scope_to_bare"] = scope / std::max(bare, 1e-12);
}
BENCHMARK(BM_ScopePanFrameAgainstBarePan)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
