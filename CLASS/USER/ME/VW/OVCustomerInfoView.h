#pragma once
// The fixed header of the Me tab: the user's avatar and nickname, the VIP badge, and the account
// manager, settings and messages buttons. It follows the user record and the unread counters by
// itself and reports taps through onActionTapBlock (0 avatar or nickname, 1 settings, 2 messages,
// 3 account manager). The manager button carries a dot until the user taps it once for the
// manager now assigned. Owned by the Me tab; main thread only.

#include "Foundation/NotificationCenter.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UIKit/Views/View.h"
#include "UIKit/UIKitForward.h"

#include <cstdint>
#include <functional>
#include <memory>

struct OVCustomerManagerInfoModel;
struct OVCustomerModel;
class OVCustomerInfoVipView;

inline constexpr const char* kUserAgentIdKey = "kUserAgentIdKey";

class OVCustomerInfoView : public ui::View, public OVTradeAccountManagerProtocol, public OVCustomerManagerDelegate {
 public:
  // As wide as the shorter screen side, 115 high plus the notch's extra top inset.
  static std::shared_ptr<OVCustomerInfoView> init();

  void updateUserInfoModel(const std::shared_ptr<const OVCustomerModel>& user);
  void handleUserInfoChanged();
  void userManagerOnUnReadMessageCountChanged() override;
  void onMTAccountManagerOpenAccountStatusChanged() override {}

  const std::shared_ptr<OVCustomerManagerInfoModel>& userAgentInfo() const { return userAgentInfo_; }
  void setUserAgentInfo(std::shared_ptr<OVCustomerManagerInfoModel> info);

  void layoutSubviews() override;

  std::shared_ptr<ui::ImageView> avatarImageView;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<OVCustomerInfoVipView> vipView;
  std::shared_ptr<ui::Button> settingButton, msgButton, serviceButton;
  std::shared_ptr<ui::BadgeView> msgDot, serviceDot;
  std::function<void(int64_t code)> onActionTapBlock;

 private:
  void setupView();
  void report(int64_t code) const {
    if (onActionTapBlock) onActionTapBlock(code);
  }
  void onServiceTap();

  std::shared_ptr<OVCustomerManagerInfoModel> userAgentInfo_;
  foundation::NotificationCenter::Token userObserver_;
};
