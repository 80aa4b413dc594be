#pragma once
// Secure items in the desktop's Secret Service (libsecret over the D-Bus session bus), one
// generic item per service and account. Every keyring call runs on the store's own thread, never
// the caller's: opening loads this application's items into a cache without unlocking anything
// (so no prompt can appear), reads answer from the cache, and writes update it and go to the
// keyring in the background, each under a deadline. Owned by SecureStore, which serialises calls.

#include "Foundation/Dispatch.h"
#include "Foundation/SecureStore.h"

#include <map>
#include <utility>

namespace foundation {

class SecretServiceStore : public SecureItemBackend {
 public:
  static constexpr std::chrono::milliseconds kOperationTimeout{10000};

  // Whether a Secret Service owns (or can be started for) its bus name on the session bus, asked
  // within `timeout`. Without a session bus address this answers false at once: no bus is launched.
  static bool isReachable(const EnvironmentLookup& environment, std::chrono::milliseconds timeout);
  // The session bus address from the environment, if any.
  static std::optional<std::string> sessionBusAddress(const EnvironmentLookup& environment);

  // The store with its items loaded, when the default keyring exists and is unlocked and the load
  // ends within `timeout`; none otherwise (the reason is logged), and the caller keeps its items
  // elsewhere.
  static std::unique_ptr<SecretServiceStore> open(std::chrono::milliseconds timeout,
                                                  std::chrono::milliseconds operationTimeout = kOperationTimeout);
  // Finishes the writes still queued.
  ~SecretServiceStore() override;

  std::optional<Bytes> get(const std::string& service, const std::string& account) override;
  bool set(const std::string& service, const std::string& account, const Bytes& value) override;
  bool remove(const std::string& service, const std::string& account) override;
  std::string_view name() const override { return "secret-service"; }

  // Waits until the writes queued so far have reached the keyring (or failed).
  void flush();

 private:
  using Key = std::pair<std::string, std::string>;
  explicit SecretServiceStore(std::chrono::milliseconds operationTimeout);

  std::chrono::milliseconds operationTimeout_;
  std::map<Key, Bytes> items_;           // what the keyring holds, as far as this process knows
  dispatch::BackgroundQueue keyring_{1};  // the one thread that talks to the keyring, in order
};

}  // namespace foundation
