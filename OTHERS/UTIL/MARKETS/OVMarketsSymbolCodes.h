#pragma once
// Every symbol code a quote list's row index holds, numbered in the order first seen. The market
// socket looks a tick's code up here once for all its listeners, and each list's index then
// finds its row by that number in a dense array instead of probing a table of its own, so ten
// lists showing a symbol cost one lookup, not ten. Codes are never forgotten (a session meets a
// few thousand at most). One table per thread: models and their ticks live on the main thread,
// and a number is only ever read against the table that gave it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class OVMarketsSymbolCodes {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // This thread's table.
  static OVMarketsSymbolCodes& current();

  OVMarketsSymbolCodes() = default;
  OVMarketsSymbolCodes(const OVMarketsSymbolCodes&) = delete;
  OVMarketsSymbolCodes& operator=(const OVMarketsSymbolCodes&) = delete;

  // The number of `code`, whose ovmarkets::symbolCodeHash is `hash`; kNone when no index holds it.
  uint32_t find(std::string_view code, std::size_t hash) const;
  // The same, numbering a code met for the first time.
  uint32_t intern(std::string_view code, std::size_t hash);
  // How many codes are numbered: each later one gets a number at least this.
  uint32_t size() const { return count_; }

 private:
  struct Slot {
    std::size_t hash = 0;
    std::string code;
    uint32_t number = kNone;  // kNone: the slot is free
  };
  // The slot holding `code`, or the free slot where it would go.
  std::size_t slotOf(std::string_view code, std::size_t hash) const;
  void grow();

  std::vector<Slot> slots_;  // a power of two in size, at most half full, or empty
  std::size_t mask_ = 0;
  uint32_t count_ = 0;
};
