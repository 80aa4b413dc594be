#pragma once
// Unsent manual-deposit proofs on disk, one entry per signed-in user and order number, within a
// byte limit (the oldest entries go first). Keys are hashed into file names, so an order number
// never chooses a path. Every cache of this kind is emptied when the user signs out. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {
class DiskCache;
}

class OVTransferFormCache {
 public:
  OVTransferFormCache(std::string name, std::uint64_t byteLimit);
  ~OVTransferFormCache();

  // Nothing is stored for an empty order number.
  void setEntry(std::string_view orderNo, std::string_view bytes);
  std::optional<std::string> entryForOrderNo(std::string_view orderNo) const;
  void removeEntry(std::string_view orderNo);

 private:
  std::unique_ptr<foundation::DiskCache> disk_;
};
