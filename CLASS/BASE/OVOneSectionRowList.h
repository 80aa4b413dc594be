#pragma once
// A table screen that lists its row models in one section, a row each. `Base` is the table screen it
// builds on (one that holds `dataSourceArray`). Main thread only.

#include "UIKit/Lists/TableView.h"

#include <cstdint>

template <class Base>
class OVOneSectionRowList : public Base {
 public:
  using Base::Base;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(this->dataSourceArray.size()); }
};
