#include "CHAT/ML/DATA/OVIMMessageTable.h"

#include "Foundation/Folders.h"
#include "Foundation/Log.h"

#include <openssl/evp.h>

#include <future>
#include <system_error>

namespace {

std::string sha256Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

std::unique_ptr<OVIMMessageTable>& currentTable() {
  static std::unique_ptr<OVIMMessageTable> table;
  return table;
}

template <class Work>
bool guarded(const char* what, Work&& work) {
  try {
    work();
    return true;
  } catch (const database::DatabaseError& e) {
    foundation::log::warn("chat table: {} failed: {}", what, e.what());
    return false;
  }
}

}  // namespace

std::string OVIMMessageTable::fileNameForUser(const std::string& userId) {
  return "im-" + sha256Hex(userId) + ".sqlite";
}

OVIMMessageTable::OVIMMessageTable(std::filesystem::path path)
    : path_(std::move(path)), db_(path_.string()), store_(db_), workerDb_(path_.string()), workerStore_(workerDb_) {}

OVIMMessageTable::~OVIMMessageTable() = default;

std::unique_ptr<OVIMMessageTable> OVIMMessageTable::open(const std::filesystem::path& folder,
                                                         const std::string& userId, std::string& error) {
  if (userId.empty()) {
    error = "no user id";
    return nullptr;
  }
  // The folder is private like the rest of the data root (the files inside are 0600).
  if (const auto made = foundation::Folders::ensureDirectory(folder); !made.error.empty()) {
    error = made.error;
    return nullptr;
  }
  std::error_code ec;
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
  try {
    return std::unique_ptr<OVIMMessageTable>(new OVIMMessageTable(folder / fileNameForUser(userId)));
  } catch (const database::DatabaseError& e) {
    error = e.what();
    return nullptr;
  }
}

OVIMMessageTable* OVIMMessageTable::current() { return currentTable().get(); }

bool OVIMMessageTable::openCurrent(const std::filesystem::path& folder, const std::string& userId) {
  closeCurrent();
  std::string error;
  currentTable() = open(folder, userId, error);
  if (!currentTable()) foundation::log::warn("chat table: cannot open: {}", error);
  return currentTable() != nullptr;
}

void OVIMMessageTable::closeCurrent() { currentTable().reset(); }

bool OVIMMessageTable::saveOrUpdate(const OVIMMessageDataModel& message) {
  return guarded("save", [&] { store_.saveOrUpdate(message); });
}

bool OVIMMessageTable::saveOrUpdate(const std::vector<OVIMMessageDataModel>& messages) {
  return guarded("save page", [&] { store_.saveOrUpdate(messages); });
}

void OVIMMessageTable::saveOrUpdateInBackground(std::vector<OVIMMessageDataModel> messages,
                                                std::function<void(bool)> completion) {
  queue_.async([this, messages = std::move(messages), completion = std::move(completion)] {
    const bool saved = guarded("background save", [&] { workerStore_.saveOrUpdate(messages); });
    if (completion) dispatch::main().async([completion, saved] { completion(saved); });
  });
}

void OVIMMessageTable::waitForBackgroundSaves() {
  std::promise<void> reached;
  queue_.async([&reached] { reached.set_value(); });
  reached.get_future().wait();
}

bool OVIMMessageTable::removeMessage(const std::string& id) {
  return guarded("remove", [&] { store_.removeByPrimaryKey(id); });
}

std::vector<OVIMMessageDataModel> OVIMMessageTable::findWithChatId(std::int64_t chatId, double before,
                                                                   std::int64_t count) {
  using database::Comparison;
  if (count <= 0) return {};
  std::vector<OVIMMessageDataModel> rows;
  guarded("find", [&] {
    rows = store_.find({{{"chatId", Comparison::Equal, chatId}, {"sendTime", Comparison::Less, before}},
                        "sendTime",
                        true,
                        count});
  });
  return rows;
}
