#pragma once
// A table screen that lists its row models in one section, a row each, and lets no row be
// selected: what the rows offer sits on their own buttons and links. `Base` is the table screen it
// builds on. Main thread only.

#include "UIKit/Lists/TableView.h"

#include <cstdint>
#include <optional>

template <class Base>
class OVUnselectableRowList : public Base {
 public:
  using Base::Base;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(this->dataSourceArray.size()); }
  std::optional<ui::IndexPath> willSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return std::nullopt;
  }
};
