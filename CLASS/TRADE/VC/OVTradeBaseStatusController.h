#pragma once
// The base of the Trade tab's account-dependent list pages: it keeps a page in step with the
// sign-in state and the trading-account state, covering it with a placeholder when there is no
// usable account or the demo has expired, clearing it on sign-out, and asking the subclass to load
// (loadListData) when the page is shown or its account changes. The base itself requests nothing.
// The paged host owns the page; the page listens to the manager (held weakly there). Main thread.

#include "ACCOUNT/ML/OVTradeAccountModel.h"
#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// What the Trade tab asks of its account-dependent pages.
class PageLoadConfig;

class OVTradeStatusControllerProtocol {
 public:
  virtual ~OVTradeStatusControllerProtocol() = default;
  virtual bool hasAccess() { return false; }
  virtual void loadListData() {}
};

class OVTradeBaseStatusController : public OVApplicationCommonPagerChildViewController,
                                    public OVTradeAccountManagerProtocol,
                                    public OVTradeStatusControllerProtocol {
 public:
  // Markets, the tab the empty lists send the user to.
  static constexpr int64_t kMarketsTabTag = 100;

  void viewDidLoad() override;

  // A usable current account; without one the table's refresh and load-more also end.
  bool hasAccess() override;
  // The subclass's request; the base's is empty.
  void loadListData() override {}
  // The host made this page the visible one.
  void listDidAppear() override;
  // From segmented hosts that report page visibility (the Trade tab's own host does not).
  void sg_onPageControllerIsVisableChanged(bool visible);

  void onMTAccountManagerOpenAccountStatusChanged() override;
  void p_handleLoginStatuChangeNotification();
  // Applies the state read afresh from the manager; the status given is not used.
  void p_updateSatusView(int64_t status);
  void p_removeAllEmptyStatusView();
  void showNoneAccount();
  void showExpired();

  void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& owner) { weakSuperVC_ = owner; }
  std::shared_ptr<ui::ViewController> weakSuperVC() const { return weakSuperVC_.lock(); }
  int64_t status = 0;
  std::optional<OVTradeAccountModel> accountModel;

 protected:
  // The lists' look: the page colour behind cards, no separators.
  void p_styleList();
  // The current account when there is one, as a value the page may keep.
  static std::optional<OVTradeAccountModel> currentAccountCopy();
  static bool isCurrentDemoExpired();
  // The empty state of the trade lists: "Load_Tip_Empty" with a button to the Markets tab.
  std::shared_ptr<PageLoadConfig> openPositionEmptyConfig();

 private:
  void p_showPlaceholder(const std::string& textKey, const std::string& buttonKey, std::function<void()> action);
  std::weak_ptr<ui::ViewController> weakSuperVC_;
};
