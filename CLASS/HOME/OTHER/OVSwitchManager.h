#pragma once
// The signed-in user's on/off switches kept on the back end (one-tap trading, pushes, e-mails,
// message-centre categories): nineteen cached states, loaded in one request at creation and on
// every sign-in, cleared on sign-out, changed one at a time. Screens read a state synchronously.
// One instance, made at start-up; the class operations use that instance and never make it.
// Main thread only.

#include "HOME/OTHER/OVSwitchResultModel.h"

#include "Foundation/NotificationCenter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class OVSwitchManager {
 public:
  // Creation ---
  // Made on first use: builds the records, watches sign-in and sign-out and loads at once.
  static OVSwitchManager& sharedManager();
  OVSwitchManager(const OVSwitchManager&) = delete;
  OVSwitchManager& operator=(const OVSwitchManager&) = delete;

  // Reading ---
  // The record of `type` in the instance, or none (no such type, or no instance yet).
  static OVSwitchResultModel* modelForType(std::uint64_t type);
  // The cached state, false for a type without a record; before the first successful load it
  // also starts a load, without waiting for it.
  static bool switchForType(std::uint64_t type);
  static std::vector<bool> switchForTypes(const std::vector<std::uint64_t>& types);
  // Runs `block` once the states have loaded: at once when they have, else after the next
  // successful load (a screen that must not ask about a switch it has not read yet).
  static void afterLoad(std::function<void()> block);

  // Changing ---
  // Sends the new state; on success the cache takes it, on failure the back end's message shows
  // on the top screen and the cache keeps the old state. `completion` then gets whether it
  // succeeded, so a screen that toggled at once can undo. A type without a record sends nothing
  // and gets a failure on a later turn of the main queue.
  static void updateSwitchForType(std::uint64_t type, bool on, std::function<void(bool success)> completion);

  const std::vector<OVSwitchResultModel>& modelsArray() const { return modelsArray_; }
  bool isSetted() const { return isSetted_; }

  // Tests: forgets the instance (the next sharedManager() makes a new one).
  static void resetForTesting();

 private:
  OVSwitchManager();
  void p_request();
  void p_onLoginStateChanged();

  std::vector<OVSwitchResultModel> modelsArray_;
  // Changes made here since creation (a confirmed update, a sign-out), and the last one each record
  // took: a list answer asked for before a record's change is older than the record, and leaves it.
  std::uint64_t changes_ = 0;
  std::vector<std::uint64_t> changedAt_;
  bool isSetted_ = false;
  std::vector<std::function<void()>> waitingForLoad_;
  foundation::NotificationCenter::Token loginObservation_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
