#pragma once
// The head of one symbol's alert list: the symbol code and its Bid and Ask, each in the colour
// of its last move ("--" for a missing price), over a pale band. Redrawn by setModel. Owned by
// the list screen; main thread only.

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVMarketsWarningHeader : public ui::View {
 public:
  static std::shared_ptr<OVMarketsWarningHeader> create();
  void setModel(std::shared_ptr<OVMarketsSymbolModel> model);
  const std::shared_ptr<OVMarketsSymbolModel>& model() const { return model_; }

  std::shared_ptr<ui::Label> titleL;
  std::shared_ptr<ui::Label> priceL;

 private:
  std::shared_ptr<OVMarketsSymbolModel> model_;
};
