#pragma once
// A table screen that lists its row models in one section, a row each, and lets no row be
// selected: what the rows offer sits on their own buttons and links. `Base` is the table screen it
// builds on. Main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "UIKit/Lists/TableView.h"

#include <optional>

template <class Base>
class OVUnselectableRowList : public OVOneSectionRowList<Base> {
 public:
  using OVOneSectionRowList<Base>::OVOneSectionRowList;

  std::optional<ui::IndexPath> willSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return std::nullopt;
  }
};
