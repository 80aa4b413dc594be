#include "UTIL/QDLUtil/KeyChainManager.h"

#include "Foundation/KeyedArchive.h"
#include "Foundation/Log.h"
#include "Foundation/SecureStore.h"

namespace {
constexpr const char* kRootKey = "root";
}

void KeyChainManager::save(const std::string& service, const boost::json::value& data) {
  auto& store = foundation::SecureStore::shared();
  store.remove(service, service);
  const std::string bytes = foundation::keyedArchiveBytes(boost::json::object{{kRootKey, data}});
  store.set(service, service, foundation::Bytes(bytes.begin(), bytes.end()));
}

std::optional<boost::json::value> KeyChainManager::load(const std::string& service) {
  auto bytes = foundation::SecureStore::shared().get(service, service);
  if (!bytes) return std::nullopt;
  auto read = foundation::readKeyedArchive(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!read) {
    foundation::log::warn("Unarchive of {} failed: {}", service, read.error);
    return std::nullopt;
  }
  auto it = read.archive->entries().find(kRootKey);
  if (it == read.archive->entries().end()) {
    foundation::log::warn("Unarchive of {} failed: {}", service, "no root object");
    return std::nullopt;
  }
  return it->value();
}

void KeyChainManager::deleteItem(const std::string& service) { foundation::SecureStore::shared().remove(service, service); }
