#pragma once
// The Trade tab's header: the current trading account's equity in large figures over a grid of
// floating profit, margin, free margin and margin level, as the trading-account manager keeps them,
// with a demo badge, a deposit button and an explanation sheet behind every figure's icon. It
// computes nothing and issues no request; it redraws on every capital announcement. The Trade tab
// owns it; it listens to the manager (held weakly there) from creation on. Main thread only.

#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

class OVEdgeLabel;
class OVTitleValueImageView;
namespace ui {
class Label;
}

class OVTradeCapitalCard : public ui::View, public OVTradeAccountManagerProtocol {
 public:
  // Built, registered with the manager and showing its capital and status of the moment.
  static std::shared_ptr<OVTradeCapitalCard> create();
  // 192 points plus what the top safe area adds on phones that have one.
  static double cardHeight();

  // Bottom cover (the Trade tab shows it once the card has scrolled under the title bar) ---
  void showBottomCover();
  void hideBottomCover();

  // Listener ---
  void onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>& capital) override;
  void onMTAccountManagerOpenAccountStatusChanged() override;

  // Actions (also what the taps run) ---
  void p_onRechargeAction();
  void p_showTextSheet(const std::string& title, const std::string& content);
  // With positions open on a usable account, a margin level below 100 %; read at call time.
  static bool isMarginWarning();

  void layoutSubviews() override;

  std::shared_ptr<ui::ImageView> backgroundImageView;
  std::shared_ptr<ui::Label> equityNameLabel;
  std::shared_ptr<ui::Label> equityLabel;
  std::shared_ptr<ui::ImageView> equityImageView;
  std::shared_ptr<OVEdgeLabel> demoMarkLabel;
  std::shared_ptr<ui::ImageView> demoMarkImageView;
  std::shared_ptr<OVEdgeLabel> rechargeButton;
  std::shared_ptr<ui::ImageView> rechargeImageView;
  std::shared_ptr<OVTitleValueImageView> totalProfitView, marginView, freeMarginView, marginLevelView;
  std::shared_ptr<ui::View> bottomCoverView;
  std::shared_ptr<ui::ImageView> bottomCoverImageView;

 private:
  void p_setupViews();
  void p_updateCard(const std::shared_ptr<OVTradeCapitalModel>& capital);
  std::shared_ptr<OVTitleValueImageView> p_figure(const std::string& titleKey, const std::string& descriptionKey);
};
