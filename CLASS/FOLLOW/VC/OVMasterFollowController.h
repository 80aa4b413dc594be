#pragma once
// The copy-trading feed: masters' published orders as cards, embedded as one list of a paged host
// in three modes. On the Home tab (the home page loads page 1 and hands it over) and on the
// Community copy page (loads page 1 itself) it has a sort bar and a category panel; on a symbol
// page (`quotationFlag`) it lists one symbol's orders. Pull-down returns to page 1, load-more
// continues; a card's tap opens the order's detail, its strip the master, its Follow the copy.
// A placed order or a published one brings page 1 again.
// The cards follow the quotes themselves; the feed never reloads on a tick. The host owns it; it
// holds the host weakly. Main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "FOLLOW/VW/OVMasterFilterCell.h"
#include "Foundation/NotificationCenter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OVMasterFollowListModel;
struct OVMasterFilterModel;
struct OVMasterCategoryFilterModel;
class OVMasterFollowTableViewHeader;
class OVMasterFollowFilterView;
class OVResponse;

class OVMasterFollowController : public OVOneSectionRowList<OVApplicationCommonPagerChildViewController> {
 public:
  static constexpr int64_t kPageSize = 20;
  static constexpr double kCoverAlpha = 0.6;
  static constexpr double kAnimation = 0.25;

  OVMasterFollowController() = default;
  // Tests measure the sort bar's texts with their own measurer.
  explicit OVMasterFollowController(OVMasterFilterCell::TextMeasurer measure) : measure_(std::move(measure)) {}

  // Set up by the host ---
  void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& host) { weakSuperVC_ = host; }
  std::shared_ptr<ui::ViewController> weakSuperVC() const { return weakSuperVC_.lock(); }
  bool quotationFlag = false;  // symbol mode
  bool communityFlag = false;  // loads its own first page
  // Symbol mode: a code other than the current one requests its page 1; the same does nothing.
  void setSymbolCode(const std::string& code);
  const std::optional<std::string>& symbolCode() const { return symbolCode_; }
  void setDataSourceArray(const std::vector<std::shared_ptr<OVMasterFollowListModel>>& follows);
  void setPageNo(uint64_t page) { pageNo = page; }

  // What the next request sends: the category code ("" at build, none after all categories)
  // and the sort, "SCORE" from creation.
  std::optional<std::string> category;
  std::optional<std::string> orderCondition = std::string("SCORE");

  void viewDidLoad() override;
  void reloadData();
  // The placeholder rows and, outside symbol mode, the sort bar's placeholder chips.
  void showSkeleton();
  void hiddenSkeleton();

  // Sort bar, panel and cover (none in symbol mode) ---
  std::shared_ptr<OVMasterFollowTableViewHeader> header;
  std::shared_ptr<OVMasterFollowFilterView> filterPopView;
  ui::ViewPtr cover;
  const std::shared_ptr<OVMasterFilterModel>& allFilterModel();
  // The panel's entries from the catalogue (loaded first when it is empty).
  void p_fillFilterPanel();

  // Rows ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::shared_ptr<OVMasterFollowListModel> orderAt(size_t row) const;

  // Requests ---
  void p_firstPage();
  void p_loadMore();
  void p_request();

 private:
  void p_setupSortBar();
  void p_openPanel();
  void p_chooseCategory(const std::shared_ptr<OVMasterCategoryFilterModel>& choice);
  void p_handleResponse(const OVResponse& response);
  void p_storeHomeCache() const;
  void p_push(const ui::ViewControllerPtr& screen) const;

  std::weak_ptr<ui::ViewController> weakSuperVC_;
  std::optional<std::string> symbolCode_;
  std::shared_ptr<OVMasterFilterModel> allFilterModel_;
  OVMasterFilterCell::TextMeasurer measure_ = OVMasterFilterCell::systemMeasurer();
  foundation::NotificationCenter::Token userInfoObservation_, orderObservation_, publishObservation_;
  bool answeredBeforeView_ = false;
};
