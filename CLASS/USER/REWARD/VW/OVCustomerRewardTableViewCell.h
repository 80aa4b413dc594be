#pragma once
// The Me tab's bonus cell: the server's "MINE_SERVICE" entries four to a row (the coupons entry
// with a dot while coupons wait), and below them the strip with the available bonus, which
// reports code 12. Rebuilt on every menus reload, keeping the summary it holds; the Me tab hands
// in each new summary. The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/UIKitForward.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <cstdint>
#include <functional>
#include <memory>

struct OVCustomerRewardModel;
class OVCustomerRewardGridView;

class OVCustomerRewardTableViewCell : public OVApplicationBaseTableViewCell, public OVCustomerManagerDelegate {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVCustomerRewardTableViewCell)
  static constexpr std::uint64_t kBonusAction = 12;

  void qrn_onInitViews() override;
  void userManagerOnUnReadMessageCountChanged() override;

  const std::shared_ptr<OVCustomerRewardModel>& model() const { return model_; }
  void setModel(std::shared_ptr<OVCustomerRewardModel> model);
  void layout();
  // "Me_Bonus_Strip_Title: $<amount>", a missing or empty amount reading "0"; "****" for the
  // amount while masked.
  void p_handle(const std::string& amount);
  // Masked with the account card's figures.
  void setMasked(bool masked);
  bool masked() const { return masked_; }

  std::function<void(std::uint64_t code)> block;
  ui::ViewPtr container, bonusContainer;
  std::shared_ptr<OVCustomerRewardGridView> coupon;
  std::shared_ptr<ui::BadgeView> couponDot;
  std::vector<std::shared_ptr<OVCustomerRewardGridView>> entries;
  std::shared_ptr<ui::ImageView> bonusImageView, arrowImageView;
  std::shared_ptr<ui::Label> contentLabel;

 private:
  std::shared_ptr<OVCustomerRewardModel> model_;
  std::string amount_;
  bool masked_ = false;
  foundation::NotificationCenter::Token menusObserver_;
};
