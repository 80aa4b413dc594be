#include "Foundation/UserDefaults.h"

#include "Foundation/AtomicFile.h"
#include "Foundation/Folders.h"
#include "Foundation/Log.h"

#include <boost/json.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace foundation {
namespace {

// File layout: {"format":1,"values":{"<key>":{"type":"<type>","value":<value>}}}. The type is
// written out because JSON alone cannot tell an integer from a double, or bytes from text.
constexpr std::int64_t kFormat = 1;

boost::json::value encodeDouble(double value) {
  // JSON has no NaN or infinity; those are kept as text.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return value;
}

std::optional<double> decodeDouble(const boost::json::value& value) {
  if (value.is_double()) return value.get_double();
  if (value.is_int64()) return static_cast<double>(value.get_int64());
  if (value.is_uint64()) return static_cast<double>(value.get_uint64());
  if (value.is_string()) {
    const auto& text = value.get_string();
    if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
    if (text == "inf") return std::numeric_limits<double>::infinity();
    if (text == "-inf") return -std::numeric_limits<double>::infinity();
  }
  return std::nullopt;
}

boost::json::object encodeEntry(const DefaultsValue& value) {
  boost::json::object entry;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          entry["type"] = "text";
          entry["value"] = v;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          entry["type"] = "integer";
          entry["value"] = v;
        } else if constexpr (std::is_same_v<T, double>) {
          entry["type"] = "double";
          entry["value"] = encodeDouble(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          entry["type"] = "bool";
          entry["value"] = v;
        } else if constexpr (std::is_same_v<T, Bytes>) {
          entry["type"] = "data";
          entry["value"] = base64Encode(v);
        } else {
          entry["type"] = "json";
          entry["value"] = v;
        }
      },
      value);
  return entry;
}

std::optional<DefaultsValue> decodeEntry(const boost::json::value& json) {
  const auto* entry = json.if_object();
  if (!entry) return std::nullopt;
  const auto* type = entry->if_contains("type");
  const auto* value = entry->if_contains("value");
  if (!type || !type->is_string() || !value) return std::nullopt;
  const auto& name = type->get_string();
  if (name == "text" && value->is_string()) return DefaultsValue(std::string(value->get_string()));
  if (name == "integer" && value->is_int64()) return DefaultsValue(value->get_int64());
  if (name == "double") {
    if (auto d = decodeDouble(*value)) return DefaultsValue(*d);
    return std::nullopt;
  }
  if (name == "bool" && value->is_bool()) return DefaultsValue(value->get_bool());
  if (name == "data" && value->is_string()) {
    if (auto bytes = base64Decode(value->get_string())) return DefaultsValue(std::move(*bytes));
    return std::nullopt;
  }
  if (name == "json") return DefaultsValue(*value);
  return std::nullopt;
}

std::optional<std::int64_t> leadingInteger(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

std::optional<double> leadingDouble(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

std::int64_t truncated(double value) {
  // Out of range (or NaN) has no integer; 0 like a missing value instead of undefined behaviour.
  if (!(value > -9.2233720368547758e18 && value < 9.2233720368547758e18)) return 0;
  return static_cast<std::int64_t>(value);
}

}  // namespace

// Creation and the process-wide store ---

std::filesystem::path UserDefaults::standardFilePath() { return Folders::dataRoot() / "UserDefaults.json"; }

UserDefaults& UserDefaults::standardUserDefaults() {
  static UserDefaults store(standardFilePath());
  return store;
}

void UserDefaults::resetStandardUserDefaults() { standardUserDefaults().reopen(standardFilePath()); }

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) {
  // The log is set up first, so it outlives this store when both are process-wide statics.
  setupLogging();
  load();
}

UserDefaults::~UserDefaults() {
  stopWriter();
  persistPending();
}

void UserDefaults::reopen(std::filesystem::path file) {
  stopWriter();
  persistPending();
  std::lock_guard writing(writeMutex_);
  std::lock_guard lock(mutex_);
  file_ = std::move(file);
  values_.clear();
  generation_ = attempted_ = persisted_ = 0;
  writesBlocked_ = false;
  stopping_ = false;
  load();
}

void UserDefaults::load() {
  removeStaleTemporaries(file_);
  const FileContents contents = readWholeFile(file_);
  if (contents.outcome == FileContents::Outcome::Missing) return;
  std::string problem = contents.error;
  const boost::json::object* values = nullptr;
  boost::json::value root;
  if (contents.outcome == FileContents::Outcome::Read) {
    boost::system::error_code ec;
    root = boost::json::parse(contents.data, ec);
    if (!ec && root.is_object()) {
      if (const auto* v = root.get_object().if_contains("values")) values = v->if_object();
    }
    if (!values) problem = file_.string() + " is not a defaults file (" + (ec ? ec.message() : "unexpected layout") + ")";
  }
  if (!values) {
    // Kept aside rather than overwritten by the next write, so nothing is lost for good.
    const char* suffix = contents.outcome == FileContents::Outcome::Read ? "corrupt" : "unreadable";
    if (const auto aside = moveAside(file_, suffix)) {
      log::error("UserDefaults: {}; starting empty, the file is kept as {}", problem, aside->string());
    } else {
      writesBlocked_ = true;
      log::error("UserDefaults: {}; starting empty, and changes stay in memory: the file cannot be moved aside",
                 problem);
    }
    return;
  }
  std::size_t skipped = 0;
  for (const auto& [key, entry] : *values) {
    if (auto value = decodeEntry(entry)) values_.emplace(std::string(key), std::move(*value));
    else ++skipped;
  }
  if (skipped > 0) log::warn("UserDefaults: skipped {} unreadable entries in {}", skipped, file_.string());
}

