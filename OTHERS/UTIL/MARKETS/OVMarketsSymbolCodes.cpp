#include "UTIL/MARKETS/OVMarketsSymbolCodes.h"

#include "Foundation/ShortText.h"

#include <utility>

OVMarketsSymbolCodes& OVMarketsSymbolCodes::current() {
  thread_local OVMarketsSymbolCodes codes;
  return codes;
}

inline std::size_t OVMarketsSymbolCodes::slotOf(std::string_view code, std::size_t hash) const {
  std::size_t i = hash & mask_;
  while (slots_[i].number != kNone && !(slots_[i].hash == hash && slots_[i].code.size() == code.size() &&
                                         foundation::sameChars(slots_[i].code.data(), code.data(), code.size())))
    i = (i + 1) & mask_;
  return i;
}

uint32_t OVMarketsSymbolCodes::find(std::string_view code, std::size_t hash) const {
  if (slots_.empty()) return kNone;
  return slots_[slotOf(code, hash)].number;
}

uint32_t OVMarketsSymbolCodes::intern(std::string_view code, std::size_t hash) {
  if ((count_ + 1) * 2 > slots_.size()) grow();
  Slot& slot = slots_[slotOf(code, hash)];
  if (slot.number == kNone) slot = Slot{hash, std::string(code), count_++};
  return slot.number;
}

void OVMarketsSymbolCodes::grow() {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 64 : slots_.size() * 2));
  mask_ = slots_.size() - 1;
  for (Slot& slot : old)
    if (slot.number != kNone) slots_[slotOf(slot.code, slot.hash)] = std::move(slot);
}
