#pragma once
// One card of the next-step guide: its kind, the three texts a banner shows and what its button
// does. Made only by the factories below, which look the texts up and format the amount in. A
// plain value shared by the guide and its banners; main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVIntroducerModel {
 public:
  // Kinds; banners and the capital listener compare against these numbers.
  enum : std::uint64_t {
    kRegister = 0,
    kOpenLive = 1,
    kFirstDeposit = 2,
    kDepositPercent = 3,
    kLimitedTimeDeposit = 4,
    kFirstTrade = 5,
  };

  std::uint64_t type = kRegister;
  std::string title;
  std::string content;
  std::string buttonTitle;
  std::function<void()> block;

  static std::shared_ptr<OVIntroducerModel> loginModelWithDemoAmount(const std::string& amount);
  static std::shared_ptr<OVIntroducerModel> openLiveModelWithBonusAmount(const std::string& amount);
  static std::shared_ptr<OVIntroducerModel> firstDepositModelWithBonusAmount(const std::string& amount);
  static std::shared_ptr<OVIntroducerModel> depositModelWithBonusPercent(const std::string& percent);
  static std::shared_ptr<OVIntroducerModel> activityModelWithBonus(const std::string& amount);
  // The amount is the current capital's cash-bonus balance, read now.
  static std::shared_ptr<OVIntroducerModel> openPositionModel();
};
