#pragma once
// A quote screen's symbol models by symbol code, so that a quote push finds the model of its symbol
// with one hash lookup instead of comparing every code the screen shows. Every listener of the feed
// looks up every tick, and most find nothing: an open-addressed table at most half full, whose
// slots keep each code's hash, answers a miss without comparing any text. A tick the socket
// delivers carries its code's number (OVMarketsSymbolCodes), looked up once for every screen: the
// index then reads one entry of a dense array by that number and probes no table. The screen
// rebuilds it whenever its list (or a model's code) changes; the first model of a code wins, as in
// a scan of the list. Owned by its screen; main thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct OVLatestMarketModel;
struct OVMarketsSymbolModel;
class OVMarketsSymbolCodes;

class OVMarketsSymbolIndex {
 public:
  OVMarketsSymbolIndex() = default;
  explicit OVMarketsSymbolIndex(const std::vector<std::shared_ptr<OVMarketsSymbolModel>>& symbols) { rebuild(symbols); }

  void rebuild(const std::vector<std::shared_ptr<OVMarketsSymbolModel>>& symbols);
  // The first model of `symbolCode`, or none.
  const std::shared_ptr<OVMarketsSymbolModel>* find(std::string_view symbolCode) const;
  // The same with the code's ovmarkets::symbolCodeHash, worked out by the caller.
  const std::shared_ptr<OVMarketsSymbolModel>* find(std::string_view symbolCode, std::size_t hash) const;
  // Hands the quote to the model of its symbol and answers that model (its row redraws); null
  // without a quote or a model of that symbol.
  OVMarketsSymbolModel* syncLatestQuotation(const OVLatestMarketModel* quote) const;

 private:
  // A line each: every listener reads one slot per tick, mostly not in cache.
  struct alignas(64) Slot {
    std::size_t hash = 0;
    std::string code;
    std::shared_ptr<OVMarketsSymbolModel> model;  // none: the slot is free
  };
  // The slot holding `code`, or the free slot where it would go.
  std::size_t slotOf(std::string_view code, std::size_t hash) const;
  // Numbers the slots' codes and lays their models out by number.
  void numberSlots();

  std::vector<Slot> slots_;  // a power of two in size, or empty
  std::size_t mask_ = 0;     // slots_.size() - 1, kept: the size of a vector of slots takes a division
  // The slots' models by code number, from `base_`; the table numbered in, or none when the
  // numbers lie too far apart for an array (ticks then probe the slots).
  const OVMarketsSymbolCodes* codes_ = nullptr;
  uint32_t base_ = 0;
  std::vector<OVMarketsSymbolModel*> byNumber_;
};
