#pragma once
// The deposit form's amount row: the channel's presets as a three-column grid and, below it, the
// custom-amount tile. From the amount in US dollars it works out on the device, exactly, the fee,
// the total, the amount paid in the channel's currency and the bonuses, checks the amount against
// the channel's limits and reports each change of the amount to the form. Display states: 0 idle,
// 1 out of limits, 2 accepted. The form's table owns it. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "TOPUP/VW/OVQuickTopupInputGridSuperViewProtocol.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/UIKitForward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct OVApplicationPathwayModel;
struct OVApplicationPathwayRateModel;
class OVQuickTopupInputGridCell;

class OVApplicationTopupAmountTableViewCell : public OVApplicationBaseTableViewCell,
                                              public ui::CollectionViewDataSource,
                                              public ui::CollectionViewDelegateFlowLayout,
                                              public OVQuickTopupInputGridSuperViewProtocol {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationTopupAmountTableViewCell)
  static constexpr int64_t kInputTag = 10000;

  // Set by the form ---
  // The amount after every reported change; none for "no amount".
  std::function<void(const std::optional<std::string>&)> onAmountChangeBlock;
  // The first-deposit tier the form was opened with: its bonus texts replace the channel's.
  std::shared_ptr<OVInitialTopupNoviceRechargeModel> firstRechargeModel;

  // A channel was chosen (before its rate is known): limits to the tile, presets rebuilt.
  void updateChannelModel(const std::shared_ptr<OVApplicationPathwayModel>& channel);
  // The channel's rate arrived: recompute or go idle, then rebuild the presets.
  void updateChanneRate(const std::shared_ptr<OVApplicationPathwayRateModel>& rate,
                        const std::shared_ptr<OVApplicationPathwayModel>& channel);

  // The tile's owner ---
  void unselectAll() override;
  void handleError(bool error) override;
  const CustomAmountBlock& customAmountBlock() const override { return customAmountBlock_; }
  void setCustomAmountBlock(CustomAmountBlock block) override { customAmountBlock_ = std::move(block); }

  // The preset grid ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t section) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override;
  bool shouldSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override;

  // What it shows ---
  const std::shared_ptr<OVQuickTopupInputGridCell>& inputV();
  int64_t status() const { return status_; }
  int64_t selectIndex() const { return selectIndex_; }
  double gridHeight() const { return gridHeight_; }
  const std::shared_ptr<OVApplicationPathwayModel>& channelModel() const { return channelModel_; }
  const std::shared_ptr<OVApplicationPathwayRateModel>& rateModel() const { return rateModel_; }

  std::shared_ptr<ui::Label> titleLabel, amountNameLabel, amountLabel, infoLabel;
  std::shared_ptr<ui::View> container;
  std::shared_ptr<ui::CollectionView> collection;

  void qrn_onInitViews() override;
  void p_calcuteRateAndFee();
  void updateStatus(int64_t status);
  // Whether `amount` lies within the channel's limits (a top of 0 or none: no limits at all).
  bool p_checkeIsValid(const std::string& amount) const;

 private:
  void p_reloadCollection();
  void p_reLayout();
  void applyLimits();
  size_t presetCount() const;
  std::optional<std::string> presetInUSD(size_t index) const;

  CustomAmountBlock customAmountBlock_;
  std::shared_ptr<OVQuickTopupInputGridCell> inputV_;
  std::shared_ptr<OVApplicationPathwayModel> channelModel_;
  std::shared_ptr<OVApplicationPathwayRateModel> rateModel_;
  int64_t status_ = 0;
  int64_t selectIndex_ = -1;
  double gridHeight_ = 0;
};
