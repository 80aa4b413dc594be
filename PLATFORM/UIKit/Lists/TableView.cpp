#include "UIKit/Lists/TableView.h"

#include "Foundation/Assert.h"
#include "Foundation/Log.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace ui {

TableView::TableView(const Rect& frame, TableViewStyle style) : ScrollView(frame), style_(style) {
  headerFooters_.registerFactory(kTitleSlotIdentifier, [](const std::string& id) {
    return ReusableView::create<TableViewHeaderFooterView>(id);
  });
  if (style_ != TableViewStyle::Plain) setBackgroundColor(Color::rgb255(242, 242, 247));
  else setBackgroundColor(Color::whiteColor());
  // Rows select on a tap; a control inside a row keeps its own taps (it fails this recognizer),
  // and the row's views still see their touches.
  auto tap = std::make_shared<TapGestureRecognizer>([](GestureRecognizer& r) {
    // A tap that only stopped the moving list selects nothing.
    auto* table = dynamic_cast<TableView*>(r.view());
    if (table && !table->touchCaughtMovingContent()) table->rowTappedAtPoint(r.locationInView(table));
  });
  tap->setCancelsTouchesInView(false);
  addGestureRecognizer(tap);
  reorderPan_ = std::make_shared<PanGestureRecognizer>([](GestureRecognizer& r) {
    if (auto* table = dynamic_cast<TableView*>(r.view())) table->reorderDragChanged(static_cast<PanGestureRecognizer&>(r));
  });
  addGestureRecognizer(reorderPan_);
  swipePan_ = std::make_shared<PanGestureRecognizer>([](GestureRecognizer& r) {
    if (auto* table = dynamic_cast<TableView*>(r.view())) table->swipeDragChanged(static_cast<PanGestureRecognizer&>(r));
  });
  addGestureRecognizer(swipePan_);
}

TableView::~TableView() = default;

// Data source and delegate --------------------------------------------------------------------

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& d) {
  dataSource_ = d;
  loaded_ = false;
  retireAllCells();
  retireAllSlots();
  setNeedsLayout();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& d) {
  delegate_ = d;
  ScrollView::setDelegate(d);
  loaded_ = false;
  setNeedsLayout();
}

// Reuse ---------------------------------------------------------------------------------------

void TableView::registerCell(const std::string& identifier, CellFactory factory) {
  if (!factory) return cells_.registerFactory(identifier, nullptr);
  cells_.registerFactory(identifier, [f = std::move(factory)](const std::string& id) { return f(id); });
}

void TableView::registerHeaderFooter(const std::string& identifier, HeaderFooterFactory factory) {
  if (!factory) return headerFooters_.registerFactory(identifier, nullptr);
  headerFooters_.registerFactory(identifier, [f = std::move(factory)](const std::string& id) { return f(id); });
}

TableViewCellPtr TableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
  return std::static_pointer_cast<TableViewCell>(cells_.dequeue(identifier));
}

TableViewCellPtr TableView::dequeueReusableCellWithIdentifier(const std::string& identifier, const IndexPath&) {
  OV_ASSERT(cells_.isRegistered(identifier), "unable to dequeue a cell: register a class for the identifier first");
  return dequeueReusableCellWithIdentifier(identifier);
}

std::shared_ptr<TableViewHeaderFooterView> TableView::dequeueReusableHeaderFooterViewWithIdentifier(
    const std::string& identifier) {
  return std::static_pointer_cast<TableViewHeaderFooterView>(headerFooters_.dequeue(identifier));
}

// Sizes ---------------------------------------------------------------------------------------

void TableView::setRowHeight(double h) {
  rowHeight_ = h;
  loaded_ = false;
  setNeedsLayout();
}

void TableView::setEstimatedRowHeight(double h) {
  estimatedRowHeight_ = std::max(0.0, h);
  loaded_ = false;
  setNeedsLayout();
}

void TableView::setSectionHeaderHeight(double h) {
  sectionHeaderHeight_ = h;
  loaded_ = false;
  setNeedsLayout();
}

