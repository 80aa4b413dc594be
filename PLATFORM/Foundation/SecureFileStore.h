#pragma once
// The secure items' fallback home: one JSON file readable by its owner only (created with mode
// 0600, never widened), rewritten atomically on every change. Used where no Secret Service
// answers. Owned by SecureStore, which serialises calls; the items are cached after first read.

#include "Foundation/SecureStore.h"

#include <map>
#include <utility>

namespace foundation {

class SecureFileStore : public SecureItemBackend {
 public:
  explicit SecureFileStore(std::filesystem::path file);

  std::optional<Bytes> get(const std::string& service, const std::string& account) override;
  bool set(const std::string& service, const std::string& account, const Bytes& value) override;
  bool remove(const std::string& service, const std::string& account) override;
  std::string_view name() const override { return "file"; }

  const std::filesystem::path& filePath() const { return file_; }

 private:
  using Items = std::map<std::pair<std::string, std::string>, Bytes>;
  bool load();  // false while the file exists but cannot be read: writing then would lose items
  bool save(const Items& items);

  std::filesystem::path file_;
  bool loaded_ = false;
  Items items_;
};

}  // namespace foundation
