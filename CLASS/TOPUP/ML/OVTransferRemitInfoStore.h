#pragma once
// What the remittance proof form keeps on the device, always per signed-in user: the payer's name
// and account number of the last successful report (secure item store, keys
// "kRemitInfoUserNameChacheKey" and "kRemitInfoCardNumberChacheKey" plus "_" and the user id), and
// unsent forms in the disk cache "RemitInfo" keyed by user and order number (the cache names its
// files by a hash, so no server text becomes a path). Both go at log-out. One instance for the
// process, made at start so that a log-out always finds it; main thread only.

#include "Foundation/NotificationCenter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class DiskCache;
}
struct OVTransferListModel;

class OVTransferRemitInfoStore {
 public:
  static constexpr const char* kCacheName = "RemitInfo";
  static constexpr std::uint64_t kCacheByteLimit = 102400;
  static constexpr const char* kNameKey = "kRemitInfoUserNameChacheKey";
  static constexpr const char* kCardNumberKey = "kRemitInfoCardNumberChacheKey";

  static OVTransferRemitInfoStore& shared();
  OVTransferRemitInfoStore(const OVTransferRemitInfoStore&) = delete;
  OVTransferRemitInfoStore& operator=(const OVTransferRemitInfoStore&) = delete;

  // Remembered payer of the signed-in user ---
  std::optional<std::string> rememberedName();
  std::optional<std::string> rememberedCardNumber();
  void rememberPayer(const std::string& name, const std::string& cardNumber);

  // Unsent forms of the signed-in user, by order number ---
  std::shared_ptr<OVTransferListModel> unsentForm(const std::string& orderNo);
  void saveUnsentForm(const OVTransferListModel& model);
  void removeUnsentForm(const std::string& orderNo);

  // Everything of the user last seen signed in (run at log-out).
  void purge();

 private:
  OVTransferRemitInfoStore();
  std::string p_currentUserId();
  foundation::DiskCache& p_cache();

  std::string lastUserId_;
  std::unique_ptr<foundation::DiskCache> cache_;
  std::vector<foundation::NotificationCenter::Token> observations_;
};
