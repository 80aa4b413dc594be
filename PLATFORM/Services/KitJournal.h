#pragma once
// What the application asked of the service kits (push messaging, install attribution, app
// events, social share, support chat, tracking authorisation), one line per call, in order.
// The kits on this platform send nothing off the machine; this journal is all they do. Main
// thread only.

#include <string>
#include <vector>

class KitJournal {
 public:
  KitJournal() = delete;
  static void note(std::string line);
  static const std::vector<std::string>& lines();
  static void clear();
};