void TableView::setSectionFooterHeight(double h) {
  sectionFooterHeight_ = h;
  loaded_ = false;
  setNeedsLayout();
}

void TableView::setTableHeaderView(ViewPtr view) {
  if (tableHeader_) tableHeader_->removeFromSuperview();
  tableHeader_ = std::move(view);
  if (tableHeader_) addSubview(tableHeader_);
  if (loaded_) updateContentSize();
  setNeedsLayout();
}

void TableView::setTableFooterView(ViewPtr view) {
  if (tableFooter_) tableFooter_->removeFromSuperview();
  tableFooter_ = std::move(view);
  if (tableFooter_) addSubview(tableFooter_);
  if (loaded_) updateContentSize();
  setNeedsLayout();
}

// Separators ----------------------------------------------------------------------------------

void TableView::setSeparatorStyle(TableViewSeparatorStyle s) {
  separatorStyle_ = s;
  for (auto& [p, cell] : visible_) configure(p, *cell);
}

void TableView::setSeparatorColor(const Color& c) {
  separatorColor_ = c;
  for (auto& [p, cell] : visible_) configure(p, *cell);
}

void TableView::setSeparatorInset(const EdgeInsets& e) {
  separatorInset_ = e;
  for (auto& [p, cell] : visible_) configure(p, *cell);
}

// Model ---------------------------------------------------------------------------------------

int64_t TableView::numberOfRowsInSection(int64_t section) const {
  if (section < 0 || section >= numberOfSections()) return 0;
  return sections_[size_t(section)].rows;
}

bool TableView::validRow(const IndexPath& p) const {
  return p.section >= 0 && p.section < numberOfSections() && p.row >= 0 && p.row < sections_[size_t(p.section)].rows;
}

bool TableView::estimating() const { return estimatedRowHeight_ > 0 || rowHeight_ < 0; }

TableView::RowHeight TableView::initialRowHeight(TableViewDelegate* d, const IndexPath& p) {
  if (d)
    if (auto e = d->estimatedHeightForRowAtIndexPath(*this, p)) return {std::max(0.0, *e), false};
  if (estimating()) return {estimatedRowHeight_ > 0 ? estimatedRowHeight_ : kDefaultRowHeight, false};
  if (d)
    if (auto h = d->heightForRowAtIndexPath(*this, p)) return {std::max(0.0, *h), true};
  return {rowHeight_, true};
}

double TableView::slotHeight(Slot slot, int64_t section, bool* has) const {
  auto& self = const_cast<TableView&>(*this);
  const bool header = slot == Slot::Header;
  if (auto d = delegate()) {
    auto h = header ? d->heightForHeaderInSection(self, section) : d->heightForFooterInSection(self, section);
    if (h) return *has = *h > 0, std::max(0.0, *h);
  }
  if (const double fixed = header ? sectionHeaderHeight_ : sectionFooterHeight_; fixed >= 0)
    return *has = fixed > 0, fixed;
  auto ds = dataSource();
  const bool titled =
      ds && (header ? ds->titleForHeaderInSection(self, section) : ds->titleForFooterInSection(self, section));
  *has = titled || style_ != TableViewStyle::Plain;
  return titled ? kTitledSlotHeight : style_ != TableViewStyle::Plain ? kGroupedSlotHeight : 0;
}

