#include "Foundation/SecretServiceStore.h"

#include "Foundation/Log.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <condition_variable>
#include <thread>

namespace foundation {
namespace {

constexpr const char* kSecretsBusName = "org.freedesktop.secrets";

const SecretSchema* itemSchema() {
  static const SecretSchema schema = {
      "org.vuvuz.SecureItem",
      SECRET_SCHEMA_NONE,
      {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

// Cancels a GCancellable when the deadline passes before the guarded call returns.
class Deadline {
 public:
  explicit Deadline(std::chrono::milliseconds timeout)
      : cancellable_(g_cancellable_new()), watcher_([this, timeout] {
          std::unique_lock lock(mutex_);
          if (!finished_.wait_for(lock, timeout, [this] { return done_; })) g_cancellable_cancel(cancellable_);
        }) {}
  ~Deadline() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    finished_.notify_one();
    watcher_.join();
    g_object_unref(cancellable_);
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

  GCancellable* cancellable() const { return cancellable_; }

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  GCancellable* cancellable_;
  std::thread watcher_;  // last: starts once the members above exist
};

// Owns a GError and names it for a log line (libsecret's messages never carry the secret).
struct ErrorHolder {
  GError* error = nullptr;
  ~ErrorHolder() {
    if (error) g_error_free(error);
  }
  std::string message() const { return error && error->message ? error->message : "unknown error"; }
};

bool busNameAnswers(GDBusConnection* connection, const char* method, const GVariantType* replyType, int timeoutMs,
                    GCancellable* cancellable, bool (*check)(GVariant*)) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(
      connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
      std::string_view(method) == "NameHasOwner" ? g_variant_new("(s)", kSecretsBusName) : nullptr, replyType,
      G_DBUS_CALL_FLAGS_NONE, timeoutMs, cancellable, &error);
  if (error) g_error_free(error);
  if (!reply) return false;
  const bool answer = check(reply);
  g_variant_unref(reply);
  return answer;
}

}  // namespace

std::optional<std::string> SecretServiceStore::sessionBusAddress(const EnvironmentLookup& environment) {
  if (auto address = environment("DBUS_SESSION_BUS_ADDRESS"); address && !address->empty()) return address;
  // The per-user bus of systemd-style sessions, which GLib also finds without the variable.
  if (auto runtime = environment("XDG_RUNTIME_DIR"); runtime && !runtime->empty()) {
    const std::string socket = *runtime + "/bus";
    struct stat info {};
    if (::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) return "unix:path=" + socket;
  }
  return std::nullopt;
}

bool SecretServiceStore::isReachable(const EnvironmentLookup& environment, std::chrono::milliseconds timeout) {
  const auto address = sessionBusAddress(environment);
  if (!address) return false;
  Deadline deadline(timeout);
  GError* error = nullptr;
  GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
      address->c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, deadline.cancellable(), &error);
  if (!connection) {
    if (error) g_error_free(error);
    return false;
  }
  const int timeoutMs = static_cast<int>(timeout.count());
  const bool owned = busNameAnswers(connection, "NameHasOwner", G_VARIANT_TYPE("(b)"), timeoutMs,
                                    deadline.cancellable(), [](GVariant* reply) {
                                      gboolean has = FALSE;
                                      g_variant_get(reply, "(b)", &has);
                                      return has == TRUE;
                                    });
  const bool reachable = owned || busNameAnswers(connection, "ListActivatableNames", G_VARIANT_TYPE("(as)"),
                                                 timeoutMs, deadline.cancellable(), [](GVariant* reply) {
                                                   GVariantIter* names = nullptr;
                                                   const gchar* name = nullptr;
                                                   bool found = false;
                                                   g_variant_get(reply, "(as)", &names);
                                                   while (g_variant_iter_next(names, "&s", &name))
                                                     found = found || std::string_view(name) == kSecretsBusName;
                                                   g_variant_iter_free(names);
                                                   return found;
                                                 });
  g_dbus_connection_close_sync(connection, nullptr, nullptr);
  g_object_unref(connection);
  return reachable;
}

SecretServiceStore::SecretServiceStore(std::chrono::milliseconds operationTimeout)
    : operationTimeout_(operationTimeout) {}

std::optional<Bytes> SecretServiceStore::get(const std::string& service, const std::string& account) {
  Deadline deadline(operationTimeout_);
  ErrorHolder failure;
  SecretValue* value = secret_password_lookup_binary_sync(itemSchema(), deadline.cancellable(), &failure.error,
                                                          "service", service.c_str(), "account", account.c_str(),
                                                          nullptr);
  if (failure.error) {
    log::error("SecureStore: cannot read the item of service {}: {}", service, failure.message());
    return std::nullopt;
  }
  if (!value) return std::nullopt;
  gsize length = 0;
  const auto* data = reinterpret_cast<const std::uint8_t*>(secret_value_get(value, &length));
  Bytes bytes(data, data + length);
  secret_value_unref(value);
  return bytes;
}

bool SecretServiceStore::set(const std::string& service, const std::string& account, const Bytes& value) {
  Deadline deadline(operationTimeout_);
  ErrorHolder failure;
  SecretValue* secret = secret_value_new(reinterpret_cast<const gchar*>(value.data()),
                                         static_cast<gssize>(value.size()), "application/octet-stream");
  const std::string label = "vuvuz " + service;
  const gboolean stored = secret_password_store_binary_sync(
      itemSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret, deadline.cancellable(), &failure.error,
      "service", service.c_str(), "account", account.c_str(), nullptr);
  secret_value_unref(secret);
  if (!stored) {
    log::error("SecureStore: cannot store the item of service {}: {}", service, failure.message());
    return false;
  }
  return true;
}

bool SecretServiceStore::remove(const std::string& service, const std::string& account) {
  Deadline deadline(operationTimeout_);
  ErrorHolder failure;
  secret_password_clear_sync(itemSchema(), deadline.cancellable(), &failure.error, "service", service.c_str(),
                             "account", account.c_str(), nullptr);
  if (failure.error) {
    log::error("SecureStore: cannot delete the item of service {}: {}", service, failure.message());
    return false;
  }
  return true;
}

}  // namespace foundation
