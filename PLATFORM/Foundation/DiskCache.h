#pragma once
// A key-value cache on disk under the Caches folder, kept within a byte limit: when a write takes
// the folder over the limit, the entries written longest ago give way first. Each entry is one
// file named by a hash of its key (so a key never chooses a path) that also holds the key itself,
// so two keys of one hash never read each other's value. Main thread only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

class DiskCache {
 public:
  // The folder "<Caches>/<name>"; `name` is one plain folder name.
  DiskCache(std::string name, std::uint64_t byteLimit);

  // False when the value could not be written or alone exceeds the limit (nothing is kept then).
  bool setData(std::string_view key, std::string_view bytes);
  std::optional<std::string> dataForKey(std::string_view key) const;
  bool containsKey(std::string_view key) const { return dataForKey(key).has_value(); }
  void removeKey(std::string_view key);
  void removeAll();

  // Bytes the entries take on disk now.
  std::uint64_t totalBytes() const;
  std::uint64_t byteLimit() const { return byteLimit_; }

 private:
  std::optional<std::filesystem::path> folder() const;
  std::optional<std::filesystem::path> fileForKey(std::string_view key) const;
  void trimToLimit(const std::filesystem::path& keep);

  std::string name_;
  std::uint64_t byteLimit_;
};

}  // namespace foundation
