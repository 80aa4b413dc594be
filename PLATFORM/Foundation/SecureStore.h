#pragma once
// The secure item store (the keychain): secret values by service and account. Backed by the
// desktop's Secret Service when its default keyring answers unlocked at first use (never a
// prompt), else by a private file (mode 0600) under the data root. Values are never logged. Safe from any thread: calls are
// serialised here.

#include "Foundation/Base64.h"
#include "Foundation/Folders.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Where the items live. A failure is logged by the backend with its reason, never with a value.
class SecureItemBackend {
 public:
  virtual ~SecureItemBackend() = default;
  // nullopt when there is no such item, or it cannot be read.
  virtual std::optional<Bytes> get(const std::string& service, const std::string& account) = 0;
  virtual bool set(const std::string& service, const std::string& account, const Bytes& value) = 0;
  // true when no such item remains (also when there was none).
  virtual bool remove(const std::string& service, const std::string& account) = 0;
  virtual std::string_view name() const = 0;
};

class SecureStore {
 public:
  // Each of the two start-up questions (is a keyring there, load its items) waits this long at most.
  static constexpr std::chrono::milliseconds kProbeTimeout{700};
  static constexpr std::string_view kFileName = "SecureItems.json";

  // The process-wide store; its backend is chosen at first use under Folders::dataRoot().
  static SecureStore& shared();
  // The Secret Service when it answers unlocked within `probeTimeout`, else the file under `dataRoot`.
  static std::unique_ptr<SecureItemBackend> chooseBackend(const std::filesystem::path& dataRoot,
                                                          const EnvironmentLookup& environment,
                                                          std::chrono::milliseconds probeTimeout = kProbeTimeout);

  // A null backend is chosen by chooseBackend() at first use.
  explicit SecureStore(std::unique_ptr<SecureItemBackend> backend = nullptr);
  SecureStore(const SecureStore&) = delete;
  SecureStore& operator=(const SecureStore&) = delete;

  // Replaces the backend (tests; a start-up that decides itself). Null means choose again.
  void setBackend(std::unique_ptr<SecureItemBackend> backend);
  std::string backendName();

  // Items ---
  std::optional<Bytes> get(const std::string& service, const std::string& account);
  bool set(const std::string& service, const std::string& account, const Bytes& value);
  bool remove(const std::string& service, const std::string& account);
  // The same, for values that are UTF-8 text.
  std::optional<std::string> getString(const std::string& service, const std::string& account);
  bool setString(const std::string& service, const std::string& account, std::string_view value);

 private:
  SecureItemBackend& backend();  // with mutex_ held

  std::mutex mutex_;
  std::unique_ptr<SecureItemBackend> backend_;
};

}  // namespace foundation
