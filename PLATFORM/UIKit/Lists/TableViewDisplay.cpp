#include "UIKit/Lists/TableView.h"

#include "Foundation/Assert.h"

#include <algorithm>

// Placing what shows: the rows in the viewport, their cells, and the section headers and footers.

namespace ui {

// Display -------------------------------------------------------------------------------------

void TableView::layoutSubviews() {
  ScrollView::layoutSubviews();
  layoutVisible();
  // Placing the rows puts a swiped one back in line.
  if (swiped_) placeSwipe(swipeOffset_);
}

void TableView::didScroll() {
  if (placing_) return;
  closeSwipe();
  layoutVisible(true);
}

void TableView::boundsSizeChanged() {
  ScrollView::boundsSizeChanged();
  // Rows that size themselves depend on the width.
  if (rowHeight_ < 0)
    for (size_t e = 0; e < measured_.size(); ++e) {
      const int64_t s = sectionOfEntry(e);
      const Section& sec = sections_[size_t(s)];
      if (e != sec.base && e <= sec.base + size_t(sec.rows)) measured_[e] = kAtEstimate;
    }
}

void TableView::layoutVisible(bool scrolled) {
  if (placing_) return;
  placing_ = true;
  // A data source that went away leaves no rows (it is held weakly, like the platform's).
  if (!loaded_ || (dataSource_.expired() && !sections_.empty())) {
    if (loaded_) {
      retireAllCells();
      retireAllSlots();
    }
    loadModel();
  }
  double y0 = bounds().minY(), y1 = bounds().maxY();
  const double top = contentTop();
  updateContentSize();
  placeTableHeaderFooter();
  // A view at the end of a list longer than itself stays at the end as the rows that show there
  // are measured (after a reload, or a fling onto rows that were estimates).
  const bool atEnd = maxContentOffset().y > minContentOffset().y && y0 >= maxContentOffset().y;
  const double totalBefore = index_.total();

  // Rows that left first, so that the rows entering can take their cells.
  for (auto it = visible_.begin(); it != visible_.end();) {
    const Rect r = rectForRowAtIndexPath(it->first);
    if (validRow(it->first) && r.height() > 0 && r.maxY() > y0 && r.minY() < y1) {
      ++it;
      continue;
    }
    auto [p, cell] = *it;
    it = visible_.erase(it);
    retireCell(p, cell);
  }

  // Rows measured on the way up, above the rows that stay on screen, would push them down: the
  // view follows them. (After an update the rows below move as the update says.)
  const size_t firstStaying = !scrolled || visible_.empty() ? 0 : entryOf(visible_.begin()->first);
  const double inset = style_ == TableViewStyle::InsetGrouped ? kInsetGroupedMargin : 0;
  const double width = std::max(0.0, bounds().size.width - 2 * inset);
  size_t e = index_.indexAt(std::max(0.0, y0 - top));
  int64_t firstSection = e < index_.size() ? sectionOfEntry(e) : numberOfSections();
  int64_t section = firstSection, lastSection = firstSection - 1;
  double y = top + index_.offsetOf(e);
  for (; e < index_.size() && y < y1; ++e, y = top + index_.offsetOf(e)) {
    // (The offset is read again rather than summed so that frames match rectForRowAtIndexPath.)
    while (section + 1 < numberOfSections() && e >= sections_[size_t(section + 1)].base) ++section;
    lastSection = section;
    const Section& sec = sections_[size_t(section)];
    if (e == sec.base || e > sec.base + size_t(sec.rows)) continue;
    const IndexPath p{section, int64_t(e - sec.base - 1)};
    const double before = index_.at(e);
    // A row left at an estimate only to spare asking at the load: its height comes before its
    // cell, as it does for the rows asked at the load.
    if (measured_[e] != kMeasured && !estimating()) measure(p, nullptr);
    TableViewCellPtr cell;
    if (index_.at(e) > 0 || measured_[e] != kMeasured) {
      cell = cellForRowAtIndexPath(p);
      if (!cell) cell = makeCell(p);
    }
    const double h = index_.at(e);
    if (h != before && (y < y0 || e < firstStaying)) {
      // A row measured while partly above the top or above the rows that stay: keep what the
      // viewer sees in place.
      const double shift = h - before;
      setBounds(Rect(bounds().origin.x, bounds().origin.y + shift, bounds().size.width, bounds().size.height));
      y0 += shift;
      y1 += shift;
    }
    if (h <= 0 || y + h <= y0) {
      if (cell) {
        visible_.erase(p);
        retireCell(p, cell);
      }
      continue;
    }
    showCell(p, cell, Rect(inset, y, width, h));
  }
  if (lastSection >= firstSection) layoutSlots(firstSection, lastSection);
  else retireAllSlots();
  updateContentSize();
  placing_ = false;
  if (atEnd && index_.total() != totalBefore && bounds().minY() != maxContentOffset().y) {
    setBounds(Rect(bounds().origin.x, maxContentOffset().y, bounds().size.width, bounds().size.height));
    return layoutVisible(scrolled);
  }
}

TableViewCellPtr TableView::makeCell(const IndexPath& p) {
  auto ds = dataSource();
  OV_ASSERT(ds, "a table view with rows needs a data source");
  TableViewCellPtr cell = ds->cellForRowAtIndexPath(*this, p);
  OV_ASSERT(cell, "the table view's data source returned no cell");
  if (measured_[entryOf(p)] != kMeasured) measure(p, cell.get());
  return cell;
}

void TableView::measure(const IndexPath& p, TableViewCell* cell) {
  const size_t e = entryOf(p);
  double h = rowHeight_;
  std::optional<double> asked;
  if (auto d = delegate()) asked = d->heightForRowAtIndexPath(*this, p);
  if (asked) h = *asked;
  else if (rowHeight_ < 0) {
    OV_ASSERT(cell, "a row that sizes itself is measured with its cell");
    const double inset = style_ == TableViewStyle::InsetGrouped ? kInsetGroupedMargin : 0;
    configure(p, *cell);
    h = cell->heightThatFits(std::max(0.0, bounds().size.width - 2 * inset));
  }
  index_.set(e, std::max(0.0, h));
  measured_[e] = kMeasured;
}

void TableView::configure(const IndexPath& p, TableViewCell& cell) {
  cell.setSeparator(separatorStyle_ == TableViewSeparatorStyle::SingleLine, separatorColor_, separatorInset_);
  cell.setSelected(selected_.count(p) != 0);
  if (editing_) {
    auto ds = dataSource();
    auto d = delegate();
    const bool canEdit = ds && ds->canEditRowAtIndexPath(*this, p);
    cell.setEditingStyle(!canEdit ? TableViewCellEditingStyle::None
                         : d      ? d->editingStyleForRowAtIndexPath(*this, p)
                                  : TableViewCellEditingStyle::Delete);
    cell.setShowsReorderControl(ds && ds->canMoveRowAtIndexPath(*this, p));
  }
  cell.setEditing(editing_);
}

void TableView::showCell(const IndexPath& p, const TableViewCellPtr& cell, const Rect& frame) {
  cell->setFrame(frame);
  auto it = visible_.find(p);
  if (it != visible_.end() && it->second == cell) return;
  if (cell->superview().get() != this) insertSubview(cell, 0);
  configure(p, *cell);
  cell->layoutIfNeeded();
  visible_[p] = cell;
  if (auto d = delegate()) d->willDisplayCell(*this, *cell, p);
  cell->setHidden(false);
}

void TableView::retireCell(const IndexPath& p, const TableViewCellPtr& cell) {
  if (auto d = delegate()) d->didEndDisplayingCell(*this, *cell, p);
  cell->setHighlighted(false);
  if (cell->reuseIdentifier().empty()) {
    cell->removeFromSuperview();
    return;
  }
  cell->setHidden(true);
  cells_.enqueue(cell);
}

void TableView::retireAllCells() {
  auto shown = std::move(visible_);
  visible_.clear();
  for (auto& [p, cell] : shown) retireCell(p, cell);
}

void TableView::placeTableHeaderFooter() {
  const double w = bounds().size.width;
  if (tableHeader_) tableHeader_->setFrame(Rect(0, 0, w, tableHeader_->frame().height()));
  if (tableFooter_) tableFooter_->setFrame(Rect(0, contentTop() + index_.total(), w, tableFooter_->frame().height()));
}

void TableView::layoutSlots(int64_t firstSection, int64_t lastSection) {
  for (auto* slots : {&headers_, &footers_})
    for (auto it = slots->begin(); it != slots->end();) {
      auto next = std::next(it);
      if (it->first < firstSection || it->first > lastSection) retireSlot(*slots, it);
      it = next;
    }
  for (int64_t s = firstSection; s <= lastSection; ++s) {
    placeSlot(Slot::Header, s);
    placeSlot(Slot::Footer, s);
  }
}

void TableView::placeSlot(Slot slot, int64_t section) {
  const bool header = slot == Slot::Header;
  auto& slots = header ? headers_ : footers_;
  const Section& sec = sections_[size_t(section)];
  const Rect natural = header ? rectForHeaderInSection(section) : rectForFooterInSection(section);
  auto found = slots.find(section);
  if (!(header ? sec.hasHeader : sec.hasFooter) || natural.height() <= 0) {
    if (found != slots.end()) retireSlot(slots, found);
    return;
  }
  if (found == slots.end()) {
    auto d = delegate();
    SlotView made;
    made.view = d ? (header ? d->viewForHeaderInSection(*this, section) : d->viewForFooterInSection(*this, section))
                  : nullptr;
    if (made.view) {
      auto* hf = dynamic_cast<TableViewHeaderFooterView*>(made.view.get());
      made.reusable = hf && !hf->reuseIdentifier().empty();
    } else {
      auto ds = dataSource();
      auto title = ds ? (header ? ds->titleForHeaderInSection(*this, section) : ds->titleForFooterInSection(*this, section))
                      : std::nullopt;
      if (!title) return;  // a blank gap (grouped spacing)
      auto v = dequeueReusableHeaderFooterViewWithIdentifier(kTitleSlotIdentifier);
      v->textLabel()->setText(*title);
      // A floating plain header covers the rows passing under it.
      v->setBackgroundColor(style_ == TableViewStyle::Plain ? Color::rgb255(247, 247, 247) : Color::clear());
      made = {v, true};
    }
    found = slots.emplace(section, std::move(made)).first;
  }
  Rect frame = natural;
  if (style_ == TableViewStyle::Plain) {
    // Plain sections keep their header at the top and their footer at the bottom of the view
    // while any of the section shows.
    const Rect sectionRect = rectForSection(section);
    const Rect view = bounds();
    const EdgeInsets in = adjustedContentInset();
    if (header) {
      const double limit = sectionRect.maxY() - rectForFooterInSection(section).height() - frame.height();
      frame.origin.y = std::max(natural.minY(), std::min(view.minY() + in.top, limit));
    } else {
      const double limit = sectionRect.minY() + rectForHeaderInSection(section).height();
      frame.origin.y = std::min(natural.minY(), std::max(view.maxY() - in.bottom - frame.height(), limit));
    }
  }
  const ViewPtr& view = found->second.view;
  view->setFrame(frame);
  if (view->superview().get() != this) {
    addSubview(view);
    view->setHidden(false);
    view->layoutIfNeeded();
    if (auto d = delegate()) {
      if (header) d->willDisplayHeaderView(*this, *view, section);
      else d->willDisplayFooterView(*this, *view, section);
    }
  } else {
    bringSubviewToFront(*view);
  }
}

void TableView::retireSlot(std::map<int64_t, SlotView>& slots, std::map<int64_t, SlotView>::iterator it) {
  SlotView slot = std::move(it->second);
  slots.erase(it);
  slot.view->removeFromSuperview();
  if (slot.reusable) headerFooters_.enqueue(std::static_pointer_cast<ReusableView>(slot.view));
}

void TableView::retireAllSlots() {
  for (auto* slots : {&headers_, &footers_})
    while (!slots->empty()) retireSlot(*slots, slots->begin());
}

}  // namespace ui
