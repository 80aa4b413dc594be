#pragma once
// One category chip of the analysis and news bars: the category's name centred in a round chip,
// bold white on the title colour when selected, plain otherwise. Other hosts colour `textL`
// themselves. The collection owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "UIKit/Views/Label.h"

#include <memory>

struct OVMarketsCategoryModel;

class OVAnalyzeFilterCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVAnalyzeFilterCell"; }
  // The name's width in the 12-point system font plus 31; 24 high.
  static ui::Size itemSizeWithModel(const OVMarketsCategoryModel* model);

  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVMarketsCategoryModel> model);
  const std::shared_ptr<OVMarketsCategoryModel>& model() const { return model_; }
  void setSelectFlag(bool selected);
  bool selectFlag() const { return selectFlag_; }

  std::shared_ptr<ui::Label> textL;

 private:
  std::shared_ptr<OVMarketsCategoryModel> model_;
  bool selectFlag_ = false;
};