// Reading ---

std::optional<DefaultsValue> UserDefaults::objectForKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const {
  const auto value = objectForKey(key);
  if (!value) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&*value)) return *text;
  if (const auto* integer = std::get_if<std::int64_t>(&*value)) return std::to_string(*integer);
  if (const auto* d = std::get_if<double>(&*value)) return fmt::format("{}", *d);
  return std::nullopt;
}

std::int64_t UserDefaults::integerForKey(std::string_view key) const {
  const auto value = objectForKey(key);
  if (!value) return 0;
  if (const auto* integer = std::get_if<std::int64_t>(&*value)) return *integer;
  if (const auto* d = std::get_if<double>(&*value)) return truncated(*d);
  if (const auto* b = std::get_if<bool>(&*value)) return *b ? 1 : 0;
  if (const auto* text = std::get_if<std::string>(&*value)) return leadingInteger(*text).value_or(0);
  return 0;
}

double UserDefaults::doubleForKey(std::string_view key) const {
  const auto value = objectForKey(key);
  if (!value) return 0;
  if (const auto* d = std::get_if<double>(&*value)) return *d;
  if (const auto* integer = std::get_if<std::int64_t>(&*value)) return static_cast<double>(*integer);
  if (const auto* b = std::get_if<bool>(&*value)) return *b ? 1 : 0;
  if (const auto* text = std::get_if<std::string>(&*value)) return leadingDouble(*text).value_or(0);
  return 0;
}

bool UserDefaults::boolForKey(std::string_view key) const {
  const auto value = objectForKey(key);
  if (!value) return false;
  if (const auto* b = std::get_if<bool>(&*value)) return *b;
  if (const auto* integer = std::get_if<std::int64_t>(&*value)) return *integer != 0;
  if (const auto* d = std::get_if<double>(&*value)) return *d != 0;
  if (const auto* text = std::get_if<std::string>(&*value)) {
    std::string lower;
    for (char c : *text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "yes" || lower == "true") return true;
    return leadingInteger(lower).value_or(0) != 0;
  }
  return false;
}

std::optional<Bytes> UserDefaults::dataForKey(std::string_view key) const {
  auto value = objectForKey(key);
  if (!value) return std::nullopt;
  if (auto* bytes = std::get_if<Bytes>(&*value)) return std::move(*bytes);
  return std::nullopt;
}

std::optional<boost::json::value> UserDefaults::jsonForKey(std::string_view key) const {
  const auto value = objectForKey(key);
  if (!value || std::holds_alternative<Bytes>(*value)) return std::nullopt;
  return std::visit(
      [](const auto& v) -> std::optional<boost::json::value> {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Bytes>) return std::nullopt;
        else return boost::json::value(v);
      },
      *value);
}

std::map<std::string, DefaultsValue> UserDefaults::dictionaryRepresentation() const {
  std::lock_guard lock(mutex_);
  return {values_.begin(), values_.end()};
}

// Writing ---

void UserDefaults::setObject(DefaultsValue value, std::string_view key) {
  {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), std::move(value));
  }
  changed();
}

void UserDefaults::setString(std::string value, std::string_view key) { setObject(std::move(value), key); }
void UserDefaults::setInteger(std::int64_t value, std::string_view key) { setObject(value, key); }
void UserDefaults::setDouble(double value, std::string_view key) { setObject(value, key); }
void UserDefaults::setBool(bool value, std::string_view key) { setObject(value, key); }
void UserDefaults::setData(Bytes value, std::string_view key) { setObject(std::move(value), key); }
void UserDefaults::setJSON(boost::json::value value, std::string_view key) { setObject(std::move(value), key); }

void UserDefaults::removeObjectForKey(std::string_view key) {
  {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
  }
  changed();
}

// Persisting ---

void UserDefaults::changed() {
  std::lock_guard lock(mutex_);
  ++generation_;
  if (!writer_.joinable() && !stopping_) writer_ = std::thread([this] { writerLoop(); });
  wake_.notify_one();
}

void UserDefaults::writerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || generation_ != attempted_; });
    if (stopping_) return;
    lock.unlock();
    persistPending();
    lock.lock();
  }
}

void UserDefaults::stopWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (writer_.joinable()) writer_.join();
  writer_ = std::thread();
}

bool UserDefaults::synchronize() { return persistPending(); }

bool UserDefaults::persistPending() {
  std::lock_guard writing(writeMutex_);
  std::uint64_t generation = 0;
  std::string contents;
  std::filesystem::path file;
  {
    std::lock_guard lock(mutex_);
    if (persisted_ == generation_) return true;
    if (writesBlocked_) return false;
    generation = generation_;
    attempted_ = generation;
    boost::json::object values;
    for (const auto& [key, value] : values_) values[key] = encodeEntry(value);
    boost::json::object root;
    root["format"] = kFormat;
    root["values"] = std::move(values);
    contents = boost::json::serialize(root);
    file = file_;
  }
  if (file.has_parent_path()) {
    if (auto folder = Folders::ensureDirectory(file.parent_path()); !folder) {
      log::error("UserDefaults: {}", folder.error);
      return false;
    }
  }
  const FileStatus status = writeFileAtomically(file, contents);
  if (!status.ok()) {
    log::error("UserDefaults: {}", status.error);
    return false;
  }
  std::lock_guard lock(mutex_);
  persisted_ = std::max(persisted_, generation);
  return true;
}

}  // namespace foundation
