#pragma once
// The recommended tasks at the bottom of the bonus centre: a white panel with a sideways row of
// task cells, three to a screen width, loaded once when built and hidden while there is no task.
// Tapping an open task opens its link through the router; other states do nothing. The centre's
// content owns it; it holds the centre weakly. Main thread only.

#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <vector>

struct OVCustomerRewardTaskModel;

class OVCustomerRewardTaskView : public ui::View,
                                 public ui::CollectionViewDataSource,
                                 public ui::CollectionViewDelegateFlowLayout {
 public:
  static constexpr double kCollectionHeight = 140;
  // Built empty and hidden, then the tasks are asked for.
  static std::shared_ptr<OVCustomerRewardTaskView> init();

  void setTasks(std::vector<std::shared_ptr<OVCustomerRewardTaskModel>> tasks);
  void p_requestTask(std::function<void()> completion);
  // Claims a claimable task's reward, then reloads the tasks; no server status leads here yet.
  void p_claimTask(const OVCustomerRewardTaskModel& task);
  void setWeakSuperViewController(const std::shared_ptr<ui::ViewController>& screen) { weakSuperViewController = screen; }

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return int64_t(tasks.size()); }
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath&) override;

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::CollectionView> collection;
  std::vector<std::shared_ptr<OVCustomerRewardTaskModel>> tasks;
  std::weak_ptr<ui::ViewController> weakSuperViewController;

 private:
  void setupView();
};