void TableView::loadModel() {
  loaded_ = true;
  sections_.clear();
  auto ds = dataSource();
  const int64_t n = ds ? std::max<int64_t>(0, ds->numberOfSectionsInTableView(*this)) : 0;
  auto d = delegate();
  // Real heights without an estimate: every row of such a section is asked now, as the platform
  // does, so the content height and every row's place are exact from the start.
  std::vector<int64_t> rowCounts(static_cast<size_t>(n));
  std::vector<uint8_t> everyRowAsked(static_cast<size_t>(n));
  bool anyEveryRowAsked = false;
  for (int64_t s = 0; s < n; ++s) {
    rowCounts[size_t(s)] = std::max<int64_t>(0, ds->numberOfRowsInSection(*this, s));
    everyRowAsked[size_t(s)] = rowCounts[size_t(s)] > 0 && !estimating() &&
                               !(d && d->estimatedHeightForRowAtIndexPath(*this, {s, 0}));
    anyEveryRowAsked = anyEveryRowAsked || everyRowAsked[size_t(s)];
  }
  // Rows that all start at an estimate go in as runs of one extent and cost nothing per row; a
  // table whose rows are all asked goes in row by row.
  std::vector<std::pair<size_t, double>> runs;
  std::vector<double> extents;
  std::vector<uint8_t> measured;
  measured.reserve(measured_.size());  // a reload most often has as many rows as before
  if (anyEveryRowAsked) extents.reserve(measured_.size());
  size_t entries = 0;
  auto push = [&](size_t count, double extent, uint8_t known) {
    if (anyEveryRowAsked) extents.insert(extents.end(), count, extent);
    else if (!runs.empty() && runs.back().second == extent) runs.back().first += count;
    else runs.emplace_back(count, extent);
    measured.insert(measured.end(), count, known);
    entries += count;
  };
  // Rows that start at an estimate: the first of them are asked for their estimates now, and the
  // rest start at the mean of their section's until they are reached.
  int64_t askNow = kRowsEstimatedOnLoad;
  for (int64_t s = 0; s < n; ++s) {
    Section sec;
    sec.rows = rowCounts[size_t(s)];
    sec.base = entries;
    sections_.push_back(sec);
    bool has = false;
    push(1, slotHeight(Slot::Header, s, &has), 1);
    sections_.back().hasHeader = has;
    if (everyRowAsked[size_t(s)]) {
      for (int64_t r = 0; r < sec.rows; ++r) {
        const std::optional<double> h = d ? d->heightForRowAtIndexPath(*this, {s, r}) : std::nullopt;
        extents.push_back(std::max(0.0, h ? *h : rowHeight_));
      }
      measured.insert(measured.end(), size_t(sec.rows), kMeasured);
      entries += size_t(sec.rows);
    } else if (const auto uniform = uniformRowHeight(s)) {
      push(size_t(sec.rows), *uniform, 0);
    } else if (sec.rows > 0) {
      // A section past the rows asked now still has its first row asked, for its others' estimate.
      const int64_t asked = std::clamp<int64_t>(askNow, 1, sec.rows);
      double sum = 0;
      for (int64_t r = 0; r < asked; ++r) {
        const RowHeight h = initialRowHeight(d.get(), {s, r});
        push(1, h.height, h.measured);
        sum += h.height;
      }
      askNow = std::max<int64_t>(0, askNow - asked);
      // (A whole point, so that whole heights measured later keep the offsets exact.)
      if (asked < sec.rows) push(size_t(sec.rows - asked), std::round(sum / double(asked)), kAtEstimate);
    }
    push(1, slotHeight(Slot::Footer, s, &has), 1);
    sections_.back().hasFooter = has;
  }
  if (anyEveryRowAsked) index_.assign(std::move(extents));
  else index_.assignRuns(runs);
  measured_ = std::move(measured);
  updateContentSize();
}

std::optional<double> TableView::uniformRowHeight(int64_t section) const {
  // Estimating without per-row estimates: every row of the section starts at the same height,
  // and only the rows that show are asked for theirs.
  if (!estimating() || sections_[size_t(section)].rows == 0) return std::nullopt;
  if (auto d = delegate())
    if (d->estimatedHeightForRowAtIndexPath(const_cast<TableView&>(*this), {section, 0})) return std::nullopt;
  return estimatedRowHeight_ > 0 ? estimatedRowHeight_ : kDefaultRowHeight;
}

void TableView::rebuildIndex(std::vector<double> extents, std::vector<uint8_t> measured) {
  index_.assign(std::move(extents));
  measured_ = std::move(measured);
}

