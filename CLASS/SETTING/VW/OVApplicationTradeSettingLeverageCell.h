#pragma once
// The leverage row of the trade settings: a heading and a four-column grid of the account's
// leverage options. A tap on an option that is not current goes to the screen through
// leverageChangeBlock; the cell itself never marks a choice. The settings table owns it. Main
// thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "SETTING/ML/OVApplicationLeverageModel.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/UIKitForward.h"

#include <functional>
#include <memory>
#include <vector>

class OVApplicationTradeSettingLeverageCell : public OVApplicationBaseTableViewCell,
                                              public ui::CollectionViewDataSource,
                                              public ui::CollectionViewDelegateFlowLayout {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationTradeSettingLeverageCell)

  // 44 for the heading, 25 per line of four options, 15 between lines and 15 below: 40 × lines + 44.
  static double calculateRowHeightWithItemCount(int64_t count);

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::CollectionView> collection;
  const std::vector<OVApplicationLeverageModel>& datasource() const { return datasource_; }
  void setDatasource(std::vector<OVApplicationLeverageModel> options);
  std::function<void(const OVApplicationLeverageModel&)> leverageChangeBlock;

  void qrn_onInitViews() override;

  // The grid ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t section) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override;

 private:
  std::vector<OVApplicationLeverageModel> datasource_;
};
