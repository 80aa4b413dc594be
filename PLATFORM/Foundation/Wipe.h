#pragma once
// Wiping buffers that held a secret (a password, a token, a key) before their memory goes back to
// the allocator, where a later allocation or a core dump could show it. Any thread.

#include <string>

namespace foundation {

// Overwrites every byte of `text` (its whole capacity) with zeros in a way the compiler keeps.
void wipe(std::string& text);

// Wipes the string it watches when it goes out of scope, whichever way the scope is left.
class WipeOnExit {
 public:
  explicit WipeOnExit(std::string& text) : text_(text) {}
  ~WipeOnExit() { wipe(text_); }
  WipeOnExit(const WipeOnExit&) = delete;
  WipeOnExit& operator=(const WipeOnExit&) = delete;

 private:
  std::string& text_;
};

}  // namespace foundation
