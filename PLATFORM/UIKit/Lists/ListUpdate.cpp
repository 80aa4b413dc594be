#include "UIKit/Lists/ListUpdate.h"

#include <fmt/format.h>

namespace ui {

bool ListUpdate::empty() const {
  return deletedSections.empty() && insertedSections.empty() && reloadedSections.empty() && movedSections.empty() &&
         deletedRows.empty() && insertedRows.empty() && reloadedRows.empty() && movedRows.empty();
}

bool ListUpdate::rowsOnly() const {
  return deletedSections.empty() && insertedSections.empty() && reloadedSections.empty() && movedSections.empty() &&
         reloadedRows.empty() && movedRows.empty();
}

namespace {
std::nullopt_t fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return std::nullopt;
}

bool within(int64_t i, size_t n) { return i >= 0 && size_t(i) < n; }
}  // namespace

std::optional<ListRemap> ListRemap::makeForRows(const ListUpdate& u, const std::vector<int64_t>& before,
                                                const std::vector<int64_t>& after) {
  if (before.size() != after.size()) return std::nullopt;
  std::vector<int64_t> expected = before;
  for (auto& p : u.deletedRows) {
    if (!within(p.section, before.size()) || !within(p.row, size_t(before[size_t(p.section)]))) return std::nullopt;
    --expected[size_t(p.section)];
  }
  for (auto& p : u.insertedRows) {
    if (!within(p.section, after.size()) || !within(p.row, size_t(after[size_t(p.section)]))) return std::nullopt;
    ++expected[size_t(p.section)];
  }
  if (expected != after) return std::nullopt;
  ListRemap m;
  m.rowsOnly_ = true;
  m.rowSourcesBuilt_ = false;
  for (size_t s = 0; s < after.size(); ++s) m.sectionSources_.push_back(int64_t(s));
  m.deletedRows_ = u.deletedRows;
  m.insertedRows_ = u.insertedRows;
  m.before_ = before;
  m.after_ = after;
  return m;
}

