#pragma once
// The day data block at the top of the symbol detail header: the bid with its change and
// percentage against the previous close on the left, the day's open, close, high, low (and for
// symbols with a volume, amount and volume) on the right, and a one-line hover strip at the bottom
// edge while the header is scrolled away. Built from one detail payload; fed quotes and day
// statistics by the screen. Main thread only.

#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

struct OVMarketsSymbolDetailNewModel;
struct OVMarketsSymbolDetailModel;
struct OVMarketsSymbolModel;

class OVMarketsDetailDataView : public ui::View {
 public:
  static std::shared_ptr<OVMarketsDetailDataView> viewWithModel(const std::shared_ptr<OVMarketsSymbolDetailNewModel>& model);
  static double heightWithShare(bool share) { return share ? 86 + 8 : 72 + 8; }

  // None stores none and changes nothing else.
  void updateSymbol(const std::shared_ptr<OVMarketsSymbolModel>& symbol);
  void updateDetail(const std::shared_ptr<OVMarketsSymbolDetailModel>& detail);
  void handleHover(bool hover);
  void layoutSubviews() override;

  std::shared_ptr<OVMarketsSymbolDetailNewModel> model;
  std::shared_ptr<OVMarketsSymbolModel> symbolModel;
  std::shared_ptr<OVMarketsSymbolDetailModel> symbolDetail;
  std::shared_ptr<ui::Label> priceL;
  std::shared_ptr<ui::Label> openL, closeL, highL, lowL, amoutL, volumeL;
  std::shared_ptr<ui::Label> open, close, high, low, amout, volume;
  ui::ViewPtr hoverView;
  std::shared_ptr<ui::Label> hoverLabel;

 private:
  void p_setupViews();
  bool share_ = false;
  ui::ViewPtr separator_, band_;
};
