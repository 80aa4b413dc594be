#pragma once
// Stand-in for the group-send receiver header until it lands: the receivers' names in one
// wrapping line. Its height never changes, so the update block is kept but not run. Main thread.

#include "CHAT/ML/DATA/OVIMListModel.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <vector>

class OVAdvisoryGroupSendHeaderView : public ui::View {
 public:
  static std::shared_ptr<OVAdvisoryGroupSendHeaderView> initWithModels(
      const std::vector<std::shared_ptr<OVIMListModel>>& models);
  void setUpdateBlock(std::function<void()> block) { updateBlock_ = std::move(block); }
  ui::Size systemLayoutSizeFittingCompressed(double width) const;
  std::shared_ptr<ui::Label> namesLabel;

 private:
  void build(const std::vector<std::shared_ptr<OVIMListModel>>& models);
  std::function<void()> updateBlock_;
};