std::optional<ListRemap> ListRemap::make(const ListUpdate& u, const std::vector<int64_t>& before,
                                         const std::vector<int64_t>& after, std::string* error) {
  // Counts that do not add up go the long way, which says why.
  if (u.rowsOnly())
    if (auto m = makeForRows(u, before, after)) return m;
  const size_t oldN = before.size(), newN = after.size();
  auto validRow = [](const IndexPath& p, const std::vector<int64_t>& counts) {
    return within(p.section, counts.size()) && within(p.row, size_t(counts[size_t(p.section)]));
  };
  for (int64_t s : u.deletedSections)
    if (!within(s, oldN)) return fail(error, fmt::format("deleted section {} does not exist", s));
  for (int64_t s : u.reloadedSections)
    if (!within(s, oldN) || u.deletedSections.count(s))
      return fail(error, fmt::format("reloaded section {} does not exist", s));
  for (int64_t s : u.insertedSections)
    if (!within(s, newN)) return fail(error, fmt::format("inserted section {} is out of range", s));
  for (auto [from, to] : u.movedSections)
    if (!within(from, oldN) || !within(to, newN) || u.deletedSections.count(from) || u.insertedSections.count(to))
      return fail(error, fmt::format("section move {} -> {} is invalid", from, to));

  // Sections: inserted and moved ones take their places; the others keep their order around them.
  ListRemap m;
  std::vector<bool> taken(newN, false);
  m.sectionSources_.assign(newN, std::nullopt);
  for (int64_t s : u.insertedSections) taken[size_t(s)] = true;
  std::set<int64_t> movedFrom;
  for (auto [from, to] : u.movedSections) {
    if (taken[size_t(to)]) return fail(error, fmt::format("section {} is filled twice", to));
    taken[size_t(to)] = true;
    m.sectionSources_[size_t(to)] = from;
    movedFrom.insert(from);
  }
  size_t next = 0;
  for (int64_t s = 0; s < int64_t(oldN); ++s) {
    if (u.deletedSections.count(s) || movedFrom.count(s)) continue;
    while (next < newN && taken[next]) ++next;
    if (next == newN)
      return fail(error, fmt::format("{} sections after the update, more were kept", newN));
    taken[next] = true;
    m.sectionSources_[next++] = s;
  }
  while (next < newN && taken[next]) ++next;
  if (next != newN)
    return fail(error, fmt::format("{} sections after the update, {} accounted for", newN, next));

  for (auto& p : u.deletedRows)
    if (!validRow(p, before)) return fail(error, fmt::format("deleted row {}.{} does not exist", p.section, p.row));
  for (auto& p : u.reloadedRows)
    if (!validRow(p, before) || u.deletedRows.count(p))
      return fail(error, fmt::format("reloaded row {}.{} does not exist", p.section, p.row));
  for (auto& p : u.insertedRows)
    if (!validRow(p, after)) return fail(error, fmt::format("inserted row {}.{} is out of range", p.section, p.row));
  for (auto& [from, to] : u.movedRows)
    if (!validRow(from, before) || !validRow(to, after) || u.deletedRows.count(from) || u.insertedRows.count(to) ||
        u.deletedSections.count(from.section))
      return fail(error, fmt::format("row move {}.{} -> {}.{} is invalid", from.section, from.row, to.section, to.row));

  // Rows, section by section after the batch, in the same way.
  m.rowSources_.resize(newN);
  std::map<int64_t, std::vector<std::pair<int64_t, IndexPath>>> movedInto;
  std::set<IndexPath> movedOut;
  for (auto& [from, to] : u.movedRows) {
    movedInto[to.section].push_back({to.row, from});
    movedOut.insert(from);
  }
  for (size_t s = 0; s < newN; ++s) {
    auto& rows = m.rowSources_[s];
    const size_t count = size_t(after[s]);
    rows.assign(count, std::nullopt);
    std::vector<bool> filled(count, false);
    for (auto& [row, from] : movedInto[int64_t(s)]) {
      filled[size_t(row)] = true;
      rows[size_t(row)] = from;
    }
    const auto& source = m.sectionSources_[s];
    const bool fresh = !source || u.reloadedSections.count(*source);
    if (fresh) continue;  // every place not moved into is a new row
    for (auto& p : u.insertedRows)
      if (p.section == int64_t(s)) filled[size_t(p.row)] = true;
    size_t at = 0;
    for (int64_t r = 0; r < before[size_t(*source)]; ++r) {
      IndexPath old{*source, r};
      if (u.deletedRows.count(old) || movedOut.count(old)) continue;
      while (at < count && filled[at]) ++at;
      if (at == count)
        return fail(error, fmt::format("section {} has {} rows after the update, more were kept", s, count));
      filled[at] = true;
      rows[at++] = old;
    }
    while (at < count && filled[at]) ++at;
    if (at != count)
      return fail(error, fmt::format("section {} has {} rows after the update, {} accounted for", s, count, at));
  }
  // Reloaded rows keep their place but come back as new rows.
  for (size_t s = 0; s < newN; ++s)
    for (size_t r = 0; r < m.rowSources_[s].size(); ++r) {
      auto& src = m.rowSources_[s][r];
      if (!src) continue;
      if (u.reloadedRows.count(*src)) src.reset();
      else m.destinations_[*src] = IndexPath{int64_t(s), int64_t(r)};
    }
  return m;
}

const std::vector<std::vector<std::optional<IndexPath>>>& ListRemap::rowSources() const {
  if (rowSourcesBuilt_) return rowSources_;
  rowSourcesBuilt_ = true;
  rowSources_.resize(after_.size());
  // Kept rows, in their order, fill the places no insertion took.
  for (size_t s = 0; s < after_.size(); ++s) {
    auto& rows = rowSources_[s];
    rows.assign(size_t(after_[s]), std::nullopt);
    size_t at = 0;
    for (int64_t r = 0; r < before_[s]; ++r) {
      const IndexPath old{int64_t(s), r};
      if (deletedRows_.count(old)) continue;
      while (insertedRows_.count({int64_t(s), int64_t(at)})) ++at;
      rows[at++] = old;
    }
  }
  return rowSources_;
}

std::optional<IndexPath> ListRemap::destination(const IndexPath& before) const {
  if (rowsOnly_) {
    if (!within(before.section, before_.size()) || !within(before.row, size_t(before_[size_t(before.section)])) ||
        deletedRows_.count(before))
      return std::nullopt;
    // Its rank among the rows kept, then one place on for each row inserted at or above it.
    int64_t row = before.row;
    for (auto it = deletedRows_.lower_bound({before.section, 0}); it != deletedRows_.end() && *it < before; ++it) --row;
    for (auto it = insertedRows_.lower_bound({before.section, 0});
         it != insertedRows_.end() && it->section == before.section && it->row <= row; ++it)
      ++row;
    return IndexPath{before.section, row};
  }
  auto it = destinations_.find(before);
  if (it == destinations_.end()) return std::nullopt;
  return it->second;
}

}  // namespace ui
