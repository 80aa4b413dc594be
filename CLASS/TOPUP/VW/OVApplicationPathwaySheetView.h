#pragma once
// The channel chooser: a bottom sheet listing deposit or withdrawal channels with the channel
// row, one highlighted, and Confirm, which closes the sheet and then reports the highlighted
// position. Close and a background tap report nothing. A host makes a new sheet for each opening;
// the popup list holds it while shown. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/UIKitForward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct OVApplicationPathwayModel;
struct OVApplicationWithdrawChannelModel;

class OVApplicationPathwaySheetView : public OVBasePopup,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate {
 public:
  // A deposit or a withdrawal channel.
  struct Item {
    std::shared_ptr<OVApplicationPathwayModel> channel;
    std::shared_ptr<OVApplicationWithdrawChannelModel> drawChannel;
  };

  static std::shared_ptr<OVApplicationPathwaySheetView> init() { return create<OVApplicationPathwaySheetView>(); }
  void setupViews() override;
  double widthAdaptePercent() const override { return 1; }

  void handleChannels(std::vector<Item> channels, int64_t selectIndex);
  void handleChannels(const std::vector<std::shared_ptr<OVApplicationPathwayModel>>& channels, int64_t selectIndex);
  void setSelectIndexBlock(std::function<void(int64_t)> block) { selectIndexBlock_ = std::move(block); }
  const std::vector<Item>& datas() const { return datas_; }
  int64_t selectIndex() const { return selectIndex_; }
  void confirm();
  void close();

  // Table ---
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(datas_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

  std::shared_ptr<ui::TableView> table;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Button> closeButton, confirmButton;
  std::shared_ptr<ui::View> confirmContainer;

 private:
  std::vector<Item> datas_;
  int64_t selectIndex_ = 0;
  std::function<void(int64_t)> selectIndexBlock_;
};
