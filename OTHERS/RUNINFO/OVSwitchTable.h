#pragma once
// The signed-in user's on/off switches as the infrastructure reads and changes them: the switch
// manager of the home feature registers the table from its own source, so the settings include
// none of its headers. Unregistered, every switch reads off and a change fails. Main thread only.

#include <cstdint>
#include <functional>

class OVSwitchTable {
 public:
  OVSwitchTable() = delete;

  using Completion = std::function<void(bool success)>;
  struct Answers {
    std::function<bool(std::uint64_t type)> read;
    std::function<void(std::uint64_t type, bool on, Completion completion)> update;
  };
  static void registerTable(Answers answers);

  static bool switchForType(std::uint64_t type);
  static void updateSwitchForType(std::uint64_t type, bool on, Completion completion);
};
