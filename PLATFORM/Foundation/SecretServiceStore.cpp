#include "Foundation/SecretServiceStore.h"

#include "Foundation/Log.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <condition_variable>
#include <future>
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

namespace {

// The default keyring, when it exists and is unlocked; why not otherwise. Asks nothing that could
// prompt.
SecretService* openUnlockedService(GCancellable* cancellable, std::string& why) {
  ErrorHolder failure;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, &failure.error);
  if (!service) {
    why = failure.message();
    return nullptr;
  }
  SecretCollection* collection = secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT,
                                                                  SECRET_COLLECTION_NONE, cancellable, &failure.error);
  if (!collection) {
    why = failure.error ? failure.message() : "there is no default keyring";
    g_object_unref(service);
    return nullptr;
  }
  const bool locked = secret_collection_get_locked(collection);
  g_object_unref(collection);
  if (locked) {
    why = "the default keyring is locked";
    g_object_unref(service);
    return nullptr;
  }
  return service;
}

using ItemMap = std::map<std::pair<std::string, std::string>, Bytes>;

// Every unlocked item of our schema with its secret.
std::optional<ItemMap> loadItems(GCancellable* cancellable, std::string& why) {
  SecretService* service = openUnlockedService(cancellable, why);
  if (!service) return std::nullopt;
  ErrorHolder failure;
  GHashTable* any = g_hash_table_new(g_str_hash, g_str_equal);
  GList* found = secret_service_search_sync(service, itemSchema(), any,
                                            static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS),
                                            cancellable, &failure.error);
  g_hash_table_unref(any);
  g_object_unref(service);
  if (failure.error) {
    why = failure.message();
    return std::nullopt;
  }
  ItemMap items;
  for (GList* entry = found; entry; entry = entry->next) {
    auto* item = SECRET_ITEM(entry->data);
    SecretValue* value = secret_item_get_locked(item) ? nullptr : secret_item_get_secret(item);
    if (!value) continue;
    GHashTable* attributes = secret_item_get_attributes(item);
    const auto* service = static_cast<const char*>(g_hash_table_lookup(attributes, "service"));
    const auto* account = static_cast<const char*>(g_hash_table_lookup(attributes, "account"));
    gsize length = 0;
    const auto* data = reinterpret_cast<const std::uint8_t*>(secret_value_get(value, &length));
    if (service && account) items[{service, account}] = Bytes(data, data + length);
    g_hash_table_unref(attributes);
    secret_value_unref(value);
  }
  g_list_free_full(found, g_object_unref);
  return items;
}

// A write that would have to unlock the keyring is dropped rather than prompted for.
bool keyringStillUnlocked(GCancellable* cancellable, const std::string& service) {
  std::string why;
  SecretService* open = openUnlockedService(cancellable, why);
  if (!open) {
    log::error("SecureStore: the item of service {} stays in memory only: {}", service, why);
    return false;
  }
  g_object_unref(open);
  return true;
}

}  // namespace

SecretServiceStore::SecretServiceStore(std::chrono::milliseconds operationTimeout)
    : operationTimeout_(operationTimeout) {}

SecretServiceStore::~SecretServiceStore() = default;

std::unique_ptr<SecretServiceStore> SecretServiceStore::open(std::chrono::milliseconds timeout,
                                                             std::chrono::milliseconds operationTimeout) {
  std::unique_ptr<SecretServiceStore> store(new SecretServiceStore(operationTimeout));
  struct Load {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::optional<ItemMap> items;
    std::string why;
  };
  auto load = std::make_shared<Load>();
  store->keyring_.async([load, timeout] {
    Deadline deadline(timeout);
    std::string why;
    auto items = loadItems(deadline.cancellable(), why);
    std::lock_guard lock(load->mutex);
    load->items = std::move(items);
    load->why = std::move(why);
    load->finished = true;
    load->done.notify_all();
  });
  std::unique_lock lock(load->mutex);
  // The deadline cancels the load itself; the margin lets the cancelled call come back.
  if (!load->done.wait_for(lock, timeout + std::chrono::milliseconds(250), [&] { return load->finished; })) {
    log::info("SecureStore: the Secret Service did not answer within {} ms", timeout.count());
    return nullptr;
  }
  if (!load->items) {
    log::info("SecureStore: the Secret Service cannot be used: {}", load->why);
    return nullptr;
  }
  store->items_ = std::move(*load->items);
  return store;
}

std::optional<Bytes> SecretServiceStore::get(const std::string& service, const std::string& account) {
  const auto found = items_.find({service, account});
  if (found == items_.end()) return std::nullopt;
  return found->second;
}

bool SecretServiceStore::set(const std::string& service, const std::string& account, const Bytes& value) {
  items_[{service, account}] = value;
  keyring_.async([service, account, value, timeout = operationTimeout_] {
    Deadline deadline(timeout);
    if (!keyringStillUnlocked(deadline.cancellable(), service)) return;
    ErrorHolder failure;
    SecretValue* secret = secret_value_new(reinterpret_cast<const gchar*>(value.data()),
                                           static_cast<gssize>(value.size()), "application/octet-stream");
    const std::string label = "vuvuz " + service;
    const gboolean stored = secret_password_store_binary_sync(
        itemSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret, deadline.cancellable(), &failure.error,
        "service", service.c_str(), "account", account.c_str(), nullptr);
    secret_value_unref(secret);
    if (!stored) log::error("SecureStore: cannot store the item of service {}: {}", service, failure.message());
  });
  return true;
}

bool SecretServiceStore::remove(const std::string& service, const std::string& account) {
  items_.erase({service, account});
  keyring_.async([service, account, timeout = operationTimeout_] {
    Deadline deadline(timeout);
    if (!keyringStillUnlocked(deadline.cancellable(), service)) return;
    ErrorHolder failure;
    secret_password_clear_sync(itemSchema(), deadline.cancellable(), &failure.error, "service", service.c_str(),
                               "account", account.c_str(), nullptr);
    if (failure.error) log::error("SecureStore: cannot delete the item of service {}: {}", service, failure.message());
  });
  return true;
}

void SecretServiceStore::flush() {
  std::promise<void> reached;
  auto done = reached.get_future();
  keyring_.async([&reached] { reached.set_value(); });
  done.wait();
}

}  // namespace foundation
