#include "UIKit/Lists/ListUpdate.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Sources = std::vector<std::vector<std::optional<IndexPath>>>;
const std::optional<IndexPath> fresh;

IndexPath at(int64_t s, int64_t r) { return {s, r}; }

TEST(ListRemap, RowsLandWhereTheBatchPutsThem) {
  struct Case {
    const char* name;
    ListUpdate update;
    std::vector<int64_t> before, after;
    Sources sources;
  };
  const std::vector<Case> cases = {
      {"delete then insert use old and new places",
       {.deletedRows = {at(0, 0)}, .insertedRows = {at(0, 2)}},
       {3},
       {3},
       {{at(0, 1), at(0, 2), fresh}}},
      {"insert at the top shifts the rest down", {.insertedRows = {at(0, 0)}}, {2}, {3}, {{fresh, at(0, 0), at(0, 1)}}},
      {"deletes and inserts in several sections",
       {.deletedRows = {at(0, 1), at(1, 0)}, .insertedRows = {at(0, 0), at(0, 3), at(1, 2)}},
       {4, 3},
       {5, 3},
       {{fresh, at(0, 0), at(0, 2), fresh, at(0, 3)}, {at(1, 1), at(1, 2), fresh}}},
      {"move across sections",
       {.movedRows = {{at(0, 0), at(1, 1)}}},
       {2, 1},
       {1, 2},
       {{at(0, 1)}, {at(1, 0), at(0, 0)}}},
      {"reload keeps the place but makes a new row", {.reloadedRows = {at(0, 1)}}, {2}, {2}, {{at(0, 0), fresh}}},
      {"deleted section takes its rows along", {.deletedSections = {0}}, {2, 1}, {1}, {{at(1, 0)}}},
      {"inserted section is all new rows", {.insertedSections = {0}}, {1}, {2, 1}, {{fresh, fresh}, {at(0, 0)}}},
      {"moved section carries its rows", {.movedSections = {{0, 1}}}, {1, 2}, {2, 1}, {{at(1, 0), at(1, 1)}, {at(0, 0)}}},
      {"reloaded section may change its count", {.reloadedSections = {0}}, {2, 1}, {3, 1}, {{fresh, fresh, fresh}, {at(1, 0)}}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto m = ListRemap::make(c.update, c.before, c.after, &error);
    ASSERT_TRUE(m) << c.name << ": " << error;
    EXPECT_EQ(m->rowSources(), c.sources) << c.name;
    for (size_t s = 0; s < c.sources.size(); ++s)
      for (size_t r = 0; r < c.sources[s].size(); ++r)
        if (auto& src = c.sources[s][r]) {
          EXPECT_EQ(m->destination(*src), (IndexPath{int64_t(s), int64_t(r)})) << c.name;
        }
    // A row from before that is nowhere after (deleted, reloaded, in a deleted section) has no place.
    for (size_t s = 0; s < c.before.size(); ++s)
      for (int64_t r = 0; r < c.before[s]; ++r) {
        const IndexPath old{int64_t(s), r};
        bool kept = false;
        for (auto& rows : c.sources)
          for (auto& src : rows) kept = kept || src == old;
        if (!kept) {
          EXPECT_FALSE(m->destination(old)) << c.name << " " << s << "." << r;
        }
      }
  }
}

TEST(ListRemap, BatchesThatDoNotAddUpAreRefusedWithAReason) {
  struct Case {
    const char* name;
    ListUpdate update;
    std::vector<int64_t> before, after;
  };
  const std::vector<Case> cases = {
      {"count grew without an insert", {}, {2}, {3}},
      {"count kept despite a delete", {.deletedRows = {at(0, 0)}}, {2}, {2}},
      {"deleted row does not exist", {.deletedRows = {at(0, 5)}}, {2}, {1}},
      {"inserted row past the new end", {.insertedRows = {at(0, 3)}}, {2}, {3}},
      {"section count off", {.insertedSections = {0}}, {1}, {1}},
      {"move into a deleted source section", {.deletedSections = {0}, .movedRows = {{at(0, 0), at(0, 0)}}}, {1, 1}, {1}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ListRemap::make(c.update, c.before, c.after, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
}  // namespace ui
