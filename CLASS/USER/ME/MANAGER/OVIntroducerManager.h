#pragma once
// The next-step guide: decides on the device which step a user should take next (register, open
// a live account, trade, deposit, a limited-time offer) from the log-in state, the current
// trading account and the welcome-bonus summary, and hands that card to every registered banner.
// One process-wide instance, created at start-up; main thread only.

#include "Foundation/NotificationCenter.h"

#include <memory>
#include <vector>

class OVIntroducerModel;
class OVIntroducerView;
class OVTradeAccountManagerProtocol;

class OVIntroducerManager {
 public:
  // Creating it computes the card once and starts listening to log-ins, closed banners and the
  // trading accounts.
  static OVIntroducerManager& shared();

  // Hands the current card (or none) to `view` and keeps it, weakly, among the banners.
  static void addView(const std::shared_ptr<OVIntroducerView>& view);
  // Forgets every banner and recomputes the card; does nothing before the guide exists.
  static void reset();
  // Unused in the app: with the open-live card, an offer to open a live account 1.5 s later.
  static void showRegisterSuccessAlert();

  const std::shared_ptr<OVIntroducerModel>& model() const { return model_; }
  // Stores the card, hands it to every banner still alive (dropping gone ones) in registration
  // order, then posts "kIntroducerUpdateNotification".
  void setModel(std::shared_ptr<OVIntroducerModel> model);
  // Reloads the welcome-bonus summary, then decides the card from it.
  void requestModel();
  // The banners still alive, in registration order.
  std::vector<std::shared_ptr<OVIntroducerView>> views() const;

  OVIntroducerManager(const OVIntroducerManager&) = delete;
  OVIntroducerManager& operator=(const OVIntroducerManager&) = delete;

 private:
  OVIntroducerManager();
  static bool& created();
  void p_decide();
  void onCapitalChanged();

  std::shared_ptr<OVIntroducerModel> model_;
  std::vector<std::weak_ptr<OVIntroducerView>> views_;
  std::shared_ptr<OVTradeAccountManagerProtocol> listener_;
  std::vector<foundation::NotificationCenter::Token> observers_;
  friend class OVIntroducerAccountListener;
};