int64_t TableView::sectionOfEntry(size_t entry) const {
  auto it = std::upper_bound(sections_.begin(), sections_.end(), entry,
                             [](size_t e, const Section& s) { return e < s.base; });
  return int64_t(it - sections_.begin()) - 1;
}

double TableView::contentTop() const { return tableHeader_ ? tableHeader_->frame().height() : 0; }

void TableView::updateContentSize() {
  const double footer = tableFooter_ ? tableFooter_->frame().height() : 0;
  setContentSize({bounds().size.width, contentTop() + index_.total() + footer});
}

// Geometry ------------------------------------------------------------------------------------

Rect TableView::rectForRowAtIndexPath(const IndexPath& p) const {
  if (!validRow(p)) return {};
  const size_t e = entryOf(p);
  const double inset = style_ == TableViewStyle::InsetGrouped ? kInsetGroupedMargin : 0;
  return Rect(inset, contentTop() + index_.offsetOf(e), std::max(0.0, bounds().size.width - 2 * inset), index_.at(e));
}

Rect TableView::rectForSection(int64_t section) const {
  if (section < 0 || section >= numberOfSections()) return {};
  const Section& s = sections_[size_t(section)];
  const double top = contentTop() + index_.offsetOf(s.base);
  return Rect(0, top, bounds().size.width, contentTop() + index_.offsetOf(s.base + size_t(s.rows) + 2) - top);
}

Rect TableView::rectForHeaderInSection(int64_t section) const {
  if (section < 0 || section >= numberOfSections()) return {};
  const size_t e = sections_[size_t(section)].base;
  return Rect(0, contentTop() + index_.offsetOf(e), bounds().size.width, index_.at(e));
}

Rect TableView::rectForFooterInSection(int64_t section) const {
  if (section < 0 || section >= numberOfSections()) return {};
  const Section& s = sections_[size_t(section)];
  const size_t e = s.base + size_t(s.rows) + 1;
  return Rect(0, contentTop() + index_.offsetOf(e), bounds().size.width, index_.at(e));
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point p) const {
  const double y = p.y - contentTop();
  if (y < 0) return std::nullopt;
  const size_t e = index_.indexAt(y);
  if (e >= index_.size()) return std::nullopt;
  const int64_t s = sectionOfEntry(e);
  const Section& sec = sections_[size_t(s)];
  if (e == sec.base || e > sec.base + size_t(sec.rows)) return std::nullopt;
  return IndexPath{s, int64_t(e - sec.base - 1)};
}

std::vector<IndexPath> TableView::indexPathsForRowsInRect(const Rect& rect) const {
  std::vector<IndexPath> out;
  const double top = contentTop();
  size_t e = index_.indexAt(std::max(0.0, rect.minY() - top));
  double y = top + index_.offsetOf(e);
  for (; e < index_.size() && y < rect.maxY(); y += index_.at(e), ++e) {
    if (index_.at(e) <= 0) continue;
    const int64_t s = sectionOfEntry(e);
    const Section& sec = sections_[size_t(s)];
    if (e != sec.base && e <= sec.base + size_t(sec.rows)) out.push_back({s, int64_t(e - sec.base - 1)});
  }
  return out;
}

void TableView::scrollToRowAtIndexPath(const IndexPath& p, TableViewScrollPosition position, bool animated) {
  if (!loaded_) loadModel();
  if (!validRow(p)) {
    foundation::log::warn("table view: no row {}.{} to scroll to", p.section, p.row);
    return;
  }
  // Rows measured on the way may move the target, so aim again until it holds.
  for (int pass = 0; pass < 4; ++pass) {
    const Rect r = rectForRowAtIndexPath(p);
    const Rect view = bounds();
    const EdgeInsets in = adjustedContentInset();
    TableViewScrollPosition pos = position;
    if (pos == TableViewScrollPosition::None) {
      if (r.minY() >= view.minY() + in.top && r.maxY() <= view.maxY() - in.bottom) return;
      pos = r.minY() < view.minY() + in.top ? TableViewScrollPosition::Top : TableViewScrollPosition::Bottom;
    }
    double y = pos == TableViewScrollPosition::Top      ? r.minY() - in.top
               : pos == TableViewScrollPosition::Middle ? r.midY() - view.height() / 2
                                                        : r.maxY() - view.height() + in.bottom;
    y = std::clamp(y, minContentOffset().y, maxContentOffset().y);
    if (y == contentOffset().y) return;
    setContentOffset({contentOffset().x, y}, animated);
    if (animated) return;  // the glide measures rows as it goes; aiming again would restart it
  }
}

