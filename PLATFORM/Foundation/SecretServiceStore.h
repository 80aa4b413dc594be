#pragma once
// Secure items in the desktop's Secret Service (libsecret over the D-Bus session bus), one
// generic item per service and account. Every call gives up after a deadline, so a locked
// keyring waiting for a prompt nobody answers cannot hang the caller. Owned by SecureStore,
// which serialises calls.

#include "Foundation/SecureStore.h"

namespace foundation {

class SecretServiceStore : public SecureItemBackend {
 public:
  static constexpr std::chrono::milliseconds kOperationTimeout{10000};

  // Whether a Secret Service owns (or can be started for) its bus name on the session bus, asked
  // within `timeout`. Without a session bus address this answers false at once: no bus is launched.
  static bool isReachable(const EnvironmentLookup& environment, std::chrono::milliseconds timeout);
  // The session bus address from the environment, if any.
  static std::optional<std::string> sessionBusAddress(const EnvironmentLookup& environment);

  explicit SecretServiceStore(std::chrono::milliseconds operationTimeout = kOperationTimeout);

  std::optional<Bytes> get(const std::string& service, const std::string& account) override;
  bool set(const std::string& service, const std::string& account, const Bytes& value) override;
  bool remove(const std::string& service, const std::string& account) override;
  std::string_view name() const override { return "secret-service"; }

 private:
  std::chrono::milliseconds operationTimeout_;
};

}  // namespace foundation
