#pragma once
// A batch of changes to a sectioned list (rows or items deleted, inserted, moved or reloaded;
// sections likewise) and the mapping it gives from the rows before to the rows after. Tables
// and collections check a batch against what their data source now reports and carry their
// row sizes, visible views and selection across it. Plain values; main thread only.

#include "UIKit/Lists/IndexPath.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {

// Deletions, moves' sources and reloads name places before the batch; insertions and moves'
// destinations name places after it, as the list views' update calls take them.
struct ListUpdate {
  std::set<int64_t> deletedSections{}, insertedSections{}, reloadedSections{};
  std::map<int64_t, int64_t> movedSections{};  // before -> after
  std::set<IndexPath> deletedRows{}, insertedRows{}, reloadedRows{};
  std::map<IndexPath, IndexPath> movedRows{};  // before -> after

  bool empty() const;
  // Nothing but rows deleted and inserted.
  bool rowsOnly() const;
};

// Built from a batch and the row counts on both sides of it; answers where rows went. A plain
// value made and dropped within one update.
class ListRemap {
 public:
  // Where each row lands, given the row counts before and the counts the data source reports
  // after. Nothing, with the reason in `error`, when the batch names places that do not exist
  // or the counts do not add up.
  static std::optional<ListRemap> make(const ListUpdate& update, const std::vector<int64_t>& before,
                                       const std::vector<int64_t>& after, std::string* error);

  // For each section after the batch: the section it was, or nothing for a new or reloaded one.
  const std::vector<std::optional<int64_t>>& sectionSources() const { return sectionSources_; }
  // For each row after the batch: the row it was, or nothing for a new or reloaded one.
  const std::vector<std::vector<std::optional<IndexPath>>>& rowSources() const;
  // Where a row from before is now; nothing when it was deleted or reloaded.
  std::optional<IndexPath> destination(const IndexPath& before) const;

 private:
  // A batch of row deletions and insertions alone costs what it changes: a row's place is worked
  // out when asked, and the table of sources only when wanted.
  static std::optional<ListRemap> makeForRows(const ListUpdate& update, const std::vector<int64_t>& before,
                                              const std::vector<int64_t>& after);

  std::vector<std::optional<int64_t>> sectionSources_;
  mutable std::vector<std::vector<std::optional<IndexPath>>> rowSources_;
  std::map<IndexPath, IndexPath> destinations_;
  bool rowsOnly_ = false;
  mutable bool rowSourcesBuilt_ = true;
  std::set<IndexPath> deletedRows_, insertedRows_;
  std::vector<int64_t> before_, after_;
};

}  // namespace ui