// What shows ----------------------------------------------------------------------------------

TableViewCellPtr TableView::cellForRowAtIndexPath(const IndexPath& p) const {
  auto it = visible_.find(p);
  return it == visible_.end() ? nullptr : it->second;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const {
  for (auto& [p, c] : visible_)
    if (c.get() == &cell) return p;
  return std::nullopt;
}

std::vector<TableViewCellPtr> TableView::visibleCells() const {
  std::vector<TableViewCellPtr> out;
  out.reserve(visible_.size());
  for (auto& [p, c] : visible_) out.push_back(c);
  return out;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
  std::vector<IndexPath> out;
  out.reserve(visible_.size());
  for (auto& [p, c] : visible_) out.push_back(p);
  return out;
}

ViewPtr TableView::headerViewForSection(int64_t section) const {
  auto it = headers_.find(section);
  return it != headers_.end() && it->second.view->superview().get() == this ? it->second.view : nullptr;
}

ViewPtr TableView::footerViewForSection(int64_t section) const {
  auto it = footers_.find(section);
  return it != footers_.end() && it->second.view->superview().get() == this ? it->second.view : nullptr;
}
// Data ----------------------------------------------------------------------------------------

void TableView::reloadData() {
  closeSwipe();
  retireAllCells();
  retireAllSlots();
  pending_.reset();
  selected_.clear();
  loadModel();
  if (contentOffset().y > maxContentOffset().y) setContentOffset({contentOffset().x, maxContentOffset().y});
  setNeedsLayout();
}

void TableView::reloadRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
  if (batchDepth_ > 0) {
    for (auto& p : paths) pending().reloadedRows.insert(p);
    return;
  }
  if (!loaded_) return;  // nothing shows yet: the next layout asks for every row
  bool moved = false;
  for (const IndexPath& p : paths) {
    if (!validRow(p)) {
      foundation::log::warn("table view: no row {}.{} to reload", p.section, p.row);
      continue;
    }
    const size_t e = entryOf(p);
    const double before = index_.at(e);
    // An estimated row keeps its old height until it is measured again.
    if (const RowHeight h = initialRowHeight(delegate().get(), p); h.measured) index_.set(e, h.height);
    else measured_[e] = kAtEstimate;
    if (auto it = visible_.find(p); it != visible_.end()) {
      auto old = it->second;
      visible_.erase(it);
      retireCell(p, old);
      auto cell = makeCell(p);
      if (index_.at(e) > 0) showCell(p, cell, rectForRowAtIndexPath(p));
      else retireCell(p, cell);
    }
    moved = moved || index_.at(e) != before;
  }
  if (moved) layoutVisible();
}

void TableView::reloadSections(const std::set<int64_t>& sections, TableViewRowAnimation) {
  pending().reloadedSections.insert(sections.begin(), sections.end());
  flushIfNotBatching();
}

void TableView::insertRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
  pending().insertedRows.insert(paths.begin(), paths.end());
  flushIfNotBatching();
}

void TableView::deleteRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
  pending().deletedRows.insert(paths.begin(), paths.end());
  flushIfNotBatching();
}

void TableView::moveRowAtIndexPath(const IndexPath& from, const IndexPath& to) {
  pending().movedRows[from] = to;
  flushIfNotBatching();
}

void TableView::insertSections(const std::set<int64_t>& sections, TableViewRowAnimation) {
  pending().insertedSections.insert(sections.begin(), sections.end());
  flushIfNotBatching();
}

