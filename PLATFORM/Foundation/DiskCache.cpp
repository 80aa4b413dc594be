#include "Foundation/DiskCache.h"

#include "Foundation/AtomicFile.h"
#include "Foundation/Folders.h"
#include "Foundation/HashedFileName.h"
#include "Foundation/Log.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace foundation {
namespace {

// An entry file: the key's length in decimal, a newline, the key, then the value.
std::string entryBytes(std::string_view key, std::string_view value) {
  std::string bytes = std::to_string(key.size());
  bytes += '\n';
  bytes += key;
  bytes += value;
  return bytes;
}

std::optional<std::string> valueOfEntry(std::string_view bytes, std::string_view key) {
  const auto newline = bytes.find('\n');
  if (newline == std::string_view::npos) return std::nullopt;
  std::size_t keyLength = 0;
  const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + newline, keyLength);
  if (error != std::errc() || end != bytes.data() + newline) return std::nullopt;
  const std::string_view rest = bytes.substr(newline + 1);
  if (rest.size() < keyLength || rest.substr(0, keyLength) != key) return std::nullopt;
  return std::string(rest.substr(keyLength));
}

struct EntryFile {
  std::filesystem::path path;
  std::filesystem::file_time_type written;
  std::uint64_t size = 0;
};

std::vector<EntryFile> entryFiles(const std::filesystem::path& folder) {
  std::vector<EntryFile> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code entryError;
    if (!entry.is_regular_file(entryError)) continue;
    const auto size = entry.file_size(entryError);
    const auto written = entry.last_write_time(entryError);
    if (entryError) continue;
    files.push_back({entry.path(), written, size});
  }
  return files;
}

}  // namespace

DiskCache::DiskCache(std::string name, std::uint64_t byteLimit) : name_(std::move(name)), byteLimit_(byteLimit) {}

std::optional<std::filesystem::path> DiskCache::folder() const {
  const auto caches = Folders::cachesDirectory();
  if (!caches) return std::nullopt;
  const auto joined = Folders::join(caches.path, name_);
  if (!joined) return std::nullopt;
  const auto folder = Folders::ensureDirectory(joined.path);
  if (!folder) return std::nullopt;
  return folder.path;
}

std::optional<std::filesystem::path> DiskCache::fileForKey(std::string_view key) const {
  auto dir = folder();
  if (!dir) return std::nullopt;
  return *dir / hashedFileName(key);
}

bool DiskCache::setData(std::string_view key, std::string_view bytes) {
  const auto file = fileForKey(key);
  if (!file) return false;
  const std::string entry = entryBytes(key, bytes);
  if (entry.size() > byteLimit_) {
    removeKey(key);
    return false;
  }
  const FileStatus status = writeFileAtomically(*file, entry);
  if (!status.ok()) {
    log::warn("disk cache {}: {}", name_, status.error);
    return false;
  }
  trimToLimit(*file);
  return true;
}

std::optional<std::string> DiskCache::dataForKey(std::string_view key) const {
  const auto file = fileForKey(key);
  if (!file) return std::nullopt;
  const FileContents contents = readWholeFile(*file);
  if (contents.outcome != FileContents::Outcome::Read) return std::nullopt;
  return valueOfEntry(contents.data, key);
}

void DiskCache::removeKey(std::string_view key) {
  const auto file = fileForKey(key);
  if (!file) return;
  std::error_code error;
  std::filesystem::remove(*file, error);
}

void DiskCache::removeAll() {
  const auto dir = folder();
  if (!dir) return;
  for (const auto& file : entryFiles(*dir)) {
    std::error_code error;
    std::filesystem::remove(file.path, error);
  }
}

std::uint64_t DiskCache::totalBytes() const {
  const auto dir = folder();
  if (!dir) return 0;
  std::uint64_t total = 0;
  for (const auto& file : entryFiles(*dir)) total += file.size;
  return total;
}

void DiskCache::trimToLimit(const std::filesystem::path& keep) {
  const auto dir = folder();
  if (!dir) return;
  auto files = entryFiles(*dir);
  std::uint64_t total = 0;
  for (const auto& file : files) total += file.size;
  if (total <= byteLimit_) return;
  std::sort(files.begin(), files.end(), [](const EntryFile& a, const EntryFile& b) {
    return a.written != b.written ? a.written < b.written : a.path < b.path;
  });
  for (const auto& file : files) {
    if (total <= byteLimit_) break;
    if (file.path == keep) continue;
    std::error_code error;
    if (std::filesystem::remove(file.path, error)) total -= file.size;
  }
}

}  // namespace foundation
