#pragma once
// The three quote rows with the user's positions folded out under them (classic, change and
// trend styles; the grid has none). The watch list picks them; main thread only.

#include "MARKETS/VW/OVMarketsSymbolListCell.h"
#include "MARKETS/VW/OVMarketsSymbolListPositionView.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleChangeCell.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleLineCell.h"

class OVMarketsSymbolListPositionCell : public OVMarketsPositionRow<OVMarketsSymbolListCell, 5, 10> {
 public:
  using OVMarketsPositionRow::OVMarketsPositionRow;
  OV_CELL_CLASS(OVMarketsSymbolListPositionCell)
};

class OVMarketsSymbolListStyleChangePositionCell : public OVMarketsPositionRow<OVMarketsSymbolListStyleChangeCell, 0, 12> {
 public:
  using OVMarketsPositionRow::OVMarketsPositionRow;
  OV_CELL_CLASS(OVMarketsSymbolListStyleChangePositionCell)
};

class OVMarketsSymbolListStyleLinePositionCell : public OVMarketsPositionRow<OVMarketsSymbolListStyleLineCell, 0, 12> {
 public:
  using OVMarketsPositionRow::OVMarketsPositionRow;
  OV_CELL_CLASS(OVMarketsSymbolListStyleLinePositionCell)
};
