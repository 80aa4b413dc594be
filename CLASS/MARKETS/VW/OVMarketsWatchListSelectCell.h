#pragma once
// A catalogue symbol with its watch star, as the add-symbol pages and search results list it: the
// code and name (the search text highlighted in each), and a star that asks its owner to change
// the watched state and spins until the answer. The owning list hands it models; main thread.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVMarketsWatchListSelectCell : public OVApplicationBaseTableViewCell {
 public:
  using SelectBlock = std::function<void(const std::shared_ptr<OVMarketsSymbolModel>&, bool wanted)>;
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsWatchListSelectCell)
  static double rowHeight() { return 60; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> model, bool select, const std::optional<std::string>& searchText);
  void onWatchStatusChanged(bool watched);
  void setSelectBlock(SelectBlock block) { selectBlock = std::move(block); }
  void p_onCheckAction();

  // `text` in `font` and `color`, its first case-insensitive occurrence of `search` in `mark`.
  static ui::AttributedString highlighted(const std::string& text, const std::string& search, const ui::Font& font,
                                          const ui::Color& color, const ui::Color& mark);

  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Label> descLabel;
  std::shared_ptr<ui::Button> checkButton;
  std::shared_ptr<OVMarketsSymbolModel> symbolModel;
  SelectBlock selectBlock;
};
