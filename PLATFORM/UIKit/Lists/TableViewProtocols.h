#pragma once
// What a table view asks of its data source (the rows and their cells, titles, editing) and
// tells or asks its delegate (heights, header and footer views, display, selection, editing
// style). Optional questions answer std::nullopt (or nothing) by default, which leaves the
// table's own setting in force. Both are held weakly by the table; main thread only.

#include "UIKit/Lists/IndexPath.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Lists/TableViewCell.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class TableView;

// The rows in sections, their cells, titles and editing.
class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual int64_t numberOfSectionsInTableView(TableView&) { return 1; }
  virtual int64_t numberOfRowsInSection(TableView&, int64_t /*section*/) { return 0; }
  // Must give a cell for every row it is asked for (dequeued, or made here).
  virtual TableViewCellPtr cellForRowAtIndexPath(TableView&, const IndexPath&) = 0;
  virtual std::optional<std::string> titleForHeaderInSection(TableView&, int64_t) { return std::nullopt; }
  virtual std::optional<std::string> titleForFooterInSection(TableView&, int64_t) { return std::nullopt; }
  // Editing and reordering.
  virtual bool canEditRowAtIndexPath(TableView&, const IndexPath&) { return true; }
  virtual bool canMoveRowAtIndexPath(TableView&, const IndexPath&) { return false; }
  virtual void commitEditingStyle(TableView&, TableViewCellEditingStyle, const IndexPath&) {}
  virtual void moveRowAtIndexPath(TableView&, const IndexPath& /*from*/, const IndexPath& /*to*/) {}
};

// Sizes, header and footer views, display, selection and editing style; the scroll calls come
// through the same object.
class TableViewDelegate : public ScrollViewDelegate {
 public:
  // Sizes: nothing means the table's rowHeight, sectionHeaderHeight and sectionFooterHeight.
  virtual std::optional<double> heightForRowAtIndexPath(TableView&, const IndexPath&) { return std::nullopt; }
  virtual std::optional<double> estimatedHeightForRowAtIndexPath(TableView&, const IndexPath&) { return std::nullopt; }
  virtual std::optional<double> heightForHeaderInSection(TableView&, int64_t) { return std::nullopt; }
  virtual std::optional<double> heightForFooterInSection(TableView&, int64_t) { return std::nullopt; }
  virtual ViewPtr viewForHeaderInSection(TableView&, int64_t) { return nullptr; }
  virtual ViewPtr viewForFooterInSection(TableView&, int64_t) { return nullptr; }

  // Display.
  virtual void willDisplayCell(TableView&, TableViewCell&, const IndexPath&) {}
  virtual void didEndDisplayingCell(TableView&, TableViewCell&, const IndexPath&) {}
  virtual void willDisplayHeaderView(TableView&, View&, int64_t /*section*/) {}
  virtual void willDisplayFooterView(TableView&, View&, int64_t /*section*/) {}

  // Selection: willSelect may redirect to another row or refuse with nothing.
  virtual std::optional<IndexPath> willSelectRowAtIndexPath(TableView&, const IndexPath& p) { return p; }
  virtual void didSelectRowAtIndexPath(TableView&, const IndexPath&) {}
  virtual std::optional<IndexPath> willDeselectRowAtIndexPath(TableView&, const IndexPath& p) { return p; }
  virtual void didDeselectRowAtIndexPath(TableView&, const IndexPath&) {}

  // Editing.
  virtual TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView&, const IndexPath&) {
    return TableViewCellEditingStyle::Delete;
  }
  // The title of the delete action a swipe to the left uncovers on a row. Nothing (the default)
  // offers no swipe action: a table deletes by swipe only where its screen names the action.
  virtual std::optional<std::string> titleForDeleteConfirmationButtonForRowAtIndexPath(TableView&, const IndexPath&) {
    return std::nullopt;
  }
};

}  // namespace ui
