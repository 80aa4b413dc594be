#include "Foundation/SecureFileStore.h"

#include "Foundation/AtomicFile.h"
#include "Foundation/Log.h"
#include "Foundation/Wipe.h"

#include <boost/json.hpp>

namespace foundation {
namespace {

// {"format":1,"items":[{"service":"..","account":"..","value":"<base64>"}]}
constexpr std::int64_t kFormat = 1;

std::optional<std::string> textField(const boost::json::object& object, std::string_view name) {
  const auto* value = object.if_contains(name);
  if (!value || !value->is_string()) return std::nullopt;
  return std::string(value->get_string());
}

}  // namespace

SecureFileStore::SecureFileStore(std::filesystem::path file) : file_(std::move(file)) {}

bool SecureFileStore::load() {
  if (loaded_) return true;
  removeStaleTemporaries(file_);
  // The file holds the tokens: its text is wiped once read.
  FileContents contents = readWholeFile(file_);
  const WipeOnExit wipeContents(contents.data);
  if (contents.outcome == FileContents::Outcome::Failed) {
    log::error("SecureStore: {}", contents.error);
    return false;
  }
  loaded_ = true;
  if (contents.outcome == FileContents::Outcome::Missing) return true;

  boost::system::error_code ec;
  const boost::json::value root = boost::json::parse(contents.data, ec);
  const boost::json::array* items = nullptr;
  if (!ec && root.is_object()) {
    if (const auto* v = root.get_object().if_contains("items")) items = v->if_array();
  }
  if (!items) {
    const auto aside = moveAside(file_, "corrupt");
    if (!aside) {
      loaded_ = false;
      log::error("SecureStore: {} is not a secure item file and cannot be moved aside", file_.string());
      return false;
    }
    log::error("SecureStore: {} is not a secure item file; starting empty, the file is kept as {}", file_.string(),
               aside->string());
    return true;
  }
  std::size_t skipped = 0;
  for (const auto& entry : *items) {
    const auto* object = entry.if_object();
    std::optional<std::string> service, account, value;
    if (object) {
      service = textField(*object, "service");
      account = textField(*object, "account");
      value = textField(*object, "value");
    }
    std::optional<Bytes> bytes = value ? base64Decode(*value) : std::nullopt;
    if (!service || !account || !bytes) {
      ++skipped;
      continue;
    }
    items_[{*service, *account}] = std::move(*bytes);
  }
  if (skipped > 0) log::warn("SecureStore: skipped {} unreadable items in {}", skipped, file_.string());
  return true;
}

bool SecureFileStore::save(const Items& items) {
  boost::json::array list;
  for (const auto& [key, value] : items) {
    list.push_back(boost::json::object{{"service", key.first}, {"account", key.second}, {"value", base64Encode(value)}});
  }
  const boost::json::object root{{"format", kFormat}, {"items", std::move(list)}};
  if (file_.has_parent_path()) {
    if (auto folder = Folders::ensureDirectory(file_.parent_path()); !folder) {
      log::error("SecureStore: {}", folder.error);
      return false;
    }
  }
  std::string text = boost::json::serialize(root);
  const WipeOnExit wipeText(text);
  const FileStatus status = writeFileAtomically(file_, text);
  if (!status.ok()) {
    log::error("SecureStore: {}", status.error);
    return false;
  }
  return true;
}

std::optional<Bytes> SecureFileStore::get(const std::string& service, const std::string& account) {
  if (!load()) return std::nullopt;
  const auto it = items_.find({service, account});
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

bool SecureFileStore::set(const std::string& service, const std::string& account, const Bytes& value) {
  if (!load()) return false;
  Items next = items_;
  next[{service, account}] = value;
  if (!save(next)) return false;
  items_ = std::move(next);
  return true;
}

bool SecureFileStore::remove(const std::string& service, const std::string& account) {
  if (!load()) return false;
  if (items_.find({service, account}) == items_.end()) return true;
  Items next = items_;
  next.erase({service, account});
  if (!save(next)) return false;
  items_ = std::move(next);
  return true;
}

}  // namespace foundation
