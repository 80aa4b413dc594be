#pragma once
// A row of the switch-symbol drawer: watch star, symbol code, bid and change percentage. Each row
// follows the quote pushes of its own symbol without reloading the list. Owned by its table;
// main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <memory>

struct OVMarketsSymbolModel;
namespace ui {
class Button;
class Label;
}

class OVMarketsChangeCell : public OVApplicationBaseTableViewCell, public OVMarketsWebSocketDelegate {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsChangeCell)
  static double rowHeight() { return 52; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void setModel(const std::shared_ptr<OVMarketsSymbolModel>& model);
  void setSelectFlag(bool selectFlag);
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override;

  std::shared_ptr<OVMarketsSymbolModel> model;
  bool selectFlag = false;
  std::shared_ptr<ui::Button> watchButton;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> priceLabel;
  std::shared_ptr<ui::Label> chgLabel;
};

// The column titles above the drawer's symbol list.
class OVMarketsChangeSectionHeader : public OVApplicationBaseTableViewHeaderFooterView {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "OVMarketsChangeSectionHeader"; }
  static double viewHeight() { return 24; }
  void p_setupViews() override;

  std::shared_ptr<ui::Label> leftLabel;
  std::shared_ptr<ui::Label> rightLabel;
};
