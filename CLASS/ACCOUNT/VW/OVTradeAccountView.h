#pragma once
// The trading-account card block at the top of the signed-in Me tab: shows the one card that the
// account state calls for (no account, demo, live; expiring or expired; identity check open),
// rebuilds it when the manager reports a change, resizes itself to it and tells its host.
// Owned by the host screen; main thread only.

#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>

class OVTradeAccountView : public ui::View, public OVTradeAccountManagerProtocol {
 public:
  // The cards the block can show.
  enum class Card {
    None,
    NoAccount,
    DemoInfo,
    DemoExpiredAndInfo,
    Live,
    LiveKyc,
    LiveExpired,
    LiveExpiredKyc,
  };
  static constexpr int64_t kTenDaysMs = 10 * 86400000LL;

  // Builds the first card and starts listening; the resize callback is not called for it.
  static std::shared_ptr<OVTradeAccountView> initWithNavController(ui::NavigationController* navController);
  ~OVTradeAccountView() override;

  using StatusStyleChangeBlock = std::function<void(OVTradeAccountView&)>;
  void setOnStatusStyleChangeBlock(StatusStyleChangeBlock block) { onStatusStyleChangeBlock_ = std::move(block); }

  int64_t style() const { return style_; }
  int64_t openInfoStyle() const { return openInfoStyle_; }
  const ui::ViewPtr& contentView() const { return contentView_; }
  Card card() const { return card_; }
  // Rebuilds only for a pair other than the stored one.
  void setStyle(int64_t style, int64_t openInfoStyle);

  // The card the manager's state calls for with this pair.
  static Card chooseCard(int64_t style, int64_t openInfoStyle);

  // Listening ---
  void onMTAccountManagerOpenUserInfoChanged() override;
  void onMTAccountManagerOpenAccountStatusChanged() override;
  // An account that starts or stops expiring changes card while the tab stays open.
  void onMTAccountManagerCurrentAccountChanged() override;

  void p_openDemoAccount();
  void p_checkOpenLiveAccount();

 private:
  void setupView();
  ui::NavigationController* p_navController() const;

  std::weak_ptr<ui::ViewController> navController_;
  StatusStyleChangeBlock onStatusStyleChangeBlock_;
  int64_t style_ = 0;
  int64_t openInfoStyle_ = 0;
  Card card_ = Card::None;
  ui::ViewPtr contentView_;
};
