#pragma once
// The live account cards: the demo card's figures under the live title (with the statistics
// button), the cash bonus as a third figure, and by variant an expiry label, the identity-check
// panel, or both under the picture. Main thread only.

#include "ACCOUNT/VW/OVTradeDemoAccountCard.h"

#include <memory>
#include <optional>
#include <string>

class OVTradeKYCView;

class OVTradeLiveAccountCard : public OVTradeDemoAccountCard {
 public:
  // "--" until the first capital report, then the money text of its cash bonus.
  const std::string& cashBonus() const { return cashBonus_; }
  void setCashBonus(const std::optional<std::string>& balance);
  std::shared_ptr<OVTitleValueNewView> cashBonusView;

  void onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>& capital) override;
  void eyeButtonTapped(ui::Button& button) override;
  void p_cashBonusAction();

 protected:
  void onInitView() override;
  virtual void layout_backgroudImageView();

 private:
  std::string cashBonus_ = "--";
};

class OVTradeLiveAccountKycCard : public OVTradeLiveAccountCard {
 public:
  std::shared_ptr<OVTradeKYCView> kycView;

 protected:
  void onInitView() override;
  void layout_backgroudImageView() override {}
};

class OVTradeLiveAccountExpiredCard : public OVTradeLiveAccountCard {
 public:
  std::shared_ptr<OVEdgeLabel> expiredLabel;
  // The days left of the current account as the label counts them (at least 1).
  static int64_t expiryDaysForTimeLeft(int64_t milliseconds);

 protected:
  void onInitView() override;
  // Under the picture, padded at both sides; the label ends the card or leaves room below.
  void p_placeExpiredLabel(bool endsCard);
};

class OVTradeLiveAccountExpiredKycCard : public OVTradeLiveAccountExpiredCard {
 public:
  std::shared_ptr<OVTradeKYCView> kycView;

 protected:
  void onInitView() override;
};
