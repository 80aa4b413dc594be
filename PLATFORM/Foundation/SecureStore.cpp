#include "Foundation/SecureStore.h"

#include "Foundation/Log.h"
#include "Foundation/SecretServiceStore.h"
#include "Foundation/SecureFileStore.h"

namespace foundation {

SecureStore& SecureStore::shared() {
  static SecureStore store;
  return store;
}

std::unique_ptr<SecureItemBackend> SecureStore::chooseBackend(const std::filesystem::path& dataRoot,
                                                              const EnvironmentLookup& environment,
                                                              std::chrono::milliseconds probeTimeout) {
  if (SecretServiceStore::isReachable(environment, probeTimeout)) {
    if (auto store = SecretServiceStore::open(probeTimeout)) {
      log::info("SecureStore: using the Secret Service");
      return store;
    }
  }
  const auto file = dataRoot / kFileName;
  log::info("SecureStore: no unlocked Secret Service; using the private file {}", file.string());
  return std::make_unique<SecureFileStore>(file);
}

SecureStore::SecureStore(std::unique_ptr<SecureItemBackend> backend) : backend_(std::move(backend)) {
  setupLogging();
}

void SecureStore::setBackend(std::unique_ptr<SecureItemBackend> backend) {
  std::lock_guard lock(mutex_);
  backend_ = std::move(backend);
}

SecureItemBackend& SecureStore::backend() {
  if (!backend_) backend_ = chooseBackend(Folders::dataRoot(), processEnvironment());
  return *backend_;
}

std::string SecureStore::backendName() {
  std::lock_guard lock(mutex_);
  return std::string(backend().name());
}

std::optional<Bytes> SecureStore::get(const std::string& service, const std::string& account) {
  std::lock_guard lock(mutex_);
  return backend().get(service, account);
}

bool SecureStore::set(const std::string& service, const std::string& account, const Bytes& value) {
  std::lock_guard lock(mutex_);
  return backend().set(service, account, value);
}

bool SecureStore::remove(const std::string& service, const std::string& account) {
  std::lock_guard lock(mutex_);
  return backend().remove(service, account);
}

std::optional<std::string> SecureStore::getString(const std::string& service, const std::string& account) {
  auto bytes = get(service, account);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool SecureStore::setString(const std::string& service, const std::string& account, std::string_view value) {
  return set(service, account, Bytes(value.begin(), value.end()));
}

}  // namespace foundation
