#pragma once
// The Home tab's root screen: a header block (banner carousel, notice ticker, shortcut grid and
// profit ticker, alone or with a live-room strip) above a pinned title and the copy-trading list,
// all in one outer scrolling page. Its content comes from five parallel requests; the last good
// content is cached and shown at the next launch. Living from the first launch until the process
// ends, it also turns pushed chat messages into local notifications while that chat is not open,
// keeps the reward and message dots current, and starts the start-up popup queue. Created once by
// the root tab bar; main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/SOCKET/OVChatSocketDelegate.h"

#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/BadgeView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/PagerView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OVApplicationBannerModel;
struct OVHomeAnalyze;
struct OVHomeNotice;
struct OVHomeProfitPost;
struct OVLiveStreamingListModel;
struct OVMasterFollowListModel;
class OVMasterFollowController;
class OVIntroducerView;
namespace ui {
class ConstraintGroup;
}
class OVNoticeCell;
class OVHomeTranscationCell;
class OVHomeTranscationWithLivingCell;
class OVRowItem;

class OVHomeController : public OVApplicationBaseViewController,
                         public OVTradeAccountManagerProtocol,
                         public OVCustomerManagerDelegate,
                         public OVChatSocketDelegate,
                         public ui::PagerViewDataSource,
                         public ui::TableViewDataSource,
                         public ui::TableViewDelegate,
                         public ui::GestureRecognizerDelegate {
 public:
  // Row types of the header block.
  enum RowType : int64_t { Banner = 0, Notice = 1, Function = 2, Transcation = 5, TranscationWithLiving = 7 };
  static constexpr double kFooterGap = 8;
  static constexpr double kPinHeaderHeight = 52;

  OVHomeController() = default;
  ~OVHomeController() override;

  // Life cycle ---
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

  // Content ---
  std::vector<std::shared_ptr<OVApplicationBannerModel>> banners;
  std::vector<std::shared_ptr<OVHomeNotice>> notices;
  std::vector<std::shared_ptr<OVHomeProfitPost>> profits;
  std::vector<std::shared_ptr<OVMasterFollowListModel>> follows;
  std::optional<std::vector<std::shared_ptr<OVLiveStreamingListModel>>> livings;  // never cached
  std::vector<std::shared_ptr<OVHomeAnalyze>> analyzes;                          // always empty here
  std::vector<std::shared_ptr<OVRowItem>> dataSourceArray;
  bool showRedpacketOrGeniusAlert = false;

  // The copy-trading list, made on first use with this screen as its host.
  const std::shared_ptr<OVMasterFollowController>& follow();
  // The header block's height now: its rows, plus the gap when it is drawn.
  double headerHeight() const;

  // Views (none before the first successful menu gate) ---
  std::shared_ptr<ui::TableView> topTableView;
  std::shared_ptr<ui::PagerView> pager;  // the outer page (the paging container)
  std::shared_ptr<ui::Button> redpackageB, messageB;
  std::shared_ptr<ui::BadgeView> redpackageDot, messageDot;
  ui::ViewPtr rightItemsView;
  std::shared_ptr<OVIntroducerView> introducerView;
  // The banner's distance from the bottom, above the tab bar.
  std::shared_ptr<ui::ConstraintGroup> introducerBottom;
  std::shared_ptr<ui::ConstraintGroup> pagerBottom;
  std::weak_ptr<OVNoticeCell> noticeCell;
  std::weak_ptr<OVHomeTranscationCell> transcationCell;
  std::weak_ptr<OVHomeTranscationWithLivingCell> livingCell;
  std::vector<std::string> titleArray;
  std::vector<ui::ViewControllerPtr> chidleArray;

  // Operations ---
  // Scrolls the outer page so that the pinned copy-trading title sits at the top.
  void scrollToCopyMasterTop();
  // Skeleton placeholders of the header block (four rows) on and off.
  void showSkeleton();
  void hiddenSkeleton();
  bool isSkeletonShowing() const { return skeleton_; }
  // The five content requests; their answers rebuild the rows and rewrite the cache.
  void p_request();
  // Builds the header rows from the content.
  void p_handleDataSource();

  // Listeners ---
  void onMTAccountManagerCurrentAccountChanged() override { p_handleDataSource(); }
  void onMTAccountManagerOpenAccountStatusChanged() override { p_handleDataSource(); }
  void userManagerOnUnReadMessageCountChanged() override;
  void socket_onReceiveNewMessage(const OVIMMessageDataModel& message) override;

  // Pager ---
  ui::ViewPtr tableHeaderViewInPagerView(ui::PagerView&) override { return topTableView; }
  double tableHeaderViewHeightInPagerView(ui::PagerView&) override { return headerHeight(); }
  ui::ViewPtr viewForPinSectionHeaderInPagerView(ui::PagerView&) override { return pinHeader_; }
  double heightForPinSectionHeaderInPagerView(ui::PagerView&) override { return kPinHeaderHeight; }
  int64_t numberOfListsInPagerView(ui::PagerView&) override { return int64_t(chidleArray.size()); }
  std::shared_ptr<ui::PagerListView> pagerView(ui::PagerView&, int64_t index) override;
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(ui::GestureRecognizer& a,
                                                                           ui::GestureRecognizer& b) override;

  // Header table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 0; }
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t section) override;

 private:
  void p_readCache();
  void p_menuGate();
  void p_setupViews();
  void p_setupNavigationBar();
  void p_setupTopTableView();
  void p_setupPagerView();
  void p_setupIntroducer();
  double p_introducerBottomInset() const;
  void p_keepListsClearOfIntroducer();
  void p_writeCache() const;
  void p_openTranscation();
  // The rows the table shows now: the skeleton's four while it shows.
  const std::vector<std::shared_ptr<OVRowItem>>& shownRows() const;
  bool footerGapShown(int64_t section) const;
  double rowHeightOf(int64_t type) const;

  std::shared_ptr<OVMasterFollowController> follow_;
  ui::ViewPtr pinHeader_;
  std::vector<std::shared_ptr<OVRowItem>> skeletonRows_;
  bool viewsBuilt_ = false;
  bool hadCache_ = false;
  bool skeleton_ = false;
};
