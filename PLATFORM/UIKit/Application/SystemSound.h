#pragma once
// System sounds by number (the short vibrations and clicks the device plays on request). Nothing
// is played on Linux: each request is recorded in the process's sound log, which tests read.
// Main thread only.

#include <cstdint>
#include <vector>

namespace ui {

using SystemSoundID = uint32_t;

// Records `sound` in the log (nothing is heard).
void playSystemSound(SystemSoundID sound);

// The sounds asked for, in order, for the whole process; tests read and clear it.
class SystemSoundLog {
 public:
  static SystemSoundLog& shared();
  SystemSoundLog() = default;
  SystemSoundLog(const SystemSoundLog&) = delete;
  SystemSoundLog& operator=(const SystemSoundLog&) = delete;

  const std::vector<SystemSoundID>& played() const { return played_; }
  void clear() { played_.clear(); }

 private:
  friend void playSystemSound(SystemSoundID);
  std::vector<SystemSoundID> played_;
};

}  // namespace ui
