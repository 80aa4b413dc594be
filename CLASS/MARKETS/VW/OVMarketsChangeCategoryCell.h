#pragma once
// One symbol category as a tab of a horizontal collection: its name, coloured by whether it is
// the selected tab, with a dot under the selected one. The collection sets the model's
// selectFlag before handing it over and sizes the cell with calculateNormalSizeWithModel.
// Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"

#include <memory>
#include <string>

struct OVMarketsCategorySymbolModel;
namespace ui {
class Label;
}

class OVMarketsChangeCategoryCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVMarketsChangeCategoryCell"; }
  static constexpr double kHeight = 24, kDotSide = 4;

  void qrn_onInitViews() override;
  // A missing model changes nothing on screen.
  void setNormalModel(const std::shared_ptr<OVMarketsCategorySymbolModel>& model);
  static ui::Size calculateNormalSizeWithModel(const OVMarketsCategorySymbolModel& model);

  std::shared_ptr<OVMarketsCategorySymbolModel> normalModel;
  std::shared_ptr<ui::Label> titleL;
  ui::ViewPtr dotView;
};
