#pragma once
// The Markets tab's second page, the market movers: the movers header over one list whose rows
// follow the chosen type (the fluctuation timeline, paged, or one of the four rankings). Opening
// the timeline posts "kMarketFluctuationHideNotification". Owned by the tab's pager; main thread.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVApplicationSGPageControllerProtocol.h"
#include "BASE/OVOneSectionRowList.h"
#include "MARKETS/OTHER/OVMarketsTrackingManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OVMarketsTrackingHeaderView;
struct OVMarketsCategoryModel;

class OVMarketsTrackingController : public OVOneSectionRowList<OVApplicationBaseTableViewController>,
                                    public OVApplicationSGPageControllerProtocol {
 public:
  static constexpr std::int64_t kPageSize = 20;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void sg_onPageControllerIsVisableChanged(bool visable) override;

  // Stores the type and its number; load-more is on only for the timeline.
  void setType(std::string type);
  const std::string& type() const { return type_; }
  std::uint64_t u_type() const { return u_type_; }
  std::string category;
  std::vector<std::shared_ptr<OVMarketsCategoryModel>> categories;
  std::shared_ptr<OVMarketsTrackingHeaderView> headerView;

  void p_requestCategoryList();
  void p_requestTrackingList();

  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;

 private:
  std::string type_;
  std::uint64_t u_type_ = 0;
};
