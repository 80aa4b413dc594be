#include "TOPUP/ML/OVTransferFormCache.h"

#include "CATEGORY/NSString+Common.h"
#include "Foundation/DiskCache.h"
#include "Foundation/NotificationCenter.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <set>

namespace {

// The user's key: the order number, "_" and the user id.
std::string userKey(std::string_view orderNo) { return appendUserID(orderNo); }

// Every cache name in use empties at sign-out, for the life of the process.
void purgeAtSignOut(const std::string& name, std::uint64_t byteLimit) {
  static std::set<std::string> names;
  if (!names.insert(name).second) return;
  // Never destroyed; volatile, so the optimiser keeps the pointer (it is never read) and the
  // leak check still finds the token through it.
  static foundation::NotificationCenter::Token* volatile token = new foundation::NotificationCenter::Token(foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserLoginStateChangeNotification", [byteLimit](const foundation::Notification&) {
        if (OVCustomerManager::sharedManager().isLogin()) return;
        for (const auto& n : names) foundation::DiskCache(n, byteLimit).removeAll();
      }));
  (void)token;
}

}  // namespace

OVTransferFormCache::OVTransferFormCache(std::string name, std::uint64_t byteLimit)
    : disk_(std::make_unique<foundation::DiskCache>(name, byteLimit)) {
  purgeAtSignOut(name, byteLimit);
}

OVTransferFormCache::~OVTransferFormCache() = default;

void OVTransferFormCache::setEntry(std::string_view orderNo, std::string_view bytes) {
  if (orderNo.empty()) return;
  disk_->setData(userKey(orderNo), bytes);
}

std::optional<std::string> OVTransferFormCache::entryForOrderNo(std::string_view orderNo) const {
  if (orderNo.empty()) return std::nullopt;
  return disk_->dataForKey(userKey(orderNo));
}

void OVTransferFormCache::removeEntry(std::string_view orderNo) {
  if (orderNo.empty()) return;
  disk_->removeKey(userKey(orderNo));
}