void TableView::deleteSections(const std::set<int64_t>& sections, TableViewRowAnimation) {
  pending().deletedSections.insert(sections.begin(), sections.end());
  flushIfNotBatching();
}

void TableView::moveSection(int64_t from, int64_t to) {
  pending().movedSections[from] = to;
  flushIfNotBatching();
}

void TableView::beginUpdates() { ++batchDepth_; }

void TableView::endUpdates() {
  if (batchDepth_ > 0) --batchDepth_;
  // A batch without changes asks the rows that size themselves for their heights again, so a
  // row whose content grew or shrank takes its new height in place (its cell stays as it is).
  if (batchDepth_ == 0 && !pending_ && loaded_ && rowHeight_ < 0) {
    for (const auto& [p, cell] : visible_) measure(p, cell.get());
    layoutVisible();
  }
  flushIfNotBatching();
}

void TableView::performBatchUpdates(const std::function<void()>& updates, const std::function<void(bool)>& completion) {
  beginUpdates();
  if (updates) updates();
  endUpdates();
  if (completion) completion(true);
}

ListUpdate& TableView::pending() {
  if (!pending_) pending_.emplace();
  return *pending_;
}

void TableView::flushIfNotBatching() {
  if (batchDepth_ > 0 || !pending_) return;
  ListUpdate u = std::move(*pending_);
  pending_.reset();
  applyUpdate(u);
}

void TableView::applyUpdate(const ListUpdate& u) {
  closeSwipe();
  if (!loaded_) {
    // Nothing shows yet, so the data source's counts are all there is to know.
    setNeedsLayout();
    return;
  }
  auto ds = dataSource();
  std::vector<int64_t> before, after;
  for (auto& s : sections_) before.push_back(s.rows);
  const int64_t n = ds ? std::max<int64_t>(0, ds->numberOfSectionsInTableView(*this)) : 0;
  for (int64_t s = 0; s < n; ++s) after.push_back(std::max<int64_t>(0, ds->numberOfRowsInSection(*this, s)));
  std::string why;
  auto remap = ListRemap::make(u, before, after, &why);
  if (!remap) {
    foundation::log::error("table view: the update does not match the data source ({}); reloading every row", why);
    reloadData();
    return;
  }

  // Rows that stay keep their heights; new and reloaded ones start over.
  auto d = delegate();
  std::vector<Section> sections;
  std::vector<double> extents;
  std::vector<uint8_t> measured;
  for (int64_t s = 0; s < n; ++s) {
    Section sec;
    sec.rows = after[size_t(s)];
    sec.base = extents.size();
    extents.push_back(slotHeight(Slot::Header, s, &sec.hasHeader));
    measured.push_back(1);
    for (int64_t r = 0; r < sec.rows; ++r) {
      const auto& src = remap->rowSources()[size_t(s)][size_t(r)];
      if (src) {
        const size_t old = entryOf(*src);
        extents.push_back(index_.at(old));
        measured.push_back(measured_[old]);
      } else {
        const RowHeight h = initialRowHeight(d.get(), {s, r});
        extents.push_back(h.height);
        measured.push_back(h.measured);
      }
    }
    extents.push_back(slotHeight(Slot::Footer, s, &sec.hasFooter));
    measured.push_back(1);
    sections.push_back(sec);
  }

  std::map<IndexPath, TableViewCellPtr> kept;
  for (auto& [p, cell] : std::map<IndexPath, TableViewCellPtr>(std::move(visible_))) {
    if (auto to = remap->destination(p)) kept[*to] = cell;
    else retireCell(p, cell);
  }
  visible_ = std::move(kept);
  std::set<IndexPath> selected;
  for (auto& p : selected_)
    if (auto to = remap->destination(p)) selected.insert(*to);
  selected_ = std::move(selected);
  retireAllSlots();

  sections_ = std::move(sections);
  rebuildIndex(std::move(extents), std::move(measured));
  for (auto& [p, cell] : visible_) configure(p, *cell);
  layoutVisible();
}

}  // namespace ui
