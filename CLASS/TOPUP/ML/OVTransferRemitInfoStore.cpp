#include "TOPUP/ML/OVTransferRemitInfoStore.h"

#include "Foundation/DiskCache.h"
#include "Foundation/Log.h"
#include "Foundation/SecureStore.h"
#include "TOPUP/ML/OVTransferListModel.h"
#include "USER/MANAGER/OVCustomerManager.h"

namespace {

std::string remitItemName(const char* key, const std::string& userId) { return std::string(key) + "_" + userId; }

std::optional<std::string> remitReadItem(const char* key, const std::string& userId) {
  if (userId.empty()) return std::nullopt;
  const std::string item = remitItemName(key, userId);
  return foundation::SecureStore::shared().getString(item, item);
}

}  // namespace

OVTransferRemitInfoStore& OVTransferRemitInfoStore::shared() {
  static auto* store = new OVTransferRemitInfoStore();  // never destroyed: exit order does not matter
  return *store;
}

OVTransferRemitInfoStore::OVTransferRemitInfoStore() {
  auto& center = foundation::NotificationCenter::defaultCenter();
  observations_.push_back(center.addObserver("kUserInfoChangeNotification", [this](const foundation::Notification&) {
    p_currentUserId();
  }));
  observations_.push_back(center.addObserver("kUserLoginStateChangeNotification", [this](const foundation::Notification&) {
    if (!OVCustomerManager::sharedManager().isLogin()) purge();
  }));
  p_currentUserId();
}

std::string OVTransferRemitInfoStore::p_currentUserId() {
  auto& customers = OVCustomerManager::sharedManager();
  const auto user = customers.isLogin() ? customers.user() : nullptr;
  if (user && !user->userId.empty()) lastUserId_ = user->userId;
  return user ? user->userId : std::string();
}

foundation::DiskCache& OVTransferRemitInfoStore::p_cache() {
  if (!cache_) cache_ = std::make_unique<foundation::DiskCache>(kCacheName, kCacheByteLimit);
  return *cache_;
}

std::optional<std::string> OVTransferRemitInfoStore::rememberedName() { return remitReadItem(kNameKey, p_currentUserId()); }

std::optional<std::string> OVTransferRemitInfoStore::rememberedCardNumber() {
  return remitReadItem(kCardNumberKey, p_currentUserId());
}

void OVTransferRemitInfoStore::rememberPayer(const std::string& name, const std::string& cardNumber) {
  const std::string userId = p_currentUserId();
  if (userId.empty()) return;
  auto& secure = foundation::SecureStore::shared();
  for (const auto& [key, value] : {std::pair{kNameKey, &name}, std::pair{kCardNumberKey, &cardNumber}}) {
    const std::string item = remitItemName(key, userId);
    secure.setString(item, item, *value);
  }
}

std::shared_ptr<OVTransferListModel> OVTransferRemitInfoStore::unsentForm(const std::string& orderNo) {
  const std::string userId = p_currentUserId();
  if (userId.empty()) return nullptr;
  const auto bytes = p_cache().dataForKey(userId + "_" + orderNo);
  if (!bytes) return nullptr;
  auto restored = OVTransferListModel::initWithCoder<OVTransferListModel>(*bytes);
  if (!restored) {
    foundation::log::warn("remittance: an unsent form could not be read ({})", restored.error);
    return nullptr;
  }
  return std::make_shared<OVTransferListModel>(std::move(*restored.object));
}

void OVTransferRemitInfoStore::saveUnsentForm(const OVTransferListModel& model) {
  const std::string userId = p_currentUserId();
  if (userId.empty()) return;
  p_cache().setData(userId + "_" + model.orderNo, OVTransferListModel::encodeWithCoder(model));
}

void OVTransferRemitInfoStore::removeUnsentForm(const std::string& orderNo) {
  const std::string userId = p_currentUserId();
  if (userId.empty()) return;
  p_cache().removeKey(userId + "_" + orderNo);
}

void OVTransferRemitInfoStore::purge() {
  // The next person on the device must find neither the payer nor the forms.
  p_cache().removeAll();
  if (lastUserId_.empty()) return;
  auto& secure = foundation::SecureStore::shared();
  for (const char* key : {kNameKey, kCardNumberKey}) {
    const std::string item = remitItemName(key, lastUserId_);
    secure.remove(item, item);
  }
  lastUserId_.clear();
}
