#include "RUNINFO/OVSwitchTable.h"

namespace {

OVSwitchTable::Answers& table() {
  static OVSwitchTable::Answers answers;
  return answers;
}

}  // namespace

void OVSwitchTable::registerTable(Answers answers) { table() = std::move(answers); }

bool OVSwitchTable::switchForType(std::uint64_t type) { return table().read && table().read(type); }

void OVSwitchTable::updateSwitchForType(std::uint64_t type, bool on, Completion completion) {
  if (table().update) {
    table().update(type, on, std::move(completion));
  } else if (completion) {
    completion(false);
  }
}
