#pragma once
// The demo account cards: a title row, total equity, floating profit and margin level on a
// picture, an eye that masks the figures, and the open-live strip. The plain card is the base of
// the variants (an expiry label, a countdown label, or both) and of the live cards. A card listens
// to the trading-account manager from its build until it goes. Main thread only.

#include "ACCOUNT/VW/OVTradeBaseAccountCard.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"

#include <memory>
#include <optional>
#include <string>

class OVEdgeLabel;
class OVTitleValueNewView;
class OVTradeAccountOpenLiveView;
class OVTradeAccountTitleView;

class OVTradeDemoAccountCard : public OVTradeBaseAccountCard, public OVTradeAccountManagerProtocol {
 public:
  // Views ---
  std::shared_ptr<OVTradeAccountTitleView> titleView;
  std::shared_ptr<OVTradeAccountOpenLiveView> liveView;
  std::shared_ptr<ui::ImageView> backgroundImageView;
  std::shared_ptr<OVTitleValueNewView> totalEquityView;
  std::shared_ptr<OVTitleValueNewView> profitView;
  std::shared_ptr<OVTitleValueNewView> levelView;
  std::shared_ptr<ui::Button> eyeButton;

  // The last formatted figures, kept while they are masked.
  std::string profit, equity, level;

  // Listening ---
  void onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>& capital) override;
  void onMTAccountManagerCurrentAccountChanged() override {}

  // Selected masks the figures with "****", and says so with kFiguresMaskedNotification so that
  // figures shown beside the card follow.
  virtual void eyeButtonTapped(ui::Button& button);
  bool figuresMasked() const { return eyeButton && eyeButton->isSelected(); }
  static constexpr const char* kFiguresMaskedNotification = "kAccountCardFiguresMaskedNotification";
  static const char* maskedText();

 protected:
  void onInitView() override;
  // The shown value of a figure: the text, or "****" while masked.
  std::string p_shown(const std::string& text) const;
  // The current account's time left in milliseconds (the server counts seconds).
  static int64_t p_timeLeftMs();
  // The strip's constraints, replaced: `gap` below `above`, at the card's left and bottom.
  void p_placeLiveViewBelow(const ui::ViewPtr& above, double gap);
  // The picture's constraints, replaced: 127 high, 15 in from the sides, below the title row.
  void p_placePicture(double belowTitle);
  // Profit under the equity, margin level beside it, both `width` wide.
  void p_placeFigureColumns(double width);
};

class OVTradeDemoAccountExpiredCard : public OVTradeDemoAccountCard {
 public:
  std::shared_ptr<OVEdgeLabel> expiredLabel;

  void onMTAccountManagerCurrentAccountChanged() override;
  // The expiry text for the current account, or nothing to keep the shown one.
  static std::optional<std::string> expiryTextForCurrentAccount();

 protected:
  void onInitView() override;
  virtual void layoutLiveView();
  void p_expiredAction();
};

class OVTradeDemoAccountInfoCard : public OVTradeDemoAccountCard {
 public:
  std::shared_ptr<OVEdgeLabel> infoLabel;
  void handleTimer() override;

 protected:
  void onInitView() override;
};

class OVTradeDemoAccountExpiredAndInfoCard : public OVTradeDemoAccountExpiredCard {
 public:
  std::shared_ptr<OVEdgeLabel> infoLabel;
  void handleTimer() override;

 protected:
  void onInitView() override;
  void layoutLiveView() override;
};
